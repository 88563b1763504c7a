#pragma once
// What the new-task band on the timeline chart stands for: its edges turned into the start and
// end of the task a release would create, shown in the band's caption.

#include <cstdint>
#include <string>

namespace kv {

struct DragEdge {
    double date = 0;
    int16_t unit = 0;
};

struct DragSpan {
    DragEdge start;
    DragEdge end;
};

// The start and end of a band from left edge L to right edge E (in time columns) on the chart
// of the view key, shown from the view start date.
DragSpan MapBandToDates(double left, double right);

// Maps the band Label3 into the drag state and writes the five-line caption of Label4. A start
// at a non-working time is refused with a note: the band ends and both labels hide.
void TrackCreateTaskDrag();

}  // namespace kv
