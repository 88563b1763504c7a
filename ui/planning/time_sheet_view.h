#pragma once
// The main window's time-line view as the commands below it reach it: the planning commands,
// the pickers and the main window's view switching. The view is built above them; its folder
// fills these in when it installs its services (the summary window the summary row's title),
// and one left empty fails loudly with its name.

#include <cstdint>
#include <functional>

#include "base/hook_scope.h"

namespace kv {

struct TimeSheetViewHooks {
    // Laid out and drawn whole for the scale of the view key.
    std::function<void()> show;
    // The row list built again after the planning rows changed; allSubprojects -1 takes the
    // resources-by-task rows from every subproject.
    std::function<void(int16_t allSubprojects)> rebuildRows;
    // The chart drawn again from the date, the rows kept.
    std::function<void(double startDate)> drawChart;
    // The planning view's add and delete task commands as the time-line does them.
    std::function<void()> addTask;
    std::function<void()> deleteTask;
    // In the summary outline: the description typed for the selected row stored as the title
    // of its subproject.
    std::function<void()> retitleSummaryRow;

    TimeSheetViewHooks();
};

// The installed hooks; only valid while a Program (or a test's run) has installed them.
TimeSheetViewHooks& TimeSheetView();

using TimeSheetViewScope = HookScope<TimeSheetViewHooks>;

}  // namespace kv
