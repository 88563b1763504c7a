#include "ui/timeline/resource_load_bars.h"

#include <cmath>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "files/resource_load_file.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "ui/timeline/load_runs.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// Nothing from a file whose last build failed.
template <class Record>
void PaintTimelineRuns(const std::vector<WalkedSlot>& slots) {
    const TimelineState& timeline = Timeline();
    const bool dayFile = Record::kSlots == DayLoadRecord::kSlots;
    if (dayFile ? timeline.DayLoadBuildFailed : timeline.YearLoadBuildFailed) {
        return;
    }
    const LoadBarSurface surface{F_Timeline2().Picture4, timeline.ChartLeftOffset,
                                 timeline.TimelineHeaderRows,
                                 static_cast<int32_t>(std::lround(timeline.TimelineRowsPerScreen)),
                                 F_Timeline2().MSFlexGrid1.TopRow()};
    // A file that cannot be read shows no loads; the chart goes on without them.
    (void)PaintLoadRuns<Record>(
        surface, Shared().ProgramFolder / (dayFile ? kDayLoadFile : kYearLoadFile), slots);
}

}  // namespace

// A day is one column shared by its working quarter-hours; the others take no width, so a box
// broken by a break goes on seamlessly in the next.
void PaintTimelineLoadByDays(double firstDay, int16_t days) {
    std::vector<WalkedSlot> slots;
    const int32_t first = DayOfDateValue(firstDay);
    for (int k = 0; k < std::min<int>(days, 31); ++k) {
        const double date = first + k;
        std::vector<bool> working(kQuartersPerDay);
        int count = 0;
        for (int16_t q = 0; q < kQuartersPerDay; ++q) {
            working[static_cast<size_t>(q)] = IsWorkingUnit(Calendar(), date, q);
            count += working[static_cast<size_t>(q)] ? 1 : 0;
        }
        int before = 0;
        for (int q = 0; q < kQuartersPerDay; ++q) {
            const int through = before + (working[static_cast<size_t>(q)] ? 1 : 0);
            const double left = count == 0 ? k : k + static_cast<double>(before) / count;
            const double right = count == 0 ? k : k + static_cast<double>(through) / count;
            slots.push_back({k * kQuartersPerDay + q, left, right});
            before = through;
        }
    }
    PaintTimelineRuns<DayLoadRecord>(slots);
}

void PaintTimelineLoadYear(double /*firstDay*/, int16_t days) {
    PaintTimelineRuns<YearLoadRecord>(YearFileDays(days, 1.0 / 30));
}

void PaintTimelineLoadQuarter(double /*firstDay*/, int16_t days) {
    if (days <= 0) {
        return;
    }
    PaintTimelineRuns<YearLoadRecord>(YearFileDays(days, 12.0 / days));
}

// Column c shows the clock hour firstShown + c - 2; the file holds the shown day as day 0.
void PaintTimelineLoadDay(double /*date*/, const TimelineDayHours& hours) {
    std::vector<WalkedSlot> slots;
    const auto columns = static_cast<int>(std::lround(Timeline().TimelineColumns));
    for (int c = 1; c <= columns; ++c) {
        for (int q = 0; q < 4; ++q) {
            const int slot = (hours.firstShown + c - 2) * 4 + q;
            if (slot < 0 || slot >= DayLoadRecord::kSlots) {
                continue;
            }
            const double left = c - 1 + q / 4.0;
            slots.push_back({slot, left, left + 0.25});
        }
    }
    PaintTimelineRuns<DayLoadRecord>(slots);
}

}  // namespace kv
