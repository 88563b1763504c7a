#pragma once
// The Gantt view's own state: the rows and columns shown, where the view stands in the outline
// row table and in time, the chart's length, the panes' places as the last redraw (or the page
// being printed) took them, and the font recorded when the view opened. Reached through
// Gantt() once installed.

#include <cmath>
#include <cstdint>
#include <string>

#include "model/planning/outline_rows.h"

namespace kv {

// One time column and one row are 10 chart units.
inline constexpr double kGanttCell = 10;
// The task list's width in columns that a level's or a paper's column count already allows
// for; a wider list takes its extra columns from the chart.
inline constexpr int16_t kGanttDefaultListWidth = 5;

// A pane's place or size as the state records it, in whole chart units.
inline int16_t RoundedGanttPlace(double value) {
    return static_cast<int16_t>(std::nearbyint(value));
}

struct GanttState {
    int16_t VisibleRows = 12;
    int16_t VisibleColumns = 20;
    // Positions in the outline row table: the first row shown and the current row.
    int16_t FirstRow = 1;
    int16_t CurrentRow = 1;
    // 1-based: a day in the day scale, a week in the week scale.
    int16_t FirstColumn = 1;
    // The chart's length in days, a whole number of screens from task 1's start.
    int32_t SpanDays = 0;
    int16_t ListLeft = 0;
    int16_t ListWidth = 0;
    int16_t ListTop = 0;
    int16_t ScaleLeft = 0;
    int16_t ScaleTop = 0;
    int16_t BarsLeft = 0;
    int16_t BarsTop = 0;
    std::string FontName;

    void reset() { *this = GanttState{}; }
};

GanttState& Gantt();

// Installs a state for as long as it lives and puts the previous one back at its end.
class GanttScope {
  public:
    explicit GanttScope(GanttState& state);
    ~GanttScope();
    GanttScope(const GanttScope&) = delete;
    GanttScope& operator=(const GanttScope&) = delete;

  private:
    GanttState* previous_;
};

// The outline row table's entry at a position; a position outside the table (the view may
// scroll past its end) reads as an empty row.
RowOrderEntry GanttRowEntry(int position);

// True in the day scale, false in the week scale.
bool GanttShowsDays();

// The chart's length in time columns: days, or weeks with their fraction.
double GanttSpanColumns();

}  // namespace kv
