/*
 * Paints the task list pane for both the screen and the printer. The two entry points differ only
 * in the canvas and the style they pass; PaintGanttTaskList does the rest, looking up each visible
 * row through GanttRowEntry and turning it into text with GanttRowText.
 */
#include "ui/gantt/gantt_task_list.h"

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/gantt/gantt_state.h"

namespace kv {

namespace {

constexpr double kTextInsetX = 0.1;
constexpr double kTextInsetY = 1;

}  // namespace

std::string GanttRowText(const RowOrderEntry& entry) {
    if (entry.Kind == RowOrderEntry::kTask) {
        return "  " + GetOutlineNumber(entry.Value) + " " +
               TrimBlanks(Work().current.tasks.Read(entry.Value).Description);
    }
    // Any kind other than a task is read as a label row, and a value of 0 or less marks an empty
    // row.
    if (entry.Value > 0) {
        const LabelRecord label = ReadLabelRecord(entry.Value);
        return FormatOutlineNumber(label) + "  " + TrimBlanks(label.label);
    }
    return {};
}

void PaintGanttTaskList(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes) {
    RenumberLabelRows();
    // Must live until the last row is printed, since its end puts the canvas's font back.
    const GanttFontScope font(canvas, style);
    const double left = panes.listLeft;
    const double top = panes.listTop;
    canvas.LineStep(left, top, panes.listWidth, kGanttCell * panes.rows, style.lineColour,
                    LineShape::Box);
    for (int row = 1; row <= panes.rows; ++row) {
        canvas.LineStep(left, top + kGanttCell * row, panes.listWidth, 0, style.lineColour);
    }
    for (int row = 1; row <= panes.rows; ++row) {
        // With a first row of 5, the third line shows position 7 and its text starts 21 units
        // below the list's top. Positions past the table come back empty and leave the line blank.
        const std::string text = GanttRowText(GanttRowEntry(panes.firstRow + row - 1));
        // An empty row would only move the print position.
        if (!text.empty()) {
            canvas.SetCurrentX(left + kTextInsetX);
            canvas.SetCurrentY(top + kGanttCell * (row - 1) + kTextInsetY);
            canvas.Print(text);
        }
    }
}

void DrawGanttTaskList() {
    PaintGanttTaskList(F_MAIN1().Picture1, kGanttScreen, CurrentGanttPanes());
}

void PrintGanttTaskList() {
    PaintGanttTaskList(*Platform().printer, kGanttPaper, CurrentGanttPanes());
}

}  // namespace kv
