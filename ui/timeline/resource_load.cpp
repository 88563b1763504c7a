/*
 * Turns the rows the timeline shows into load records and writes them to the file the load bar
 * painters read later. ComputeResourceUsage picks the scale's file and period, the builders
 * compute and write, and each then sets the failed flag of its own file in the timeline state.
 * PaintTimelineRuns checks that flag, so a build has to come before the painting that relies on
 * it.
 */
#include "ui/timeline/resource_load.h"

#include <optional>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "files/resource_loads.h"
#include "model/calendar/timescale_dates.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// Only the task rows of the resources-by-task mode carry a task's description.
std::vector<LoadRow> LoadRowsOfTimeline() {
    const TimelineState& timeline = Timeline();
    const bool byTask = Shared().Rows == RowMode::ResourcesByTask;
    std::vector<LoadRow> rows;
    rows.reserve(static_cast<size_t>(std::max<int16_t>(timeline.TimelineRowCount, 0)));
    // TimelineRows is read from index 1, so entry 0 is left out here. A negative count gives no
    // rows: the reserve is clamped to 0 and the loop makes no pass.
    for (int32_t r = 1; r <= timeline.TimelineRowCount; ++r) {
        const TimelineRow& row = timeline.TimelineRows[static_cast<size_t>(r)];
        rows.push_back({TrimBlanks(row.Name), byTask ? TrimBlanks(row.DurationText) : ""});
    }
    return rows;
}

// A file that cannot be written is remembered, so that no load bars come from what it held.
template <class Record>
bool WriteProgramLoadFile(const char* name, const std::vector<Record>& records) {
    return WriteLoadFile(Shared().ProgramFolder / name, records).ok();
}

}  // namespace

void ComputeResourceUsage() {
    const SharedState& shared = Shared();
    if (shared.Rows == RowMode::Tasks) {
        return;
    }
    const std::optional<TimelineScale> scale = ScaleNamedExactly(shared.ViewKey);
    if (!scale) {
        return;
    }
    const double start = DayOfDateValue(shared.ViewStartDate);
    switch (*scale) {
        case TimelineScale::Day:
            BuildTimelineDayLoadFile(start, 1);
            return;
        case TimelineScale::Week:
            BuildTimelineDayLoadFile(SundayOnOrBefore(start), 7);
            return;
        case TimelineScale::Month:
            // 31 days whatever the month's length, the same number at which
            // PaintTimelineLoadByDays stops.
            BuildTimelineDayLoadFile(start, 31);
            return;
        case TimelineScale::Quarter:
        case TimelineScale::Year:
            BuildTimelineYearLoadFile();
            return;
    }
}

void BuildTimelineDayLoadFile(double start, int16_t days) {
    const bool written =
        WriteProgramLoadFile(kDayLoadFile, ComputeDayLoads(LoadRowsOfTimeline(), start, days));
    // Set after a success too, so a good build clears the flag a failed one left.
    Timeline().DayLoadBuildFailed = !written;
}

void BuildTimelineYearLoadFile() {
    const SharedState& shared = Shared();
    const std::optional<int16_t> days = YearsToDays(shared.YearsShown);
    const double first = FirstDayOfMonth(shared.ViewStartDate);
    LoadSources sources{shared.CurrentSubproject, shared.CurrentSubproject, {}};
    if (ToLowerCp1252(shared.CallingFormName) == "f_summary") {
        // With CurrentSubproject 4 the sources run from 1 to 3; with 1 they run from 1 to 0, a
        // range that holds no subproject.
        sources.firstSubproject = 1;
        sources.lastSubproject = static_cast<int16_t>(shared.CurrentSubproject - 1);
    }
    const bool written = WriteProgramLoadFile(
        kYearLoadFile, ComputeYearLoads(LoadRowsOfTimeline(), first, days.value_or(0), sources));
    Timeline().YearLoadBuildFailed = !written;
}

}  // namespace kv
