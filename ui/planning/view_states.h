#pragma once
// The states in which each view leaves the controls, menu items and tool-strip items of the
// main window: whether each is shown and whether it is enabled. What a view does not name
// keeps its state; places and the scroll bars are the layouts' work.

#include <optional>
#include <vector>

namespace kv {

class Control;

enum class MainView { Planning, Pert, TimeLine, Gantt };

struct ControlState {
    Control* control;
    std::optional<bool> visible;
    std::optional<bool> enabled;
};

// The time-line column reads the row mode (the task fields take input only for tasks) and
// the calling-form name (the planning and PERT commands are off when the summary window
// opened the time-line).
std::vector<ControlState> ViewControlStates(MainView view);

void ApplyControlStates(const std::vector<ControlState>& states);

}  // namespace kv
