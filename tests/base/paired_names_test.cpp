// Two spellings of a name, by letters beyond ASCII too, are one file only where the folder takes
// both for it, which folds them as a Linux folder with case folding on does; the look-up of a pair
// by name folds ASCII letters alone.

#include "base/paired_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

TEST(PairedNames, FoldingTakesLettersBeyondAsciiAndTheLookUpAsciiAlone) {
    struct Case {
        std::string name;
        std::string other;
        bool folded;
        bool ascii;
    };
    const Case cases[] = {
        {"PLAN.PRM", "plan.prm", true, true},
        {"Édition.prm", "édition.prm", true, false},
        {"Ärger.prm", "ärger.prm", true, false},
        {"Ÿ.prm", "ÿ.prm", true, false},
        {"Ő.prm", "ő.prm", true, false},
        {"ПЛ.prm", "пл.prm", true, false},
        {"Έργο.prm", "έργο.prm", true, false},
        {"ΟΔΟΣ.prm", "οδος.prm", true, false},  // the final sigma
        {"Ґанок.prm", "ґанок.prm", true, false},
        {"Șantier.prm", "șantier.prm", true, false},
        {"Ước.prm", "ước.prm", true, false},
        {"Աբ.prm", "աբ.prm", true, false},
        {"\uFF30\uFF2C.prm", "\uFF50\uFF4C.prm", true, false},  // fullwidth PL, pl
        {"\u212Am.prm", "km.prm", true, false},                 // the Kelvin sign
        {"Straße.prm", "STRASSE.prm", true, false},
        {"STRAẞE.prm", "strasse.prm", true, false},  // the capital sharp s
        {"\uFB01le.prm", "FILE.prm", true, false},   // the ligature fi
        {"Caf\u00E9.prm", "Cafe\u0301.prm", true, false},
        {"CAF\u00C9.prm", "cafe\u0301.prm", true, false},
        {"\u01F0.prm", "J\u030C.prm", true, false},  // j with a caron, folded after its parts
        {"İzmir.prm", "i\u0307zmir.prm", true, false},
        {"İzmir.prm", "ızmir.prm", false, false},
        {"İzmir.prm", "izmir.prm", false, false},
        {"Edition.prm", "édition.prm", false, false},
        {"\uFF30\uFF2C.prm", "PL.prm", false, false},  // fullwidth letters are no ASCII ones
        {"×.prm", "÷.prm", false, false},
        {"plan.prm", "plan.prm ", false, false},
        // Names that are not UTF-8: one only byte for byte.
        {"\xE9t\xE9.prm", "\xE9t\xE9.prm", true, true},
        {"\xE9t\xE9.prm", "\xE8t\xE8.prm", false, false},
        {"\xC9T\xC9.prm", "\xE9t\xE9.prm", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.other);
        EXPECT_EQ(IsSameNameFoldingCase(c.name, c.other), c.folded);
        EXPECT_EQ(IsSameNameIgnoringCase(c.name, c.other), c.ascii);
    }
}

// A disk that ignores letter case stands here as links: every spelling linked is one file.
TEST(PairedNames, TwoSpellingsAreOneFileWhereTheFolderTakesBothForIt) {
    const TempFolder folder;
    const std::filesystem::path saved = folder.path() / "Édition.prm";
    const std::filesystem::path opened = folder.path() / "édition.prm";
    std::ofstream(saved) << "plan";
    EXPECT_EQ(*SpellingsOfOneName(saved, opened), Spellings::kTwoFiles);  // not there
    std::filesystem::create_hard_link(saved, opened);
    EXPECT_EQ(*SpellingsOfOneName(saved, opened), Spellings::kOneFile);
    EXPECT_TRUE(IsOneFileSpelledApart(opened, saved));
    EXPECT_FALSE(IsOneFileSpelledApart(saved, saved));
    std::filesystem::remove(opened);
    std::ofstream(opened) << "another plan";  // a folder that keeps letter case lists both
    EXPECT_EQ(*SpellingsOfOneName(saved, opened), Spellings::kTwoFiles);
    EXPECT_FALSE(*FolderIgnoresLetterCase(opened));
}

}  // namespace
}  // namespace kv::test
