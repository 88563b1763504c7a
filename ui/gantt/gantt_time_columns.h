#pragma once
// The days the chart's time columns stand for, and the month labels and lines both scales
// draw in their headers.

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "ui/gantt/gantt_panes.h"
#include "ui/gantt/gantt_style.h"

namespace kv {

// The first column carries its month's label only up to this day of the month.
inline constexpr int kGanttLastLabelledDayOfColumnOne = 24;
// A day number's left, in from its column's left.
inline constexpr double kGanttDayNumberInset = 1;

// The whole day of task 1's start, the anchor of both scales.
int32_t GanttAnchorDay();

// The Sunday that begins the week of the date (the date itself on a Sunday), its time of day
// kept.
double FindSundayOnOrBefore(double date);

int DayOfMonth(int32_t day);

// "Jan - 09" at the top of column i (from 1).
void PaintGanttMonthLabel(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                          int column, int32_t day);

// Draws the frame of the header, its middle line and the cells of its lower half.
void PaintGanttHeaderFrame(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes);

// Text at a point of the chart.
void PrintGanttText(Canvas& canvas, double x, double y, const std::string& text);

}  // namespace kv
