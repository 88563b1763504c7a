#include "app/upward_services.h"

#include <cstdio>
#include <cstdlib>

#include "base/pending.h"

namespace kv {

namespace {
UpwardServices* installed = nullptr;
}

UpwardServices::UpwardServices()
    : RefreshSubprojectMenus([] { pending("RefreshSubprojectMenus"); }),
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
      RedrawGanttChart([] { pending("RedrawGanttChart"); }),
      SyncSubprojectFromSummaryRow([](int16_t) { pending("SyncSubprojectFromSummaryRow"); }),
      RollUpSubprojectSchedules([] { pending("RollUpSubprojectSchedules"); }),
      OpenProject([] { pending("OpenProject"); }),
      SaveProject([] { pending("SaveProject"); }),
      SetTaskDuration([] { pending("SetTaskDuration"); }),
      RefreshSummaryView([](int16_t) { pending("RefreshSummaryView"); }),
      ShowCurrentTaskDuration([] { pending("ShowCurrentTaskDuration"); }),
      EndTimelineUpdate([] { pending("EndTimelineUpdate"); }),
      RefreshTimelineInPlace([] { pending("RefreshTimelineInPlace"); }),
      RestoreSavedTimelineColumn([] { pending("RestoreSavedTimelineColumn"); }),
      SetNotesButtonState([](int16_t, int16_t) { pending("SetNotesButtonState"); }),
      IsTimelineTaskViewActive([]() -> int16_t {
          pending("IsTimelineTaskViewActive");
          return 0;
      }),
      SetTimelineTaskCell([](int16_t, const std::string&) { pending("SetTimelineTaskCell"); }),
      ArrangeTimelineWindow([] { pending("ArrangeTimelineWindow"); }),
      DeleteLink([] { pending("DeleteLink"); }),
      AddSuccessorLink([] { pending("AddSuccessorLink"); }),
      AddPredecessorLink([] { pending("AddPredecessorLink"); }) {}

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
