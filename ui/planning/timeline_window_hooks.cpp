#include "ui/planning/timeline_window_hooks.h"

#include "base/unfilled_hook.h"

namespace kv {

TimelineWindowHooks& TimelineWindow() {
    static TimelineWindowHooks hooks{
        [] { UnfilledHookCalled("timeline window hook", "open"); },
        [] { UnfilledHookCalled("timeline window hook", "refresh"); },
        [] { UnfilledHookCalled("timeline window hook", "refreshInPlace"); },
        [] { UnfilledHookCalled("timeline window hook", "arrange"); },
        [](int16_t, const std::string&) {
            UnfilledHookCalled("timeline window hook", "setTaskCell");
        },
        []() -> std::string { UnfilledHookCalled("timeline window hook", "beginDurationEdit"); },
        [](const std::string&) { UnfilledHookCalled("timeline window hook", "showDuration"); },
        [] { UnfilledHookCalled("timeline window hook", "endDurationEdit"); },
    };
    return hooks;
}

}  // namespace kv
