#pragma once
// The timeline window as the folders below it reach it: it lies above them and fills these once
// a run, before any window loads, in the hooks the run installs. One used unfilled stops the
// run with its name.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/hook_scope.h"

namespace kv {

struct TimelineWindowHooks {
    // Brought up in place of the planning window.
    std::function<void()> open;
    // Refreshed whole; refreshed in place after a change made in another window, its grid
    // cursor and pane width kept; laid out again.
    std::function<void()> refresh;
    std::function<void()> refreshInPlace;
    std::function<void()> arrange;
    // The text of a column of the grid's current row, written without firing the grid's
    // handlers.
    std::function<void(int16_t column, const std::string& text)> setTaskCell;
    // A duration applied from the window's cell editor: the editor's text taken and the editor
    // hidden (the grid's column remembered), nothing taken where the editor stands on no
    // duration; the refused text put back; the grid's column put back and the window refreshed
    // in place.
    std::function<std::optional<std::string>()> beginDurationEdit;
    std::function<void(const std::string& text)> showDuration;
    std::function<void()> endDurationEdit;

    TimelineWindowHooks();
};

using TimelineWindowScope = HookScope<TimelineWindowHooks>;

// The installed hooks; only valid while a Program (or a test's run) has installed them.
TimelineWindowHooks& TimelineWindow();

}  // namespace kv
