/*
 * Checks how the summary window's texts reach the shared records and the task stores. Storing puts
 * the title, values and comments in the current subproject's record but the field names in record
 * 1, and saves the settings; committing also stores the subproject's tasks. A title typed in the
 * time-line takes another path, from the cursor's row to the subproject listed there.
 */
#include "ui/summary/summary_fields.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/subproject_rollup.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/summary/summary_refresh.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {
namespace {

class SummaryFieldsTest : public SummaryTest {
  protected:
    // Subproject 2 is made current so that its own record and record 1, which keeps the field
    // names, can be told apart. The refresh then loads the window before a test edits it.
    SummaryFieldsTest() {
        MakeSubprojects({1, 1});
        Shared().CurrentSubproject = 2;
        RefreshSummaryView(0);
    }
};

TEST_F(SummaryFieldsTest, StoreTakesTitleLabelsValuesAndCommentsAndSavesTheSettings) {
    F_SummaryForm& form = Window();
    form.Text5.SetText("  Second part  ");
    form.Label9(0).SetCaption(std::string(60, 'L'));
    form.Label9(3).SetCaption("A fourth label longer than twenty-five");
    form.Text3(1).SetText("value two");
    form.Text2.SetText("Some words");
    StoreSummaryFields();

    const SharedState& shared = Shared();
    const SummaryRecord& second = shared.SummaryRecords[2];
    EXPECT_EQ(second.Title, FixedText("Second part", 75));
    EXPECT_EQ(second.FieldValue2, FixedText("value two", 50));
    EXPECT_EQ(second.Comments, FixedText("Some words", 2000));
    // The labels belong to record 1, cut to their width; the fourth carried on is shorter.
    EXPECT_EQ(shared.SummaryRecords[1].FieldLabel1, std::string(50, 'L'));
    EXPECT_EQ(shared.SummaryRecords[1].FieldLabel4,
              FixedText("A fourth label longer than twenty-five", 50));
    // The report options keep 25 characters of a name, the record 50, so this label is cut here
    // but whole in the record.
    EXPECT_EQ(shared.Options.ReportFieldLabels[3], "A fourth label longer tha");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(program_.TakeSettingsWrite());
}

TEST_F(SummaryFieldsTest, AnEmptyFieldNameIsStoredAndShownAsAColon) {
    Window().Label9(2).SetCaption("");
    Window().Text4(2).SetText("");
    StoreSummaryFields();
    EXPECT_EQ(Window().Label9(2).Caption(), ":");
    EXPECT_EQ(Window().Text4(2).Text(), ":");
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].FieldLabel3), ":");
}

TEST_F(SummaryFieldsTest, CommitStoresTheFieldsAndTheSubprojectWithoutTheSettings) {
    Window().Text5.SetText("Committed");
    TaskRecord task = work_.current.tasks.Read(1);
    // Changed only in the working copy, so finding it in subproject 2's slot proves that the
    // commit copied the tasks over.
    task.Description = FixedText("changed here", 75);
    work_.current.tasks.Write(1, task);
    CommitSummaryEdits();
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[2].Title), "Committed");
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(2, 1)).Description, task.Description);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SummaryFieldsTest, ARowTitleTypedInTheTimeLineRenamesThatRowsSubproject) {
    RollUpSubprojectSchedules();
    MakeTaskCurrentForTest(Shared(), 2);
    F_MAIN1().Text4.SetText(" Renamed second ");
    // The time-line's cursor on the second entry of its row list.
    TimeSheet().FirstShownRow = 1;
    // With 1 as the first shown row, cursor row 3 means entry 2 of the list, the same index
    // checked in Rows below.
    TimeSheet().CursorRow = 3;
    StoreSummaryRowTitle();

    const SharedState& shared = Shared();
    EXPECT_EQ(TrimBlanks(shared.SummaryRecords[2].Title), "Renamed second");
    // After the roll-up the current subproject is 3, one past the two real ones, and its task 2
    // stands for subproject 2. Renaming must leave this selection alone.
    EXPECT_EQ(shared.CurrentSubproject, 3);
    EXPECT_EQ(shared.CurrentTask, 2);
    EXPECT_EQ(TrimBlanks(work_.current.tasks.Read(2).Description), "Renamed second");
    EXPECT_EQ(TimeSheet().Rows[2], F_MAIN1().TextT1.Text());
    EXPECT_NE(F_MAIN1().TextT1.Text().find("Renamed second"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
