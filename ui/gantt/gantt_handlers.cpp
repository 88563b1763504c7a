#include "ui/gantt/gantt_handlers.h"

#include "forms/f_main1.h"
#include "model/tasks/store_queries.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_view.h"
#include "ui/planning/chart_views.h"

namespace kv {

void InstallGanttHandlers() {
    // Installing must not load the window.
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    main.m1_Gantt_norm.onClick = ShowGanttView;
    main.M1_TimeScale.onClick = ToggleGanttTimeScale;
    main.HScroll3.onChange = ChangeGanttListWidth;
}

void InstallGanttChartView() {
    ChartView gantt;
    gantt.redraw = RedrawGanttChart;
    // The chart's span reaches past the subproject's latest end.
    gantt.recompute = [] {
        FindLatestTaskEnd();
        ComputeGanttOffset();
    };
    gantt.scrollToColumn = ScrollGanttToColumn;
    InstalledChartViews().Register(MainView::Gantt, gantt);
}

}  // namespace kv
