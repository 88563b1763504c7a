/*
 * Keeps one global pointer to the table of callbacks through which the main window reaches other
 * views, and fills a new table with defaults. A default either reports its own name to pending,
 * with a neutral answer where one is due, or forwards to Files().services. That lookup happens at
 * the time of the call, so a table built early still reaches the file services in force later.
 */
#include "ui/main/pending_services.h"

#include <cstdio>
#include <cstdlib>

#include "base/pending.h"
#include "files/files_state.h"

namespace kv {

namespace {
// Null before the first scope begins and again once the outermost one has ended.
MainWindowServices* installed = nullptr;
}

// The three that the project-file services already name go through that table, so each
// service has one place to be built.
MainWindowServices::MainWindowServices()
    : BuildLabelRowControls([] { pending("BuildLabelRowControls"); }),
      DrawLabelRows([] { pending("DrawLabelRows"); }),
      RedrawPlanningGrid([] { pending("RedrawPlanningGrid"); }),
      PlaceCellMarker([](int16_t, int16_t) { pending("PlaceCellMarker"); }),
      MaxTaskColumn([]() -> int16_t {
          pending("MaxTaskColumn");
          return 1;
      }),
      UpdateUsedRowCount([] { Files().services.UpdateUsedRowCount(); }),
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
      BuildMapGrid([] { pending("BuildMapGrid"); }),
      RedrawPertChart([] { pending("RedrawPertChart"); }),
      ShowTimeSheetPanel([] { pending("ShowTimeSheetPanel"); }),
      RefreshTimeSheet([] { pending("RefreshTimeSheet"); }),
      ComputeTimeSheetResourceUsage([] { pending("ComputeTimeSheetResourceUsage"); }),
      ShowTaskDetails([](int16_t task) { Files().services.ShowTaskDetails(task); }),
      UpdateCommandStates(
          [](int16_t taskSelected) { Files().services.UpdateCommandStates(taskSelected); }),
      SetHintBar([](const std::string&, const std::string&) { pending("SetHintBar"); }),
      SaveProject([] { pending("SaveProject"); }),
      ExitProgram([] { pending("ExitProgram"); }) {}

// Aborts rather than hand back a null reference, so callers need no check but must run within a
// scope's lifetime.
MainWindowServices& MainServices() {
    if (installed == nullptr) {
        std::fputs("kestrovan: main-window services used before the program installed them\n",
                   stderr);
        std::abort();
    }
    return *installed;
}

// Stores the address, not a copy, so the table must outlive the scope.
MainWindowServicesScope::MainWindowServicesScope(MainWindowServices& services)
    : previous_(installed) {
    installed = &services;
}

// Scopes must end in reverse order: with A installed, a scope for B saves A and brings it back
// here.
MainWindowServicesScope::~MainWindowServicesScope() {
    installed = previous_;
}

}  // namespace kv
