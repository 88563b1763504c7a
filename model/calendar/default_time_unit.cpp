/*
 * Treats the calendar window's option buttons as the default time unit itself, keeping no copy,
 * and sets both unit captions along with them.
 */
#include "model/calendar/default_time_unit.h"

#include "forms/f_calendar.h"
#include "forms/f_main1.h"

namespace kv {

bool DefaultTimeUnitIsHours() {
    return !F_Calendar().Option1(0).Value();
}

void SelectDefaultTimeUnit(bool hours) {
    F_CalendarForm& calendar = F_Calendar();
    calendar.Option1(hours ? 1 : 0).SetValue(true);
    const char* word = hours ? "Hours" : "Days";
    calendar.Label4.SetCaption(word);
    F_MAIN1().Label24.SetCaption(word);
}

}  // namespace kv
