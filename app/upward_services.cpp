#include "app/upward_services.h"

#include <cstdio>
#include <cstdlib>

#include "base/pending.h"

namespace kv {

namespace {
UpwardServices* installed = nullptr;
}

UpwardServices::UpwardServices()

    : RedrawPertChart([] { pending("RedrawPertChart"); }),
      OpenTimelineView([] { pending("OpenTimelineView"); }),
      RefreshTimeline([] { pending("RefreshTimeline"); }),
      ShowTimeSheetPanel([] { pending("ShowTimeSheetPanel"); }),
      BuildTimeSheetRows([](int16_t&) { pending("BuildTimeSheetRows"); }),
      RefreshTimeSheet([] { pending("RefreshTimeSheet"); }),
      ComputeTimeSheetResourceUsage([] { pending("ComputeTimeSheetResourceUsage"); }),
      RedrawGanttChart([] { pending("RedrawGanttChart"); }),
      SyncSubprojectFromSummaryRow([](int16_t) { pending("SyncSubprojectFromSummaryRow"); }),
      RollUpSubprojectSchedules([] { pending("RollUpSubprojectSchedules"); }),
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
      ExportCsv([] { pending("ExportCsv"); }),
      ExportMpx([] { pending("ExportMpx"); }),
      ExportMsProjectCsv([] { pending("ExportMsProjectCsv"); }),
      PreparePertPrinting([](int16_t) { pending("PreparePertPrinting"); }),
      OpenPrinterDialog([] { pending("OpenPrinterDialog"); }),
      SetTimelineRowMode([](const std::string&) { pending("SetTimelineRowMode"); }),
      OpenReportGeneratorFromDetail([] { pending("OpenReportGeneratorFromDetail"); }),
      OpenTaskCosts([] { pending("OpenTaskCosts"); }),
      SelectCostPanelTab([](int16_t) { pending("SelectCostPanelTab"); }),
      RepositionTasks([](int16_t) { pending("RepositionTasks"); }),
      ShowSummaryView([] { pending("ShowSummaryView"); }),
      ImportCsvFile([](const std::filesystem::path&, int16_t) {
          pending("ImportCsvFile");
          return Status{Error{"Comma-delimited files cannot be imported yet."}};
      }),
      ImportMpxFile([](const std::filesystem::path&, int16_t) {
          pending("ImportMpxFile");
          return Status{Error{"MPX files cannot be imported yet."}};
      }),
      ImportLpiFile([](const std::filesystem::path&, int16_t) {
          pending("ImportLpiFile");
          return Status{Error{"LPI files cannot be imported yet."}};
      }),
      ComputeGanttOffset([] { pending("ComputeGanttOffset"); }),
      BeginTimelineDurationEdit([] {
          pending("BeginTimelineDurationEdit");
          return std::string();
      }),
      ShowTimelineDuration([](const std::string&) { pending("ShowTimelineDuration"); }),
      EndTimelineDurationEdit([] { pending("EndTimelineDurationEdit"); }),
      DrawTimeSheetChart([](double) { pending("DrawTimeSheetChart"); }),
      TimelineTaskCell([](int16_t) {
          pending("TimelineTaskCell");
          return std::string();
      }),
      StoreSummaryRowTitle([] { pending("StoreSummaryRowTitle"); }),
      AddTaskFromTimeSheet([] { pending("AddTaskFromTimeSheet"); }),
      DeleteTaskFromTimeSheet([] { pending("DeleteTaskFromTimeSheet"); }),
      ImportProjectAsSubproject([] { pending("ImportProjectAsSubproject"); }),
      ExportSubprojectAsProject([] { pending("ExportSubprojectAsProject"); }),
      ShowTimelineWindow([] { pending("ShowTimelineWindow"); }),
      SetTimelineModeTasks([] { pending("SetTimelineModeTasks"); }),
      SetScaleWordFromMenus([] { pending("SetScaleWordFromMenus"); }),
      ResetGanttPosition([] { pending("ResetGanttPosition"); }),
      BuildGanttRowOrder([] { pending("BuildGanttRowOrder"); }),
      PositionGanttRowMarker([] { pending("PositionGanttRowMarker"); }),
      UpdateGanttScrollbars([] { pending("UpdateGanttScrollbars"); }) {}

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
