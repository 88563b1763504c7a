#pragma once
// The busy guard of the planning view's handlers that change project data.

#include "app/busy.h"

namespace kv {

// Runs the handler with the busy flag set; a change already running makes it return at once.
template <typename Handler>
void RunGuarded(Handler handler) {
    if (IsBusy()) {
        return;
    }
    SetBusy();
    handler();
    ClearBusy();
}

}  // namespace kv
