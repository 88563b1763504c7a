#include "app/upward_services.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {

UpwardServices* installedServices = nullptr;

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

UpwardServices::UpwardServices() {
    FailLoudly(ShowTaskDetails, "ShowTaskDetails");
    FailLoudly(OpenPrinterDialog, "OpenPrinterDialog");
    FailLoudly(UpdateCommandStates, "UpdateCommandStates");
    FailLoudly(RefreshSubprojectMenus, "RefreshSubprojectMenus");
    FailLoudly(DrawLabelRows, "DrawLabelRows");
    FailLoudly(RedrawCurrentView, "RedrawCurrentView");
    FailLoudly(SaveSettings, "SaveSettings");
    FailLoudly(ExitProgram, "ExitProgram");
    FailLoudly(CreateNewProject, "CreateNewProject");
    FailLoudly(ComputeTimeSheetResourceUsage, "ComputeTimeSheetResourceUsage");
    FailLoudly(AddTaskFromTimeSheet, "AddTaskFromTimeSheet");
    FailLoudly(DeleteTaskFromTimeSheet, "DeleteTaskFromTimeSheet");
    FailLoudly(PlacePredecessorWindow, "PlacePredecessorWindow");
    FailLoudly(PlaceNotesWindow, "PlaceNotesWindow");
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
    FailLoudly(ScrollGanttToColumn, "ScrollGanttToColumn");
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
