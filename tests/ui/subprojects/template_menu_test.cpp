/*
 * Drives the templates dialog through its import and export modes and checks how a picked date
 * moves the schedule. Command2 calls the installed import handler and enables the date pickers; a
 * date picked by the user then shifts the tasks, reschedules them and updates the pickers and the
 * summary window. Picking needs an import first and a current task. The handlers only record their
 * names, so the project set up by the fixture stands for the imported one.
 */
#include "ui/subprojects/template_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "forms/f_summary.h"
#include "forms/f_template_menu.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/subprojects/subproject_operations_fixture.h"

namespace kv::test {
namespace {

class TemplateMenuTest : public SubprojectOperationsTest {
  protected:
    TemplateMenuTest() {
        // The three handlers are given in the order import, export, refresh. They capture this and
        // write to calls, which is constructed before the constructor's body although it is
        // declared last.
        InstallTemplateMenuHandlers({[this] { calls.push_back("Import"); },
                                     [this] { calls.push_back("Export"); },
                                     [this] { calls.push_back("Refresh"); }});
        // Task 2 follows task 1; both take one day from Friday 15 March 2024.
        TaskPlan first = Task("First");
        TaskPlan second = Task("Second", 0, 1);
        second.predecessors = {1};
        MakeProject("Template", {{"Imported", {first, second}, {"Row"}}});
        (void)Reschedule();
        // Fills the current work files that Start and End read.
        LoadSubproject(1);
        // The summary window starts out disabled, so that the tests can see the dialog enable it
        // on the way out.
        F_Summary().SetEnabled(false);
        F_TemplateMenu().Show();
    }

    // The enabled states of the five controls in one value, so that a single comparison covers a
    // whole mode.
    struct States {
        bool import, start, end, done, exportButton;
        friend bool operator==(const States&, const States&) = default;
    };
    static States Enabled() {
        const F_TemplateMenuForm& dialog = F_TemplateMenu();
        return {dialog.Command2.Enabled(), dialog.DTPicker1.Enabled(), dialog.DTPicker2.Enabled(),
                dialog.Command3.Enabled(), dialog.Command4.Enabled()};
    }
    double Start(int16_t task) { return work_.current.tasks.Read(task).Start; }
    double End(int16_t task) { return work_.current.tasks.Read(task).End; }
    // The handler only records the call, so this changes the dialog's state but not the tasks. A
    // failed assertion here ends just this helper, not the test.
    void ImportFile() { ASSERT_TRUE(F_TemplateMenu().Command2.click()); }

    const double friday = DayNumberFromDate(2024, 3, 15);
    std::vector<std::string> calls;
};

TEST_F(TemplateMenuTest, EnabledStatesFollowTheMode) {
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    EXPECT_EQ(Enabled(), (States{true, false, false, true, false}));
    EXPECT_EQ(dialog.DTPicker1.Value(), Today());
    EXPECT_EQ(dialog.DTPicker2.Value(), Today());

    ImportFile();
    EXPECT_EQ(calls, (std::vector<std::string>{"Import"}));
    EXPECT_EQ(Enabled(), (States{true, true, true, true, false}));

    // A date other than today is set, so that the reset made by the change of mode can be seen.
    dialog.DTPicker1.SetValue(friday + 30);
    ASSERT_TRUE(dialog.Option1(1).click());
    EXPECT_EQ(Enabled(), (States{false, false, false, false, true}));
    EXPECT_EQ(dialog.DTPicker1.Value(), Today());

    ASSERT_TRUE(dialog.Option1(0).click());
    // Going back to import mode does not bring back the enabled pickers; another import is needed
    // for that.
    EXPECT_EQ(Enabled(), (States{true, false, false, true, false}));
}

TEST_F(TemplateMenuTest, APickedStartMovesTheFreeTasksAndTheLinkedOnesFollow) {
    ImportFile();
    const double monday = friday + 3;
    ASSERT_TRUE(F_TemplateMenu().DTPicker1.pickDate(monday));

    // Task 1 has no predecessor and goes to Monday the 18th. Task 2 waits for it and takes the
    // 19th, which becomes the new end in the second picker.
    EXPECT_EQ(Start(1), monday);
    EXPECT_EQ(Start(2), monday + 1);
    EXPECT_EQ(F_TemplateMenu().DTPicker2.Value(), monday + 1);
    EXPECT_EQ(F_Summary().Text6.Text(), "3/18/2024");
    EXPECT_EQ(F_Summary().Text8.Text(), "3/19/2024");
    // Record 1 is task 1 of subproject 1, so the shift is in the stored files as well as in the
    // current ones.
    EXPECT_EQ(Work().all.tasks.Read(1).Start, monday);
}

TEST_F(TemplateMenuTest, AShiftTellsWhatItsRescheduleCameTo) {
    ImportFile();
    F_TemplateMenu().DTPicker1.SetValue(friday + 3);
    EXPECT_EQ(ShiftToPickedStart(), ScheduleOutcome::Computed);
    Boxes().QueueAnswer(answer::kOk);
    // Friday + 1 is a Saturday. The shift is refused with a message box and gives no outcome.
    F_TemplateMenu().DTPicker1.SetValue(friday + 1);
    EXPECT_EQ(ShiftToPickedStart(), std::nullopt);
}

TEST_F(TemplateMenuTest, ANonWorkingStartIsRefused) {
    ImportFile();
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(F_TemplateMenu().DTPicker1.pickDate(friday + 1));
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    // The prompt is compared exactly, with its line break in the order line feed, carriage return.
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "Selected Date is not a scheduled work day\n\rPlease select another date.");
    EXPECT_EQ(Boxes().Shown()[0].title, "Warning");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TemplateMenuTest, ANonWorkingEndMovesToTheNextWorkingDayAndShiftsByWorkingDays) {
    ImportFile();
    // Friday + 9 is Sunday the 24th, so the end moves on to Monday the 25th, which is Friday + 10.
    const double sunday = friday + 9;
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(F_TemplateMenu().DTPicker2.pickDate(sunday));

    EXPECT_EQ(Boxes().Shown().at(0).prompt,
              "Selected End Date 3/24/2024 is a non-working day.\n\r\n\rThe End Date will be moved "
              "to the next available working day\n\r");
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
    // The latest end was Monday 18th; Monday 25th is five working days later.
    EXPECT_EQ(Start(1), friday + 7);
    EXPECT_EQ(End(2), friday + 10);
    EXPECT_EQ(F_TemplateMenu().DTPicker1.Value(), friday + 7);
    EXPECT_EQ(F_TemplateMenu().DTPicker2.Value(), friday + 10);
    EXPECT_TRUE(F_TemplateMenu().DTPicker2.Enabled());
    EXPECT_EQ(F_Summary().Text6.Text(), "3/22/2024");
    EXPECT_EQ(F_Summary().Text8.Text(), "3/25/2024");
}

TEST_F(TemplateMenuTest, OnlyTheUsersPickStartsAShift) {
    ImportFile();
    const std::string before = Snapshot();
    // The dialog itself sets the pickers after a shift. If setting a value counted as a pick, one
    // shift would start another.
    F_TemplateMenu().DTPicker1.SetValue(friday + 3);
    F_TemplateMenu().DTPicker2.SetValue(friday + 10);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TemplateMenuTest, WithoutACurrentTaskNothingIsShifted) {
    ImportFile();
    // 0 means no current task, and 3 lies beyond the project's two tasks.
    for (int16_t task : {0, 3}) {
        MakeTaskCurrentForTest(Shared(), task);
        const std::string before = Snapshot();
        // The second round uses dates one day later, so that its picks differ from what the
        // pickers already show. All four dates are working days, so a refusal cannot be what
        // leaves the project unchanged.
        const double offset = task == 0 ? 0 : 1;
        ASSERT_TRUE(F_TemplateMenu().DTPicker1.pickDate(friday + 3 + offset));
        ASSERT_TRUE(F_TemplateMenu().DTPicker2.pickDate(friday + 12 + offset));
        EXPECT_EQ(Snapshot(), before) << task;
    }
}

TEST_F(TemplateMenuTest, EveryWayOutEnablesTheSummaryWindow) {
    ASSERT_TRUE(F_TemplateMenu().Command3.click());
    EXPECT_FALSE(F_TemplateMenu().Visible());
    EXPECT_TRUE(F_Summary().Enabled());
    EXPECT_EQ(calls, (std::vector<std::string>{"Refresh"}));

    // The summary window is disabled again before each further way out, as the one before has
    // enabled it.
    F_Summary().SetEnabled(false);
    F_TemplateMenu().Show();
    // Command4 is enabled only in export mode, so the option has to be chosen before the click.
    ASSERT_TRUE(F_TemplateMenu().Option1(1).click());
    ASSERT_TRUE(F_TemplateMenu().Command4.click());
    EXPECT_FALSE(F_TemplateMenu().Visible());
    EXPECT_TRUE(F_Summary().Enabled());
    EXPECT_EQ(calls.back(), "Export");

    F_Summary().SetEnabled(false);
    F_TemplateMenu().Show();
    // Closing the window directly, without either button, must enable the summary window too.
    EXPECT_TRUE(F_TemplateMenu().close());
    EXPECT_TRUE(F_Summary().Enabled());
}

}  // namespace
}  // namespace kv::test
