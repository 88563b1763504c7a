/*
 * Gives each hook of the time-line view a failing placeholder at construction and hands out the
 * installed set.
 */
#include "ui/planning/time_sheet_view.h"

#include "base/unfilled_hook.h"

namespace kv {

namespace {

constexpr const char* kHookKind = "time-line view hook";

}  // namespace

TimeSheetViewHooks::TimeSheetViewHooks() {
    // The string is the name a failure reports, so it has to follow any renaming of the member.
    FailUntilFilled(show, kHookKind, "show");
    FailUntilFilled(rebuildRows, kHookKind, "rebuildRows");
    FailUntilFilled(drawChart, kHookKind, "drawChart");
    FailUntilFilled(addTask, kHookKind, "addTask");
    FailUntilFilled(deleteTask, kHookKind, "deleteTask");
    FailUntilFilled(retitleSummaryRow, kHookKind, "retitleSummaryRow");
}

TimeSheetViewHooks& TimeSheetView() {
    return TimeSheetViewScope::Installed("time-line view", "hooks");
}

}  // namespace kv
