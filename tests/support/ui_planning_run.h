#pragma once
// The run of the tests of ui/planning: the run of ui/dialogs with the behaviour and services of
// the planning board and task field bar, the registry the chart views above it join, and the
// hooks of the time-line view, of the timeline window and the field bar's pickers that the
// folders above fill.

#include <string>
#include <vector>

#include "tests/support/ui_dialogs_run.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/field_bar_state.h"
#include "ui/planning/task_field_bar.h"
#include "ui/planning/time_sheet_view.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv::test {

class UiPlanningRun : public UiDialogsRun {
  public:
    static constexpr Level kLevel = Level::UiPlanning;

    // The timeline window lies above ui/planning: until a higher run installs it, its hooks are
    // recorded by the names of the window's functions, a cell with its column and text, a
    // duration shown with its text.
    UiPlanningRun();
    ~UiPlanningRun() override;
    UiPlanningRun(const UiPlanningRun&) = delete;
    UiPlanningRun& operator=(const UiPlanningRun&) = delete;

  private:
    ChartViews chartViews_;
    ChartViewsScope chartViewsScope_{chartViews_};
    TimeSheetViewHooks timeSheetView_;
    TimeSheetViewScope timeSheetViewScope_{timeSheetView_};
    TimelineWindowHooks timelineWindow_;
    TimelineWindowScope timelineWindowScope_{timelineWindow_};
    FieldBarState fieldBar_;
    FieldBarScope fieldBarScope_{fieldBar_};
    TaskDateBoxPickers dateBoxPickers_;
    DateBoxPickersScope dateBoxPickersScope_{dateBoxPickers_};
};

// As RecordServicesAbove for the time-line view's hooks: those that the folders above the
// level would fill are recorded in `calls` by the name of what they would call there.
void RecordTimeSheetViewAbove(Level level, std::vector<std::string>& calls);
// The recorded calls of the timeline window go to `calls` for the rest of the run.
void RecordTimelineWindowCalls(std::vector<std::string>& calls);

}  // namespace kv::test
