/*
 * Registers RedrawPertChart as the redraw of the main window's PERT view, nothing else.
 */
#include "ui/pert/pert_handlers.h"

#include "ui/pert/pert_redraw.h"
#include "ui/planning/chart_views.h"

namespace kv {

void InstallPertChartView() {
    ChartView pert;
    pert.redraw = RedrawPertChart;
    InstalledChartViews().Register(MainView::Pert, pert);
}

}  // namespace kv
