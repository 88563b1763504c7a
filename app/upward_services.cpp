/*
 * Holds the pointer to the callback table that lower layers call through. A new table starts with
 * a failing default in each callback, which the implementing side overwrites. Scopes must end in
 * reverse order, since each restores the pointer it found.
 */
#include "app/upward_services.h"

#include <cstdio>
#include <cstdlib>

#include "base/unfilled_hook.h"

namespace kv {

namespace {

UpwardServices* installedServices = nullptr;

template <typename Service>
void FailLoudly(Service& service, const char* name) {
    FailUntilFilled(service, "upward service", name);
}

}  // namespace

// A callback added to the struct needs a line here: an empty std::function throws without naming
// the service.
UpwardServices::UpwardServices() {
    FailLoudly(ShowTaskDetails, "ShowTaskDetails");
    FailLoudly(UpdateCommandStates, "UpdateCommandStates");
    FailLoudly(RefreshSubprojectMenus, "RefreshSubprojectMenus");
    FailLoudly(DrawLabelRows, "DrawLabelRows");
    FailLoudly(RepositionTasks, "RepositionTasks");
}

UpwardServices& Upward() {
    if (installedServices == nullptr) {
        std::fputs("kestrovan: upward services used before the program installed them\n", stderr);
        std::abort();
    }
    return *installedServices;
}

UpwardServicesScope::UpwardServicesScope(UpwardServices& services) : previous_(installedServices) {
    installedServices = &services;
}

UpwardServicesScope::~UpwardServicesScope() {
    installedServices = previous_;
}

}  // namespace kv
