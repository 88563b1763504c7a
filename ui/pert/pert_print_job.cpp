/*
 * Prints the chart by borrowing the map's visible counts for the paper's cells, routing the map
 * for them and walking the pages. For each page it sets up the printer's scale and font, prints
 * the caption and hands DrawPertCells the printer's own drawing functions. Afterwards the screen's
 * counts are put back and the map is routed again, whether the job ran through, was cancelled or
 * was refused.
 */
#include "ui/pert/pert_print_job.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_printer_dialog2.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/pert/pert_cell_painter.h"
#include "ui/pert/pert_page_metrics.h"
#include "ui/pert/pert_redraw.h"

namespace kv {

namespace {

Printer& ThePrinter() {
    return *Platform().printer;
}

// The orientation, the scale and the page font; false when the printer refused a part.
bool SetUpPage() {
    const SharedState& shared = Shared();
    Printer& printer = ThePrinter();
    if (printer.DeviceName().empty()) {
        return false;
    }
    if (printer.Orientation() != shared.ChartPrintOrientation &&
        !printer.SetOrientation(shared.ChartPrintOrientation)) {
        return false;
    }
    // The units run from -10 to 10 past the last cell, so a page of 5 by 7 cells spans 520 by 720
    // units and the cells can be placed at 100 units each whatever the paper measures.
    printer.Scale(-kPertChartMargin, -kPertChartMargin,
                  shared.MapVisibleColumns * 100 + kPertChartMargin,
                  shared.MapVisibleRows * 100 + kPertChartMargin);
    printer.SetFontName(shared.ChartPrintFontName);
    printer.SetFontSize(shared.ChartPrintFontSize);
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    return true;
}

void ShowPrintedPageCounter(int16_t page, int16_t count) {
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    dialog.Label5(0).SetCaption(std::to_string(page));
    dialog.Label5(1).SetCaption(std::to_string(count));
}

}  // namespace

void PrintPertChart() {
    SharedState& shared = Shared();
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
    // Saved before CheckPageSize replaces them with the paper's cells.
    const int16_t screenColumns = shared.MapVisibleColumns;
    const int16_t screenRows = shared.MapVisibleRows;
    shared.PertPageRow = 1;
    shared.PertPageColumn = 1;
    if (CheckPageSize()) {
        // The map has to be routed for the paper's cells before any page is drawn, because
        // DrawPertCells reads the grid up to the page's last cell.
        BuildMapGrid();
        const int16_t count = PertPagesOfUsedArea().Count();
        ForEachPertPage([&shared, count](int16_t page) {
            ShowPrintedPageCounter(page, count);
            DoEvents();
            const bool printed = PrintPlanningMap();
            DoEvents();
            // A page that could not be set up and a Cancel both end the walk; Cancel may be
            // pressed while DoEvents runs before or after the page.
            return printed && shared.ChartPrintCancel != -1;
        });
    }
    shared.MapVisibleColumns = screenColumns;
    shared.MapVisibleRows = screenRows;
    shared.MapFirstRow = 1;
    shared.MapFirstColumn = 1;
    shared.MapSelectedRow = 1;
    shared.MapSelectedColumn = 1;
    // Reached on every path, also when the paper was refused or the walk stopped early. The result
    // is kept so that the map is routed for the screen before a message appears.
    const Status sent = ThePrinter().EndDoc();
    // The page's grid can be too narrow for the screen's next redraw.
    BuildMapGrid();
    if (!sent) {
        ShowMessage("The chart was not printed: " + sent.error(), 0, "Error");
    }
}

bool PrintPlanningMap() {
    const bool ready = SetUpPage();
    DoEvents();
    if (!ready) {
        ShowMessage("The Connected Printer Does Not Support Needed Functionality", 0, "Error");
        return false;
    }
    PrintPageCaption();
    // The printer path finds its tasks with FindTaskAtCell, as this job does not build the cell
    // matrix that DrawPertCanvas prepares for TaskAtCell.
    DrawPertCells({FindTaskAtCell, PrintRowLabel, PrintTaskBoxes});
    ThePrinter().NewPage();
    return true;
}

// Relies on SetUpPage for the units and the font that TextWidth measures in.
void PrintPageCaption() {
    const SharedState& shared = Shared();
    Printer& printer = ThePrinter();
    const std::string caption =
        "r" + std::to_string(shared.PertPageRow) + ", c" + std::to_string(shared.PertPageColumn);
    const double pageWidth = shared.MapVisibleColumns * 100 + 2 * kPertChartMargin;
    // Leaves a gap at the right that grows with the text. On 5 columns the width is 520; a caption
    // 40 units wide starts at 440 and ends at 480, 30 short of the scale's right edge at 510.
    printer.SetCurrentX(pageWidth - 2 * printer.TextWidth(caption));
    printer.SetCurrentY(0);
    printer.Print(caption);
}

// The place counts from 1, so column 3 in row 2 prints at 200, 100.
void PrintRowLabel(int16_t column, int16_t row, const std::string& text) {
    Printer& printer = ThePrinter();
    printer.SetCurrentX((column - 1) * 100.0);
    printer.SetCurrentY((row - 1) * 100.0);
    printer.Print(text);
}

void PrintTaskBoxes(int16_t column, int16_t row, const TaskRecord& task,
                    const PredecessorRecord& predecessors, const MapCell& cell) {
    // The scale is 1 because the printer's own units already fit the cells to the paper.
    PaintPertCell(ThePrinter(), kPrinterCells, {column, row, &task, &predecessors, cell, 1});
}

}  // namespace kv
