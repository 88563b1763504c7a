/*
 * Gathers one drawing's geometry from two sources: counts and recorded places from GanttState, and
 * the sizes that stay the same on screen and paper from the holders.
 */
#include "ui/gantt/gantt_panes.h"

#include "forms/f_main1.h"
#include "ui/gantt/gantt_state.h"

namespace kv {

GanttPanes CurrentGanttPanes() {
    const GanttState& gantt = Gantt();
    const F_MAIN1Form& form = F_MAIN1();
    GanttPanes panes;
    panes.columns = gantt.VisibleColumns;
    panes.rows = gantt.VisibleRows;
    panes.firstColumn = gantt.FirstColumn;
    panes.firstRow = gantt.FirstRow;
    panes.listLeft = form.Picture5.Left();
    panes.listTop = gantt.ListTop;
    panes.listWidth = form.Picture5.Width();
    // Taken from the state, not from Picture6, because a later printed page moves the header to
    // the list's left edge.
    panes.scaleLeft = gantt.ScaleLeft;
    panes.scaleTop = gantt.ScaleTop;
    panes.scaleHeight = form.Picture6.Height();
    panes.barsLeft = gantt.BarsLeft;
    panes.barsTop = gantt.BarsTop;
    return panes;
}

}  // namespace kv
