#pragma once
// What the planning commands ask of the other views: the view key to compare with, whether
// the timeline window shows, and the PERT chart redrawn after a change of the board.

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "forms/f_timeline2.h"
#include "model/planning/map_grid.h"
#include "ui/planning/chart_views.h"

namespace kv {

// The lower-case keys of ViewKeys compare with it.
inline std::string LowerCaseViewKey() {
    return ToLowerCp1252(Shared().ViewKey);
}

inline bool TimelineVisible() {
    return Forms().Instance<F_Timeline2Form>().Visible();
}

// The map grid is built again from the board first: the chart draws from it.
inline void RedrawPert() {
    BuildMapGrid();
    ChartViewOf(MainView::Pert).redraw();
}

}  // namespace kv
