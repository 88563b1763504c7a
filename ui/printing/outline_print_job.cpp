/*
 * Prints the outline as one printer document: it swaps the planning view's window for a fixed
 * print layout, pages through the blocks and puts the view back. The layout and the row and column
 * tests work on shared state, which the page painters read too, so the layout must be set before
 * the loop and restored after it. The printer's font size and orientation are likewise kept and
 * put back around the loop.
 */
#include "ui/printing/outline_print_job.h"

#include <algorithm>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_printer_dialog.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/printing/outline_page.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"

namespace kv {

namespace {

constexpr double kPrinterTextDrop = 0.2;

}  // namespace

// The view's values are saved before they are overwritten; a second call without a restore in
// between would save the print layout in their place.
void SetOutlinePrintLayout() {
    SharedState& shared = Shared();
    PrintingState& printing = Printing();
    printing.SavedVisibleColumns = shared.VisibleColumns;
    printing.SavedVisibleRows = shared.VisibleRows;
    printing.SavedFirstVisibleColumn = shared.FirstVisibleColumn;
    printing.SavedFirstVisibleRow = shared.FirstVisibleRow;
    printing.SavedCurrentTask = shared.CurrentTask;
    shared.VisibleRows = 10;
    printing.OutlineLabelWidth = 10;
    shared.VisibleColumns = 20;
    printing.OutlineHeaderWidth = 15;
    printing.TaskListTop = 12;
    // The list's depth shrinks as the font grows; a size other than these three leaves the depth
    // at its earlier value.
    const std::string size = TrimBlanks(PrintDialogFontSizeText());
    if (size == "6") {
        printing.TaskListDepth = 40;
    } else if (size == "8") {
        printing.TaskListDepth = 35;
    } else if (size == "10") {
        printing.TaskListDepth = 30;
    }
}

void RestoreOutlineViewLayout() {
    SharedState& shared = Shared();
    const PrintingState& printing = Printing();
    shared.VisibleColumns = printing.SavedVisibleColumns;
    shared.VisibleRows = printing.SavedVisibleRows;
    shared.FirstVisibleColumn = printing.SavedFirstVisibleColumn;
    shared.FirstVisibleRow = printing.SavedFirstVisibleRow;
    MakePrintedTaskCurrent(printing.SavedCurrentTask);
}

void PrintOutlinePages() {
    SetOutlinePrintLayout();
    PrintOutlinePageLoop();
    RestoreOutlineViewLayout();
}

int16_t OutlineMaxColumn() {
    const SharedState& shared = Shared();
    int16_t maxColumn = shared.VisibleColumns;
    for (int16_t t = 1; t <= shared.TaskCount; ++t) {
        // Col counts from 0, so a task in Col 20 gives 21, enough to call for a second band after
        // a first of 20 columns.
        maxColumn = std::max(maxColumn, static_cast<int16_t>(Work().current.tasks.Read(t).Col + 1));
    }
    return maxColumn;
}

std::string PrintDialogFontSizeText() {
    return F_PrinterDialog().Combo4.Text();
}

bool OutlineRowsRemain() {
    const SharedState& shared = Shared();
    // With 25 rows to print and 10 a block, starts 0 and 10 give 11 and 21 and go on; start 20
    // gives 31 and ends the band.
    return shared.FirstVisibleRow + shared.VisibleRows + 1 <= Printing().LastPrintRow;
}

bool OutlineColumnsRemain(int16_t maxColumn) {
    const SharedState& shared = Shared();
    return shared.FirstVisibleColumn + shared.VisibleColumns + 1 <= maxColumn;
}

void PrintOutlinePageLoop() {
    SharedState& shared = Shared();
    PrintingState& printing = Printing();
    Printer& printer = ThePrinter();
    const int16_t maxColumn = OutlineMaxColumn();
    printing.SavedPrinterFontSize = static_cast<float>(printer.FontSize());
    printing.SavedPrinterOrientation = printer.Orientation();
    // A refused orientation does not stop the job.
    static_cast<void>(printer.SetOrientation(kPortrait));
    printer.SetFontSize(LeadingNumber(PrintDialogFontSizeText()));
    DoEvents();
    printer.Scale(-printing.OutlineHeaderWidth - 2, -5, 25,
                  shared.VisibleRows + printing.TaskListDepth + 6);
    shared.FirstVisibleColumn = 0;
    shared.FirstVisibleRow = 0;
    printing.OutlinePageNumber = 0;
    while (true) {
        ++printing.OutlinePageNumber;
        ShowOutlinePageInProgress(printing.OutlinePageNumber);
        if (printing.OutlinePageNumber == 1) {
            PrintOutlineTitle();
        }
        PrintOutlinePageNumber(printing.OutlinePageNumber);
        PrintOutlineHeaders();
        PrintOutlineGrid();
        PrintOutlineTaskList();
        if (OutlineRowsRemain()) {
            shared.FirstVisibleRow =
                static_cast<int16_t>(shared.FirstVisibleRow + shared.VisibleRows);
        } else if (OutlineColumnsRemain(maxColumn)) {
            shared.FirstVisibleColumn =
                static_cast<int16_t>(shared.FirstVisibleColumn + shared.VisibleColumns);
            shared.FirstVisibleRow = 0;
        } else {
            break;
        }
        // Reached just when another block follows, so the loop adds no empty page at the end.
        printer.NewPage();
    }
    // The result is held so that the printer's settings are put back on failure too, before the
    // message appears.
    const Status sent = printer.EndDoc();
    static_cast<void>(printer.SetOrientation(printing.SavedPrinterOrientation));
    printer.SetFontSize(printing.SavedPrinterFontSize);
    if (!sent) {
        ShowMessage("The outline was not printed: " + sent.error(), 0, "Error");
    }
}

void PrintOutlineTitle() {
    DrawOutlineTitle(ThePrinter());
}

void PrintOutlinePageNumber(int16_t page) {
    DrawOutlinePageNumber(ThePrinter(), page);
}

void PrintOutlineHeaders() {
    DrawOutlineHeaders(ThePrinter(), kPrinterTextDrop);
}

void PrintOutlineGrid() {
    DrawOutlineGrid(ThePrinter());
}

void PrintOutlineTaskList() {
    // The printer needs no page number to finish a sheet; starting a new page leaves a clear one
    // for the list. The last sheet is ended by the page loop, through NewPage or EndDoc.
    DrawOutlineTaskList({ThePrinter(), kPrinterTextDrop, [](int16_t) { ThePrinter().NewPage(); }});
}

std::string FitTextToPrinterWidth(std::string_view text, int32_t width) {
    return FitTextToWidth(ThePrinter(), text, width);
}

void MakePrintedTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
