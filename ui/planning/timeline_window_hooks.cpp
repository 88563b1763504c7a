#include "ui/planning/timeline_window_hooks.h"

#include "app/unfilled_hook.h"

namespace kv {

TimelineWindowHooks& TimelineWindow() {
    static TimelineWindowHooks hooks{
        [] { UnfilledHook("TimelineWindow().open"); },
        [] { UnfilledHook("TimelineWindow().refresh"); },
        [] { UnfilledHook("TimelineWindow().refreshInPlace"); },
        [] { UnfilledHook("TimelineWindow().arrange"); },
        [](int16_t, const std::string&) { UnfilledHook("TimelineWindow().setTaskCell"); },
        []() -> std::string { UnfilledHook("TimelineWindow().beginDurationEdit"); },
        [](const std::string&) { UnfilledHook("TimelineWindow().showDuration"); },
        [] { UnfilledHook("TimelineWindow().endDurationEdit"); },
    };
    return hooks;
}

}  // namespace kv
