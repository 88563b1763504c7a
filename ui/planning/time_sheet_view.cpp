#include "ui/planning/time_sheet_view.h"

#include <cstdio>
#include <cstdlib>

#include "base/unfilled_hook.h"

namespace kv {

namespace {

TimeSheetViewHooks* installedTimeSheetView = nullptr;
constexpr const char* kHookKind = "time-line view hook";

}  // namespace

TimeSheetViewHooks::TimeSheetViewHooks() {
    FailUntilFilled(show, kHookKind, "show");
    FailUntilFilled(rebuildRows, kHookKind, "rebuildRows");
    FailUntilFilled(drawChart, kHookKind, "drawChart");
    FailUntilFilled(addTask, kHookKind, "addTask");
    FailUntilFilled(deleteTask, kHookKind, "deleteTask");
    FailUntilFilled(retitleSummaryRow, kHookKind, "retitleSummaryRow");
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
