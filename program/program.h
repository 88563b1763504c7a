#pragma once
// The Program makes a run: on a Run of app/ it installs the states of model/, files/ and the
// windows above, and gives every window its behaviour; it takes it all down again when it
// ends. Nothing but main and the tests' fixture makes one.
//
// Only one Program may use a program folder at a time, across processes too (see app/run.h).
// Programs on different folders can run side by side; each installs its own state, so they
// must end in the reverse order of their start.

#include <filesystem>
#include <memory>

#include "app/run.h"
#include "app/shared_state.h"
#include "base/result.h"
#include "files/project_states.h"
#include "forms/registry.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/window_system.h"
#include "ui/calendar/picker_openers.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/project_resources_dialog.h"
#include "ui/gantt/gantt_state.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/field_bar_state.h"
#include "ui/planning/task_field_bar.h"
#include "ui/planning/time_sheet_view.h"
#include "ui/planning/timeline_window_hooks.h"
#include "ui/printing/printing_state.h"
#include "ui/report_generator/report_state.h"
#include "ui/reports/reports_state.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

class Program {
  public:
    // Fails when the folder's lock file cannot be opened or locked (a file system that refuses
    // locks is no failure), another Program uses it, or the work files cannot be opened in it.
    [[nodiscard]] static Result<std::unique_ptr<Program>> Start(RunSetup setup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::filesystem::path& Folder() const { return run_->Folder(); }
    Clock& GetClock() { return run_->GetClock(); }
    WindowSystem& Windows() { return run_->Windows(); }
    SharedState& State() { return run_->State(); }
    FormsRegistry& Registry() { return run_->Registry(); }
    WorkFiles& Files() { return states_.Files(); }

  private:
    explicit Program(std::unique_ptr<Run> run);
    // Gives the windows their behaviour, folder by folder from the bottom up; the declarations
    // in forms/ hold none.
    void InstallHandlers();

    std::unique_ptr<Run> run_;
    ProjectStates states_;
    TimelineState timeline_;
    TimelineScope timelineScope_;
    PrintingState printing_;
    PrintingScope printingScope_{printing_};
    TimeSheetState timeSheet_;
    TimeSheetScope timeSheetScope_{timeSheet_};
    TimeSheetViewHooks timeSheetView_;
    TimeSheetViewScope timeSheetViewScope_{timeSheetView_};
    ReportsState reports_;
    ReportsScope reportsScope_;
    CostPanelState costPanel_;
    CostPanelScope costPanelScope_{costPanel_};
    CostPanelEditor costEditor_;
    CostEditorScope costEditorScope_{costEditor_};
    ProjectResourcesOpener projectResourcesOpener_;
    ProjectResourcesOpenerScope projectResourcesOpenerScope_{projectResourcesOpener_};
    ReportGeneratorState reportGenerator_;
    ReportGeneratorScope reportGeneratorScope_;
    GanttState gantt_;
    GanttScope ganttScope_{gantt_};
    ChartViews chartViews_;
    ChartViewsScope chartViewsScope_{chartViews_};
    TimelineWindowHooks timelineWindow_;
    TimelineWindowScope timelineWindowScope_{timelineWindow_};
    FieldBarState fieldBar_;
    FieldBarScope fieldBarScope_{fieldBar_};
    TaskDateBoxPickers dateBoxPickers_;
    DateBoxPickersScope dateBoxPickersScope_{dateBoxPickers_};
    PickerOpeners pickerOpeners_;
    PickerOpenersScope pickerOpenersScope_{pickerOpeners_};
};

}  // namespace kv
