/*
 * Types names into the timesheet's row editor and checks where they are stored and how the keys
 * move the cursor. TypeOnRow puts the cursor on a row and replaces the editor's text; a key
 * release or CommitRowName then stores it in the row's task, label or subproject title. Row
 * numbers at the front of the text are removed before storing. The row under the cursor decides
 * the target, so the cursor has to be set before the text is committed.
 */
#include "ui/timesheet/timesheet_row_names.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "model/planning/planning_state.h"
#include "platform/keys.h"
#include "timesheet_fixture.h"

namespace kv::test {
namespace {

// Label row "1 Plan" over tasks Alpha and Beta, label row "2 Build" over Gamma: rows 1 to 5.
class RowNamesTest : public TimeSheetTest {
  protected:
    RowNamesTest() {
        MakeProject(
            "sheet",
            {{"One", {Task("Alpha", 0), Task("Beta", 0, 1), Task("Gamma", 1)}, {"Plan", "Build"}}});
        NormalizeCellPositions();
        // The options come before Show because they decide whether label rows and numbers are part
        // of the list.
        Shared().Options.DisplaySummaryInformation = -1;
        Shared().Options.TaskNumberingStyle = 2;
        Shared().Rows = RowMode::Tasks;
        Shared().DisplaySizeLevel = 1;  // 15 rows
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        Show("TimeSheet-Month", Date(2024, 3, 4));
        ShowTimeSheetPanel();
    }

    // The cursor on the row index, the editor refilled, then the text typed over it.
    static void TypeOnRow(int row, const std::string& text) {
        // With the list at its top, row 1 stands at grid row 2, below the two header rows, hence
        // the added 1.
        TimeSheet().CursorRow = static_cast<int16_t>(row + 1);
        F_MAIN1().TextT1.SetText(text);
    }
    static void Press(int keyCode) { F_MAIN1().TextT1.keyUp(keyCode, 0); }
    std::string Description(int16_t task) {
        // Descriptions are stored padded, so the blanks are trimmed for comparison.
        return TrimBlanks(work_.current.tasks.Read(task).Description);
    }
};

TEST_F(RowNamesTest, TheFocusSelectsATaskRowOrALabelRow) {
    TimeSheet().CursorRow = 4;  // Beta
    // Command4 belongs to a selected task and Command6 to a selected label; entering one kind of
    // row turns the other's buttons off.
    EnterRowEditor();
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_TRUE(F_MAIN1().Command4(1).Enabled());
    EXPECT_FALSE(F_MAIN1().Command6(0).Enabled());
    EXPECT_EQ(Shared().SelectedRow, 0);
    TimeSheet().CursorRow = 5;  // Build
    EnterRowEditor();
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_FALSE(F_MAIN1().Command4(0).Enabled());
    EXPECT_TRUE(F_MAIN1().Command6(1).Enabled());
    EXPECT_EQ(Shared().SelectedRow, 1);
    EXPECT_EQ(Shared().SelectedLabelRow, 2);
    // Past the outline's rows an empty label row.
    TimeSheet().FirstShownRow = 500;
    EnterRowEditor();
    EXPECT_EQ(Shared().CurrentTask, 0);
    // Even the path without a row to select must end with the busy state cleared.
    EXPECT_FALSE(IsBusy());
}

TEST_F(RowNamesTest, EnterStoresTheNameWithoutItsNumberAndMovesDown) {
    TypeOnRow(3, "3 Beams");
    Press(Key::Return);
    // Leading digits of the name go as if they were its number.
    EXPECT_EQ(Description(2), "Beams");
    // Return moved the cursor from 4 to 5, which is the label row Build, so the label's buttons
    // are now on and no task is current.
    EXPECT_EQ(TimeSheet().CursorRow, 5);
    EXPECT_EQ(F_MAIN1().TextT1.Text(), TimeSheet().Rows[4]);
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_TRUE(F_MAIN1().Command6(0).Enabled());

    TypeOnRow(4, "2 Erect");
    Press(Key::Up);
    // Up stores the name just as Return does, before the cursor leaves the row.
    EXPECT_EQ(TrimBlanks(ReadLabelRecord(2).label), "Erect");
    EXPECT_EQ(TimeSheet().CursorRow, 4);
}

TEST_F(RowNamesTest, ALabelOfLevelZeroKeepsItsTextAndTheSummaryTaskFollowsALabel) {
    LabelRecord label = ReadLabelRecord(2);
    label.level = 0;
    work_.current.labels.Write(2, label);
    TypeOnRow(4, "Other");
    // CommitRowName counts from 0, so 3 is the row that TypeOnRow calls 4.
    CommitRowName(3);
    EXPECT_EQ(TrimBlanks(ReadLabelRecord(2).label), "Build");

    Shared().SummaryTaskActive = -1;
    // Task 3 stands for the label as its summary task, so its description has to change together
    // with the label.
    Planning().SummaryTaskNumber = 3;
    TypeOnRow(1, "1 Design");
    CommitRowName(0);
    EXPECT_EQ(TrimBlanks(ReadLabelRecord(1).label), "Design");
    EXPECT_EQ(Description(3), "Design");
    // Only the digits are cut here, so the blank that followed them stays in Text4.
    EXPECT_EQ(F_MAIN1().Text4.Text(), " Design");
}

TEST_F(RowNamesTest, FromTheSummaryOutlineTheSubprojectAtTheRowsPositionTakesTheTitle) {
    Shared().CallingFormName = "F_Summary";
    // Positions count from 1, so CommitRowName(1) looks at entry 2 and finds subproject 1. The
    // text carries the subproject number in brackets before the row number, and both are removed.
    Shared().SubprojectAtPosition[2] = 1;
    TypeOnRow(2, "(1)1 Survey");
    CommitRowName(1);
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].Title), "Survey");
    EXPECT_EQ(Description(1), "Survey");
}

TEST_F(RowNamesTest, TypingMarksTheProjectChangedAndStoresNothing) {
    Shared().ProjectChanged = 0;
    TypeOnRow(2, "Al");
    Press('L');
    // The project counts as changed from the first key, although the name is stored only on
    // leaving the row. -1 is the true value of this flag.
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(Description(1), "Alpha");
    EXPECT_EQ(F_MAIN1().TextT1.Text(), "Al");
    EXPECT_FALSE(IsBusy());
}

TEST_F(RowNamesTest, TheKeysStopAtTheEnds) {
    // Up on the top row with the list at its top: stored, nothing else.
    TypeOnRow(1, "1 Start");
    Press(Key::Up);
    EXPECT_EQ(TrimBlanks(ReadLabelRecord(1).label), "Start");
    EXPECT_EQ(TimeSheet().CursorRow, 2);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1);
    // Down on the last shown row scrolls.
    TimeSheet().CursorRow = 16;
    Press(Key::Down);
    EXPECT_EQ(TimeSheet().CursorRow, 16);
    EXPECT_EQ(TimeSheet().FirstShownRow, 2);
    // Page Up near the top goes to the first row; Page Down stops past 1000.
    Press(Key::PageUp);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1);
    EXPECT_EQ(TimeSheet().CursorRow, 2);
    TimeSheet().FirstShownRow = 1001;
    Press(Key::PageDown);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1001);
    EXPECT_FALSE(IsBusy());
}

TEST_F(RowNamesTest, TheResourceModesStoreNothingAndPutTheNameBack) {
    Shared().Rows = RowMode::Resources;
    Shared().ResourceCount = 1;
    Shared().ProjectResources[1].Name = FixedText("Crew", 30);
    // Show builds the rows from the resources, so mode, count and name have to be set before it.
    Show("TimeSheet-Month", Date(2024, 3, 4));
    TypeOnRow(1, "Crewx");
    Press('X');
    // An ordinary key restores the row's own name at once, which undoes the typing.
    EXPECT_EQ(F_MAIN1().TextT1.Text(), "Crew");
    TypeOnRow(1, "Gang");
    Press(Key::Return);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "Crew");
    EXPECT_EQ(Description(1), "Alpha");
    // Return still moves the cursor down, from 2 to 3, although nothing was stored.
    EXPECT_EQ(TimeSheet().CursorRow, 3);
}

}  // namespace
}  // namespace kv::test
