/*
 * Redraws whichever view the shared key names: a registered chart is recomputed first and then
 * redrawn, the planning key redraws the grid, and another key redraws nothing.
 */
#include "ui/planning/current_view_redraw.h"

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/chart_views.h"

namespace kv {

void RedrawCurrentView(FieldBarDuringRedraw fieldBar) {
    SharedState& shared = Shared();
    const bool held = fieldBar == FieldBarDuringRedraw::Held;
    if (held) {
        shared.TaskDetailsEnabled = 0;
    }
    if (ChartView* view = CurrentChartView()) {
        view->recompute();
        view->redraw();
    } else if (shared.ViewKey == ViewKeys::Entry) {
        RedrawPlanningGrid();
    }
    if (held) {
        // This sets -1 whatever the value was before the call.
        shared.TaskDetailsEnabled = -1;
    }
}

}  // namespace kv
