/*
 * Checks the commands of the timeline window's menu that change settings shared with other windows
 * or lead to another window. The option tests run a command and compare the menu marks of the
 * windows involved with the stored setting behind them. They also tell commands that reschedule
 * the project from those that only redraw, by looking at the outcome or at the task records. The
 * window tests check which form is shown, hidden or disabled, and what the shared state holds
 * after the switch.
 */
#include "ui/timeline/timeline_menu_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/view_keys.h"
#include "files/files_state.h"
#include "forms/f_main1.h"
#include "forms/f_recover.h"
#include "forms/f_summary.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_window_fixture.h"

namespace kv::test {
namespace {

using CallList = std::vector<std::string>;

class TimelineMenuCommands : public TimelineWindowTest {
  protected:
    static F_MAIN1Form& Main() { return F_MAIN1(); }

    // The checked items of the list, by name.
    static std::string Checked(std::initializer_list<const MenuItem*> items) {
        // The names come in the order of the list, joined by a blank, and an empty text means that
        // no item is checked.
        std::string names;
        for (const MenuItem* item : items) {
            if (item->Checked()) {
                names += (names.empty() ? "" : " ") + item->Name();
            }
        }
        return names;
    }

    // Lists the four marking items of the main window and then the four of the timeline. With all
    // eight in the text, a mark left over from an earlier choice makes the comparison fail.
    static std::string CriticalPathMarks() {
        const F_Timeline2Form& t = Window();
        const F_MAIN1Form& m = Main();
        return Checked({&m.m1_CP_Normal, &m.m1_CP_AllCritical, &m.m1_CP_NonCritical,
                        &m.m1_IndicateImportant, &t.m3_NormalCriticalPath, &t.m3_MarkAllCritical,
                        &t.m3_AllNonCritical, &t.m3_MarkImportant});
    }

    std::vector<int16_t> CriticalFlags() {
        std::vector<int16_t> flags;
        // Task numbers start at 1, and the records are read back from the work file, so the flags
        // are the stored ones.
        for (int16_t t = 1; t <= 3; ++t) {
            flags.push_back(work_.current.tasks.Read(t).Critical);
        }
        return flags;
    }
};

TEST_F(TimelineMenuCommands, ACriticalPathOptionMarksBothWindowsAndReschedules) {
    struct Case {
        CriticalPathMarking marking;
        const char* marks;
        std::vector<int16_t> critical;
    };
    // An empty list skips the comparison of the flags, leaving only the menu marks to check for
    // Important and Normal. The order matters: Normal comes last, and its marks are the ones
    // expected after the refused call at the end.
    const Case cases[] = {
        {CriticalPathMarking::AllCritical, "m1_CP_AllCritical m3_MarkAllCritical", {-1, -1, -1}},
        {CriticalPathMarking::NonCritical, "m1_CP_NonCritical m3_AllNonCritical", {0, 0, 0}},
        {CriticalPathMarking::Important, "m1_IndicateImportant m3_MarkImportant", {}},
        {CriticalPathMarking::Normal, "m1_CP_Normal m3_NormalCriticalPath", {}},
    };
    // A settings write that is already pending is taken at the start of each round, so the one
    // found after the command belongs to that command.
    for (const Case& c : cases) {
        (void)program_.TakeSettingsWrite();
        EXPECT_EQ(ChooseTimelineCriticalPath(c.marking), ScheduleOutcome::Computed) << c.marks;
        EXPECT_EQ(CriticalPathMarks(), c.marks);
        if (!c.critical.empty()) {
            EXPECT_EQ(CriticalFlags(), c.critical) << c.marks;
        }
        EXPECT_TRUE(program_.TakeSettingsWrite()) << c.marks;
        EXPECT_FALSE(IsBusy());
    }
    // Nothing while another change runs.
    SetBusy();
    // While busy, the command returns no outcome at all, which differs from a failed schedule, and
    // the marks of the last case stay.
    EXPECT_EQ(ChooseTimelineCriticalPath(CriticalPathMarking::AllCritical), std::nullopt);
    EXPECT_EQ(CriticalPathMarks(), "m1_CP_Normal m3_NormalCriticalPath");
    ClearBusy();
}

TEST_F(TimelineMenuCommands, LevellingIsRefusedWithAnAlapTaskAndSwitchesBothWays) {
    // Gives the cursor's cell a text of its own, so that the editor's text can be compared with it
    // after the refusal.
    Window().MSFlexGrid1.SetTextMatrix(Window().MSFlexGrid1.Row(), 2, "3 days");
    TaskRecord task = work_.current.tasks.Read(2);
    // An Asap of 0 marks the task as ALAP and -1 as ASAP. One such task among the three is enough
    // for the refusal.
    task.Asap = 0;
    work_.current.tasks.Write(2, task);
    StoreSubproject(1);
    Boxes().QueueAnswer(answer::kOk);
    ToggleTimelineLevelling();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
              "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n"
              "\r\n"
              "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
              "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
              "Then return here.");
    EXPECT_EQ(Schedule().LevellingEnabled, 0);
    EXPECT_EQ(Checked({&Main().m1_ResourceLevelingEnabled, &F_Summary().m2_ResourceLevelingEnabled,
                       &Window().m3_ResourceLevelingEnabled}),
              "");
    // The cell editor is back on the cursor's cell.
    EXPECT_TRUE(Window().Text1.Visible());
    EXPECT_EQ(Window().Text1.Text(), Window().MSFlexGrid1.Text());
    // The refusal runs none of the recorded callbacks, yet the settings are written all the same.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(program_.TakeSettingsWrite());

    // With the last ALAP task gone, the same command switches levelling on, and a second call
    // switches it off. No answer is queued for these calls because no box is expected.
    task.Asap = -1;
    work_.current.tasks.Write(2, task);
    StoreSubproject(1);
    ToggleTimelineLevelling();
    EXPECT_EQ(Schedule().LevellingEnabled, -1);
    EXPECT_EQ(Checked({&Main().m1_ResourceLevelingEnabled, &F_Summary().m2_ResourceLevelingEnabled,
                       &Window().m3_ResourceLevelingEnabled}),
              "m1_ResourceLevelingEnabled m2_ResourceLevelingEnabled m3_ResourceLevelingEnabled");
    ToggleTimelineLevelling();
    EXPECT_EQ(Schedule().LevellingEnabled, 0);
    EXPECT_FALSE(Window().m3_ResourceLevelingEnabled.Checked());
}

TEST_F(TimelineMenuCommands, TheMirroredOptionsFollowTheMainWindowsItem) {
    // The setting uses -1 for on and 0 for off, and the items of all three windows must agree with
    // it after each call.
    ToggleTimelineFileInUse();
    EXPECT_EQ(Files().IndicateFileInUse, -1);
    EXPECT_EQ(Checked({&Main().m1_IndicateFileInUse, &F_Summary().m2_IndicateFileInUse,
                       &Window().m3_IndicateFileInUse}),
              "m1_IndicateFileInUse m2_IndicateFileInUse m3_IndicateFileInUse");
    ToggleTimelineFileInUse();
    EXPECT_EQ(Files().IndicateFileInUse, 0);
    EXPECT_FALSE(Window().m3_IndicateFileInUse.Checked());

    // The display options redraw without a reschedule: no task record changes.
    std::vector<TaskRecord> tasks;
    // Keeps the records as they are before the display options run, for the comparison at the end
    // of the test.
    for (int16_t t = 1; t <= 3; ++t) {
        tasks.push_back(work_.current.tasks.Read(t));
    }
    // The timeline's own mark is overruled by the main window's.
    Main().m1_TimeSheetMarkCompletion.SetChecked(true);
    Window().m3_MarkCompletion.SetChecked(true);
    ToggleTimelineChartOption(Main().m1_TimeSheetMarkCompletion, Window().m3_MarkCompletion);
    EXPECT_FALSE(Main().m1_TimeSheetMarkCompletion.Checked());
    EXPECT_FALSE(Window().m3_MarkCompletion.Checked());
    // Now the two marks differ: the timeline's is checked and the main window's is not. Inverting
    // the timeline's own mark would uncheck it, but both must end up checked.
    Window().m3_ShowTaskNotes.SetChecked(true);
    ToggleTimelineChartOption(Main().m1_TimelineShowTaskNotes, Window().m3_ShowTaskNotes);
    EXPECT_TRUE(Main().m1_TimelineShowTaskNotes.Checked());
    EXPECT_TRUE(Window().m3_ShowTaskNotes.Checked());

    // Sets a known start, so the first call must give -1 and the second 0.
    Main().m1_TimelineDisplaySummaryInformation.SetChecked(false);
    ToggleTimelineOutlineRows();
    EXPECT_EQ(Shared().Options.DisplaySummaryInformation, -1);
    EXPECT_TRUE(Window().m3_DisplaySummaryInformation.Checked());
    ToggleTimelineOutlineRows();
    EXPECT_EQ(Shared().Options.DisplaySummaryInformation, 0);
    EXPECT_FALSE(Main().m1_TimelineDisplaySummaryInformation.Checked());
    for (int16_t t = 1; t <= 3; ++t) {
        // Task t is at index t - 1 of the saved list, because task numbers start at 1 and the list
        // at 0.
        EXPECT_EQ(work_.current.tasks.Read(t), tasks[static_cast<size_t>(t - 1)]) << t;
    }
}

TEST_F(TimelineMenuCommands, PlanningViewPlacesOrCentresTheMainWindowInItsNormalState) {
    Window().Show();
    F_MAIN1Form& main = Main();
    // The starting place matches neither the saved position nor, on purpose of the check, needs to
    // survive; the size of 6000 x 4000 does, as centring is computed from it.
    main.Move(700, 900, 6000, 4000);
    // A saved top of 0 means that there is no position to restore: the window is centred even
    // though the saved left is 500. With a top of 300, both saved values are used.
    Shared().MainWindowTop = 0;
    Shared().MainWindowLeft = 500;
    ShowPlanningFromTimeline();
    EXPECT_FALSE(Window().Visible());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(Shared().ViewKey, ViewKeys::Entry);
    const Screen& screen = *Platform().screen;
    EXPECT_EQ(main.Left(), (screen.Width() - 6000) / 2);
    EXPECT_EQ(main.Top(), (screen.Height() - 4000) / 2);

    Shared().MainWindowTop = 300;
    // The command hides the timeline, so it has to be shown again before each further call.
    Window().Show();
    ShowPlanningFromTimeline();
    EXPECT_EQ(main.Top(), 300);
    EXPECT_EQ(main.Left(), 500);

    // Only a normal window is moved; a maximized or minimized one must keep its state.
    for (const WindowState state : {WindowState::Maximized, WindowState::Minimized}) {
        main.SetWindowState(state);
        Window().Show();
        ShowPlanningFromTimeline();
        EXPECT_EQ(main.GetWindowState(), state);
    }
}

TEST_F(TimelineMenuCommands, ReturningToTheSummaryAfterTheCurrentSubprojectWasDeleted) {
    SharedState& shared = Shared();
    // Stands for the state after the deletion: subproject 2 is current but has no current task,
    // and subproject 1 is the one to go back to. The return must load it, with its three tasks and
    // task 1 current.
    shared.SavedCurrentSubproject = 1;
    shared.CurrentSubproject = 2;
    MakeTaskCurrentForTest(shared, 0);
    shared.ViewKey = std::string(ViewKeys::TimeSheetWeek);
    Window().Show();
    // The summary is opened through the function passed in, so the test records the call instead
    // of showing the form.
    ReturnFromTimelineToSummary([this] { calls.push_back("ShowSummaryView"); });
    EXPECT_EQ(shared.CurrentSubproject, 1);
    EXPECT_EQ(shared.TaskCount, 3);
    EXPECT_EQ(shared.CurrentTask, 1);
    // The old view key moves to CallingFormName before ViewKey becomes Entry; in the other order
    // the week view's key would be lost.
    EXPECT_EQ(shared.CallingFormName, ViewKeys::TimeSheetWeek);
    EXPECT_EQ(shared.ViewKey, ViewKeys::Entry);
    EXPECT_EQ(shared.SummaryModeWord, "summary");
    EXPECT_FALSE(Window().Visible());
    EXPECT_EQ(calls, CallList{"ShowSummaryView"});
}

TEST_F(TimelineMenuCommands, DataRecoveryHoldsTheWindow) {
    Window().Show();
    OpenRecoveryFromTimeline();
    // The timeline is disabled while the recovery window is up, so it takes no user input in the
    // meantime.
    EXPECT_FALSE(Window().Enabled());
    EXPECT_TRUE(F_Recover().Visible());
}

}  // namespace
}  // namespace kv::test
