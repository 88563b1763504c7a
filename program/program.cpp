/*
 * Starts a run and gives its windows their behaviour. Start makes the Run, then the Program on top
 * of it, whose constructor installs the handlers, and opens the work files last. An error at
 * either fallible step is handed back and no Program is left behind.
 */
#include "program/program.h"

#include "program/main_window_bindings.h"
#include "program/summary_window_buttons.h"
#include "program/summary_window_menus.h"
#include "program/timeline_window_buttons.h"
#include "program/timeline_window_grid.h"
#include "program/timeline_window_menus.h"
#include "ui/calendar/calendar_handlers.h"
#include "ui/costs/costs_handlers.h"
#include "ui/dialogs/dialogs_handlers.h"
#include "ui/gantt/gantt_handlers.h"
#include "ui/main/main_handlers.h"
#include "ui/pert/pert_handlers.h"
#include "ui/planning/planning_handlers.h"
#include "ui/printing/printing_handlers.h"
#include "ui/report_generator/report_generator_handlers.h"
#include "ui/reports/reports_handlers.h"
#include "ui/subprojects/subprojects_handlers.h"
#include "ui/summary/summary_handlers.h"
#include "ui/timeline/timeline_services.h"
#include "ui/timeline/timeline_window_events.h"
#include "ui/timesheet/timesheet_handlers.h"

namespace kv {

Result<std::unique_ptr<Program>> Program::Start(RunSetup setup) {
    Result<std::unique_ptr<Run>> run = Run::Start(std::move(setup));
    if (!run) {
        return Error{run.error()};
    }
    // The constructor is private, which std::make_unique could not reach. From here on an early
    // return destroys the Program, and with it closes the windows.
    std::unique_ptr<Program> program(new Program(std::move(run.value())));
    if (Status opened = program->states_.OpenWorkFiles(program->Folder()); !opened) {
        return Error{opened.error()};
    }
    return program;
}

// Members are built in the order the class declares them, not the order written here: run_ comes
// first, and each state comes before the scope that refers to it. Handlers are installed when all
// of them exist.
Program::Program(std::unique_ptr<Run> run)
    : run_(std::move(run)),
      timelineScope_(timeline_),
      reportsScope_(reports_),
      reportGeneratorScope_(reportGenerator_) {
    InstallHandlers();
}

void Program::InstallHandlers() {
    UpwardServices& services = run_->Services();
    InstallDialogsHandlers();
    InstallPlanningHandlers();
    InstallPlanningServices(services);
    InstallCalendarHandlers();
    InstallMainHandlers();
    InstallMainServices(services);
    InstallCostsHandlers();
    InstallSubprojectsHandlers();
    InstallTimelineServices();
    InstallPertChartView();
    // Start-up loads the timeline window while it reads the settings.
    InstallTimelineWindowEvents();
    InstallMainWindowBindings();
    InstallTimelineWindowMenus();
    InstallTimelineWindowButtons();
    InstallTimelineWindowGrid();
    InstallPrintingHandlers();
    InstallTimesheetHandlers();
    InstallTimeSheetChartView();
    InstallTimeSheetView(TimeSheetView());
    InstallReportGeneratorHandlers();
    InstallSummaryHandlers();
    InstallSummaryServices();
    InstallReportsHandlers();
    InstallSummaryWindowMenus();
    InstallSummaryWindowButtons();
    InstallGanttHandlers();
    InstallGanttChartView();
}

// The body runs before any member is destroyed, so the windows close while the states and scopes
// still exist. Being declared first, run_ is destroyed last.
Program::~Program() {
    run_->CloseWindows();
}

}  // namespace kv
