/*
 * Follows the timeline window through opening, showing and refreshing. OpenTimelineView swaps it
 * in for the main window and takes the scale from the checked menu item and the start date from
 * the tasks; ShowTimelineWindow sets the caption, marks and cursor; RefreshTimeline rebuilds the
 * rows and grid around the current cursor. RefreshTimelineInPlace does so after a change made in
 * another window, and the installed services reach the same actions through hooks. Each test first
 * disturbs the state its call must restore.
 */
#include "ui/timeline/timeline_opening.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_window_fixture.h"
#include "ui/planning/timeline_window_hooks.h"
#include "ui/timeline/timeline_services.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv::test {
namespace {

class OpeningTest : public TimelineWindowTest {
  protected:
    // The main window starts out visible, so that a test can see it being hidden.
    OpeningTest() { F_MAIN1().Show(); }

    void PutCursor(int row, int col) {
        // Row and column are set one at a time, so the cursor passes through a cell nobody chose.
        // The update guard keeps the flag set meanwhile, and handlers that look at the flag can
        // skip that cell.
        BeginTimelineUpdate();
        Grid().SetRow(row);
        Grid().SetCol(col);
        EndTimelineUpdate();
    }
};

TEST_F(OpeningTest, OpeningHidesTheMainWindowAndShowsTheTimelineAtTheCheckedScale) {
    F_MAIN1().m1_TimeSheetWeek.SetChecked(true);
    Window().m3_MultipleProjects.SetVisible(false);
    OpenTimelineView();
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Shared().ViewKey, "TimeSheet-Week");
    EXPECT_TRUE(Window().m3_MultipleProjects.Visible());
}

// Also after the user moved the chart elsewhere.
TEST_F(OpeningTest, EveryOpeningStartsTheChartAtTheEarliestTaskStart) {
    TaskPlan late = Task("Late");
    late.start = Today() + 9;
    TaskPlan early = Task("Early", 1, 0);
    early.start = Today() + 2;
    // The later task comes first, so taking the first task's start would give nine days instead of
    // two.
    MakeProject("Plan", {{"Phase", {late, early}, {"Row"}}});
    OpenTimelineView();
    EXPECT_EQ(Shared().ViewStartDate, Today() + 2);
    Shared().ViewStartDate = Today() + 40;
    OpenTimelineView();
    EXPECT_EQ(Shared().ViewStartDate, Today() + 2);
}

// With several subprojects the current one's stored name follows, trailing blanks and all,
// also when it is blank.
TEST_F(OpeningTest, TheCaptionNamesTheSubprojectWhenThereAreSeveral) {
    // Names are stored 20 characters wide: "Phase" has 5, so 15 blanks follow it in the caption,
    // and a blank name gives 20. With one subproject the project name stands alone.
    const struct {
        const char* name;
        int16_t subprojects;
        const char* subprojectName;
        std::string caption;
    } cases[] = {
        {"One", 1, "Phase", "Plan"},
        {"Two", 2, "Phase", "Plan\\Phase" + std::string(15, ' ')},
        {"TwoWithABlankName", 2, "", "Plan\\" + std::string(20, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shared().SubprojectCount = c.subprojects;
        Shared().SubprojectTable[1].Name = FixedText(c.subprojectName, 20);
        ShowTimelineWindow();
        EXPECT_EQ(Window().Caption(), c.caption);
    }
}

TEST_F(OpeningTest, TheRowModeMenusShowTheMode) {
    F_Timeline2Form& form = Window();
    const struct {
        RowMode mode;
        const MenuItem& checked;
    } cases[] = {
        {RowMode::Tasks, form.m3_TimelineTasks},
        {RowMode::Resources, form.m3_ResourcesSummary},
        {RowMode::ResourcesByTask, form.m3_ResourcesByTask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.mode));
        Shared().Rows = c.mode;
        ShowTimelineWindow();
        for (const MenuItem* item :
             {&form.m3_TimelineTasks, &form.m3_ResourcesSummary, &form.m3_ResourcesByTask}) {
            // Comparing addresses demands that the mode's own item is checked and the other two
            // are not.
            EXPECT_EQ(item->Checked(), item == &c.checked) << item->Name();
        }
    }
}

TEST_F(OpeningTest, ShowingPutsTheCursorOnTheFirstCellWithNoTaskSelected) {
    ShowTimelineWindow();
    // The cursor and the current task are moved away after a first showing, so the second one has
    // to reset both.
    PutCursor(3, 4);
    MakeTaskCurrentForTest(Shared(), 2);
    ShowTimelineWindow();
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Shared().CurrentTask, 0);
}

// Rows built and the grid filled, the cursor put back with its events running, pending
// events let run before the layout, the settings written last.
TEST_F(OpeningTest, RefreshRunsItsStepsInOrder) {
    Shared().ViewKey = "TimeSheet-Month";
    ShowTimelineWindow();
    PutCursor(3, 4);
    F_Timeline2Form& form = Window();
    // Each change leaves a trace to look for: a cleared grid shows whether it was filled again, a
    // Picture2 one twip wide whether the layout ran, and a disabled button 8 whether the buttons
    // were handled.
    Grid().Clear();
    form.Picture2.SetWidth(1);
    form.PB1(8).SetEnabled(false);
    Shared().StartViewTracking = -1;
    Shared().StartViewName = "entry";
    std::vector<std::string> steps;
    Grid().onEnterCell = [&] {
        // Cell events raised under the update guard are left out, so the list holds just those
        // that run once the flag is back at 0.
        if (Timeline().TimelineUpdateFlag == 0) {
            steps.push_back("EnterCell " + std::to_string(Grid().Row()) + "," +
                            std::to_string(Grid().Col()) + " " + Grid().TextMatrix(0, 0) + " " +
                            Shared().StartViewName);
        }
    };
    auto laidOut = [&form] { return form.Picture2.Width() > 1 ? "laid out" : "not laid out"; };
    auto saved = [this] {
        return std::filesystem::exists(program_.Folder() / kSettingsFileName) ? " saved" : "";
    };
    Events().AtRun(1, [&] { steps.push_back(std::string("DoEvents ") + laidOut() + saved()); });
    (void)program_.TakeSettingsWrite();
    RefreshTimeline();
    steps.push_back(std::string("Refreshed ") + laidOut() +
                    (form.PB1(8).Enabled() ? " buttons" : "") + saved());
    // Both cell events already see the cursor back at 3,4, the header "Item #" filled in and the
    // tracked view name changed. When events first run there is neither a layout nor a settings
    // file; both are there once the refresh has returned.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "EnterCell 3,4 Item # timesheet", "EnterCell 3,4 Item # timesheet",
                         "DoEvents not laid out", "Refreshed laid out buttons saved"}));
}

TEST_F(OpeningTest, RefreshKeepsTheCursorWithItsColumnInTheNewGrid) {
    ShowTimelineWindow();
    PutCursor(3, 4);
    RefreshTimeline();
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().Col(), 4);

    // The resource grid has one column.
    Shared().Rows = RowMode::Resources;
    // Column 4 does not exist in the new grid, so the cursor falls back to column 0 while row 3 is
    // kept.
    RefreshTimeline();
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().Col(), 0);
}

TEST_F(OpeningTest, RefreshEnablesTheWindowAndKeepsTheStartViewUnlessTracking) {
    ShowTimelineWindow();
    Window().SetEnabled(false);
    // Tracking is not switched on here, so the name stays "entry"; with StartViewTracking at -1 a
    // refresh changes it to "timesheet".
    Shared().StartViewName = "entry";
    calls.clear();
    (void)program_.TakeSettingsWrite();
    RefreshTimeline();
    EXPECT_TRUE(Window().Enabled());
    EXPECT_EQ(Shared().StartViewName, "entry");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(program_.TakeSettingsWrite());
}

// A change made in another window: the cursor and the pane width stay, the editor hides, the
// timeline window takes the main window's place, and the window grows to fit the pane.
TEST_F(OpeningTest, RefreshInPlaceKeepsCursorAndPaneWidth) {
    ShowTimelineWindow();
    PutCursor(4, 3);
    F_Timeline2Form& form = Window();
    form.Picture5.SetWidth(3000);
    // 3200 is wider than the pane's 3000 but still too narrow: the window has to grow to 3500, 500
    // more than the pane.
    form.SetWidth(3200);
    form.Text1.SetVisible(true);
    F_MAIN1().Show();
    RefreshTimelineInPlace();
    EXPECT_EQ(Grid().Row(), 4);
    EXPECT_EQ(Grid().Col(), 3);
    EXPECT_EQ(form.Picture5.Width(), 3000);
    EXPECT_EQ(form.Width(), 3500);
    EXPECT_FALSE(form.Text1.Visible());
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_TRUE(form.HasFocus());
    // Layout must be enabled again and the update depth back at 0, or later changes would find the
    // window still locked in an update.
    EXPECT_EQ(Shared().Options.TimelineLayoutEnabled, -1);
    EXPECT_EQ(Timeline().TimelineUpdateDepth, 0);
}

TEST_F(OpeningTest, TheTimelineServicesActOnTheWindow) {
    // The hooks are installed before the first one is called. Each is then recognised by its
    // effect: a visible window, a wider Picture2, an enabled window and a hidden main window.
    InstallTimelineServices();
    TimelineWindowHooks& services = TimelineWindow();
    services.open();
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_TRUE(Window().Visible());
    Window().Picture2.SetWidth(1);
    services.arrange();
    EXPECT_GT(Window().Picture2.Width(), 1);
    Window().SetEnabled(false);
    services.refresh();
    EXPECT_TRUE(Window().Enabled());
    PutCursor(2, 2);
    ShowTimelineWindow();
    EXPECT_EQ(Grid().Row(), 1);
    F_MAIN1().Show();
    services.refreshInPlace();
    EXPECT_FALSE(F_MAIN1().Visible());
}

}  // namespace
}  // namespace kv::test
