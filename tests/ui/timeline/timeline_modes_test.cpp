/*
 * Exercises the two settings that decide what the timeline shows, the row mode in Shared().Rows
 * and the scale in Shared().ViewKey, and what follows from them. Setting a mode marks the menus of
 * three windows, refills the grid and writes the settings; the scale can be read back from the
 * main window's menus. Further tests cover the date the chart opens at, the buttons a scale
 * enables and when the task view counts as active.
 */
#include "ui/timeline/timeline_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/timeline_task_view.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "tests/ui/timeline/timeline_fixture.h"

namespace kv::test {
namespace {

using TimelineModesTest = TimelineTest;
using Calls = std::vector<std::string>;

// The checked row-mode items of the main, summary and timeline windows, and whether the
// resource button is enabled.
std::string ModeMarks() {
    F_MAIN1Form& main = F_MAIN1();
    F_SummaryForm& summary = F_Summary();
    F_Timeline2Form& timeline = F_Timeline2();
    std::string marks;
    // The order is main, summary, timeline, and the expected strings follow it. An item left
    // checked by mistake adds a word, so comparing the whole string also covers the items that
    // must be unchecked.
    for (const MenuItem* item :
         {&main.m1_TimeSheetTasks, &main.m1_TimeSheetResources, &main.m1_TimeSheetResourcesByTask,
          &summary.m2_Timeline, &summary.m2_TimelineResources, &summary.m2_TimelineResourcesByTask,
          &timeline.m3_TimelineTasks, &timeline.m3_ResourcesSummary,
          &timeline.m3_ResourcesByTask}) {
        if (item->Checked()) {
            marks += item->Name() + " ";
        }
    }
    return marks + (timeline.PB1(6).Enabled() ? "PB1(6) on" : "PB1(6) off");
}

TEST_F(TimelineModesTest, TheRowModeIsCheckedOnEveryWindow) {
    // The modes run one after another on the same windows, so each has to clear the marks of the
    // one before, and the task mode has to enable PB1(6) again after the resource mode disabled
    // it.
    const std::pair<RowMode, std::string> rows[] = {
        {RowMode::ResourcesByTask,
         "m1_TimeSheetResourcesByTask m2_TimelineResourcesByTask m3_ResourcesByTask PB1(6) on"},
        {RowMode::Resources,
         "m1_TimeSheetResources m2_TimelineResources m3_ResourcesSummary PB1(6) off"},
        {RowMode::Tasks, "m1_TimeSheetTasks m2_Timeline m3_TimelineTasks PB1(6) on"},
    };
    for (const auto& [mode, marks] : rows) {
        Window().Picture7.SetVisible(true);
        // Earlier calls and an earlier settings write are taken away first, so that what is found
        // afterwards comes from this mode change alone.
        calls.clear();
        (void)program_.TakeSettingsWrite();
        SetTimelineRowMode(mode);
        EXPECT_EQ(ModeMarks(), marks) << testing::PrintToString(mode);
        EXPECT_FALSE(Window().Picture7.Visible()) << testing::PrintToString(mode);
        EXPECT_EQ(calls, Calls{}) << testing::PrintToString(mode);
        EXPECT_TRUE(program_.TakeSettingsWrite()) << testing::PrintToString(mode);
    }
}

TEST_F(TimelineModesTest, TheModeSettersSetTheModeShowItAndRefresh) {
    // The column count tells which grid was filled: 1 for resources, 3 for resources by task, 7
    // for tasks.
    const struct {
        void (*setter)();
        RowMode mode;
        int columns;
    } rows[] = {
        {SetTimelineModeResources, RowMode::Resources, 1},
        {SetTimelineModeResourcesByTask, RowMode::ResourcesByTask, 3},
        {SetTimelineModeTasks, RowMode::Tasks, 7},
    };
    for (const auto& [setter, mode, columns] : rows) {
        calls.clear();
        (void)program_.TakeSettingsWrite();
        setter();
        EXPECT_EQ(Shared().Rows, mode);
        EXPECT_TRUE(F_MAIN1().m1_TimeSheetTasks.Checked() == (mode == RowMode::Tasks))
            << testing::PrintToString(mode);
        // The refresh fills the mode's grid and writes the settings again.
        EXPECT_EQ(Grid().Cols(), columns) << testing::PrintToString(mode);
        EXPECT_EQ(calls, Calls{}) << testing::PrintToString(mode);
        EXPECT_TRUE(program_.TakeSettingsWrite()) << testing::PrintToString(mode);
    }
}

TEST_F(TimelineModesTest, TheLastCheckedScaleGivesTheScaleWord) {
    F_MAIN1Form& main = F_MAIN1();
    MenuItem* scales[] = {&main.m1_TimeSheetMonth, &main.m1_TimeSheetWeek,
                          &main.m1_TimeSheetDay,   &main.m1_TimeSheetQuarter,
                          &main.m1_TimeSheetYear,  &main.m1_TimeSheetYear2};
    struct Row {
        std::vector<MenuItem*> checked;
        std::string_view viewKey;
    };
    // The later item in the order of `scales` wins, whatever order a row lists them in: week and
    // day give the day, and the second year beats the month. Both year items give the same key,
    // and with nothing checked the month is used.
    const Row rows[] = {
        {{&main.m1_TimeSheetWeek, &main.m1_TimeSheetDay}, ViewKeys::TimeSheetDay},
        {{&main.m1_TimeSheetQuarter}, ViewKeys::TimeSheetQuarter},
        {{&main.m1_TimeSheetYear2, &main.m1_TimeSheetMonth}, ViewKeys::TimeSheetYear},
        {{&main.m1_TimeSheetYear, &main.m1_TimeSheetWeek}, ViewKeys::TimeSheetYear},
        {{&main.m1_TimeSheetWeek}, ViewKeys::TimeSheetWeek},
        {{}, ViewKeys::TimeSheetMonth},
    };
    for (const Row& row : rows) {
        for (MenuItem* scale : scales) {
            scale->SetChecked(false);
        }
        for (MenuItem* scale : row.checked) {
            scale->SetChecked(true);
        }
        // A key that is no timeline scale is put in first, so a call that changed nothing would
        // fail.
        Shared().ViewKey = ViewKeys::Entry;
        SetScaleWordFromMenus();
        EXPECT_EQ(Shared().ViewKey, row.viewKey);
    }
    // The last row left all the items unchecked, so this mark was set by the fallback to the month
    // itself.
    EXPECT_TRUE(main.m1_TimeSheetMonth.Checked());
}

TEST_F(TimelineModesTest, TheChartOpensAtTheEarliestTaskStart) {
    const double later = Today() + 30;
    const double earliest = Today() - 3;
    TaskPlan first = Task("Dig");
    first.start = later;
    TaskPlan second = Task("Pour", 0, 1);
    second.start = earliest;
    TaskPlan third = Task("Set", 1, 0);
    third.start = Today();
    // The earliest start belongs to the middle task and lies three days before today, so neither
    // the first task, the last one nor today can stand in for it.
    MakeProject("Plan", {{"One", {first, second, third}, {"Ground", "Walls"}}});
    EXPECT_EQ(GetTimelineStartDate(), earliest);
}

TEST_F(TimelineModesTest, WithoutAnEarlierTaskTheChartOpensTwentyFiveYearsAhead) {
    const double inFifty = DayNumberFromDate(TestRun::kYear + 50, 1, 1);
    TaskPlan late = Task("Dig");
    // The date 25 years ahead acts as an upper bound: a start 50 years ahead does not move it, and
    // with a task count of 0 it is returned as it is.
    late.start = inFifty;
    MakeProject("Plan", {{"One", {late}, {"Ground"}}});
    const double inTwentyFive =
        DayNumberFromDate(TestRun::kYear + 25, TestRun::kMonth, TestRun::kDay);
    EXPECT_EQ(GetTimelineStartDate(), inTwentyFive);
    Shared().TaskCount = 0;
    EXPECT_EQ(GetTimelineStartDate(), inTwentyFive);
}

TEST_F(TimelineModesTest, TheViewButtonsAreEnabledOnlyOnATimelineScale) {
    const std::pair<std::string, bool> rows[] = {
        {"entry", false}, {"pert", false}, {"timesheet-day", true}, {"TimeSheet-Year", true}};
    for (const auto& [viewKey, enabled] : rows) {
        for (int index = 3; index <= 11; ++index) {
            Window().PB1(index).SetEnabled(false);
        }
        Shared().ViewKey = viewKey;
        EnableTimelineViewButtons();
        for (int index = 3; index <= 11; ++index) {
            // Of the buttons 3 to 11 just these three are switched on, and the others stay
            // disabled. Case does not matter here: "timesheet-day" counts as a scale, although
            // SetTimelineMetrics tells such keys apart.
            const bool viewButton = index == 8 || index == 10 || index == 11;
            EXPECT_EQ(Window().PB1(index).Enabled(), enabled && viewButton)
                << viewKey << " " << index;
        }
    }
}

TEST_F(TimelineModesTest, TheTaskViewIsActiveOnlyWhenShownOnAScaleInTaskMode) {
    struct Row {
        bool shown;
        std::string viewKey;
        RowMode mode;
        bool active;
    };
    // The first two rows meet all three conditions, the second with a lower-case key. Each later
    // row breaks exactly one of them, so a condition that is no longer tested fails in its own
    // row.
    const Row rows[] = {
        {true, "TimeSheet-Week", RowMode::Tasks, true},
        {true, "timesheet-day", RowMode::Tasks, true},
        {false, "TimeSheet-Week", RowMode::Tasks, false},
        {true, "entry", RowMode::Tasks, false},
        {true, "TimeSheet-Week", RowMode::Resources, false},
        {true, "TimeSheet-Week", RowMode::ResourcesByTask, false},
    };
    for (const Row& row : rows) {
        Window().SetVisible(row.shown);
        Shared().ViewKey = row.viewKey;
        Shared().Rows = row.mode;
        EXPECT_EQ(IsTimelineTaskViewActive(), row.active)
            << row.viewKey << " " << testing::PrintToString(row.mode);
    }
}

}  // namespace
}  // namespace kv::test
