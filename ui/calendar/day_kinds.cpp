/*
 * Turns the selected cell of the month grid into a standard, custom or non-working day. Grid row 1
 * is the heading, where a command changes the flags of the whole weekday; in the other rows it
 * moves a single date in or out of the holiday and custom-day lists. A date is standard by being
 * in neither list, so it cannot override a weekday whose Weekend flag is set. The kind arrows are
 * also input: MakeDayKind and MakeCustom read them to tell whether the selection already has the
 * wanted kind.
 */
#include "ui/calendar/day_kinds.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_calendar.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/schedule_copies.h"
#include "model/calendar/working_time.h"
#include "ui/calendar/month_grid_view.h"
#include "ui/calendar/shift_boxes.h"

namespace kv {

namespace {

// Repetitive custom weekdays carry the Weekend flag just as non-working ones do, so both count
// here. With six of seven flagged, one weekday is still standard.
constexpr int kMaxWeekendDays = 6;

// Ends each line with CR LF, the last one included, so the result always closes with a line break.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Told when one date of a flagged weekday is to become standard. The text is built on the first
// call and kept, so the returned reference stays valid.
const std::string& StandardDayNote() {
    static const std::string note = Lines(
        {"To set a repetitive Non-Working Day ('weekend day') or a repetitive Custom Work Day ",
         "to a 'Standard Working Day', first set all occurances to working as follows;", "",
         "1.) Click the day name at the head of the column (Sat, Sun, etc).",
         "2.) Click 'Standard Working Day'.", "",
         "Then proceed to set individual days as working or not",
         "by clicking the dates and then clicking 'standard/custom/non- working day'.\""});
    return note;
}

const std::string& CustomDayNote() {
    static const std::string note =
        Lines({"To set ONE occurance of a repetitive Non-Working Day ('weekend day') to be ",
               "a SINGLE 'Custom Working Day', first set all occurances to Standard Working Day as "
               "follows;",
               "", "1.) Click the day name at the head of the column (Sat, Sun, etc).",
               "2.) Click 'Standard Working Day'.", "",
               "Then proceed to set individual days as Standard or Custom or Non-Working Day ",
               "by clicking the individual dates and then clicking 'standard/custom/non- working "
               "day'.\"",
               "", "To set a ALL occurances of a repetitive Non-Working Day ('weekend day') to be ",
               "'Custom Working Days';", "",
               "1.) Click the day name at the head of the column (Sat, Sun, etc).",
               "2.) Click 'Custom Working Day'.", ""});
    return note;
}

const std::string& NonWorkingDayNote() {
    static const std::string note = Lines(
        {"To set ONE occurance of a repetitive Custom Working Day to be a ",
         "SINGLE Non-Working Day, first set all occurances to Standard Working Day as follows;", "",
         "1.) Click the day name at the head of the column (Sat, Sun, etc).",
         "2.) Click 'Standard Working Day'.", "",
         "Then proceed to set individual days as Standard or Custom or Non-Working Day ",
         "by clicking the individual dates and then clicking 'standard/custom/non- working "
         "day'.\"",
         "", "To set a ALL occurances of a repetitive Custom Working Day to be ",
         "'Non-Working Days';", "",
         "1.) Click the day name at the head of the column (Sat, Sun, etc).",
         "2.) Click 'Non-Working Day'.", ""});
    return note;
}

// The weekday table is used from 1 to 7, and -1 is the set value of its flags.
int WeekendDayCount() {
    int count = 0;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        count += Calendar().WeekdayTable[weekday].Weekend == -1 ? 1 : 0;
    }
    return count;
}

// For a heading, clearing Weekend is enough and Part keeps its value. For a date, the entry that
// made it special is removed, and a date found in neither list just gets its arrow, grid and boxes
// refreshed.
void MakeStandard() {
    CalendarState& c = Calendar();
    const CalendarWindowState& window = c.Window;
    WeekdayEntry& weekday = c.WeekdayTable[window.SelectedWeekday];
    if (window.SelectedGridRow == 1) {
        weekday.Weekend = 0;
        ShowKindArrow(0);
        RedrawMonthGrid();
        return;
    }
    // Taking the date out of the lists would not help here, because the weekday's own flag would
    // still apply to it.
    if (weekday.Weekend == -1) {
        ShowMessage(StandardDayNote(), 0, "Note");
        return;
    }
    const double date = window.SelectedDate();
    int16_t index = 0;
    // One removal is enough: MakeCustom and MakeNonWorking take a date out of the other list
    // before they insert it.
    if (FindHoliday(Calendar(), date, index)) {
        RemoveHoliday(date);
    } else if (FindCustomDay(Calendar(), date, index)) {
        RemoveCustomDay(date);
    }
    ShowKindArrow(0);
    RedrawMonthGrid();
    EnableShiftBoxes();
}

// Has two uses. While the custom arrow is shown, the selection is already custom and the click
// only stores the working schedule again; otherwise the selection is made custom first and its
// schedule is stored afterwards.
void MakeCustom() {
    CalendarState& c = Calendar();
    const CalendarWindowState& window = c.Window;
    const double date = window.SelectedDate();
    int16_t index = 0;
    if (F_Calendar().Label6(1).Visible()) {
        // A date with the custom arrow but no custom-day entry owes the arrow to its weekday, so
        // the schedule goes to the weekday, as it does for a heading.
        if (window.SelectedGridRow != 1 && FindCustomDay(Calendar(), date, index)) {
            StoreScheduleToCustomDay(index);
        } else {
            StoreScheduleToWeekday(window.SelectedWeekday);
        }
        return;
    }
    WeekdayEntry& weekday = c.WeekdayTable[window.SelectedWeekday];
    if (window.SelectedGridRow == 1) {
        if (WeekendDayCount() < kMaxWeekendDays) {
            weekday.Weekend = -1;
            // With Weekend set, Part tells the two kinds apart: -1 is a repetitive custom weekday,
            // 0 a repetitive non-working one.
            weekday.Part = -1;
            ShowKindArrow(1);
            RedrawMonthGrid();
            StoreScheduleToWeekday(window.SelectedWeekday);
        }
        return;
    }
    // The limit comes before any change, so a full list leaves a date that is a holiday as it was.
    if (c.CustomDayCount >= c.MaxCustomDays) {
        ShowMessage("Cannot Add More Custom Days", 0, "Warning");
    } else if (weekday.Weekend == -1) {
        ShowMessage(CustomDayNote(), 0, "Note");
    } else if (date != 0) {
        // Keeps the date out of both lists at once.
        if (FindHoliday(Calendar(), date, index)) {
            RemoveHoliday(date);
        }
        // The insertion supplies the index of the new entry, which the schedule is then stored
        // under, so these steps cannot be swapped.
        InsertCustomDay(date, index);
        ShowKindArrow(1);
        StoreScheduleToCustomDay(index);
        RedrawMonthGrid();
        EnableShiftBoxes();
    }
}

// Mirrors MakeCustom for holidays, but stores no schedule. A date of 0 is a cell without a date
// and is passed over without a message.
void MakeNonWorking() {
    CalendarState& c = Calendar();
    const CalendarWindowState& window = c.Window;
    WeekdayEntry& weekday = c.WeekdayTable[window.SelectedWeekday];
    if (window.SelectedGridRow == 1) {
        if (WeekendDayCount() < kMaxWeekendDays) {
            weekday.Weekend = -1;
            weekday.Part = 0;
            ShowKindArrow(2);
            RedrawMonthGrid();
        }
        return;
    }
    const double date = window.SelectedDate();
    if (c.HolidayCount >= c.MaxHolidays) {
        ShowMessage("Cannot Add More Holidays", 0, "Warning");
    } else if (weekday.Weekend == -1) {
        ShowMessage(NonWorkingDayNote(), 0, "Note");
    } else if (date != 0) {
        int16_t index = 0;
        if (FindCustomDay(Calendar(), date, index)) {
            RemoveCustomDay(date);
        }
        InsertHoliday(date);
        ShowKindArrow(2);
        RedrawMonthGrid();
        // A non-working day has no shifts to edit.
        DisableShiftBoxes();
    }
}

}  // namespace

// A kind outside 0 to 2 matches no arrow and so hides all three, which HideKindArrows uses.
void ShowKindArrow(int kind) {
    for (int k = 0; k < 3; ++k) {
        F_Calendar().Label6(k).SetVisible(k == kind);
    }
}

void HideKindArrows() {
    ShowKindArrow(-1);
}

// Kinds 0 and 2 do nothing to a selection that already shows their arrow. Kind 1 is let through
// even then, because MakeCustom uses the repeated click to store the schedule.
void MakeDayKind(int kind) {
    const CalendarWindowState& window = Calendar().Window;
    F_CalendarForm& form = F_Calendar();
    if (window.DaySelected != 0) {
        if (kind == 0 && !form.Label6(0).Visible()) {
            MakeStandard();
        } else if (kind == 1) {
            MakeCustom();
        } else if (kind == 2 && !form.Label6(2).Visible()) {
            MakeNonWorking();
        }
    }
    BuildWorkUnitTable(Calendar(), Calendar().WorkUnitTableBase);
}

}  // namespace kv
