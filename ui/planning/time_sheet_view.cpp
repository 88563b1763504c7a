#include "ui/planning/time_sheet_view.h"

#include <cstdio>
#include <cstdlib>

#include "base/unfilled_hook.h"

namespace kv {

namespace {

TimeSheetViewHooks* installedTimeSheetView = nullptr;

template <typename Hook>
void FailUntilTimeSheetFills(Hook& hook, const char* name) {
    FailUntilFilled(hook, "time-line view hook", name);
}

}  // namespace

TimeSheetViewHooks::TimeSheetViewHooks() {
    FailUntilTimeSheetFills(show, "show");
    FailUntilTimeSheetFills(rebuildRows, "rebuildRows");
    FailUntilTimeSheetFills(recountLoads, "recountLoads");
    FailUntilTimeSheetFills(drawChart, "drawChart");
    FailUntilTimeSheetFills(addTask, "addTask");
    FailUntilTimeSheetFills(deleteTask, "deleteTask");
    FailUntilTimeSheetFills(retitleSummaryRow, "retitleSummaryRow");
}

TimeSheetViewHooks& TimeSheetView() {
    if (installedTimeSheetView == nullptr) {
        std::fputs("kestrovan: time-line view hooks used before the program installed them\n",
                   stderr);
        std::abort();
    }
    return *installedTimeSheetView;
}

TimeSheetViewScope::TimeSheetViewScope(TimeSheetViewHooks& hooks)
    : previous_(installedTimeSheetView) {
    installedTimeSheetView = &hooks;
}

TimeSheetViewScope::~TimeSheetViewScope() {
    installedTimeSheetView = previous_;
}

}  // namespace kv
