/*
 * Holds one pointer to the services in use, which the accessor and both DoEvents functions go
 * through. The services belong to the caller and must outlive their scope.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/pending_events.h"

namespace kv {

namespace {
PlatformServices* installed = nullptr;
}

PlatformServices& Platform() {
    if (installed == nullptr) {
        std::fputs("kestrovan: window system used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

bool PlatformInstalled() {
    return installed != nullptr;
}

PlatformScope::PlatformScope(PlatformServices& services) : previous_(installed) {
    installed = &services;
}

PlatformScope::~PlatformScope() {
    // Nested scopes must end in reverse order, or an outer set of services would be replaced too
    // early.
    installed = previous_;
}

void DoEvents() {
    Platform().events->Run();
}

void DoEventsAfterWaiting(int64_t maxWaitMs) {
    Platform().events->RunAfterWaiting(maxWaitMs);
}

}  // namespace kv
