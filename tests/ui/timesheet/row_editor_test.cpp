/*
 * Places the name editor and the legend of the timesheet and checks their text, position and
 * drawing, along with the task buttons that depend on the current task. PlaceRowEditor does all of
 * this from shared state: the cursor row, the first shown row, the row mode, the current task and
 * the calling window. Tests change that state directly and call it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/current_task_for_test.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_row_editor.h"

namespace kv::test {
namespace {

class RowEditorTest : public TimeSheetTest {
  protected:
    RowEditorTest() {
        Open({Task("Alpha"), Task("Beta", 1), Task("Gamma", 2)});
        Show("TimeSheet-Month", Date(2024, 3, 4));
        // Drops what Show has drawn, so the recorded lines and texts come from the call under
        // test.
        Grid().Cls();
    }

    // True only if button and picture are both on, so a false result does not tell which of them
    // is off.
    static bool LinksOn() {
        F_MAIN1Form& main = F_MAIN1();
        return main.Command4(1).Enabled() && main.Picture10(5).Visible();
    }
    static bool CostOn() {
        F_MAIN1Form& main = F_MAIN1();
        return main.Command4(2).Enabled() && main.Picture10(9).Visible();
    }
};

TEST_F(RowEditorTest, TheEditorHoldsTheCursorRowsNameWithTheCaretAtItsEnd) {
    TimeSheet().CursorRow = 3;
    PlaceRowEditor();
    const TextBox& editor = F_MAIN1().TextT1;
    EXPECT_EQ(editor.Top(), 3);
    EXPECT_EQ(editor.Width(), 10);
    // Cursor row 3 is the second list row, since the header takes rows 0 and 1.
    EXPECT_EQ(editor.Text(), TimeSheet().Rows[2]);
    EXPECT_EQ(editor.SelStart(), static_cast<int>(editor.Text().size()));
    TimeSheet().FirstShownRow = 3;
    PlaceRowEditor();
    // With the list starting at row 3 the same cursor points at row 4 of 3, and the editor is
    // emptied instead of keeping the old name.
    EXPECT_EQ(editor.Text(), "");
}

TEST_F(RowEditorTest, TheLegendListsTheShownRowsUnderAThickLine) {
    TimeSheet().FirstShownRow = 2;
    PlaceRowEditor();
    const std::vector<std::string> drawn = Drawn("line text");
    // Each row draws its upper line and then its name; the first line, under the header, has width
    // 2.
    EXPECT_EQ(drawn[0], "line 0 2 10 2 black w2");
    EXPECT_EQ(drawn[1], "text 0 2 " + TimeSheet().Rows[2]);
    EXPECT_EQ(drawn[2], "line 0 3 10 3 black");
    EXPECT_EQ(drawn[3], "text 0 3 " + TimeSheet().Rows[3]);
    // Past the list a row shows an empty name.
    EXPECT_EQ(drawn[4], "line 0 4 10 4 black");
    EXPECT_EQ(drawn[5], "text 0 4 ");
}

TEST_F(RowEditorTest, ANameWiderThanTheLegendIsCutInProportion) {
    const std::string name(40, 'W');
    const double width = Grid().TextWidth(name);
    // A quarter of the width leaves 40 / 4 = 10 characters. A name exactly as wide as the legend
    // is kept whole.
    EXPECT_EQ(FitLegendName(Grid(), name, width / 4), std::string(10, 'W'));
    EXPECT_EQ(FitLegendName(Grid(), "Alpha", Grid().TextWidth("Alpha")), "Alpha");
}

TEST_F(RowEditorTest, TheTaskPanelFollowsTheCurrentTaskInTheTaskModeOnly) {
    MakeTaskCurrentForTest(Shared(), 2);
    PlaceRowEditor();
    EXPECT_TRUE(LinksOn());
    EXPECT_TRUE(CostOn());
    Shared().Rows = RowMode::Resources;
    PlaceRowEditor();
    EXPECT_FALSE(LinksOn());
    EXPECT_FALSE(CostOn());
    Shared().Rows = RowMode::Tasks;
    // Task 0 means that no task is current.
    MakeTaskCurrentForTest(Shared(), 0);
    PlaceRowEditor();
    EXPECT_FALSE(CostOn());
}

TEST_F(RowEditorTest, OpenedFromTheSummaryWindowTheLinksStayOff) {
    MakeTaskCurrentForTest(Shared(), 1);
    Shared().CallingFormName = "F_Summary";
    PlaceRowEditor();
    // Checked one by one, because LinksOn would be false with only one of them off.
    EXPECT_FALSE(F_MAIN1().Command4(1).Enabled());
    EXPECT_FALSE(F_MAIN1().Picture10(5).Visible());
    EXPECT_TRUE(CostOn());
}

}  // namespace
}  // namespace kv::test
