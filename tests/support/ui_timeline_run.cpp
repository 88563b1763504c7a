/*
 * Installs the timeline's services and window events after the timeline scope member is
 * constructed.
 */
#include "tests/support/ui_timeline_run.h"

#include "ui/timeline/timeline_services.h"
#include "ui/timeline/timeline_window_events.h"

namespace kv::test {

UiTimelineRun::UiTimelineRun() {
    InstallTimelineServices();
    InstallTimelineWindowEvents();
}

}  // namespace kv::test
