#pragma once
// The PERT chart on the printer: the map cut into pages of the paper's cells, band by band and
// left to right, each page captioned with its page row and column, the row labels on the pages
// of the first page column, and the cells in their printer form.

#include <cstdint>
#include <string>

#include "model/planning/map_grid.h"
#include "records/task_records.h"

namespace kv {

// The job of the chart print dialog's Print button with a printer chosen: the page counter in
// the dialog, Cancel seen after each page, the view's cells, first and selected cell put back
// as the job leaves them (the selection at the map's corner) and the map routed for the screen
// again. CurrentTask is not touched.
void PrintPertChart();

// One page from the map's first cell, ended; false when the printer could not be set up for it
// (said once, nothing drawn).
bool PrintPlanningMap();
// "r<page row>, c<page column>" at the top right of the page.
void PrintPageCaption();
void PrintRowLabel(int16_t column, int16_t row, const std::string& text);
void PrintTaskBoxes(int16_t column, int16_t row, const TaskRecord& task,
                    const PredecessorRecord& predecessors, const MapCell& cell);

}  // namespace kv
