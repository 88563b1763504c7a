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
      SaveSettings([] { pending("SaveSettings"); }),
      RedrawPlanningGrid([] { pending("RedrawPlanningGrid"); }),
      PlaceCellMarker([](int16_t, int16_t) { pending("PlaceCellMarker"); }),
      SelectCell([](int16_t, int16_t) { pending("SelectCell"); }),
      RedrawPertChart([] { pending("RedrawPertChart"); }),
      OpenTimelineView([] { pending("OpenTimelineView"); }),
      RefreshTimeline([] { pending("RefreshTimeline"); }),
      ShowTimeSheetPanel([] { pending("ShowTimeSheetPanel"); }),
      BuildTimeSheetRows([](int16_t&) { pending("BuildTimeSheetRows"); }),
      RefreshTimeSheet([] { pending("RefreshTimeSheet"); }),
      ComputeTimeSheetResourceUsage([] { pending("ComputeTimeSheetResourceUsage"); }),
      SetHintBar([](const std::string&, const std::string&) { pending("SetHintBar"); }),
      SetCurrencySymbol([](const std::string&) { pending("SetCurrencySymbol"); }),
      OpenProject([] { pending("OpenProject"); }),
      SaveProject([] { pending("SaveProject"); }),
      ExitProgram([] { pending("ExitProgram"); }) {}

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
