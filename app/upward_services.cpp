#include "app/upward_services.h"

#include <cstdio>
#include <cstdlib>

#include "base/pending.h"

namespace kv {

namespace {

UpwardServices* installed = nullptr;

// A built service that nobody installed is a wiring fault of the program, never a user's.
[[noreturn]] void NotInstalled(const char* name) {
    std::fprintf(stderr, "kestrovan: upward service %s used but not installed\n", name);
    std::abort();
}

template <typename Result, typename... Arguments>
void FailLoudly(std::function<Result(Arguments...)>& service, const char* name) {
    service = [name](Arguments...) -> Result { NotInstalled(name); };
}

}  // namespace

UpwardServices::UpwardServices()
    : PreparePertPrinting([](int16_t) { pending("PreparePertPrinting"); }),
      ComputeTimeSheetResourceUsage([] { pending("ComputeTimeSheetResourceUsage"); }),
      ShowCurrentTaskDuration([] { pending("ShowCurrentTaskDuration"); }),
      RestoreSavedTimelineColumn([] { pending("RestoreSavedTimelineColumn"); }),
      SetTimelineTaskCell([](int16_t, const std::string&) { pending("SetTimelineTaskCell"); }),
      OpenTaskCosts([] { pending("OpenTaskCosts"); }),
      ExportMpx([] { pending("ExportMpx"); }),
      OpenPrinterDialog([] { pending("OpenPrinterDialog"); }),
      ImportMpxFile([](const std::filesystem::path&, int16_t) {
          pending("ImportMpxFile");
          return Status{Error{"MPX files cannot be imported yet."}};
      }),
      ImportLpiFile([](const std::filesystem::path&, int16_t) {
          pending("ImportLpiFile");
          return Status{Error{"LPI files cannot be imported yet."}};
      }),
      BeginTimelineDurationEdit([] {
          pending("BeginTimelineDurationEdit");
          return std::string();
      }),
      ShowTimelineDuration([](const std::string&) { pending("ShowTimelineDuration"); }),
      EndTimelineDurationEdit([] { pending("EndTimelineDurationEdit"); }),
      TimelineTaskCell([](int16_t) {
          pending("TimelineTaskCell");
          return std::string();
      }),
      AddTaskFromTimeSheet([] { pending("AddTaskFromTimeSheet"); }),
      DeleteTaskFromTimeSheet([] { pending("DeleteTaskFromTimeSheet"); }),
      ImportProjectAsSubproject([] { pending("ImportProjectAsSubproject"); }),
      ExportSubprojectAsProject([] { pending("ExportSubprojectAsProject"); }),
      FileChartAsBitmaps([](float, int16_t) { pending("FileChartAsBitmaps"); }),
      SaveTimeSheetPagePictures([](float, int16_t) { pending("SaveTimeSheetPagePictures"); }),
      SetPageMetrics([](float) { pending("SetPageMetrics"); }),
      FillPaperSizeList([] { pending("FillPaperSizeList"); }),
      PrintPertChart([] { pending("PrintPertChart"); }),
      PrepareGanttPrinting([] { pending("PrepareGanttPrinting"); }) {
    FailLoudly(ShowTaskDetails, "ShowTaskDetails");
    FailLoudly(UpdateCommandStates, "UpdateCommandStates");
    FailLoudly(RefreshSubprojectMenus, "RefreshSubprojectMenus");
    FailLoudly(DrawLabelRows, "DrawLabelRows");
    FailLoudly(SetNotesButtonState, "SetNotesButtonState");
    FailLoudly(DeleteLink, "DeleteLink");
    FailLoudly(AddSuccessorLink, "AddSuccessorLink");
    FailLoudly(AddPredecessorLink, "AddPredecessorLink");
    FailLoudly(ShowCalendarPicker, "ShowCalendarPicker");
    FailLoudly(ShowTimePicker, "ShowTimePicker");
    FailLoudly(RedrawCurrentView, "RedrawCurrentView");
    FailLoudly(SaveSettings, "SaveSettings");
    FailLoudly(ExitProgram, "ExitProgram");
    FailLoudly(CreateNewProject, "CreateNewProject");
    FailLoudly(PlacePredecessorWindow, "PlacePredecessorWindow");
    FailLoudly(PlaceNotesWindow, "PlaceNotesWindow");
    FailLoudly(EndTimelineUpdate, "EndTimelineUpdate");
    FailLoudly(IsTimelineTaskViewActive, "IsTimelineTaskViewActive");
    FailLoudly(SetTimelineRowMode, "SetTimelineRowMode");
    FailLoudly(SetTimelineModeTasks, "SetTimelineModeTasks");
    FailLoudly(SetScaleWordFromMenus, "SetScaleWordFromMenus");
    FailLoudly(OpenTimelineView, "OpenTimelineView");
    FailLoudly(ShowTimelineWindow, "ShowTimelineWindow");
    FailLoudly(RefreshTimeline, "RefreshTimeline");
    FailLoudly(RefreshTimelineInPlace, "RefreshTimelineInPlace");
    FailLoudly(ArrangeTimelineWindow, "ArrangeTimelineWindow");
    FailLoudly(RedrawPertChart, "RedrawPertChart");
    FailLoudly(RepositionTasks, "RepositionTasks");
    FailLoudly(SyncSubprojectFromSummaryRow, "SyncSubprojectFromSummaryRow");
    FailLoudly(RollUpSubprojectSchedules, "RollUpSubprojectSchedules");
    FailLoudly(RefreshSummaryView, "RefreshSummaryView");
    FailLoudly(ShowSummaryView, "ShowSummaryView");
    FailLoudly(StoreSummaryRowTitle, "StoreSummaryRowTitle");
    FailLoudly(ShowTimeSheetPanel, "ShowTimeSheetPanel");
    FailLoudly(BuildTimeSheetRows, "BuildTimeSheetRows");
    FailLoudly(RefreshTimeSheet, "RefreshTimeSheet");
    FailLoudly(DrawTimeSheetChart, "DrawTimeSheetChart");
    FailLoudly(RedrawGanttChart, "RedrawGanttChart");
    FailLoudly(ComputeGanttOffset, "ComputeGanttOffset");
    FailLoudly(ResetGanttPosition, "ResetGanttPosition");
    FailLoudly(PositionGanttRowMarker, "PositionGanttRowMarker");
    FailLoudly(UpdateGanttScrollbars, "UpdateGanttScrollbars");
    FailLoudly(PrintGanttChart, "PrintGanttChart");
    FailLoudly(ScrollGanttToColumn, "ScrollGanttToColumn");
}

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
