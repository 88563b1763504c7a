#pragma once
// What the day and week scales' bar panes share: the page label and the title in the top
// margin, the pane's frame, and a task's pen and completion fill.

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "records/task_records.h"
#include "ui/gantt/gantt_panes.h"
#include "ui/gantt/gantt_style.h"

namespace kv {

// "Page n" on paper, "Project : " with the project's name while the first column is 1, then
// the frame of the bar pane.
void PaintGanttBarPaneFrame(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                            int16_t page);

// The fill of a bar by its percent complete: solid at 100, cross-hatched from 1, none below.
FillStyle GanttCompletionFill(int16_t percent);

// A task's bar colour: light red for a critical task, dark blue otherwise.
Color GanttBarColour(const TaskRecord& task);

// Sets the surface's line width, fill style and fill colour for one task's bar and puts the
// fill back, with the width at 1, when it ends. The fill follows the percent complete only
// while "Mark Completion" of the Gantt options is checked.
class GanttBarPen {
  public:
    GanttBarPen(Canvas& canvas, const GanttStyle& style, int16_t taskNumber,
                const TaskRecord& task);
    ~GanttBarPen();
    GanttBarPen(const GanttBarPen&) = delete;
    GanttBarPen& operator=(const GanttBarPen&) = delete;

    Color colour() const { return colour_; }

  private:
    Canvas& canvas_;
    FillStyle fillStyle_;
    Color fillColor_;
    Color colour_;
};

// The rows' tasks read once for a drawing: the task number (0 for a label or an empty row)
// and its record, row by row from the first row shown.
struct GanttRowTask {
    int16_t number = 0;
    TaskRecord record;
};
std::vector<GanttRowTask> ReadGanttRowTasks(const GanttPanes& panes);

}  // namespace kv
