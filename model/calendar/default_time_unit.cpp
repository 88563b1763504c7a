#include "model/calendar/default_time_unit.h"

#include "model/calendar/calendar_state.h"

namespace kv {

// Both read and set the calendar state's stand-ins for F_Calendar.Option1, F_Calendar.Label4
// and F_MAIN1.Label24; they move to the controls once the forms exist.
bool DefaultTimeUnitIsHours() {
    return Calendar().DefaultUnitIsHours;
}

void SelectDefaultTimeUnit(bool hours) {
    CalendarState& c = Calendar();
    c.DefaultUnitIsHours = hours;
    c.CalendarUnitCaption = hours ? "Hours" : "Days";
    c.MainUnitCaption = c.CalendarUnitCaption;
}

}  // namespace kv
