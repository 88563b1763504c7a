/*
 * Feeds lines of a form text file to FindFormTextEntries and checks the entries it reads for one
 * window. A window's block opens with a Begin Form header, section markers inside it set the kind
 * of the entries that follow, and each entry is control, English text and translation parted by
 * tabs. Block and Join build such files in memory, so no test here touches the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form_translation.h"

namespace kv {
namespace {

using S = FormTextSection;

const std::string kRule(36, '-');

// Puts the header between two rules, with blanks around it that the reader has to ignore.
std::vector<std::string> Block(const std::string& form, const std::vector<std::string>& body) {
    std::vector<std::string> lines{kRule, "  Begin Form = " + form + "  ", kRule};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Holds each section once, plus the odd lines: one without tabs, which is skipped, blanks around
// fields, which are trimmed, and a fourth field, which stays part of the translation. The literal
// is broken after \xE2 because the c that follows is a hex digit and would be read into the
// escape.
const std::vector<std::string> kFullBody{
    "Begin Menus",
    "m_File\t&File\t&Datei",
    "comment without tabs",
    "Begin Labels",
    " Label1 \t Name \t Nom de la t\xE2"
    "che ",
    "Begin Pictures",
    "Picture1\tZoom\tLoupe\tplus",
    "Begin Commands",
    "Command1\tOK\tD'accord",
    "Begin Command ToolTips",
    "Command1\tClose the box\tFermer",
};

TEST(FormTextEntries, ReadsEverySectionOfTheBlock) {
    std::vector<FormTextEntry> expected{
        {S::MenuCaptions, "m_File", "&File", "&Datei"},
        {S::LabelCaptions, "Label1", "Name",
         "Nom de la t\xE2"
         "che"},
        {S::PictureTips, "Picture1", "Zoom", "Loupe\tplus"},
        {S::ButtonCaptions, "Command1", "OK", "D'accord"},
        {S::ButtonTips, "Command1", "Close the box", "Fermer"},
    };
    EXPECT_EQ(FindFormTextEntries(Block("F_About", kFullBody), "F_About"), expected);
    // Blanks around the name asked for do not matter either.
    EXPECT_EQ(FindFormTextEntries(Block("F_About", kFullBody), " F_About "), expected);
}

TEST(FormTextEntries, TheHeaderMustNameTheWindowExactly) {
    std::vector<std::string> lines =
        Join(Block("F_PrinterDialog2", {"Begin Menus", "m\tPrint\tDrucken2"}),
             Block("F_PrinterDialog", {"Begin Menus", "m\tPrint\tDrucken"}));
    std::vector<FormTextEntry> entries = FindFormTextEntries(lines, "F_PrinterDialog");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].translation, "Drucken");
    EXPECT_TRUE(FindFormTextEntries(lines, "F_Printer").empty());
    EXPECT_TRUE(FindFormTextEntries(lines, "f_printerdialog").empty());
}

TEST(FormTextEntries, AMissingSectionIsNotTakenFromTheNextWindow) {
    std::vector<std::string> lines =
        Join(Block("F_A", {"Begin Menus", "m1\tFile\tDatei", "Begin Commands", "Command1\tOK\tJa"}),
             Block("F_B", kFullBody));
    std::vector<FormTextEntry> expected{
        {S::MenuCaptions, "m1", "File", "Datei"},
        {S::ButtonCaptions, "Command1", "OK", "Ja"},
    };
    EXPECT_EQ(FindFormTextEntries(lines, "F_A"), expected);
}

// The menu section is F_A's last and no other marker closes it, so the next window's header has
// to.
TEST(FormTextEntries, AnUnendedSectionStopsAtTheNextWindow) {
    std::vector<std::string> lines =
        Join(Block("F_A", {"Begin Menus", "m1\tFile\tDatei"}), Block("F_B", kFullBody));
    std::vector<FormTextEntry> entries = FindFormTextEntries(lines, "F_A");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].control, "m1");
}

TEST(FormTextEntries, DamagedOrMissingBlocksGiveWhatCanBeRead) {
    EXPECT_TRUE(FindFormTextEntries({}, "F_About").empty());
    EXPECT_TRUE(FindFormTextEntries(Block("F_B", kFullBody), "F_About").empty());
    EXPECT_TRUE(FindFormTextEntries({"Begin Form = F_About"}, "F_About").empty());
    // Even with no rules between them the second header ends the first block, so the menu entry
    // belongs to F_B.
    EXPECT_TRUE(
        FindFormTextEntries({"Begin Form = F_About", "Begin Form = F_B", "Begin Menus", "m\ta\tb"},
                            "F_About")
            .empty());
    // A file cut off inside a section keeps the entries before the cut.
    std::vector<std::string> cut = Block("F_About", {"Begin Menus", "m1\tFile\tDatei", "m2\tEd"});
    std::vector<FormTextEntry> expected{{S::MenuCaptions, "m1", "File", "Datei"}};
    EXPECT_EQ(FindFormTextEntries(cut, "F_About"), expected);
}

}  // namespace
}  // namespace kv
