/*
 * Supplies the parts that bar drawing builds on: the pane's frame with its margin texts, the tasks
 * of the rows shown, and a pen that sets the canvas up for one bar. A drawing paints the frame,
 * reads the rows once and then makes a GanttBarPen for a bar, whose destructor readies the canvas
 * for the next.
 */
#include "ui/gantt/gantt_bars.h"

#include <algorithm>
#include <string>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_time_columns.h"

namespace kv {

namespace {

constexpr double kMarginTextTop = -5;
constexpr double kLandscapePageLabelLeft = 320;
constexpr double kPortraitPageLabelLeft = 250;

}  // namespace

void PaintGanttBarPaneFrame(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                            int16_t page) {
    if (style.pageLabel) {
        const bool landscape = Shared().ChartPrintOrientation == 2;
        PrintGanttText(canvas, landscape ? kLandscapePageLabelLeft : kPortraitPageLabelLeft,
                       kMarginTextTop, "Page " + std::to_string(page));
    }
    if (panes.firstColumn == 1) {
        // The style's font lasts only for the title; the page label above is printed in the font
        // the canvas already had.
        const GanttFontScope font(canvas, style);
        PrintGanttText(canvas, panes.listLeft, kMarginTextTop, "Project : " + Shared().ProjectName);
    }
    canvas.LineStep(panes.barsLeft, panes.barsTop, kGanttCell * panes.columns,
                    kGanttCell * panes.rows, style.lineColour, LineShape::Box);
}

FillStyle GanttCompletionFill(int16_t percent) {
    if (percent == 100) {
        return FillStyle::Solid;
    }
    return percent >= 1 ? FillStyle::DiagonalCross : FillStyle::Transparent;
}

Color GanttBarColour(const TaskRecord& task) {
    return QBColor(task.Critical == -1 ? 12 : 1);
}

// The initialisers take the canvas's fill style and colour before the body changes them, and the
// destructor relies on that. The pen keeps a reference, so the canvas must outlive it.
GanttBarPen::GanttBarPen(Canvas& canvas, const GanttStyle& style, int16_t taskNumber,
                         const TaskRecord& task)
    : canvas_(canvas),
      fillStyle_(canvas.GetFillStyle()),
      fillColor_(canvas.FillColor()),
      colour_(GanttBarColour(task)) {
    canvas.SetDrawWidth(task.Critical == -1 ? style.criticalBarWidth : 1);
    // With the option unchecked the fill style stays as the canvas had it, and no resource record
    // is read.
    if (F_MAIN1().m1_MarkGanttCompletion.Checked()) {
        canvas.SetFillStyle(
            GanttCompletionFill(Work().current.resources.Read(taskNumber).PercentComplete));
    }
    canvas.SetFillColor(colour_);
}

GanttBarPen::~GanttBarPen() {
    canvas_.SetDrawWidth(1);
    canvas_.SetFillStyle(fillStyle_);
    canvas_.SetFillColor(fillColor_);
}

std::vector<GanttRowTask> ReadGanttRowTasks(const GanttPanes& panes) {
    std::vector<GanttRowTask> tasks(static_cast<size_t>(std::max<int16_t>(panes.rows, 0)));
    for (size_t row = 0; row < tasks.size(); ++row) {
        // A row without a task keeps number 0 instead of being left out, so the index stays the
        // row's place on the screen: with first row 21, index 2 is row 23.
        const RowOrderEntry entry = GanttRowEntry(panes.firstRow + static_cast<int>(row));
        if (entry.Kind == RowOrderEntry::kTask) {
            tasks[row].number = entry.Value;
            tasks[row].record = Work().current.tasks.Read(entry.Value);
        }
    }
    return tasks;
}

}  // namespace kv
