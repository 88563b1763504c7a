/*
 * Paints the parts of an outline page onto whichever canvas it is given: title, page number, row
 * and column headers, grid, and the task list below. Coordinates are planning cells, so the row
 * header lies at negative x and the column letters at negative y. The layout widths and depths
 * come from the shared printing state and must be set before painting. The task list goes through
 * a line writer that closes a full sheet, hands it to the surface's callback and moves the shared
 * page number on, leaving the last sheet for the caller to send or save.
 */
#include "ui/printing/outline_page.h"

#include <algorithm>
#include <cmath>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/calendar/time_text.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/planning/board_painter.h"
#include "ui/printing/print_surfaces.h"
#include "ui/printing/printing_state.h"

namespace kv {

namespace {

constexpr double kTextInset = 0.2;
// The task list's columns: "Tasks" up to x 10, "Start" to 15, "End" to the grid's right edge.
constexpr double kStartColumn = 10;
constexpr double kEndColumn = 15;
constexpr double kTaskNameInset = 2.2;
constexpr int16_t kContinuationHeading = -3;
constexpr int16_t kContinuationFirstLine = -2;
constexpr char kDel = 127;

// The text cut to the room from x to the "Start" column.
std::string FitBeforeStartColumn(const Canvas& surface, std::string_view text, double x) {
    return FitTextToWidth(surface, text, static_cast<int32_t>(std::lround(kStartColumn - x)));
}

// The list bottom: the first line a sheet no longer uses.
int16_t ListBottom() {
    // With 10 rows and a depth of 40 this is 55, so the first sheet, whose lines start at 12,
    // holds 43 lines, and a continuation sheet, starting at -2, holds 57.
    return static_cast<int16_t>(Shared().VisibleRows + Printing().TaskListDepth + 5);
}

}  // namespace

// Splits the number in base 26, with the first letter blank for 0 to 25: 27 gives q 1 and m 1, so
// "AB"; 99 gives q 3 and m 21, so "CV". From 702 on, q passes 26 and the first letter stays blank.
std::string ColumnLetters(int16_t column) {
    const int q = column / 26;
    const int m = column - 26 * q;
    std::string letters(2, ' ');
    if (q >= 1 && q <= 26) {
        letters[0] = static_cast<char>(64 + q);
    }
    letters[1] = static_cast<char>(65 + m);
    return letters;
}

std::string FitTextToWidth(const Canvas& surface, std::string_view text, int32_t width) {
    const std::string trimmed = TrimBlanks(text);
    size_t n = trimmed.size();
    // A text exactly as wide as the room already counts as too wide. The break keeps one character
    // of a longer text even when the room is zero or negative, while a text of a single character
    // that does not fit comes out empty.
    while (n > 0 && surface.TextWidth(std::string_view(trimmed).substr(0, n)) >= width) {
        --n;
        if (n <= 1) {
            break;
        }
    }
    return trimmed.substr(0, n);
}

std::string PrintableLabel(std::string_view label) {
    std::string text = TrimLeadingSpaces(TrimTrailingSpaces(label));
    // Runs after the trimming, so the blank put in place of a final DEL stays at the end of the
    // result.
    if (!text.empty() && text.back() == kDel) {
        text.back() = ' ';
    }
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

void ShowOutlinePageInProgress(int16_t page) {
    F_PrinterDialog().Label5(0).SetCaption(NumberText(page));
}

void DrawOutlineTitle(Canvas& surface) {
    const SharedState& shared = Shared();
    PrintAt(surface, -Printing().OutlineHeaderWidth, -4,
            "Project = " + shared.ProjectName + " / " +
                shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].Name);
}

void DrawOutlinePageNumber(Canvas& surface, int16_t page) {
    PrintAt(surface, 15, -4, "Page " + NumberText(page));
}

void DrawOutlineHeaders(Canvas& surface, double textDrop) {
    const SharedState& shared = Shared();
    PrintingState& printing = Printing();
    RenumberLabelRows();
    // The last row that has a label or a task. The page loops compare their next block against it,
    // so the headers or the task list must be drawn before they ask whether rows remain.
    printing.LastPrintRow = std::max(LastLabelRow(), MaxTaskRow());
    const double header = -printing.OutlineHeaderWidth;
    const double labels = -printing.OutlineLabelWidth;
    const int16_t rows = shared.VisibleRows;
    const int16_t columns = shared.VisibleColumns;
    for (int16_t i = 1; i <= rows; ++i) {
        const auto row = static_cast<int16_t>(shared.FirstVisibleRow + i);
        if (row > printing.LastPrintRow) {
            continue;
        }
        const LabelRecord record = ReadLabelRecord(row);
        const double y = i - 1 + textDrop;
        // The number needs a used row with a level, but the label below is printed in either case.
        if (IsRowUsed(row) != 0 && record.level != 0) {
            PrintAt(surface, header + kTextInset, y, FormatOutlineNumber(record));
        }
        const double x = labels + kTextInset;
        PrintAt(surface, x, y,
                FitTextToWidth(surface, PrintableLabel(record.label),
                               static_cast<int32_t>(std::lround(-x))));
    }
    PrintAt(surface, header + kTextInset, -1 + textDrop, "Work Outline");
    surface.Line(header, -2, header, rows);
    surface.Line(labels, 0, labels, rows);
    surface.Line(0, -2, 0, rows);
    surface.Line(header, -2, 0, -2);
    for (int v = 0; v <= rows; ++v) {
        surface.Line(header, v, 0, v);
    }
    for (int c = 1; c < columns; ++c) {
        surface.Line(c, -2, c, 0);
    }
    surface.Line(0, -2, columns, -2);
    surface.Line(columns, -2, columns, 0);
    for (int16_t c = 1; c <= columns; ++c) {
        // The two letters stand one above the other in the two lines over the grid, 0.2 in from
        // the cell's left edge: for c = 1 that is x 0.2.
        const std::string letters =
            ColumnLetters(static_cast<int16_t>(shared.FirstVisibleColumn + c - 1));
        PrintAt(surface, c - 0.8, -2 + textDrop, letters.substr(0, 1));
        PrintAt(surface, c - 0.8, -1 + textDrop, letters.substr(1, 1));
    }
}

void DrawOutlineGrid(Canvas& surface) {
    const SharedState& shared = Shared();
    const int16_t columns = shared.VisibleColumns;
    const int16_t rows = shared.VisibleRows;
    for (int i = 0; i <= columns; ++i) {
        surface.LineStep(i, 0, 0, rows);
    }
    for (int j = 0; j <= rows; ++j) {
        surface.LineStep(0, j, columns, 0);
    }
    DoEvents();
    DrawVisibleCells(surface);
}

namespace {

// The lines of one page's task list, sheet by sheet.
class TaskListWriter {
  public:
    // The writer keeps a reference to the surface description, which must therefore outlive it.
    // The cursor starts at the shared TaskListTop, so the print layout has to be set before
    // construction.
    explicit TaskListWriter(const OutlineListSurface& surface)
        : surface_(surface), canvas_(surface.canvas), bottom_(ListBottom()) {}

    // A text of the line about to be written; the first of a line begins a continuation
    // sheet when the sheet is full, so no sheet is begun without a line for it.
    void Text(double x, std::string_view text) {
        if (!lineStarted_) {
            lineStarted_ = true;
            if (cursor_ >= bottom_) {
                ContinueOnNewSheet();
            }
        }
        PrintAt(canvas_, x, cursor_ + surface_.textDrop, text);
    }
    // A line may be empty: it still takes its place.
    void EndLine() {
        if (!lineStarted_) {
            Text(0, "");
        }
        lineStarted_ = false;
        ++cursor_;
    }
    const Canvas& Surface() const { return canvas_; }

    // Closes the last sheet without calling finishSheet; the caller's page loop sends or saves it.
    int16_t Finish() {
        CloseSheet();
        return sheet_;
    }

  private:
    void ContinueOnNewSheet() {
        // The order matters: the sheet's rules and page number go on while OutlinePageNumber still
        // names it, the callback then finishes it under that number, and the number moves on for
        // the next sheet.
        CloseSheet();
        PrintingState& printing = Printing();
        surface_.finishSheet(printing.OutlinePageNumber);
        ++printing.OutlinePageNumber;
        ShowOutlinePageInProgress(printing.OutlinePageNumber);
        ++sheet_;
        cursor_ = kContinuationFirstLine;
    }

    // The sheet's headings and ruled table, drawn after its lines, and its page number.
    void CloseSheet() {
        const SharedState& shared = Shared();
        const double left = -Printing().OutlineHeaderWidth;
        const double right = shared.VisibleColumns;
        // On the first sheet the heading stands right under the grid, at 11 for 10 rows with the
        // lines from 12; on later sheets it is at -3 with the lines from -2.
        const int16_t heading =
            sheet_ == 1 ? static_cast<int16_t>(shared.VisibleRows + 1) : kContinuationHeading;
        const double y = heading + surface_.textDrop;
        PrintAt(canvas_, left + kTextInset, y, "Tasks");
        PrintAt(canvas_, kStartColumn + kTextInset, y, "Start");
        PrintAt(canvas_, kEndColumn + kTextInset, y, "End");
        for (int v = heading; v <= bottom_ + 1; ++v) {
            canvas_.Line(left, v, right, v);
        }
        for (double x : {left, kStartColumn, kEndColumn, right}) {
            canvas_.Line(x, heading, x, bottom_);
        }
        DrawOutlinePageNumber(canvas_, Printing().OutlinePageNumber);
    }

    const OutlineListSurface& surface_;
    Canvas& canvas_;
    const int16_t bottom_;
    int16_t cursor_ = Printing().TaskListTop;
    int16_t sheet_ = 1;
    bool lineStarted_ = false;
};

void WriteRowLine(TaskListWriter& list, const LabelRecord& record) {
    const double header = -Printing().OutlineHeaderWidth;
    if (record.level != 0) {
        list.Text(header + kTextInset, FormatOutlineNumber(record));
    }
    const double x = -Printing().OutlineLabelWidth + kTextInset;
    list.Text(x, FitBeforeStartColumn(list.Surface(), PrintableLabel(record.label), x));
    list.EndLine();
}

void WriteTaskLines(TaskListWriter& list, const TaskRecord& task, int16_t column) {
    const double header = -Printing().OutlineHeaderWidth;
    list.Text(header + kTextInset, ColumnLetters(column));
    const double x = header + kTaskNameInset;
    list.Text(x, FitBeforeStartColumn(list.Surface(), task.Description, x));
    list.Text(kStartColumn, DefaultDateText(task.Start));
    list.Text(kEndColumn, DefaultDateText(task.End));
    list.EndLine();
    if (!F_MAIN1().m1_OutlinePrintHours.Checked()) {
        return;
    }
    // A task whose duration and units sum to zero or less is flagged with -1 for both time texts.
    const int16_t zeroDuration = task.Duration + task.DurationUnits <= 0 ? -1 : 0;
    // The hours form a list line of their own, so they can fall on the next sheet apart from their
    // task's dates.
    list.Text(
        kStartColumn,
        RightAlignText(FormatTimeUnit(Calendar(), task.StartUnit, task.Start, 0, zeroDuration), 9));
    list.Text(
        kEndColumn,
        RightAlignText(FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, zeroDuration), 9));
    list.EndLine();
}

}  // namespace

int16_t DrawOutlineTaskList(const OutlineListSurface& surface) {
    const SharedState& shared = Shared();
    PrintingState& printing = Printing();
    RenumberLabelRows();
    printing.LastPrintRow = std::max(LastLabelRow(), MaxTaskRow());
    TaskListWriter list(surface);
    for (int16_t i = 1; i <= shared.VisibleRows; ++i) {
        const auto row = static_cast<int16_t>(shared.FirstVisibleRow + i);
        if (IsRowUsed(row) == 0 || row > printing.LastPrintRow) {
            continue;
        }
        WriteRowLine(list, ReadLabelRecord(row));
        for (int16_t c = 1; c <= shared.VisibleColumns; ++c) {
            const auto column = static_cast<int16_t>(shared.FirstVisibleColumn + c - 1);
            // Rows are counted from 1 here and from 0 in the cell lookup: window start 0 and i = 1
            // give row 1 and cell row 0.
            const int16_t task = TaskAtCell(static_cast<int16_t>(row - 1), column);
            if (task > 0) {
                WriteTaskLines(list, Work().current.tasks.Read(task), column);
            }
        }
    }
    return list.Finish();
}

}  // namespace kv
