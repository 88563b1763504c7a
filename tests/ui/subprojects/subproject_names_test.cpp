/*
 * Opens the dialog that names the subprojects and checks what it lists and what its Done button
 * stores. NameSubprojects fills up to five rows from the subproject table and disables the main
 * window. Command1 writes the rows back to the names and summary titles, refreshes menus and
 * caption, and closes the dialog. Rows of the dialog count from 0, subprojects from 1.
 */
#include "ui/subprojects/subproject_names.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "forms/f_win_name1.h"
#include "tests/support/ui_subprojects_run.h"
#include "tests/ui/subprojects/subprojects_fixture.h"
#include "ui/subprojects/subproject_switching.h"

namespace kv::test {
namespace {

class NamesTest : public SubprojectsTest<UiSubprojectsRun> {
  protected:
    // "caption=text" of each visible row.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        F_WinName1Form& dialog = F_WinName1();
        for (int i = 0; i <= 4; ++i) {
            // Hidden rows are left out, so the length of the result is the number of subprojects
            // listed.
            if (dialog.Label1(i).Visible()) {
                rows.push_back(dialog.Label1(i).Caption() + "=" + dialog.Text1(i).Text());
            }
        }
        return rows;
    }
};

TEST_F(NamesTest, ListsTheSubprojectsAndMarksTheCurrentOne) {
    SwitchToSubproject(2);
    NameSubprojects();
    EXPECT_TRUE(F_WinName1().Visible());
    EXPECT_FALSE(Main().Enabled());
    // The star marks subproject 2 as current. The texts come without the blanks that pad the
    // stored names.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{" 1.=one", " *  2.=two", " 3.=three"}));
    for (int i : {3, 4}) {
        EXPECT_FALSE(F_WinName1().Text1(i).Visible());
        EXPECT_FALSE(F_WinName1().Text1(i).Enabled());
        EXPECT_EQ(F_WinName1().Text1(i).Text(), "");
    }
}

TEST_F(NamesTest, SevenSubprojectsListTheFirstFive) {
    // Raising the count is enough here, since the test looks only at how many rows are shown.
    Shared().SubprojectCount = 7;
    NameSubprojects();
    EXPECT_EQ(ShownRows().size(), 5U);
}

// F_WinName1 writes the 20-character name as the title, where F_Name1 keeps the whole text.
TEST_F(NamesTest, DoneStoresTrimmedNamesAndTitlesAndRefreshesMenusAndCaption) {
    NameSubprojects();
    // Trimmed and cut to 20 characters this is "Site preparation and". Row 1 is left alone and
    // must keep its name, and the emptied row 2 is stored as 20 blanks.
    F_WinName1().Text1(0).SetText("  Site preparation and survey ");
    F_WinName1().Text1(2).SetText("");
    F_WinName1().Command1.click();

    const std::string first = "Site preparation and";
    EXPECT_EQ(Shared().SubprojectTable[1].Name, first);
    EXPECT_EQ(Shared().SummaryRecords[1].Title, FixedText(first, 75));
    EXPECT_EQ(Shared().SubprojectTable[2].Name, FixedText("two", 20));
    EXPECT_EQ(Shared().SubprojectTable[3].Name, std::string(20, ' '));
    EXPECT_EQ(Main().m1_Window1.Caption(), first);
    EXPECT_EQ(Main().Caption(), "plan\\" + first);
    EXPECT_TRUE(Main().Enabled());
    EXPECT_FALSE(F_WinName1().Visible());
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(NamesTest, DoneWithoutANewNameLeavesTheProjectUnchanged) {
    // The flag is cleared first, so it shows whether Done marks the project as changed although
    // the rows hold the same names as before.
    Shared().ProjectChanged = 0;
    NameSubprojects();
    F_WinName1().Command1.click();
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(NamesTest, TheDialogSitsInTheMiddleOfTheScreen) {
    NameSubprojects();
    const Form& dialog = F_WinName1();
    // Half of the space left over goes on each side: a dialog 6000 wide would have its left edge
    // at (15360 - 6000) / 2 = 4680.
    EXPECT_EQ(dialog.Left(), (1024 * 15 - dialog.Width()) / 2);
    EXPECT_EQ(dialog.Top(), (768 * 15 - dialog.Height()) / 2);
}

}  // namespace
}  // namespace kv::test
