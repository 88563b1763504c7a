/*
 * Installs the calendar handlers after the planning run and the picker openers are in place.
 */
#include "tests/support/ui_calendar_run.h"

#include "ui/calendar/calendar_handlers.h"

namespace kv::test {

UiCalendarRun::UiCalendarRun() {
    InstallCalendarHandlers();
}

}  // namespace kv::test
