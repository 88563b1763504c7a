/*
 * Decides whether a command may change project data, from two shared values: a flag with its start
 * time, and a count of running operations. The count outranks the flag, so ClearBusy alone does
 * not make the program idle while an operation lives.
 */
#include "app/busy.h"

#include <cstdint>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr int64_t kBusyExpiryMs = 5000;

int64_t MonotonicMs() {
    return Platform().clock->MonotonicMs();
}

}  // namespace

void SetBusy() {
    Shared().BusyFlag = -1;
    Shared().BusyStartMs = MonotonicMs();
}

bool IsBusy() {
    SharedState& state = Shared();
    if (state.RunningOperations > 0) {
        return true;
    }
    // At 4999 ms the flag still holds; at 5000 it falls through and is cleared, mouse pointer
    // included.
    if (state.BusyFlag == -1 && MonotonicMs() - state.BusyStartMs < kBusyExpiryMs) {
        return true;
    }
    ClearBusy();
    return false;
}

void ClearBusy() {
    Shared().BusyFlag = 0;
    // A main window that is not loaded (the program is ending) is not brought back for this.
    Form& main = Forms().Instance<F_MAIN1Form>();
    if (main.IsLoaded() && main.MousePointer() != MousePointer::Arrow) {
        main.SetMousePointer(MousePointer::Arrow);
    }
}

RunningOperation::RunningOperation() {
    ++Shared().RunningOperations;
}

RunningOperation::~RunningOperation() {
    --Shared().RunningOperations;
}

}  // namespace kv
