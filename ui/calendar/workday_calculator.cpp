/*
 * Adds a typed duration in working time to a start date and time and shows where it ends. The
 * typed time, duration and date are read in that order, and each must pass before the next step
 * uses it. The start becomes a count of work units within its day, from which the model's calendar
 * adds the days and units. Failures show a message, except an unreadable date, which ends the run
 * quietly.
 */
#include "ui/calendar/workday_calculator.h"

#include <optional>
#include <string>

#include "app/message_box.h"
#include "forms/f_calendar.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/time_text.h"
#include "model/calendar/working_time.h"
#include "platform/date_format.h"
#include "platform/platform.h"
#include "ui/calendar/main_duration_unit.h"
#include "ui/planning/typed_duration.h"

namespace kv {

namespace {

void ClearResult() {
    F_Calendar().Label7.SetCaption("");
    F_Calendar().Label8.SetCaption("");
}

// The fraction of the day is dropped before formatting: 45000.75 is shown as day 45000.
std::string DateText(double date) {
    return Platform().dateFormat->Format(static_cast<int32_t>(date));
}

}  // namespace

void AddWorkdayCalculator() {
    F_CalendarForm& form = F_Calendar();
    int16_t quarter = 0;
    const std::string time = ParseTimeText(form.Text5.Text(), quarter, 0);
    if (time == "Error") {
        ShowMessage("Not a Valid Time Format", 0, "Error");
        form.Text5.SetText("08:00 AM");
        ClearResult();
        return;
    }
    // The text as the parser gives it back replaces what was typed; a zero duration later copies
    // it to Label8.
    form.Text5.SetText(time);
    int16_t days = 0;
    int16_t units = 0;
    const bool hoursBefore = DefaultTimeUnitIsHours();
    const std::string duration =
        ReadTypedDuration(form.Text2.Text(), days, units, hoursBefore ? 0 : -1);
    // A unit letter typed here changed the default unit: Done reads the main window's
    // duration box back in the new unit, so the box must show it.
    if (DefaultTimeUnitIsHours() != hoursBefore) {
        // The old unit is put back first, so that the switch below starts from it and makes the
        // change itself. This comes before the error test, so a changed unit reaches the main
        // window even when the duration is refused.
        SelectDefaultTimeUnit(hoursBefore);
        SwitchDefaultTimeUnitWithMainDuration(!hoursBefore);
    }
    if (duration == "error") {
        ShowMessage(
            "Invalid Duration Format\n\r\n\rValid Formats Are ;\n\r    xx.yy \n\r    "
            "xx.yy d\n\r    xx.yy h\n\r",
            0, "Error");
        ClearResult();
        return;
    }
    form.Text2.SetText(duration);
    // A start date that does not read (empty after a heading click or a month change) leaves
    // the calculator as it is.
    const std::optional<int32_t> start = Platform().dateFormat->Parse(form.Text1.Text());
    if (!start) {
        return;
    }
    if (!IsWorkingUnit(Calendar(), *start, quarter)) {
        ShowMessage("Invalid Start Time\n\r\n\rStart Time Not in Work Shift Period.", 0, "Error");
        form.Text5.SetText("Error");
        ClearResult();
        return;
    }
    int16_t bound = 0;
    const int16_t position = CountWorkUnitsBefore(Calendar(), *start, quarter, bound);
    // A zero duration ends where it starts, so the start is shown without any addition.
    if (days == 0 && units == 0) {
        form.Label7.SetCaption(DateText(*start));
        form.Label8.SetCaption(form.Text5.Text());
        return;
    }
    int16_t endUnit = 0;
    int16_t overflow = 0;
    const double end = AddWorkingTime(Calendar(), *start, position, days, units, endUnit, overflow);
    if (overflow == -1) {
        ShowMessage("Cannot Perform Addition", 0, "Error");
        form.Text2.SetText("Error");
        form.Label8.SetCaption("Error");
        return;
    }
    form.Label7.SetCaption(DateText(end));
    form.Label8.SetCaption(FormatTimeUnit(Calendar(), endUnit, end, -1, 0));
}

}  // namespace kv
