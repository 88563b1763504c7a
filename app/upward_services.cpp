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
      SetCurrencySymbol([](const std::string&) { pending("SetCurrencySymbol"); }),
      OpenProject([] { pending("OpenProject"); }),
      SaveProject([] { pending("SaveProject"); }),
      ExitProgram([] { pending("ExitProgram"); }),
      NewProject([] { pending("NewProject"); }),
      SaveProjectAs([] { pending("SaveProjectAs"); }),
      ExportCsv([] { pending("ExportCsv"); }),
      ExportMpx([] { pending("ExportMpx"); }),
      ExportMsProjectCsv([] { pending("ExportMsProjectCsv"); }),
      PreparePertPrinting([](int16_t) { pending("PreparePertPrinting"); }),
      OpenPrinterDialog([] { pending("OpenPrinterDialog"); }),
      OpenHistoryProject([](FilePathParts&) { pending("OpenHistoryProject"); }),
      ExitFromDetailView([] { pending("ExitFromDetailView"); }),
      CopyTask([] { pending("CopyTask"); }),
      PasteTask([] { pending("PasteTask"); }),
      AddTaskAtCell([](int16_t) { pending("AddTaskAtCell"); }),
      DeleteTaskAtCell([](int16_t) { pending("DeleteTaskAtCell"); }),
      InsertColumn([](int16_t) { pending("InsertColumn"); }),
      RemoveGridColumn([](int16_t) { pending("RemoveGridColumn"); }),
      InsertRow([](int16_t) { pending("InsertRow"); }),
      RemoveRow([](int16_t) { pending("RemoveRow"); }),
      SetTimelineRowMode([](const std::string&) { pending("SetTimelineRowMode"); }),
      OpenReportGeneratorFromDetail([] { pending("OpenReportGeneratorFromDetail"); }),
      AddSubproject([] { pending("AddSubproject"); }),
      ShowDeleteSubprojectsDialog([] { pending("ShowDeleteSubprojectsDialog"); }),
      NameSubprojects([] { pending("NameSubprojects"); }),
      ImportProjectAsSubprojects([] { pending("ImportProjectAsSubprojects"); }),
      ShowExportSubprojectsDialog([] { pending("ShowExportSubprojectsDialog"); }),
      MergeAllSubprojects([] { pending("MergeAllSubprojects"); }),
      SwitchToSubproject([](int16_t) { pending("SwitchToSubproject"); }),
      SelectInterlockSource([] { pending("SelectInterlockSource"); }),
      ConnectInterlock([] { pending("ConnectInterlock"); }),
      ShowRecoveryWindow([] { pending("ShowRecoveryWindow"); }),
      SelectRowsToMove([] { pending("SelectRowsToMove"); }),
      MoveSelectedRows([] { pending("MoveSelectedRows"); }),
      ShowCalendarPicker([](int16_t) { pending("ShowCalendarPicker"); }),
      OpenTaskNotes([] { pending("OpenTaskNotes"); }),
      OpenTaskLinks([] { pending("OpenTaskLinks"); }),
      OpenTaskCosts([] { pending("OpenTaskCosts"); }),
      SelectCostPanelTab([](int16_t) { pending("SelectCostPanelTab"); }),
      GetOutlineNumber([](int16_t) -> std::string {
          pending("GetOutlineNumber");
          return {};
      }),
      ShowTaskCostsDialog([](const std::string&) { pending("ShowTaskCostsDialog"); }),
      CommitDurationEdit([](int16_t) { pending("CommitDurationEdit"); }),
      RepositionTasks([](int16_t) { pending("RepositionTasks"); }),
      SetAllTasksAsap([] { pending("SetAllTasksAsap"); }),
      SetTaskAsap([] { pending("SetTaskAsap"); }),
      SetTaskAlap([] { pending("SetTaskAlap"); }),
      SetTaskDuration([] { pending("SetTaskDuration"); }) {}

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
