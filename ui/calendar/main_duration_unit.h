#pragma once
// The main window's duration box shows the current task's duration in the default time unit,
// and the calendar window's Done reads it back in that unit.

namespace kv {

// Makes `hours` the default time unit, rewriting the main window's duration box, which shows
// the other unit, in it. An unreadable box keeps its text rather than turning into a zero
// duration.
void SwitchDefaultTimeUnitWithMainDuration(bool hours);

}  // namespace kv
