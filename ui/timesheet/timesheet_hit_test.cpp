/*
 * Finds the task whose bar lies under a point of the chart. The vertical position picks one
 * outline row, and ScaleTest then checks the horizontal position against that row's task by the
 * rule of the scale in view. The rules work in columns right of the legend and must follow the
 * layout of the drawn bars, or clicks would miss them. Nothing is changed except the shared column
 * count, which is refreshed at the day scale.
 */
#include "ui/timesheet/timesheet_hit_test.h"

#include <array>
#include <optional>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/day_hours.h"
#include "model/calendar/timescale_dates.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// The quarter and year scales pass over tasks shorter than a standard day.
constexpr int16_t kStandardDayUnits = 32;
constexpr int kMonthColumns = 31;

// Duration holds the whole days and DurationUnits the rest: 0 days and 31 units is short, 0 days
// and 32 units is not.
bool ShorterThanADay(const TaskRecord& task) {
    return task.Duration == 0 && task.DurationUnits < kStandardDayUnits;
}

// The working number (from 0) of the last working quarter-hour that begins at or left of the
// pointer on the shown day; -1 when none does.
int WorkingNumberAt(double day, const TimelineDayHours& hours, double across) {
    int working = -1;
    for (int k = 1; k <= hours.count; ++k) {
        for (int l = 0; l < 4; ++l) {
            // Quarter-hours count from midnight and shown hours from 1: with firstShown 9, the
            // first column starts at (9 + 1 - 2) * 4 = 32, which is 8:00.
            const int unit = (hours.firstShown + k - 2) * 4 + l;
            // Compares with the quarter's left edge in columns. At 1.6 the edges 1, 1.25 and 1.5
            // count but 1.75 does not, so seven working quarters give number 6.
            if (across >= k - 1 + l / 4.0 &&
                IsWorkingUnit(Calendar(), day, static_cast<int16_t>(unit))) {
                ++working;
            }
        }
    }
    return working;
}

// Tests one pointer position against tasks at the current view key. across_ is negative over the
// legend. The shared state is held by reference, so an instance must not outlive it.
class ScaleTest {
  public:
    ScaleTest(const SharedState& shared, double x)
        : shared_(shared), across_(x - shared.TimeSheetLegendWidth) {}

    bool Passes(const TaskRecord& task) const {
        const std::string& key = shared_.ViewKey;
        const double view = shared_.ViewStartDate;
        if (key == ViewKeys::TimeSheetDay) {
            return DayPasses(task, DayOfDateValue(view));
        }
        if (key == ViewKeys::TimeSheetQuarter) {
            return !ShorterThanADay(task) && QuarterPasses(task, FirstDayOfMonth(view));
        }
        if (key == ViewKeys::TimeSheetYear) {
            // Turns columns into a date at 30 days each: 2.5 columns is 75 days after the first of
            // the month.
            const double e = FirstDayOfMonth(view) + across_ * kDaysPerYearColumn;
            return !ShorterThanADay(task) && task.Start <= e && e <= task.End;
        }
        // The month's 31 columns begin at the view start date, as the chart draws them.
        if (key == ViewKeys::TimeSheetMonth) {
            return DaysPass(task, DayOfDateValue(view), kMonthColumns);
        }
        // Reached by the week key and by every key not matched above.
        return DaysPass(task, DayOfDateValue(SundayOnOrBefore(view)), 7);
    }

  private:
    bool DayPasses(const TaskRecord& task, double day) const {
        if (!(task.Start <= day && day <= task.End)) {
            return false;
        }
        const int j = WorkingNumberAt(day, GetTimelineDayHours(day), across_);
        // The working number matters only on the task's first and last day; on a day between them
        // the bar covers every hour. A number of -1 lies before any StartUnit from 0 up.
        return (day != task.Start || j >= task.StartUnit) && (day != task.End || task.EndUnit >= j);
    }

    bool QuarterPasses(const TaskRecord& task, double first) const {
        int days = shared_.TimeSheetQuarterDayCount;
        if (days <= 0) {
            const std::array<int16_t, 3> months = QuarterMonthDays(first);
            days = months[0] + months[1] + months[2];
        }
        // Spreads the days over 12 columns: with 90 days, column 4 is day 30 after the first.
        const double e = first + across_ * days / kQuarterColumns;
        // Subtracting 1 keeps the whole of the last day inside the bar, as the pointer's date has
        // a fraction.
        return task.Start <= e && e - 1 <= task.End;
    }

    bool DaysPass(const TaskRecord& task, double first, int days) const {
        if (!(task.Start <= first + days - 1 && task.End >= first)) {
            return false;
        }
        // Stays empty when the task has no working day in view, and then nothing is hit.
        std::optional<double> start;
        double width = 0;
        for (int d = 0; d < days; ++d) {
            const double day = first + d;
            if (day < task.Start || day > task.End) {
                continue;
            }
            const int16_t units = GetDayWorkUnits(Calendar(), day);
            if (units <= 0) {
                // A day without working time adds a full column, so a bar that runs across it has
                // no gap.
                width += 1;
                continue;
            }
            // Start and end units become fractions of the day's working units. Starting on day 1
            // at unit 8 of 32 and ending on day 2 at unit 16 of 32 gives start 1.25 and width 0.75
            // + 0.5, a hit from 1.25 to 2.5.
            const double from = day == task.Start ? static_cast<double>(task.StartUnit) / units : 0;
            const double to = day >= task.End ? static_cast<double>(task.EndUnit) / units : 1;
            if (!start) {
                start = d + from;
            }
            width += to - from;
        }
        return start && *start <= across_ && across_ <= *start + width;
    }

    const SharedState& shared_;
    double across_;
};

}  // namespace

int16_t HitTestTimeSheet(double x, double y) {
    SharedState& shared = Shared();
    const TimeSheetState& sheet = TimeSheet();
    const PlanningState& planning = Planning();
    // With top row 5 and 2 header rows, a y of 2.7 gives row 5 and a y of 3.4 gives row 6.
    const double index = sheet.FirstShownRow + Int(y) - shared.TimeSheetHeaderRows;
    // Bounded by the table's capacity as well as the row count, so the lookup stays inside the
    // table.
    const int last = std::min<int>(planning.OutlineRowCount, kOutlineRowCapacity);
    if (index < 1 || index > last) {
        return 0;
    }
    const RowOrderEntry& entry = planning.OutlineRowTable[static_cast<size_t>(index)];
    if (entry.Kind != RowOrderEntry::kTask) {
        return 0;
    }
    if (shared.ViewKey == ViewKeys::TimeSheetDay) {
        shared.TimeSheetColumns = GetTimelineDayHours(shared.ViewStartDate).count;
    }
    // Only the task the row shows can pass the row test.
    const int16_t task = entry.Value;
    // Checked before the record is read, since the entry's number may lie outside the task
    // records.
    if (task < 1 || task > shared.TaskCount) {
        return 0;
    }
    return ScaleTest(shared, x).Passes(Work().current.tasks.Read(task)) ? task : int16_t{0};
}

}  // namespace kv
