/*
 * Holds the pointer behind TimeSheet(), which aborts when no state is installed; a TimeSheetScope
 * sets it and later restores the previous one.
 */
#include "ui/timesheet/timesheet_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
TimeSheetState* installed = nullptr;
}

TimeSheetState& TimeSheet() {
    if (installed == nullptr) {
        std::fputs("kestrovan: time-line state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

TimeSheetScope::TimeSheetScope(TimeSheetState& state) : previous_(installed) {
    // Only the address is kept, so the state must outlive the scope.
    installed = &state;
}

TimeSheetScope::~TimeSheetScope() {
    installed = previous_;
}

}  // namespace kv
