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
      BuildLabelRowControls([] { pending("BuildLabelRowControls"); }),
      DrawLabelRows([] { pending("DrawLabelRows"); }),
      RedrawPlanningGrid([] { pending("RedrawPlanningGrid"); }),
      PlaceCellMarker([](int16_t, int16_t) { pending("PlaceCellMarker"); }),
      MaxTaskColumn([]() -> int16_t {
          pending("MaxTaskColumn");
          return 1;
      }),
      UpdateTaskButtons([] { pending("UpdateTaskButtons"); }),
      FindTaskAtCell([](int16_t, int16_t) -> int16_t {
          pending("FindTaskAtCell");
          return 0;
      }),
      TaskAtCell([](int16_t, int16_t) -> int16_t {
          pending("TaskAtCell");
          return 0;
      }),
      BuildCellTaskMatrix([](int16_t, int16_t) { pending("BuildCellTaskMatrix"); }),
      SelectCell([](int16_t, int16_t) { pending("SelectCell"); }),
      UpdateTaskStyleMenus([](int32_t) { pending("UpdateTaskStyleMenus"); }),
      SetTaskStyle([](int32_t) { pending("SetTaskStyle"); }),
      BuildMapGrid([] { pending("BuildMapGrid"); }),
      RedrawPertChart([] { pending("RedrawPertChart"); }),
      OpenTimelineView([] { pending("OpenTimelineView"); }),
      ShowTimeSheetPanel([] { pending("ShowTimeSheetPanel"); }),
      RefreshTimeSheet([] { pending("RefreshTimeSheet"); }),
      ComputeTimeSheetResourceUsage([] { pending("ComputeTimeSheetResourceUsage"); }),
      SetHintBar([](const std::string&, const std::string&) { pending("SetHintBar"); }),
      SetCurrencySymbol([](const std::string&) { pending("SetCurrencySymbol"); }),
      RedrawGanttChart([] { pending("RedrawGanttChart"); }),
      RefreshTimeline([] { pending("RefreshTimeline"); }),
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
      GetOutlineNumber([](int16_t) -> std::string {
          pending("GetOutlineNumber");
          return {};
      }),
      FormatOutlineNumber([](const LabelRecord&) -> std::string {
          pending("FormatOutlineNumber");
          return {};
      }),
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
