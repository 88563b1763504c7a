#pragma once
// The default time unit of durations: days or hours, chosen with the Days/Hours option of the
// calendar window and shown by the unit captions of that window and the main window.

namespace kv {

bool DefaultTimeUnitIsHours();

// Selects the option and writes "Days" or "Hours" into both unit captions.
void SelectDefaultTimeUnit(bool hours);

}  // namespace kv
