/*
 * Switches what the timeline's rows stand for and supplies the scale and start date the window
 * opens with. A mode switch stores the mode, brings the menu marks and the cost panel into line
 * and refreshes last. On opening, the scale word is taken from the menu and the start date is
 * found before the chart metrics are set, because those depend on both.
 */
#include "ui/timeline/timeline_modes.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/planning/option_marks.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

void SetTimelineMode(RowMode mode) {
    // Stored before the refresh, which reads it to decide whether resource usage has to be
    // computed.
    Shared().Rows = mode;
    SetTimelineRowMode(mode);
    RefreshTimeline();
}

}  // namespace

void SetTimelineModeTasks() {
    SetTimelineMode(RowMode::Tasks);
}

void SetTimelineModeResources() {
    SetTimelineMode(RowMode::Resources);
}

void SetTimelineModeResourcesByTask() {
    SetTimelineMode(RowMode::ResourcesByTask);
}

void SetTimelineRowMode(RowMode mode) {
    CheckRowModeMarks(mode);
    // The resource list has no task to cost.
    F_Timeline2Form& timeline = F_Timeline2();
    timeline.PB1(6).SetEnabled(mode != RowMode::Resources);
    // The panel is closed on a change to any mode, not only for the resource list.
    CloseCostPanel();
    SaveSettings();
}

// The later of several marked scales wins; By Month is marked when none is.
void SetScaleWordFromMenus() {
    F_MAIN1Form& main = F_MAIN1();
    const std::pair<MenuItem*, std::string_view> scales[] = {
        {&main.m1_TimeSheetMonth, ViewKeys::TimeSheetMonth},
        {&main.m1_TimeSheetWeek, ViewKeys::TimeSheetWeek},
        {&main.m1_TimeSheetDay, ViewKeys::TimeSheetDay},
        {&main.m1_TimeSheetQuarter, ViewKeys::TimeSheetQuarter},
        {&main.m1_TimeSheetYear, ViewKeys::TimeSheetYear},
        {&main.m1_TimeSheetYear2, ViewKeys::TimeSheetYear},
    };
    if (std::ranges::none_of(scales, [](const auto& scale) { return scale.first->Checked(); })) {
        main.m1_TimeSheetMonth.SetChecked(true);
    }
    for (const auto& [item, key] : scales) {
        if (item->Checked()) {
            // There is no break, so the list's order decides: Month and Week both marked give
            // Week. Both year items give the same key.
            Shared().ViewKey = key;
        }
    }
}

double GetTimelineStartDate() {
    const CivilDate today = CivilDateOfDateValue(Platform().clock->Today());
    // The upper bound of the search: if every task starts later than this, this date is still the
    // result.
    double earliest = DayNumberFromDate(today.year + 25, today.month, today.day);
    const WorkFileSet& current = Work().current;
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        earliest = std::min(earliest, current.tasks.Read(task).Start);
    }
    return earliest;
}

void EnableTimelineViewButtons() {
    // In any other view the buttons keep their state.
    if (!IsTimeSheetView()) {
        return;
    }
    F_Timeline2Form& timeline = F_Timeline2();
    for (int index : {10, 11, 8}) {
        timeline.PB1(index).SetEnabled(true);
    }
}

}  // namespace kv
