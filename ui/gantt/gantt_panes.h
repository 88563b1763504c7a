#pragma once
// What one drawing of the chart reads: the rows and time columns it shows and where its panes
// lie in chart units. The screen and each printed page fill it from the view's state and the
// main window's pane holders.

#include <cstdint>

namespace kv {

struct GanttPanes {
    int16_t columns = 0;
    int16_t rows = 0;
    int16_t firstColumn = 1;
    int16_t firstRow = 1;
    double listLeft = 0;
    double listTop = 0;
    double listWidth = 0;
    double scaleLeft = 0;
    double scaleTop = 0;
    double scaleHeight = 0;
    double barsLeft = 0;
    double barsTop = 0;
};

// From Gantt() and the holders Picture5 (list left and width) and Picture6 (header height).
GanttPanes CurrentGanttPanes();

}  // namespace kv
