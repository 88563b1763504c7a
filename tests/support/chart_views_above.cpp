#include "tests/support/chart_views_above.h"

#include "ui/planning/chart_views.h"

namespace kv::test {

void RecordChartViewsAbove(Level level, std::vector<std::string>& calls) {
    ChartViews& views = InstalledChartViews();
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    if (level < Level::UiGantt) {
        ChartView gantt;
        gantt.redraw = record("RedrawGanttChart");
        gantt.recompute = record("ComputeGanttOffset");
        gantt.scrollToColumn = [&calls](int16_t column) {
            calls.push_back("ScrollGanttToColumn " + std::to_string(column));
        };
        views.Register(MainView::Gantt, gantt);
    }
    if (level < Level::UiPert) {
        ChartView pert;
        pert.redraw = record("RedrawPertChart");
        views.Register(MainView::Pert, pert);
    }
    if (level < Level::UiTimesheet) {
        ChartView timeLine;
        timeLine.redraw = record("RefreshTimeSheet");
        timeLine.recompute = record("ComputeTimeSheetResourceUsage");
        views.Register(MainView::TimeLine, timeLine);
    }
}

}  // namespace kv::test
