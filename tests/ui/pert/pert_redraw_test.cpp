/*
 * Opens small projects, redraws the PERT chart on a recording canvas and compares what was drawn
 * with expected lines such as "text 5 0 1  Start here", where position and text stand together.
 * The tests put their options and scroll position into the shared state, call BuildMapGrid and
 * then RedrawPertChart, and read the canvas and the same state back, because the redraw also
 * corrects the scroll position. Map columns and rows count from 1 and a cell is 100 units wide and
 * high, so the second visible row starts at y 100. Row labels are also tested directly through
 * DrawRowLabel.
 */
#include "ui/pert/pert_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/fixed_text.h"
#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/pert/pert_fixture.h"

namespace kv::test {
namespace {

class PertRedraw : public PertTest {
  protected:
    // Style 2 gives labels such as "1  Start", the form most expected texts here rely on. A test
    // that needs another style sets it in its own body, which runs after this constructor.
    PertRedraw() {
        Shared().Options.TaskNumberingStyle = 2;
        F_MAIN1().m1_PertLargeFonts.SetChecked(false);
    }

    // Compares whole recorded lines, so a text at another position or with another number counts
    // as not shown.
    static bool Shows(const std::string& text) {
        const std::vector<std::string> drawn = Drawn("text");
        return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
    }
};

// One scroll position before the redraw and the view it must end with. The selection is not
// listed, because the test derives it as one column and one row past the first visible cell.
struct ClampCase {
    const char* name;
    int16_t usedColumns;
    int16_t usedRows;
    int16_t firstColumn;
    int16_t firstRow;
    // First and selected column and row afterwards.
    std::array<int16_t, 4> after;
};

class RoutedAreaClamp : public PertRedraw, public ::testing::WithParamInterface<ClampCase> {};

// A view that starts too far out is pulled back, and the selection then goes to the new first
// column or row. With 10 used columns the view may start at 11 at the furthest: a start at 12 with
// column 13 selected ends as 11 and 11, while a start at 11 keeps its selection at 12. With 3 used
// columns, fewer than the 4 visible, the view goes back to column 1.
TEST_P(RoutedAreaClamp, PullsTheViewBackWithItsSelection) {
    const ClampCase& c = GetParam();
    Open({Task("Only")});
    SharedState& shared = Shared();
    // The counts are written after the project is opened, so that the numbers of the case and not
    // those of the one-task project decide the limits.
    shared.UsedColumnCount = c.usedColumns;
    shared.LabelRowCount = c.usedRows;
    shared.MapFirstColumn = c.firstColumn;
    shared.MapFirstRow = c.firstRow;
    shared.MapSelectedColumn = static_cast<int16_t>(c.firstColumn + 1);
    shared.MapSelectedRow = static_cast<int16_t>(c.firstRow + 1);
    BuildMapGrid();
    RedrawPertChart();
    EXPECT_EQ((std::array<int16_t, 4>{shared.MapFirstColumn, shared.MapSelectedColumn,
                                      shared.MapFirstRow, shared.MapSelectedRow}),
              c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RoutedAreaClamp,
    ::testing::Values(
        ClampCase{"FewColumnsPullBackToTheFirst", 3, 1, 2, 1, {1, 1, 1, 2}},
        ClampCase{"ManyColumnsScrollUntilTheLastRoutedOne", 10, 1, 11, 1, {11, 12, 1, 2}},
        ClampCase{"PastTheLastRoutedColumn", 10, 1, 12, 1, {11, 11, 1, 2}},
        ClampCase{"UsedColumnsEqualToTheVisibleDoubleTheArea", 4, 1, 5, 1, {5, 6, 1, 2}},
        ClampCase{"PastTheLastRoutedRow", 1, 6, 1, 9, {1, 2, 7, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four visible cells of 100 take 400 units, and a margin of 10 on both sides makes 420, starting
// at -10.
TEST_F(PertRedraw, ScalesTheCanvasToCellsOfAHundredWithAMargin) {
    Open({Task("Only")});
    // A scale of one unit is set first, so that the values checked below must come from the
    // redraw.
    Canvas().Scale(0, 0, 1, 1);
    BuildMapGrid();
    RedrawPertChart();
    EXPECT_DOUBLE_EQ(Canvas().ScaleLeft(), -10);
    EXPECT_DOUBLE_EQ(Canvas().ScaleTop(), -10);
    EXPECT_DOUBLE_EQ(Canvas().ScaleWidth(), 420);
    EXPECT_DOUBLE_EQ(Canvas().ScaleHeight(), 420);
}

// The title's outer blanks are dropped in the label. The row without a level loses its label but
// still counts: the row after it is numbered 3 and stands at y 200.
TEST_F(PertRedraw, LabelsStandOnlyInTheFirstMapColumnOfTitledRows) {
    Open({Task("Dig", 0, 0), Task("Pour", 2, 1)}, {"  Start here  ", "Middle", "End"});
    LabelRecord untitled = work_.current.labels.Read(2);
    untitled.level = 0;
    work_.current.labels.Write(2, untitled);
    BuildMapGrid();
    RedrawPertChart();
    EXPECT_TRUE(Shows("text 5 0 1  Start here"));
    EXPECT_FALSE(Shows("text 5 100 2  Middle")) << "a row without a level";
    EXPECT_TRUE(Shows("text 5 200 3  End"));

    Canvas().Cls();
    // Without a larger column count the view would be pulled back to column 1 and the labels would
    // be drawn again. Column 2 then comes first, which leaves Dig out of view and Pour in it.
    Shared().UsedColumnCount = 8;
    Shared().MapFirstColumn = 2;
    RedrawPertChart();
    EXPECT_EQ(Drawn("text").size(), 7U) << "the box texts of Pour alone";
    EXPECT_FALSE(Shows("text 5 0 1  Start here"));
}

// A row given its level by a step that did not count the outline again is numbered as the
// planning view numbers it.
TEST_F(PertRedraw, RowsAreNumberedByTheLevelsAsTheyAreNow) {
    Shared().Options.TaskNumberingStyle = 3;
    Open({Task("Dig", 0, 0), Task("Pour", 1, 0)}, {"Start"});
    LabelRecord uncounted = work_.current.labels.Read(2);
    uncounted.level = 1;
    // The label is stored at a fixed length of 60, yet the drawn text must end right after the
    // title.
    uncounted.label = FixedText("Build", 60);
    work_.current.labels.Write(2, uncounted);
    BuildMapGrid();
    RedrawPertChart();
    EXPECT_TRUE(Shows("text 5 100 2.0  Build"));
}

// The frame of a selected first cell is drawn after the row's label: the label starts clear of
// it, so that its first character shows.
TEST_F(PertRedraw, TheFrameOfTheSelectedFirstCellLeavesTheLabelsFirstCharacterClear) {
    Open({Task("Dig")}, {"Start"});
    Shared().MapSelectedColumn = 1;
    Shared().MapSelectedRow = 1;
    BuildMapGrid();
    RedrawPertChart();
    ASSERT_EQ(Drawn("box"), std::vector<std::string>{"box 0 0 100 100 blue w2"});
    const DrawnText* label = nullptr;
    // The canvas records items of several kinds, so the kind is tested before the text is read.
    for (const DrawItem& item : Canvas().Items()) {
        if (const auto* text = std::get_if<DrawnText>(&item); text && text->text == "1  Start") {
            label = text;
        }
    }
    ASSERT_NE(label, nullptr);
    const double twipsPerUnit = Canvas().DeviceHeight() / Canvas().ScaleHeight();
    // The recorded position is in device units but TextHeight answers in scale units, so half the
    // height is converted before it is added. The point checked is the left edge of the label at
    // mid height, where a frame drawn over it would show blue.
    const double middle = label->y + Canvas().TextHeight("1") / 2 * twipsPerUnit;
    EXPECT_NE(Canvas().PointAtDevice(label->x, middle), QBColor(Palette::Blue));
}

// One blank follows the y position in a recorded line, so three blanks before the title mean that
// the label itself begins with two.
TEST_F(PertRedraw, LabelsInTheNumbersStyleStartWithTheTwoBlanks) {
    Shared().Options.TaskNumberingStyle = 1;
    Open({Task("Dig")}, {"Start"});
    BuildMapGrid();
    RedrawPertChart();
    EXPECT_TRUE(Shows("text 5 0   Start"));
}

TEST_F(PertRedraw, LargeFontLabelsTakeTheViewFontAtEightPoints) {
    Open({Task("Dig")}, {"Start"});
    F_MAIN1().m1_PertLargeFonts.SetChecked(true);
    Shared().PertFontName = "Arial";
    // Column 1 and row 2 give the position 5, 100. The font is changed for this one text, and the
    // canvas must have its own font back afterwards.
    DrawRowLabel(1, 2, "label");
    const auto* text = std::get_if<DrawnText>(&Canvas().Items().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font.name, "Arial");
    EXPECT_EQ(text->font.size, 8);
    EXPECT_EQ(Drawn("text").back(), "text 5 100 label");
    EXPECT_EQ(Canvas().FontName(), "Small Fonts");

    Shared().PertFontName = "";
    DrawRowLabel(1, 1, "plain");
    EXPECT_EQ(std::get<DrawnText>(Canvas().Items().back()).font.name, "Small Fonts");
}

// Grid cells count from 0 and map cells from 1, so Pour in grid row 4 and column 5 is map row 5
// and column 6. With the view starting at row 3 and column 4 it lies two cells in both ways, which
// puts its text at 206, 216. Dig lies outside the view and is not drawn.
TEST_F(PertRedraw, DrawsEveryVisibleCellFromTheScrolledMapAndKeepsTheCurrentTask) {
    Open({Task("Dig", 0, 0), Task("Pour", 4, 5), Task("Frame", 5, 6)});
    SharedState& shared = Shared();
    shared.MapFirstColumn = 4;
    shared.MapFirstRow = 3;
    shared.MapSelectedColumn = 4;
    shared.MapSelectedRow = 3;
    // The current task is one that is out of view, so a redraw that left the last drawn task
    // current would be noticed.
    MakeTaskCurrentForTest(shared, 1);
    BuildMapGrid();
    RedrawPertChart();
    EXPECT_EQ(shared.CurrentTask, 1);
    EXPECT_TRUE(Shows("text 206 216 2) Pour"));
    EXPECT_TRUE(Shows("text 306 316 3) Frame"));
    EXPECT_FALSE(Shows("text 6 16 1) Dig"));
    EXPECT_EQ(Drawn("box").front(), "box 0 0 100 100 blue w2");
    EXPECT_EQ(TaskAtCell(5, 6), 3) << "the cell matrix covers the view";
    EXPECT_EQ(TaskAtCell(4, 5), 2);
    const CellTaskMatrix& matrix = Planning().CellMatrix;
    // The matrix is indexed by map position and not by position in the view, so it must reach past
    // the scrolled start by the visible size.
    EXPECT_GE(matrix.rows, shared.MapFirstRow + shared.MapVisibleRows);
    EXPECT_GE(matrix.columns, shared.MapFirstColumn + shared.MapVisibleColumns);
}

}  // namespace
}  // namespace kv::test
