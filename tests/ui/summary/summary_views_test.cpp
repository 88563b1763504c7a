/*
 * Drives the moves between the summary, main and timeline windows and checks what each move leaves
 * behind: which windows are visible and enabled, and the view fields in the shared state. A case
 * first builds its subprojects with MakeSubprojects, one task count per subproject, and then calls
 * the view functions directly. ViewKey, CallingFormName, SummaryModeWord and SummaryRowsMode carry
 * state from one view to the next, so they are checked after a move. The last two cases cover the
 * cost dialog opened from the summary.
 */
#include "ui/summary/summary_views.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "model/tasks/subproject_slots.h"
#include "platform/message_box.h"
#include "tests/ui/summary/summary_fixture.h"

namespace kv::test {
namespace {

class SummaryViewsTest : public SummaryTest {};

TEST_F(SummaryViewsTest, ShowingTheSummaryHidesTheMainWindowAndFocusesTheTitle) {
    MakeSubprojects({1, 1});
    F_MAIN1().Show();
    ShowSummaryView();
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_TRUE(Window().Visible());
    EXPECT_TRUE(Window().Text5.HasFocus());
    EXPECT_EQ(Window().Text5.SelStart(), static_cast<int>(Window().Text5.Text().size()));
}

TEST_F(SummaryViewsTest, TheMaximizedPreferenceIsAppliedBothWays) {
    MakeSubprojects({1});
    struct Case {
        WindowState before;
        int16_t preference;
        WindowState after;
    };
    // A preference of -1 means maximized and 0 normal; the last row shows that a window already
    // normal stays so.
    const Case cases[] = {{WindowState::Normal, -1, WindowState::Maximized},
                          {WindowState::Maximized, 0, WindowState::Normal},
                          {WindowState::Normal, 0, WindowState::Normal}};
    for (const Case& row : cases) {
        Window().Hide();
        // A change of state can write WindowsMaximized itself, so the row's preference is set
        // after it and not before.
        Window().SetWindowState(row.before);
        Shared().WindowsMaximized = row.preference;
        ShowSummaryView();
        EXPECT_EQ(Window().GetWindowState(), row.after) << row.preference;
    }
}

TEST_F(SummaryViewsTest, LeavingForThePlanningViewShowsTheMainWindowWithThePaddedTitle) {
    MakeSubprojects({1, 2});
    ShowSummaryView();
    // -1 leads to the main window; 0, in the next case, leads to the timeline window.
    LeaveSummaryForDetail(-1);
    const SharedState& shared = Shared();
    EXPECT_FALSE(Window().Visible());
    EXPECT_TRUE(F_MAIN1().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    // "P1 title" has 8 characters, so the fixed width of 75 adds 67 blanks before the slash part.
    EXPECT_EQ(F_MAIN1().Caption(), FixedText("P1 title", 75) + " / " + shared.ProductTitle +
                                       " Version " + shared.VersionText + shared.VersionSuffix);
    EXPECT_EQ(shared.SummaryModeWord, "single");
    EXPECT_EQ(shared.CallingFormName, "F_Main1");
    EXPECT_FALSE(F_Timeline2().Visible());
}

TEST_F(SummaryViewsTest, LeavingForTheTimelineWindowKeepsTheMainWindowHidden) {
    MakeSubprojects({1, 2});
    ShowSummaryView();
    LeaveSummaryForDetail(0);
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_TRUE(F_Timeline2().Visible());
}

TEST_F(SummaryViewsTest, TheSummaryTimeLineTakesTheMarkedScale) {
    struct Case {
        const char* name;
        std::vector<MenuItem*> marked;
        std::string viewKey;
    };
    F_MAIN1Form& main = F_MAIN1();
    // With no scale marked the month is taken and gets marked; with week and quarter both marked
    // the quarter wins.
    const Case cases[] = {{"None", {}, "TimeSheet-Month"},
                          {"Week", {&main.m1_TimeSheetWeek}, "TimeSheet-Week"},
                          {"WeekAndQuarter",
                           {&main.m1_TimeSheetWeek, &main.m1_TimeSheetQuarter},
                           "TimeSheet-Quarter"}};
    for (const Case& row : cases) {
        MakeSubprojects({1, 1});
        Shared().CurrentSubproject = 2;
        ShowSummaryView();
        // The marks sit on the main window's menu and outlast a row: the first row ends with the
        // month marked, which would otherwise still be set in the second.
        for (MenuItem* item :
             {&main.m1_TimeSheetMonth, &main.m1_TimeSheetWeek, &main.m1_TimeSheetDay,
              &main.m1_TimeSheetQuarter, &main.m1_TimeSheetYear}) {
            item->SetChecked(false);
        }
        for (MenuItem* item : row.marked) {
            item->SetChecked(true);
        }
        SwitchToTimeline();
        const SharedState& shared = Shared();
        EXPECT_EQ(shared.ViewKey, row.viewKey) << row.name;
        EXPECT_EQ(main.m1_TimeSheetMonth.Checked(), row.marked.empty()) << row.name;
        EXPECT_EQ(shared.SummaryRowsMode, -1);
        EXPECT_EQ(shared.SavedCurrentSubproject, 2);
        // With two subprojects the summary time line makes number 3 current, one past the last,
        // while the user's choice of 2 waits in SavedCurrentSubproject.
        EXPECT_EQ(shared.CurrentSubproject, 3);
        EXPECT_TRUE(main.Visible());
        EXPECT_FALSE(Window().Visible());
    }
}

TEST_F(SummaryViewsTest, TheReturnFromTheTimeLineSelectsTheSubprojectSelectedBefore) {
    MakeSubprojects({1, 2, 1});
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    ShowSummaryView();
    SwitchToTimeline();
    // Copied before the return, which overwrites ViewKey with "entry" and hands the old key on in
    // CallingFormName.
    const std::string viewKey = Shared().ViewKey;
    ReturnToSummaryView();
    const SharedState& shared = Shared();
    EXPECT_EQ(shared.CurrentSubproject, 2);
    // Subproject 2 was built with two tasks, so a count of 2 fits its own tasks being loaded
    // again.
    EXPECT_EQ(shared.TaskCount, 2);
    EXPECT_EQ(shared.SummaryRowsMode, 0);
    EXPECT_EQ(shared.SummaryModeWord, "summary");
    EXPECT_EQ(shared.CallingFormName, viewKey);
    EXPECT_EQ(shared.ViewKey, "entry");
    EXPECT_TRUE(Window().Visible());
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_EQ(Window().Text5.Text(), "P2 title");
}

TEST_F(SummaryViewsTest, SingleTaskCostsOpenTheCostDialogOrExplainTheDetailedSchedule) {
    MakeSubprojects({1, 2});
    ShowSummaryView();
    // Cleared so that the last check can tell whether opening the dialog marks the project as
    // changed.
    Shared().ProjectChanged = 0;
    EditSingleTaskCosts();
    EXPECT_TRUE(F_TaskResources().Visible());
    EXPECT_EQ(F_TaskResources().Caption(), "Costs : Task # " + std::string("1") + " - task");
    EXPECT_FALSE(Window().Enabled());
    EXPECT_EQ(Shared().ResourceDialogCaller, "F_Summary");
    EXPECT_EQ(Shared().ProjectChanged, 0) << "opening is no edit";
}

TEST_F(SummaryViewsTest, SingleTaskCostsRefuseADetailedSchedule) {
    MakeSubprojects({2});
    Boxes().QueueAnswer(answer::kOk);
    EditSingleTaskCosts();
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].title, "Notice");
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "This Project has a detailed schedule.\n\r\n\rPlease make all cost edits in the "
              "detailled schedule.");
    EXPECT_FALSE(F_TaskResources().Visible());
}

}  // namespace
}  // namespace kv::test
