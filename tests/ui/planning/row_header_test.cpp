/*
 * Checks the column of outline numbers and titles beside the planning board, and the buttons and
 * menus that renumber it, on a loaded main window. A test stores label records, and tasks where
 * needed, builds the row controls, then draws or clicks and reads captions, levels and check marks
 * back. Controls and SelectedRow count from 0 but label records from 1, so item i shows record
 * FirstVisibleRow + i + 1. VisibleRows is set before BuildLabelRowControls, which loads and
 * unloads the items by it, and Captions reads that same number of items.
 */
#include "ui/planning/row_header.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/planning/planning_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/planning/task_style.h"

namespace kv::test {
namespace {

class RowHeaderTest : public MainWindowTest<UiPlanningRun> {
  protected:
    RowHeaderTest() {
        Main().SetEnabled(true);
        Main().Show();
        UpdateTaskStyleMenus(3);  // the promote and demote buttons work in this style only
        // Showing the window and setting the style may already have recorded view calls; dropping
        // them leaves a test with the calls it causes itself.
        calls.clear();
    }
    // Stores a label record under its 1-based row, the title padded to the 60 characters of the
    // stored form. The row count is only ever raised, so rows can be written in any order without
    // cutting off later ones.
    void SetRow(int16_t row, int16_t level, const std::string& title) {
        LabelRecord record;
        record.level = level;
        record.label = FixedText(title, 60);
        program.Files().current.labels.Write(row, record);
        State().LabelRowCount = std::max(State().LabelRowCount, row);
    }
    int16_t LevelOf(int16_t row) { return program.Files().current.labels.Read(row).level; }
    // Joins number and title of each visible row with a bar: "1.0|Plan" has both, "|a" is a title
    // without a number, and "|" is an empty row.
    std::vector<std::string> Captions() {
        std::vector<std::string> texts;
        for (int i = 0; i < State().VisibleRows; ++i) {
            texts.push_back(Main().Label11(i).Caption() + "|" + Main().Text2(i).Text());
        }
        return texts;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(RowHeaderTest, ColumnWidthsFollowThePane) {
    struct Case {
        int pane;
        int number;
        int title;
    };
    // The two widths add up to 100 in the 5500 pane and to 110 in the narrower ones. From 2750
    // down to 1000 they stay the same, so the columns stop following the pane there.
    for (const Case& c : {Case{5500, 15, 85}, Case{2750, 30, 80}, Case{1000, 30, 80}}) {
        Main().Picture4.SetWidth(c.pane);
        BuildLabelRowControls();
        EXPECT_EQ(Main().Label11(0).Width(), c.number) << c.pane;
        EXPECT_EQ(Main().Text2(0).Left(), c.number) << c.pane;
        EXPECT_EQ(Main().Text2(0).Width(), c.title) << c.pane;
        EXPECT_EQ(Main().Text2(3).Width(), c.title) << c.pane;
        EXPECT_EQ(Main().Label11(0).Height(), 1) << c.pane;
    }
}

TEST_F(RowHeaderTest, ItemsFollowTheVisibleRows) {
    State().VisibleRows = 30;
    BuildLabelRowControls();
    // A caption left from the earlier build must not survive: item 5 lies within the 9 rows that
    // stay, and the loop below expects it empty.
    Main().Label11(5).SetCaption("old");
    State().VisibleRows = 9;
    BuildLabelRowControls();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Main().Label11(i).Top(), i);
        EXPECT_EQ(Main().Text2(i).Top(), i);
        EXPECT_TRUE(Main().Label11(i).Visible());
        EXPECT_TRUE(Main().Text2(i).Visible());
        EXPECT_EQ(Main().Label11(i).Caption(), "");
    }
    // Shrinking from 30 rows to 9 unloads items 9 to 29; the first and the last of these are
    // probed.
    EXPECT_FALSE(Main().Label11.Exists(9));
    EXPECT_FALSE(Main().Text2.Exists(29));
}

TEST_F(RowHeaderTest, DrawShowsNumbersTitlesAndTheMoveRange) {
    State().Options.TaskNumberingStyle = 3;
    State().VisibleRows = 5;
    BuildLabelRowControls();
    SetRow(1, 1, "Plan");
    SetRow(2, 2, "");           // not used: loses its level
    SetRow(3, 2, "Build\x7f");  // a typed final blank
    SetRow(4, 1, "");
    // Tasks count rows from 0, so Row 3 is label row 4. That keeps the untitled row 4 in the
    // outline as "2.0", while row 2, with neither title nor task, is blanked.
    PlaceOnlyTask(3, 0);  // row 4 is used by its task
    Planning().MoveRangeStart = 3;
    Planning().MoveRangeEnd = 4;
    DrawLabelRows();
    EXPECT_EQ(Captions(), (Texts{"1.0|Plan", "|", "1.1.0|Build ", "2.0|", "|"}));
    EXPECT_EQ(LevelOf(2), 0);
    // The move range 3 to 4 is given in label rows, so items 2 and 3 turn bold and item 1, just
    // before the range, does not.
    EXPECT_FALSE(Main().Label11(1).FontBold());
    EXPECT_TRUE(Main().Label11(2).FontBold());
    EXPECT_TRUE(Main().Text2(3).FontBold());
    // With two rows scrolled away, item 0 shows row 3. Its number stays 1.1.0, since numbering
    // counts from the first row and not from the first visible one.
    State().FirstVisibleRow = 2;
    DrawLabelRows();
    EXPECT_EQ(Captions(), (Texts{"1.1.0|Build ", "2.0|", "|", "|", "|"}));
}

TEST_F(RowHeaderTest, DemoteButtonRedrawsAndHoldsTheBusyFlag) {
    State().Options.TaskNumberingStyle = 3;
    State().ViewKey = ViewKeys::Entry;
    State().VisibleRows = 3;
    BuildLabelRowControls();
    SetRow(1, 1, "a");
    SetRow(2, 1, "b");
    State().SelectedRow = 1;
    // A click while the flag is set must be ignored, so row 2 keeps level 1. The same click after
    // ClearBusy demotes it to 2, and the handler has to release the flag itself or the promote
    // click further down would be ignored too.
    SetBusy();
    Main().Command12(1).click();
    EXPECT_EQ(LevelOf(2), 1);
    ClearBusy();
    Main().Command12(1).click();
    EXPECT_EQ(LevelOf(2), 2);
    EXPECT_EQ(Main().Label11(1).Caption(), "1.1.0");
    EXPECT_FALSE(IsBusy());
    Main().Command12(0).click();
    EXPECT_EQ(LevelOf(2), 1);
}

TEST_F(RowHeaderTest, PromoteAndDemoteRenumberTheCurrentTaskAndItsPredecessorsInTheFieldBar) {
    State().Options.TaskNumberingStyle = 3;
    State().ViewKey = ViewKeys::Entry;
    State().VisibleRows = 2;
    BuildLabelRowControls();
    SetRow(1, 1, "a");
    SetRow(2, 1, "b");
    // Both tasks share label row 2, task 1 in column 0 and task 2 in column 1, so one change of
    // the row's level renumbers the current task and its predecessor together.
    for (int16_t id : {1, 2}) {
        TaskRecord task;
        task.ID = id;
        task.Row = 1;
        task.Col = static_cast<int16_t>(id - 1);
        program.Files().current.tasks.Write(id, task);
    }
    PredecessorRecord links;
    // Task 2 follows task 1: the first link sits in words[1], and it holds the predecessor's
    // record number.
    links.words[1] = 1;
    program.Files().current.predecessors.Write(2, links);
    State().TaskCount = 2;
    MakeTaskCurrentForTest(State(), 2);
    State().SelectedRow = 1;
    Main().Command12(1).click();
    EXPECT_EQ(Main().Label15.Caption(), "1.1.0.2");
    EXPECT_EQ(Main().Label12.Caption(), "1.1.0.1");
    Main().Command12(0).click();
    EXPECT_EQ(Main().Label15.Caption(), "2.0.2");
    EXPECT_EQ(Main().Label12.Caption(), "2.0.1");
}

TEST_F(RowHeaderTest, PromoteInThePertViewRedrawsTheChart) {
    State().Options.TaskNumberingStyle = 3;
    State().ViewKey = ViewKeys::Pert;
    SetRow(1, 1, "a");
    SetRow(2, 2, "b");
    State().SelectedRow = 1;
    // Called directly, not through the button: 0 promotes, as the index of Command12 does. The
    // chart's redraw belongs to a view above this level, so it shows up as a recorded call.
    PromoteDemoteRow(0);
    EXPECT_EQ(LevelOf(2), 1);
    EXPECT_EQ(program.Files().current.labels.Read(2).d1, 2);
    EXPECT_TRUE(Called("RedrawPertChart"));
}

TEST_F(RowHeaderTest, ButtonHints) {
    Main().Command12(0).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(HintBarText(), "Promote - Outdent the outline for selected row of tasks");
    Main().Command12(1).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(HintBarText(),
              "Demote - Indent the outline for selected row of tasks. Max depth = 4");
}

TEST_F(RowHeaderTest, StyleMarksInBothWindows) {
    for (int32_t style : {1, 2, 3}) {
        UpdateTaskStyleMenus(style);
        EXPECT_EQ(Main().m1_TaskStyleNumbers.Checked(), style == 1);
        EXPECT_EQ(Main().m1_TaskStyleOutline.Checked(), style == 2);
        EXPECT_EQ(Main().m1_TaskStyleOutlineIndented.Checked(), style == 3);
        EXPECT_EQ(Main().Command12(0).Enabled(), style == 3);
        EXPECT_EQ(Main().Command12(1).Enabled(), style == 3);
        EXPECT_EQ(F_Timeline2().m3_TaskStyleNumbers.Checked(), style == 1);
        EXPECT_EQ(F_Timeline2().m3_TaskStyleOutline.Checked(), style == 2);
        EXPECT_EQ(F_Timeline2().m3_TaskStyleOutlineIndented.Checked(), style == 3);
        EXPECT_EQ(F_Timeline2().m3_DisplaySummaryInformation.Checked(), style != 1);
        // The option follows the style and holds -1 for on: plain numbers switch the summary
        // information off, both outline styles switch it on.
        EXPECT_EQ(State().Options.DisplaySummaryInformation, style == 1 ? 0 : -1);
        EXPECT_EQ(F_Timeline2().Command4(0).Visible(), style == 3);
        EXPECT_EQ(F_Timeline2().Command4(1).Visible(), style == 3);
        EXPECT_FALSE(F_Timeline2().Command4(2).Visible());
        EXPECT_FALSE(F_Timeline2().Command4(3).Visible());
    }
    UpdateTaskStyleMenus(4);
    EXPECT_TRUE(Main().m1_TaskStyleOutlineIndented.Checked());
}

TEST_F(RowHeaderTest, StyleMenuRenumbersThePlanningView) {
    State().ViewKey = ViewKeys::Entry;
    State().VisibleRows = 2;
    BuildLabelRowControls();
    SetRow(1, 1, "a");
    SetRow(2, 2, "b");
    PlaceOnlyTask(1, 0);
    MakeTaskCurrentForTest(State(), 1);
    // The click alone must store the option, redraw the row column and refresh the field bar; the
    // test calls no draw itself.
    Main().m1_TaskStyleOutlineIndented.click();
    EXPECT_EQ(State().Options.TaskNumberingStyle, 3);
    EXPECT_EQ(Captions(), (Texts{"1.0|a", "1.1.0|b"}));
    EXPECT_EQ(Main().Label15.Caption(), "1.1.0.1");  // the task's number in the field bar
    Main().m1_TaskStyleNumbers.click();
    // Plain numbers leave the row captions empty, and the task is numbered "1" without its row's
    // part.
    EXPECT_EQ(Captions(), (Texts{"|a", "|b"}));
    EXPECT_EQ(Main().Label15.Caption(), "1");
}

}  // namespace
}  // namespace kv::test
