#include "ui/timeline/timeline_grid.h"

#include <span>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

// The resources-by-task mode's place in ColumnShown.
constexpr int kResourcesByTaskColumns = 3;
// Room beside the columns when the pane is sized to them.
constexpr int kGridPaneMargin = 300;

// The widths of the mode, hidden columns at 0; gives their sum.
int32_t SetColumnWidths(FlexGrid& grid, std::span<const int32_t> widths, int shownIndex) {
    int32_t sum = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int col = static_cast<int>(i);
        grid.SetColWidth(col, widths[i]);
        if (Timeline().ColumnShown[i][shownIndex] == 0) {
            grid.SetColWidth(col, 0);
        }
        sum += grid.ColWidth(col);
    }
    return sum;
}

// The splitter's width holds while the first column fits in it and it does not pass the
// columns; otherwise the pane fits the columns.
void SizeGridPane(const FlexGrid& grid, int32_t columnsWidth) {
    const int32_t splitterWidth = Timeline().GridPaneWidth;
    const bool kept = splitterWidth >= grid.ColWidth(0) && splitterWidth <= columnsWidth;
    F_Timeline2().Picture5.SetWidth(kept ? splitterWidth : columnsWidth + kGridPaneMargin);
}

void WriteHeader(FlexGrid& grid, const std::vector<std::string>& headers) {
    for (size_t col = 0; col < headers.size(); ++col) {
        grid.SetTextMatrix(0, static_cast<int>(col), headers[col]);
    }
}

void FillTaskGrid(FlexGrid& grid) {
    grid.SetCols(7);
    grid.SetFixedCols(1);
    grid.SetColAlignment(0, GridAlignment::LeftCenter);
    SizeGridPane(grid,
                 SetColumnWidths(grid, Shared().Options.TimelineTaskColumnWidths, kTasksColumns));
    WriteHeader(grid, {"Item #", TranslateText("Description"), DurationHeader(),
                       TranslateText("Start Date"), TranslateText("Start Time"),
                       TranslateText("End Date"), TranslateText("End Time")});
    const TimelineState& timeline = Timeline();
    const OutlineRowArray& outline = Planning().OutlineRowTable;
    for (int n = 1; n <= timeline.TimelineRowCount; ++n) {
        const TimelineRow& row = timeline.TimelineRows[n];
        // The leading blanks of the number are the outline's indent.
        grid.SetTextMatrix(n, 0, row.RowText);
        grid.SetTextMatrix(n, 1, TrimBlanks(row.Name));
        grid.SetCellAlignment(n, 1, GridAlignment::LeftCenter);
        grid.SetCellBold(n, 1, outline[n].Kind == RowOrderEntry::kLabelRow);
        const std::string* dated[] = {&row.DurationText, &row.StartDateText, &row.StartTimeText,
                                      &row.EndDateText, &row.EndTimeText};
        for (int col = 2; col <= 6; ++col) {
            grid.SetTextMatrix(n, col, TrimBlanks(*dated[col - 2]));
        }
    }
}

void FillResourceGrid(FlexGrid& grid) {
    grid.SetCols(1);
    grid.SetFixedCols(0);
    grid.SetColAlignment(0, GridAlignment::LeftCenter);
    grid.SetColWidth(0, Shared().Options.TimelineResourceColumnWidth);
    F_Timeline2().Picture5.SetWidth(grid.ColWidth(0));
    WriteHeader(grid, {"Resource"});
    const TimelineState& timeline = Timeline();
    for (int n = 1; n <= timeline.TimelineRowCount; ++n) {
        grid.SetTextMatrix(n, 0, TrimBlanks(timeline.TimelineRows[n].Name));
    }
}

void FillResourceTaskGrid(FlexGrid& grid) {
    grid.SetCols(3);
    grid.SetFixedCols(0);
    grid.SetColAlignment(0, GridAlignment::LeftCenter);
    SizeGridPane(grid, SetColumnWidths(grid, Shared().Options.TimelineResourceTaskColumnWidths,
                                       kResourcesByTaskColumns));
    WriteHeader(grid, {"Resource", "WBS", "Task"});
    const TimelineState& timeline = Timeline();
    for (int n = 1; n <= timeline.TimelineRowCount; ++n) {
        const TimelineRow& row = timeline.TimelineRows[n];
        grid.SetTextMatrix(n, 0, TrimBlanks(row.Name));
        grid.SetTextMatrix(n, 1, row.RowText);
        grid.SetTextMatrix(n, 2, TrimBlanks(row.DurationText));
    }
}

}  // namespace

// The planning window's unit word gives the letter: d for Days, h for Hours.
std::string DurationHeader() {
    const std::string unit = F_MAIN1().Label24.Caption().substr(0, 1);
    return TranslateText("Duration") + " (" + ToLowerCp1252(unit) + ")";
}

void FillTimelineGrid() {
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    grid.Clear();
    const TimelineUpdateScope update;
    // The rows past the empty one hold nothing: a scroll to the end shows the empty row on top.
    grid.SetScrollEndRow(Timeline().TimelineRowCount + 1);
    const RowMode mode = Shared().Rows;
    if (mode == RowMode::Tasks) {
        FillTaskGrid(grid);
    } else if (mode == RowMode::Resources) {
        FillResourceGrid(grid);
    } else {
        FillResourceTaskGrid(grid);
    }
}

}  // namespace kv
