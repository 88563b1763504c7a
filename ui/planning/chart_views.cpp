/*
 * Holds one set of callbacks per main view, in a slot indexed by the MainView value, and lets
 * commands reach a chart by its view or by the shared view key. Register has to fill a slot before
 * Of is asked for it, as an empty slot prints the view's name to stderr and aborts the program.
 */
#include "ui/planning/chart_views.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/shared_state.h"
#include "app/view_keys.h"

namespace kv {

namespace {

const char* ChartViewName(MainView view) {
    switch (view) {
        case MainView::Pert:
            return "PERT";
        case MainView::Gantt:
            return "Gantt";
        case MainView::TimeLine:
            return "time-line";
        case MainView::Planning:
            break;
    }
    return "planning";
}

// A chart view, or an operation of one, that its folder never registered is a wiring fault of
// the program.
[[noreturn]] void NotRegistered(MainView view, const char* operation = nullptr) {
    if (operation == nullptr) {
        std::fprintf(stderr, "kestrovan: chart view %s used but not registered\n",
                     ChartViewName(view));
    } else {
        std::fprintf(stderr, "kestrovan: %s of chart view %s used but not registered\n", operation,
                     ChartViewName(view));
    }
    std::abort();
}

}  // namespace

// A missing redraw or scrollToColumn is filled with a callback that aborts when it is run, so
// registering an incomplete chart succeeds. A second registration for the same view replaces the
// first.
void ChartViews::Register(MainView view, ChartView chart) {
    if (!chart.redraw) {
        chart.redraw = [view] { NotRegistered(view, "redraw"); };
    }
    if (!chart.scrollToColumn) {
        chart.scrollToColumn = [view](int16_t) { NotRegistered(view, "scrollToColumn"); };
    }
    views_[static_cast<size_t>(view)] = std::move(chart);
}

ChartView& ChartViews::Of(MainView view) {
    std::optional<ChartView>& chart = views_[static_cast<size_t>(view)];
    if (!chart) {
        NotRegistered(view);
    }
    return *chart;
}

ChartViews& InstalledChartViews() {
    return ChartViewsScope::Installed("chart", "views");
}

// Callers must test for null, which means that no chart's key is set.
ChartView* CurrentChartView() {
    const std::string& key = Shared().ViewKey;
    if (key == ViewKeys::Pert) {
        return &ChartViewOf(MainView::Pert);
    }
    if (key == ViewKeys::Gantt) {
        return &ChartViewOf(MainView::Gantt);
    }
    if (IsTimeSheetView()) {
        return &ChartViewOf(MainView::TimeLine);
    }
    return nullptr;
}

void RedrawPertOrGanttChart() {
    const std::string& key = Shared().ViewKey;
    if (key == ViewKeys::Pert || key == ViewKeys::Gantt) {
        // The key test above rules out null here.
        CurrentChartView()->redraw();
    }
}

}  // namespace kv
