#pragma once
// The main window's chart views (PERT, Gantt, time-line) as the commands below them reach them.
// Each view's folder registers what its view offers when it installs, so a command asks the
// view the key names instead of calling into a window above it. A run keeps the views that were
// registered in it; a view or an operation nobody registered fails loudly with its name.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/hook_scope.h"
#include "ui/planning/view_states.h"

namespace kv {

struct ChartView {
    // The chart drawn again from what the view holds.
    std::function<void()> redraw;
    // What the view derives from the project computed again before a redraw after a change
    // (the Gantt chart's span from the latest end, the time-line's resource loads); nothing for
    // a view that draws from the map grid alone.
    std::function<void()> recompute = [] {};
    // The chart shown from the first time column that the shared horizontal bar chose; only
    // the view that this bar scrolls in time offers it.
    std::function<void(int16_t column)> scrollToColumn;
};

class ChartViews {
  public:
    void Register(MainView view, ChartView chart);
    ChartView& Of(MainView view);

  private:
    std::array<std::optional<ChartView>, 4> views_;
};

// The installed registry; only valid while a Program (or a test's run) has installed one.
ChartViews& InstalledChartViews();

using ChartViewsScope = HookScope<ChartViews>;

inline ChartView& ChartViewOf(MainView view) {
    return InstalledChartViews().Of(view);
}

// The view the main window's key names: PERT and Gantt by their exact keys, the time-line by
// any of its scale keys; none for the planning view.
ChartView* CurrentChartView();

// Unlike RedrawCurrentView: the PERT or Gantt chart alone, as it stands (nothing recomputed);
// the time-line and the planning board are left as they are.
void RedrawPertOrGanttChart();

}  // namespace kv
