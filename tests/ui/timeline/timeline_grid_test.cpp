/*
 * Checks how FillTimelineGrid turns the model's timeline rows into grid cells, column widths, bold
 * marks and the width of the pane. Each test puts the rows and the row mode into the shared state,
 * runs the fill and reads the grid and the window back. Several tests fill twice, in two modes or
 * with changed settings, because the second fill has to undo what the first left on the same grid.
 * Expected pane widths are worked out from the column widths that the fixture constructor sets.
 */
#include "ui/timeline/timeline_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "tests/ui/timeline/timeline_fixture.h"

namespace kv::test {
namespace {

class TimelineGridTest : public TimelineTest {
  protected:
    // The seven task columns add up to 6900. The pane widths expected below are that sum plus 300,
    // so 7200. The three resource-by-task columns add up to 4200 and give 4500, while the single
    // resource column gives its bare 2000.
    TimelineGridTest() {
        OptionState& options = Shared().Options;
        options.TimelineTaskColumnWidths = {700, 1500, 700, 1000, 1000, 1000, 1000};
        options.TimelineResourceColumnWidth = 2000;
        options.TimelineResourceTaskColumnWidths = {2000, 700, 1500};
        SetTimelineMetrics();
    }

    // The model rows as the row build leaves them; the outline table says which are outline
    // rows.
    void SetRows(const std::vector<TimelineRow>& rows,
                 const std::vector<RowOrderEntry>& outline = {}) {
        // Model rows count from 1, so an unused row fills index 0. Two given rows make a vector of
        // three, but TimelineRowCount is 2.
        Timeline().TimelineRows.assign(1, TimelineRow{});
        Timeline().TimelineRows.insert(Timeline().TimelineRows.end(), rows.begin(), rows.end());
        Timeline().TimelineRowCount = static_cast<int16_t>(rows.size());
        // Only the entries given are written, also from index 1. Entries of an earlier call stay
        // in the table, so a test that depends on them must pass its own.
        for (size_t n = 0; n < outline.size(); ++n) {
            Planning().OutlineRowTable[n + 1] = outline[n];
        }
    }

    // A grid row's texts joined by "|".
    static std::string GridRow(int row) {
        // Empty cells still get their separator, so a blank row of seven columns reads as six
        // bars.
        std::string text;
        for (int col = 0; col < Grid().Cols(); ++col) {
            text += (col == 0 ? "" : "|") + Grid().TextMatrix(row, col);
        }
        return text;
    }

    static std::vector<int> Widths() {
        std::vector<int> widths;
        for (int col = 0; col < Grid().Cols(); ++col) {
            widths.push_back(Grid().ColWidth(col));
        }
        return widths;
    }

    // The blanks around the texts are deliberate: they show which cells the fill trims and which
    // it takes as they are.
    static TimelineRow TaskRow() {
        TimelineRow row;
        row.RowText = "   1.1";
        row.Name = "Dig  ";
        row.DurationText = " 2 ";
        row.StartDateText = " 1/7/2009";
        row.StartTimeText = "08:00 AM ";
        row.EndDateText = " 1/8/2009 ";
        row.EndTimeText = " 05:00 PM";
        row.Kind = TimelineRowKind::Task;
        return row;
    }
    static TimelineRow OutlineRow() {
        TimelineRow row;
        row.RowText = " 1";
        row.Name = " Ground ";
        row.Kind = TimelineRowKind::OutlineItem;
        return row;
    }
};

TEST_F(TimelineGridTest, TheTaskModeShowsTheNumberUntrimmedAndTheRestTrimmed) {
    Shared().Rows = RowMode::Tasks;
    SetRows({OutlineRow(), TaskRow()}, {{RowOrderEntry::kLabelRow, 1}, {RowOrderEntry::kTask, 1}});
    // Grid row 0 holds the headers, so model row n lands in grid row n. Row 3 lies past the two
    // model rows and must read as empty cells.
    FillTimelineGrid();
    EXPECT_EQ(Grid().Cols(), 7);
    EXPECT_EQ(Grid().FixedCols(), 1);
    EXPECT_EQ(Grid().ColAlignment(0), GridAlignment::LeftCenter);
    EXPECT_EQ(GridRow(0),
              "Item #|Description|Duration (d)|Start Date|Start Time|End Date|End Time");
    EXPECT_EQ(GridRow(1), " 1|Ground|||||");
    EXPECT_EQ(GridRow(2), "   1.1|Dig|2|1/7/2009|08:00 AM|1/8/2009|05:00 PM");
    EXPECT_EQ(GridRow(3), "||||||");
}

TEST_F(TimelineGridTest, OnlyOutlineDescriptionsAreBold) {
    Shared().Rows = RowMode::Tasks;
    // The third row is a default TimelineRow without a text or a Kind set here, and only its
    // kLabelRow entry marks it as an outline row. Its description is expected bold all the same,
    // so the outline table decides and not the row's content.
    SetRows(
        {OutlineRow(), TaskRow(), TimelineRow{}},
        {{RowOrderEntry::kLabelRow, 1}, {RowOrderEntry::kTask, 1}, {RowOrderEntry::kLabelRow, 0}});
    FillTimelineGrid();
    for (int row = 1; row <= 3; ++row) {
        for (int col = 0; col < 7; ++col) {
            EXPECT_EQ(Grid().CellBold(row, col), col == 1 && row != 2) << row << " " << col;
        }
        EXPECT_EQ(Grid().CellAlignment(row, 1), GridAlignment::LeftCenter) << row;
    }
    // A refill in another mode clears the marks.
    Shared().Rows = RowMode::Resources;
    FillTimelineGrid();
    EXPECT_FALSE(Grid().CellBold(1, 1));
}

TEST_F(TimelineGridTest, TheDurationHeaderNamesTheUnitLetter) {
    Shared().Rows = RowMode::Tasks;
    SetRows({});
    // The letter is the caption's first one in lower case, and an empty caption leaves the
    // parentheses empty. The same grid is refilled each time, so the header must be rewritten and
    // not just set once.
    for (const auto& [caption, header] :
         {std::pair{"Hours", "Duration (h)"}, {"Days", "Duration (d)"}, {"", "Duration ()"}}) {
        F_MAIN1().Label24.SetCaption(caption);
        FillTimelineGrid();
        EXPECT_EQ(Grid().TextMatrix(0, 2), header) << caption;
    }
}

TEST_F(TimelineGridTest, HiddenColumnsHaveNoWidthAndShrinkThePane) {
    Shared().Rows = RowMode::Tasks;
    SetRows({TaskRow()}, {{RowOrderEntry::kTask, 1}});
    FillTimelineGrid();
    EXPECT_EQ(Widths(), (std::vector<int>{700, 1500, 700, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(Window().Picture5.Width(), 7200);

    // The first index is the column and the second the row mode: 4 and 1 hide the start time in
    // task mode. The pane loses that column's 1000, from 7200 to 6200, but the cell keeps its
    // text.
    Timeline().ColumnShown[4][1] = 0;
    FillTimelineGrid();
    EXPECT_EQ(Widths(), (std::vector<int>{700, 1500, 700, 1000, 0, 1000, 1000}));
    EXPECT_EQ(Window().Picture5.Width(), 6200);
    EXPECT_EQ(Grid().TextMatrix(1, 4), "08:00 AM");

    Shared().Rows = RowMode::ResourcesByTask;
    // Column 1 in mode 3 is the WBS column of the resource-by-task mode, which leaves 2000 + 0 +
    // 1500 + 300 = 3800. The column hidden above for task mode has no effect here.
    Timeline().ColumnShown[1][3] = 0;
    FillTimelineGrid();
    EXPECT_EQ(Widths(), (std::vector<int>{2000, 0, 1500}));
    EXPECT_EQ(Window().Picture5.Width(), 3800);
}

TEST_F(TimelineGridTest, TheSplittersPaneWidthHoldsBetweenTheFirstColumnAndAllColumns) {
    Shared().Rows = RowMode::Tasks;
    SetRows({});
    // A splitter position counts from 700, the first column, up to 6900, the sum of the columns,
    // both ends included. Outside that range the pane falls back to its full 7200: 699 is not
    // raised to 700, and 6901 is not cut to 6900.
    const std::pair<int32_t, double> rows[] = {
        {1, 7200}, {699, 7200}, {700, 700}, {3000, 3000}, {6900, 6900}, {6901, 7200}, {8000, 7200},
    };
    for (const auto& [splitter, pane] : rows) {
        Timeline().GridPaneWidth = splitter;
        FillTimelineGrid();
        EXPECT_EQ(Window().Picture5.Width(), pane) << splitter;
    }
}

TEST_F(TimelineGridTest, TheResourceModeShowsOneColumnAsWideAsThePane) {
    SetRows({OutlineRow()}, {{RowOrderEntry::kLabelRow, 1}});
    // The task mode comes first so that the grid has seven columns and a fixed one, which the
    // resource fill must take away again. The splitter at 3000 is then ignored in favour of the
    // column's 2000.
    Shared().Rows = RowMode::Tasks;
    FillTimelineGrid();
    Shared().Rows = RowMode::Resources;
    Timeline().GridPaneWidth = 3000;
    FillTimelineGrid();
    EXPECT_EQ(Grid().Cols(), 1);
    EXPECT_EQ(Grid().FixedCols(), 0);
    EXPECT_EQ(Widths(), std::vector<int>{2000});
    EXPECT_EQ(Window().Picture5.Width(), 2000);
    EXPECT_EQ(GridRow(0), "Resource");
    EXPECT_EQ(GridRow(1), "Ground");

    // With no model rows left, row 1 still exists and must lose the "Ground" of the previous fill.
    SetRows({});
    FillTimelineGrid();
    EXPECT_EQ(GridRow(0), "Resource");
    EXPECT_EQ(GridRow(1), "");
}

TEST_F(TimelineGridTest, TheResourcesByTaskModeShowsResourceNumberAndTask) {
    TimelineRow resource;
    resource.Name = "Crew ";
    TimelineRow task;
    task.RowText = " 1.2";
    // In this mode the third column is read from DurationText, so the task's name goes there and
    // not into Name. Only the number in the middle column keeps its leading blank.
    task.DurationText = " Dig ";
    SetRows({resource, task});
    Shared().Rows = RowMode::Tasks;
    FillTimelineGrid();
    Shared().Rows = RowMode::ResourcesByTask;
    FillTimelineGrid();
    EXPECT_EQ(Grid().Cols(), 3);
    EXPECT_EQ(Grid().FixedCols(), 0);
    EXPECT_EQ(Grid().LeftCol(), 0) << "the resource names were a fixed column before";
    EXPECT_EQ(Grid().ColAlignment(0), GridAlignment::LeftCenter);
    EXPECT_EQ(GridRow(0), "Resource|WBS|Task");
    EXPECT_EQ(GridRow(1), "Crew||");
    EXPECT_EQ(GridRow(2), "| 1.2|Dig");
    EXPECT_EQ(Window().Picture5.Width(), 4500);
}

TEST_F(TimelineGridTest, TheFillLeavesTheGuardAsItFoundIt) {
    Shared().Rows = RowMode::Tasks;
    SetRows({});
    FillTimelineGrid();
    // Both the flag and the nesting depth must be back at 0; a fill that left either one raised
    // would keep the guard on after it returns.
    EXPECT_EQ(Timeline().TimelineUpdateFlag, 0);
    EXPECT_EQ(Timeline().TimelineUpdateDepth, 0);
}

}  // namespace
}  // namespace kv::test
