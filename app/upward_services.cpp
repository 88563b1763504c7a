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
      SaveSettings([] { pending("SaveSettings"); }),
      RedrawPertChart([] { pending("RedrawPertChart"); }),
      OpenTimelineView([] { pending("OpenTimelineView"); }),
      RefreshTimeline([] { pending("RefreshTimeline"); }),
      ShowTimeSheetPanel([] { pending("ShowTimeSheetPanel"); }),
      BuildTimeSheetRows([](int16_t&) { pending("BuildTimeSheetRows"); }),
      RefreshTimeSheet([] { pending("RefreshTimeSheet"); }),
      ComputeTimeSheetResourceUsage([] { pending("ComputeTimeSheetResourceUsage"); }),
      SetCurrencySymbol([](const std::string&) { pending("SetCurrencySymbol"); }),
      RedrawGanttChart([] { pending("RedrawGanttChart"); }),
      SyncSubprojectFromSummaryRow([](int16_t) { pending("SyncSubprojectFromSummaryRow"); }),
      RollUpSubprojectSchedules([] { pending("RollUpSubprojectSchedules"); }),
      OpenProject([] { pending("OpenProject"); }),
      SaveProject([] { pending("SaveProject"); }),
      ShowCalendarPicker([](int16_t) { pending("ShowCalendarPicker"); }),
      SetTaskDuration([] { pending("SetTaskDuration"); }),
      RefreshSummaryView([](int16_t) { pending("RefreshSummaryView"); }),
      ShowCurrentTaskDuration([] { pending("ShowCurrentTaskDuration"); }),
      EndTimelineUpdate([] { pending("EndTimelineUpdate"); }),
      RefreshTimelineInPlace([] { pending("RefreshTimelineInPlace"); }),
      RestoreSavedTimelineColumn([] { pending("RestoreSavedTimelineColumn"); }),
      IsTimelineTaskViewActive([]() -> int16_t {
          pending("IsTimelineTaskViewActive");
          return 0;
      }),
      SetTimelineTaskCell([](int16_t, const std::string&) { pending("SetTimelineTaskCell"); }),
      ArrangeTimelineWindow([] { pending("ArrangeTimelineWindow"); }),
      DeleteLink([] { pending("DeleteLink"); }),
      AddSuccessorLink([] { pending("AddSuccessorLink"); }),
      AddPredecessorLink([] { pending("AddPredecessorLink"); }),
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
      OpenTaskCosts([] { pending("OpenTaskCosts"); }),
      SelectCostPanelTab([](int16_t) { pending("SelectCostPanelTab"); }),
      ShowTaskCostsDialog([](const std::string&) { pending("ShowTaskCostsDialog"); }),
      CommitDurationEdit([](int16_t) { pending("CommitDurationEdit"); }),
      RepositionTasks([](int16_t) { pending("RepositionTasks"); }),
      SetAllTasksAsap([] { pending("SetAllTasksAsap"); }),
      SetTaskAsap([] { pending("SetTaskAsap"); }),
      SetTaskAlap([] { pending("SetTaskAlap"); }),
      AddPredecessor([](int16_t, int16_t) { pending("AddPredecessor"); }) {}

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
