/*
 * Converts the edges of the new-task band, measured in time columns, into a start and an end, each
 * a date with a working quarter-hour counted from 0 within that day's work. The scale of the view
 * key decides how much time a column covers and whether the fraction of an edge counts.
 * TrackCreateTaskDrag runs the conversion on the band's present position, keeps the result in the
 * drag fields that CreateTaskFromDrag reads, and then either shows the caption or ends the band.
 */
#include "ui/timeline/timeline_drag_feedback.h"

#include <algorithm>
#include <cmath>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/day_hours.h"
#include "model/calendar/time_text.h"
#include "model/calendar/timescale_dates.h"
#include "model/calendar/working_days.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr int kQuartersPerHour = 4;
// The quarter-hours of a day run from 0 to 95, the last one starting at 23:45.
constexpr int kLastQuarter = 95;
// What CountWorkUnitsBefore gives when no working quarter-hour follows.
constexpr int16_t kNoWorkingUnitAfter = 100;
// A quarter-scale column is a twelfth of the quarter's days, counted in weeks of 84ths.
constexpr double kQuarterColumnsInWeeks = 84;
constexpr const char* kLineBreak = "\n\r";

// Rounds down for negative edges too, so an edge minus its whole part is never negative.
double Whole(double x) {
    return std::floor(x);
}

double WorkingDateFrom(double date) {
    return NextWorkingDate(Calendar(), date, 0);
}

// Units count from 0: a day of 32 working units ends on unit 31.
int16_t LastUnitOf(double date) {
    return static_cast<int16_t>(GetDayWorkUnits(Calendar(), date) - 1);
}

// The part of the column's day that the edge passes, in working units of the date.
int16_t UnitAcross(double date, double edge) {
    // On a day of 32 working units an edge at 2.25 gives unit 8, a quarter of the way through the
    // work, not through the 24 hours.
    return static_cast<int16_t>(Whole(GetDayWorkUnits(Calendar(), date) * (edge - Whole(edge))));
}

// The clock quarter-hour under an edge of the day scale, whose column 1 shows the hour before
// `firstHour`: each column an hour, each quarter of it a quarter-hour.
int16_t ClockQuarterAt(double edge, int16_t firstHour) {
    // With firstHour 8, an edge at 1.5 gives hour 8 and quarter 32 + 2 = 34, which is 8:30.
    const double hour = Whole(edge) + firstHour - 1;
    const double quarter = hour * kQuartersPerHour + Whole((edge - Whole(edge)) * kQuartersPerHour);
    // An edge dragged beyond midnight on either side stays within the day.
    return static_cast<int16_t>(std::clamp(quarter, 0.0, static_cast<double>(kLastQuarter)));
}

int16_t WorkingUnitAt(double date, int16_t quarter) {
    int16_t bound = 0;
    return CountWorkUnitsBefore(Calendar(), date, quarter, bound);
}

DragSpan DaySpan(double day, double left, double right) {
    const int16_t firstHour = GetTimelineDayHours(day).firstShown;
    DragSpan span;
    // The start is not pulled back as the end is below, so it can keep kNoWorkingUnitAfter.
    span.start = {day, WorkingUnitAt(day, ClockQuarterAt(left, firstHour))};
    int16_t end = WorkingUnitAt(day, ClockQuarterAt(right, firstHour));
    // Only an edge past the day's work ends on its last working quarter-hour.
    if (end == kNoWorkingUnitAfter || end > LastUnitOf(day)) {
        end = LastUnitOf(day);
    }
    span.end = {day, end};
    return span;
}

// Whole days from `first`, each ending on its last working quarter-hour.
DragSpan WholeDaySpan(double startDate, double endDate) {
    // The last unit is taken from the moved date, since the day under the edge may be a day off
    // with no work.
    const double end = WorkingDateFrom(endDate);
    return {{WorkingDateFrom(startDate), 0}, {end, LastUnitOf(end)}};
}

std::string FeedbackCaption(const DragSpan& span, const std::string& startTime) {
    return "Create Task" + std::string(kLineBreak) +
           "Start Date = " + ShortDateText(span.start.date) + kLineBreak +
           "Start Time = " + startTime + kLineBreak +
           "End Date   = " + ShortDateText(span.end.date) + kLineBreak +
           "End Time   = " + FormatTimeUnit(Calendar(), span.end.unit, span.end.date, -1, 0);
}

// The drag fields keep their last values; only the flag and the labels change.
void EndBand(F_Timeline2Form& form) {
    Timeline().NewTaskBandActive = 0;
    form.Label3.SetVisible(false);
    form.Label4.SetVisible(false);
}

}  // namespace

DragSpan MapBandToDates(double left, double right) {
    const SharedState& shared = Shared();
    const double view = shared.ViewStartDate;
    switch (ChartScaleOf(shared.ViewKey)) {
        case TimelineScale::Week: {
            DragSpan span;
            // The date may move on to a working day, and the unit is then counted in that day's
            // work, while the fraction still comes from the edge.
            span.start.date = WorkingDateFrom(view + Whole(left));
            span.start.unit = UnitAcross(span.start.date, left);
            span.end.date = WorkingDateFrom(view + Whole(right));
            span.end.unit = std::max<int16_t>(UnitAcross(span.end.date, right), 0);
            return span;
        }
        case TimelineScale::Day:
            return DaySpan(view, left, right);
        case TimelineScale::Quarter: {
            const double first = FirstDayOfMonth(view);
            const int16_t days = Timeline().QuarterDayCount;
            // With 91 days, an edge at 6 gives 6 * 7 * 91 / 84 = 45.5, so day 45 after the first
            // of the month.
            return WholeDaySpan(first + Whole(left * 7 * days / kQuarterColumnsInWeeks),
                                first + Whole(right * 7 * days / kQuarterColumnsInWeeks));
        }
        case TimelineScale::Year: {
            const double first = FirstDayOfMonth(view);
            return WholeDaySpan(first + Whole(left * kDaysPerYearColumn),
                                first + Whole(right * kDaysPerYearColumn));
        }
        case TimelineScale::Month:
            break;
    }
    // On the month scale a column is one day and fractions are dropped: edges at 2.3 and 4.8 run
    // from the second to the fourth day after the view start.
    return WholeDaySpan(view + Whole(left), view + Whole(right));
}

void TrackCreateTaskDrag() {
    F_Timeline2Form& form = F_Timeline2();
    const Label& band = form.Label3;
    // The label's position is used unconverted, so it must already be in time columns.
    const DragSpan span = MapBandToDates(band.Left(), band.Left() + band.Width());
    TimelineState& timeline = Timeline();
    // Stored before the start is checked, so a refused span stays in these fields.
    timeline.DragStartDate = span.start.date;
    timeline.DragStartUnit = span.start.unit;
    timeline.DragEndDate = span.end.date;
    timeline.DragEndUnit = span.end.unit;
    const std::string startTime =
        FormatTimeUnit(Calendar(), span.start.unit, span.start.date, 0, 0);
    // The formatted text itself tells that the start has no working time, and lowering it makes
    // the test ignore case.
    if (ToLowerCp1252(startTime) == "error") {
        ShowMessage("Cannot start a task at a non-working time.", 0, "Note");
        EndBand(form);
        return;
    }
    form.Label4.SetCaption(FeedbackCaption(span, startTime));
}

}  // namespace kv
