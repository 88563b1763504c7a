/*
 * Drives StepTimelineView, which handles the buttons by number: 0 to 3 move the view start date by
 * amounts that depend on the scale, 4 to 9 move it by a fixed month, week or day, and 10 and 11
 * zoom in and out. A step can be refused at a date limit but still redraws. Zooming changes the
 * view key and years shown, then the menus, columns and start date follow. The moves run on a
 * chart fixture, the zooms on the fully opened window.
 */
#include "ui/timeline/timeline_navigation.h"

#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "base/whole_file.h"
#include "forms/f_main1.h"
#include "tests/ui/timeline/timeline_window_fixture.h"
#include "timeline_chart_fixture.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

class TimelineNavigation : public TimelineChartTest {
  protected:
    TimelineNavigation() { Open({Task("A")}); }

    // The days the view start date moves by the button from a Sunday, the week drawn from the
    // Sunday on or before its start.
    double MovedBy(std::string_view viewKey, int16_t button) {
        // 10 March 2024 is a Sunday, so the week scale has nothing to shift before the step. The
        // view is shown anew for each call, which keeps moves from adding up.
        const double sunday = Date(2024, 3, 10);
        Show(viewKey, sunday);
        StepTimelineView(button);
        return Shared().ViewStartDate - sunday;
    }
};

TEST_F(TimelineNavigation, TheFourMainButtonsStepByTheScale) {
    struct Row {
        const char* key;
        std::array<double, 4> moves;
    };
    // Even buttons go back and odd ones forward, the first pair by the large step. The week is
    // uneven, 35 days back but 28 forward. "timesheet-year" still moves by 31, so case does not
    // matter here, while an unknown key such as "entry" takes 91 as its small step.
    const Row rows[] = {
        {"TimeSheet-Day", {-7, 7, -1, 1}},        {"TimeSheet-Week", {-35, 28, -7, 7}},
        {"TimeSheet-Month", {-31, 31, -1, 1}},    {"TimeSheet-Quarter", {-365, 365, -31, 31}},
        {"timesheet-year", {-365, 365, -31, 31}}, {"entry", {-365, 365, -91, 91}},
    };
    for (const Row& row : rows) {
        for (int16_t button = 0; button < 4; ++button) {
            EXPECT_EQ(MovedBy(row.key, button), row.moves[static_cast<size_t>(button)])
                << row.key << " " << button;
        }
    }
}

TEST_F(TimelineNavigation, TheHiddenButtonsStepByMonthWeekAndDay) {
    // Entry 0 belongs to button 4, hence the index button - 4 below.
    const std::array<double, 6> moves = {-31, 31, -7, 7, -1, 1};
    for (int16_t button = 4; button <= 9; ++button) {
        EXPECT_EQ(MovedBy("TimeSheet-Month", button), moves[static_cast<size_t>(button - 4)]);
    }
}

TEST_F(TimelineNavigation, AStepIsRefusedOnlyOnceTheStartHasPassedItsLimit) {
    const double today = Today();
    struct Row {
        const char* key;
        double start;
        int16_t button;
        double after;
    };
    // The limit is tested on the start before the move, so one step may pass it: 3559 days back
    // still moves to 3590, and from there the same button is refused. The limit also depends on
    // the button: on the day scale, 3600 days back still allows the small step but not the large
    // one.
    const Row rows[] = {
        {"TimeSheet-Month", today - 3559, 0, today - 3590},
        {"TimeSheet-Month", today - 3590, 0, today - 3590},
        {"TimeSheet-Day", today - 3600, 2, today - 3601},
        {"TimeSheet-Day", today - 3650, 2, today - 3650},
        {"TimeSheet-Day", today - 3600, 0, today - 3600},
        {"TimeSheet-Month", today + 18249, 1, today + 18280},
        {"TimeSheet-Month", today + 18250, 3, today + 18250},
    };
    for (const Row& row : rows) {
        Show(row.key, row.start);
        StepTimelineView(row.button);
        // Both sides are taken relative to today, so a failure prints day offsets instead of long
        // day numbers.
        EXPECT_EQ(Shared().ViewStartDate - today, row.after - today)
            << row.key << " " << row.start - today << " " << row.button;
    }
}

TEST_F(TimelineNavigation, ARefusedStepAndAnUnknownButtonRedrawTheChart) {
    for (int16_t button : {int16_t{1}, int16_t{12}}) {
        Show("TimeSheet-Month", Today() + 18250);
        // With the chart wiped first, whatever is found drawn came from the step. The 62 texts are
        // twice the month scale's 31 columns.
        Chart().Cls();
        StepTimelineView(button);
        EXPECT_EQ(Shared().ViewStartDate, Today() + 18250);
        // The background's lines and the month's header.
        EXPECT_FALSE(Drawn("line").empty());
        EXPECT_EQ(Drawn("text").size(), 62U);
    }
}

// The window opened from the main window: its tasks start today at the earliest.
class TimelineZoom : public TimelineWindowTest {
  protected:
    TimelineZoom() {
        F_MAIN1().Show();
        OpenTimelineView();
    }

    // The view key, the years shown, the checked scale items, the columns, and the zoom buttons
    // enabled ("+") or not ("-").
    std::string Zoomed(int16_t button) {
        StepTimelineView(button);
        F_MAIN1Form& main = F_MAIN1();
        std::string text = Shared().ViewKey + " " + std::to_string(Shared().YearsShown) + " ";
        for (MenuItem* item :
             {&main.m1_TimeSheetDay, &main.m1_TimeSheetWeek, &main.m1_TimeSheetMonth,
              &main.m1_TimeSheetQuarter, &main.m1_TimeSheetYear, &main.m1_TimeSheetYear2}) {
            if (item->Checked()) {
                text += item->Name() + " ";
            }
        }
        text += Number(Timeline().TimelineColumns) + " ";
        for (int index : {10, 11}) {
            text += Window().Command1(index).Enabled() ? "+" : "-";
        }
        return text;
    }

    // Cuts the float to a whole number, so that the text reads 12 and not 12.000000.
    static std::string Number(float value) { return std::to_string(static_cast<int>(value)); }

    // The view key in the settings file as last written.
    std::string SavedViewKey() {
        const Result<std::string> text = ReadWholeFile(program_.Folder() / kSettingsFileName);
        if (!text) {
            return "no file";
        }
        // The marker "VIEW_START:" is 11 characters long, so the key begins right after it and
        // runs up to "VIEW_END".
        const size_t start = text->find("VIEW_START:") + 11;
        return text->substr(start, text->find("VIEW_END") - start);
    }
};

TEST_F(TimelineZoom, ZoomStepsThroughTheScalesAndTheYearsShown) {
    Shared().ViewKey = "TimeSheet-Year";
    Shared().YearsShown = 2;
    // The first step in only drops the second year; the key changes from the next one on. At the
    // day zooming in is disabled, and a further step leaves everything as it is.
    const Texts in = {
        "TimeSheet-Year 1 m1_TimeSheetYear 12 ++",
        "TimeSheet-Quarter 1 m1_TimeSheetQuarter 12 ++",
        "TimeSheet-Month 1 m1_TimeSheetMonth 31 ++",
        "TimeSheet-Week 1 m1_TimeSheetWeek 7 ++",
        "TimeSheet-Day 1 m1_TimeSheetDay 12 -+",
        "TimeSheet-Day 1 m1_TimeSheetDay 12 -+",
    };
    for (const std::string& step : in) {
        EXPECT_EQ(Zoomed(10), step);
    }
    const Texts out = {
        "TimeSheet-Week 1 m1_TimeSheetWeek 7 ++",
        "TimeSheet-Month 1 m1_TimeSheetMonth 31 ++",
        "TimeSheet-Quarter 1 m1_TimeSheetQuarter 12 ++",
        "TimeSheet-Year 1 m1_TimeSheetYear 12 ++",
        "TimeSheet-Year 2 m1_TimeSheetYear2 24 ++",
    };
    for (const std::string& step : out) {
        EXPECT_EQ(Zoomed(11), step);
    }
}

TEST_F(TimelineZoom, AnotherViewKeyDoesNotZoom) {
    Shared().ViewKey = "entry";
    // The key is kept in both directions, while the menus and columns show the month.
    EXPECT_EQ(Zoomed(10), "entry 1 m1_TimeSheetMonth 31 ++");
    EXPECT_EQ(Zoomed(11), "entry 1 m1_TimeSheetMonth 31 ++");
}

TEST_F(TimelineZoom, TheMonthSavesTheSettingsAndRefreshesBeforeItsKeyChanges) {
    // The refresh lets events run: the file then holds what the step saved before it.
    std::vector<std::string> savedKeys;
    // The callback reads the file at each run of events, in the middle of the step, and so sees
    // what was saved by then.
    Events().EveryRun([&](int) { savedKeys.push_back(SavedViewKey()); });
    Shared().ViewKey = "TimeSheet-Week";
    (void)program_.TakeSettingsWrite();
    StepTimelineView(11);
    ASSERT_FALSE(savedKeys.empty());
    EXPECT_EQ(savedKeys.front(), "TimeSheet-Week");
    Shared().ViewKey = "TimeSheet-Month";
    (void)program_.TakeSettingsWrite();
    savedKeys.clear();
    StepTimelineView(11);
    // From the month nothing is saved before the key changed.
    std::vector<std::string> expected(savedKeys.size(), "no file");
    expected.push_back("TimeSheet-Quarter");
    savedKeys.push_back(SavedViewKey());
    EXPECT_EQ(savedKeys, expected);
}

TEST_F(TimelineZoom, AZoomStartsTheChartAtTheEarliestTaskStartAgain) {
    Shared().ViewKey = "TimeSheet-Month";
    const double earliest = Shared().ViewStartDate;
    StepTimelineView(1);
    EXPECT_EQ(Shared().ViewStartDate, earliest + 31);
    // The 31 days moved by hand are lost: a zoom takes the start date from the tasks again.
    StepTimelineView(11);
    EXPECT_EQ(Shared().ViewStartDate, earliest);
}

}  // namespace
}  // namespace kv::test
