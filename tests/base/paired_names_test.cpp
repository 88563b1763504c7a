// Two spellings of a name, by letters beyond ASCII too, are one file only where the folder takes
// both for it; the look-up of a pair by name folds ASCII letters alone.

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
        {"\xC3\x89"
         "dition.prm",
         "\xC3\xA9"
         "dition.prm",
         true, false},  // É, é
        {"\xC3\x84"
         "rger.prm",
         "\xC3\xA4"
         "rger.prm",
         true, false},                                                  // Ä, ä
        {"\xC5\xB8.prm", "\xC3\xBF.prm", true, false},                  // Ÿ, ÿ
        {"\xC5\x90.prm", "\xC5\x91.prm", true, false},                  // Ő, ő
        {"\xD0\x9F\xD0\x9B.prm", "\xD0\xBF\xD0\xBB.prm", true, false},  // ПЛ, пл
        {"Edition.prm",
         "\xC3\xA9"
         "dition.prm",
         false, false},                                  // E, é
        {"\xC3\x97.prm", "\xC3\xB7.prm", false, false},  // ×, ÷
        {"plan.prm", "plan.prm ", false, false},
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
    const std::filesystem::path saved = folder.path() /
                                        "\xC3\x89"
                                        "dition.prm";
    const std::filesystem::path opened = folder.path() /
                                         "\xC3\xA9"
                                         "dition.prm";
    std::ofstream(saved) << "plan";
    EXPECT_EQ(SpellingsOfOneName(saved, opened), Spellings::kTwoFiles);  // not there
    std::filesystem::create_hard_link(saved, opened);
    EXPECT_EQ(SpellingsOfOneName(saved, opened), Spellings::kOneFile);
    EXPECT_TRUE(IsOneFileSpelledApart(opened, saved));
    EXPECT_FALSE(IsOneFileSpelledApart(saved, saved));
    std::filesystem::remove(opened);
    std::ofstream(opened) << "another plan";  // a folder that keeps letter case lists both
    EXPECT_EQ(SpellingsOfOneName(saved, opened), Spellings::kTwoFiles);
    EXPECT_FALSE(FolderIgnoresLetterCase(opened));
}

}  // namespace
}  // namespace kv::test
