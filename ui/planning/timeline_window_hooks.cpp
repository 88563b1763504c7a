/*
 * Sets up the timeline window's hooks so that an unfilled one reports itself by name, and gives
 * callers the set currently installed.
 */
#include "ui/planning/timeline_window_hooks.h"

#include "base/unfilled_hook.h"

namespace kv {

namespace {

constexpr const char* kTimelineHookKind = "timeline window hook";

}  // namespace

TimelineWindowHooks::TimelineWindowHooks() {
    // A hook added to the struct needs its own line here; a plain empty std::function would throw
    // std::bad_function_call without saying which hook it was.
    FailUntilFilled(open, kTimelineHookKind, "open");
    FailUntilFilled(refresh, kTimelineHookKind, "refresh");
    FailUntilFilled(refreshInPlace, kTimelineHookKind, "refreshInPlace");
    FailUntilFilled(arrange, kTimelineHookKind, "arrange");
    FailUntilFilled(setTaskCell, kTimelineHookKind, "setTaskCell");
    FailUntilFilled(beginDurationEdit, kTimelineHookKind, "beginDurationEdit");
    FailUntilFilled(showDuration, kTimelineHookKind, "showDuration");
    FailUntilFilled(endDurationEdit, kTimelineHookKind, "endDurationEdit");
}

TimelineWindowHooks& TimelineWindow() {
    return TimelineWindowScope::Installed("timeline window", "hooks");
}

}  // namespace kv
