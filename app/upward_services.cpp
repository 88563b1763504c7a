#include "app/upward_services.h"

#include <cstdio>
#include <cstdlib>

#include "base/pending.h"

namespace kv {

namespace {
UpwardServices* installed = nullptr;
}

UpwardServices::UpwardServices()
    : ShowTaskDetails([](int16_t&) { pending("ShowTaskDetails"); }),
      RefreshSubprojectMenus([] { pending("RefreshSubprojectMenus"); }),
      UpdateCommandStates([](int16_t&) { pending("UpdateCommandStates"); }),
      SaveSettings([] { pending("SaveSettings"); }) {}

UpwardServices& Upward() {
    if (installed == nullptr) {
        std::fputs("kestrovan: upward services used before the program installed them\n", stderr);
        std::abort();
    }
    return *installed;
}

UpwardServicesScope::UpwardServicesScope(UpwardServices& services) : previous_(installed) {
    installed = &services;
}

UpwardServicesScope::~UpwardServicesScope() {
    installed = previous_;
}

}  // namespace kv
