#pragma once
// The Gantt chart printed as a grid of pages: bands of outline rows from the top and, within
// a band, pages of time columns from the left, the first page of each band with the task list.

#include <cstdint>
#include <string>

namespace kv {

// Time columns and rows a page takes on a paper and orientation (1 portrait, any other
// landscape); a refused paper has no columns and the text to show.
struct GanttPageSize {
    int16_t columns = 0;
    int16_t rows = 0;
    std::string refusal;
};
GanttPageSize GanttPageSizeOf(int16_t paperCode, int16_t orientation);

// -1 with the printer's paper usable, its columns and rows in the view's counts; 0 after
// showing why not.
int16_t CheckGanttPageSize();

// The time columns of the page that starts at a column: the first page of a band gives the
// list's width in columns (listWidth, 5 by default) to the list.
int16_t GanttPageColumns(int16_t firstColumn, int16_t paperColumns, int16_t listWidth);

// The pages the job prints for a chart of so many time columns and outline rows.
int GanttPageCount(const GanttPageSize& paper, int16_t listWidth, double spanColumns,
                   int16_t outlineRows);

// Draws the current page (the task list on the first page of a band) and ends it.
void PrintGanttPage(int16_t& page);

// The job that the chart print dialog's Print button starts in the Gantt view; the view is
// redrawn at its start afterwards, whatever happened.
void PrintGanttChart();

}  // namespace kv
