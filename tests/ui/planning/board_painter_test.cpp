/*
 * Checks what the planning board's painter puts on the board by reading the colour at single
 * points with At(x, y), where one cell is one unit wide and high. Some tests hand a made-up
 * MapCell to DrawTaskBox, so a box, a link segment or a frame can be seen without laying out
 * tasks; others call RedrawPlanningGrid and look at the whole board. Both ways read the shared
 * state for the selection and the menu marks, so a test sets those before it paints. Board().Cls()
 * separates two paints in one test where the first would otherwise show through.
 */
#include "ui/planning/board_painter.h"

#include <gtest/gtest.h>

#include "model/planning/box_geometry.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/planning/board_fixture.h"

namespace kv::test {
namespace {

// White is also what the bare board shows, so an expected kWhite can mean that nothing was drawn
// at the point. Black is the fore colour in which link segments appear.
const Color kWhite = QBColor(15);
const Color kBlack = QBColor(0);

class BoardPainter : public BoardTest {
  protected:
    // Paints the visible cell (2, 2) (counted from 1) with nothing selected.
    void PaintSecondCell(const TaskRecord* task, const MapCell& cell, int16_t highlight = 0) {
        // The geometry is set before each paint because these tests need not have called
        // RedrawPlanningGrid. Cell (2, 2) counted from 1 covers 1 to 2 in both directions, which
        // is why the points below lie around (1.5, 1.5).
        SetBoxGeometry();
        DrawTaskBox(2, 2, task, cell, highlight);
    }
    static MapCell TaskCell() {
        // Value initialisation leaves the other words at 0, so no link segment crosses the points
        // where the box is sampled.
        MapCell cell{};
        cell[kCellTask] = 1;
        return cell;
    }
};

TEST_F(BoardPainter, EmptyBoardHasDarkGreyCellLinesAndNoBorder) {
    RedrawPlanningGrid();
    // The window is 4 cells wide and 3 high, so x = 1, x = 3 and y = 2 are inner lines. The edge
    // points lie 0.01 inside the window, where a border drawn around the board would show.
    EXPECT_EQ(At(1, 1.5), QBColor(8));
    EXPECT_EQ(At(3, 0.5), QBColor(8));
    EXPECT_EQ(At(2.5, 2), QBColor(8));
    EXPECT_EQ(At(0.5, 0.5), kWhite);
    EXPECT_EQ(At(0.01, 1.5), kWhite) << "left edge";
    EXPECT_EQ(At(2.5, 0.01), kWhite) << "top edge";
    EXPECT_EQ(At(3.99, 1.5), kWhite) << "right edge";
    EXPECT_EQ(At(2.5, 2.99), kWhite) << "bottom edge";
}

// The menu mark decides which flag turns the box to colour 12: critical while the mark is off,
// important while it is on. The flag not chosen leaves colour 9, as does a task with neither.
// Flags are -1 for set and 0 for clear.
struct BoxColourCase {
    int16_t critical;
    int16_t important;
    bool indicateImportant;
    int colour;
};

class BoxColour : public BoardPainter, public ::testing::WithParamInterface<BoxColourCase> {};

TEST_P(BoxColour, FollowsTheFlagTheMenuMarkChooses) {
    const BoxColourCase& c = GetParam();
    TaskRecord task;
    task.Duration = 2;
    task.Critical = c.critical;
    task.Important = c.important;
    Main().m1_IndicateImportant.SetChecked(c.indicateImportant);
    PaintSecondCell(&task, TaskCell());
    EXPECT_EQ(At(1.5, 1.5), QBColor(c.colour));
    // The box runs from 1.25 to 1.75. The point 1.26 is just inside its top-left corner and 1.2
    // just outside its left side, so together they pin the inset from both directions.
    EXPECT_EQ(At(1.26, 1.26), QBColor(c.colour));
    EXPECT_EQ(At(1.2, 1.5), kWhite) << "the box ends a quarter cell in";
}

INSTANTIATE_TEST_SUITE_P(Flags, BoxColour,
                         ::testing::Values(BoxColourCase{-1, 0, false, 12},
                                           BoxColourCase{0, -1, false, 9},
                                           BoxColourCase{-1, 0, true, 9},
                                           BoxColourCase{0, -1, true, 12},
                                           BoxColourCase{0, 0, false, 9}));

// The diamond's corners are the midpoints of the box's sides. Between (1.25, 1.5) and (1.5, 1.25)
// lies (1.375, 1.375), and the opposite edge passes through (1.625, 1.625). The centre keeps the
// box colour, so the diamond is an outline and not a filled shape.
TEST_F(BoardPainter, OnlyATaskOfZeroLengthGetsTheWhiteDiamond) {
    TaskRecord milestone;
    milestone.Duration = 0;
    milestone.DurationUnits = 0;
    PaintSecondCell(&milestone, TaskCell());
    EXPECT_EQ(At(1.375, 1.375), kWhite) << "midway between the left and top midpoints";
    EXPECT_EQ(At(1.625, 1.625), kWhite) << "midway between the right and bottom midpoints";
    EXPECT_EQ(At(1.5, 1.5), QBColor(9));

    // Without clearing, the first paint's diamond would still be on the board beneath the second
    // box. The second task has Duration 0 but two DurationUnits: both must be 0 for a diamond.
    Board().Cls();
    TaskRecord twoUnits;
    twoUnits.Duration = 0;
    twoUnits.DurationUnits = 2;
    PaintSecondCell(&twoUnits, TaskCell());
    EXPECT_EQ(At(1.375, 1.375), QBColor(9));
}

// At 0 percent neither diagonal is drawn, at 50 the first, at 100 both. With the menu mark off
// even 100 percent draws none.
struct CompletionCase {
    int16_t percent;
    bool markCompletion;
    bool firstDiagonal;
    bool secondDiagonal;
};

class CompletionMarks : public BoardPainter,
                        public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionMarks, DrawGreenDiagonalsByPercentWhileMarked) {
    const CompletionCase& c = GetParam();
    TaskRecord& task = AddTask(1, 1, 1);
    TaskResourceRecord resources;
    resources.PercentComplete = c.percent;
    // The percentage is read from the resource record with the task's number, not from the
    // TaskRecord given to the painter, so it has to be in the file before the cell is painted.
    Files().current.resources.Write(1, resources);
    Main().m1_MarkEntryCompletion.SetChecked(c.markCompletion);
    PaintSecondCell(&task, TaskCell());
    const Color green = QBColor(10);
    // Within the cell, (1.4, 1.4) lies on the line x = y and (1.4, 1.6) on the line x + y = 3.
    // Neither point touches the other diagonal, so each check sees one stroke alone.
    EXPECT_EQ(At(1.4, 1.4) == green, c.firstDiagonal) << "top-left to bottom-right";
    EXPECT_EQ(At(1.4, 1.6) == green, c.secondDiagonal) << "bottom-left to top-right";
}

INSTANTIATE_TEST_SUITE_P(Percents, CompletionMarks,
                         ::testing::Values(CompletionCase{0, true, false, false},
                                           CompletionCase{50, true, true, false},
                                           CompletionCase{100, true, true, true},
                                           CompletionCase{100, false, false, false}));

struct SegmentCase {
    MapWord word;
    double x, y;  // the segment's midpoint within the cell
};

class LinkSegment : public BoardPainter, public ::testing::WithParamInterface<SegmentCase> {};

// The cell is painted twice, without and then with the word under test, so black at the midpoint
// can be put down to that word. For kLeftIn the stub from the cell's edge to the box, midpoint
// (1.125, 1.5), is there from the start, hence alreadyDrawn.
TEST_P(LinkSegment, EachMapWordDrawsItsSegmentInTheForeColour) {
    const SegmentCase& c = GetParam();
    MapCell cell{};
    // A link into the box makes every cell worth painting; its stub lies left of the others.
    cell[kLeftIn] = 1;
    PaintSecondCell(nullptr, cell);
    const double x = 1 + c.x;
    const double y = 1 + c.y;
    const bool alreadyDrawn = c.word == kLeftIn;
    EXPECT_EQ(At(x, y) == kBlack, alreadyDrawn);
    cell[c.word] = 3;
    Board().Cls();
    PaintSecondCell(nullptr, cell);
    EXPECT_EQ(At(x, y), kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Words, LinkSegment,
    ::testing::Values(SegmentCase{kLeftIn, 0.125, 0.5}, SegmentCase{kBoxOut, 0.775, 0.5},
                      SegmentCase{kAcrossJunction, 0.81, 0.5}, SegmentCase{kRightOut, 0.95, 0.5},
                      SegmentCase{kThroughJunction, 0.85, 0.5},
                      SegmentCase{kTurnLeftUp, 0.825, 0.475},
                      SegmentCase{kTurnTopRight, 0.875, 0.475},
                      SegmentCase{kTurnLeftDown, 0.825, 0.525},
                      SegmentCase{kTurnBottomRight, 0.875, 0.525},
                      SegmentCase{kLaneBottom, 0.85, 0.8}, SegmentCase{kLaneTop, 0.85, 0.2}));

// kAcrossJunction alone does not make a cell worth painting, so the item count stands still. Once
// kRightOut is set too, the line is carried through the middle of the cell, which is visible at
// (1.5, 1.5) because no task box covers it.
TEST_F(BoardPainter, LinkAcrossTheEmptyBoxAreaNeedsAnotherDrawnWord) {
    MapCell cell{};
    cell[kCellTask] = -1;
    cell[kAcrossJunction] = 2;
    const size_t before = Board().Items().size();
    PaintSecondCell(nullptr, cell);
    EXPECT_EQ(Board().Items().size(), before) << "nothing beyond the (absent) frame";

    cell[kRightOut] = 2;
    PaintSecondCell(nullptr, cell);
    EXPECT_EQ(At(1.5, 1.5), kBlack);
}

TEST_F(BoardPainter, HasAnyAssignmentReadsOnlyTheTaskAndTheEdgeWords) {
    EXPECT_EQ(HasAnyAssignment(NewMapCell()), 0);
    for (MapWord word : {kCellTask, kLaneBottom, kLaneTop, kLeftIn, kRightOut, kBoxOut}) {
        // A fresh cell for each word shows that this word alone is enough. The channel words
        // further down are set together instead, since one result of 0 then rules them all out.
        MapCell cell = NewMapCell();
        cell[word] = 1;
        EXPECT_EQ(HasAnyAssignment(cell), -1) << word;
    }
    MapCell channelOnly = NewMapCell();
    for (MapWord word : {kAcrossJunction, kThroughJunction, kTurnLeftUp, kTurnTopRight,
                         kTurnLeftDown, kTurnBottomRight, kDiagonalBlocked}) {
        channelOnly[word] = 5;
    }
    EXPECT_EQ(HasAnyAssignment(channelOnly), 0);
}

TEST_F(BoardPainter, SelectedCellGetsTheBlueFrameOthersTheGreyUnselectFrame) {
    // The selection counts from 0, so column 1 and row 1 name the cell painted as (2, 2). A
    // highlight of -1 asks for a frame, and the selection decides which one.
    State().SelectedColumn = 1;
    State().SelectedRow = 1;
    PaintSecondCell(nullptr, NewMapCell(), -1);
    EXPECT_EQ(At(1, 1.5), QBColor(9));
    EXPECT_EQ(At(1.5, 2), QBColor(9));

    State().SelectedColumn = 3;
    // The board is deliberately not cleared before this paint: the unselect frame has to hide the
    // blue one that is still there. At x = 1 the grid line lies on top, and at 1.007 the wider
    // light grey shows beside it.
    PaintSecondCell(nullptr, NewMapCell(), -1);
    EXPECT_EQ(At(1, 1.5), QBColor(8)) << "the grid line drawn again over the light grey";
    EXPECT_EQ(At(1.007, 1.5), QBColor(7)) << "the wider light grey frame covers the blue";

    Board().Cls();
    PaintSecondCell(nullptr, NewMapCell(), 0);
    EXPECT_TRUE(Board().Items().empty()) << "no frame without highlight";
}

TEST_F(BoardPainter, RedrawShowsLinkedTasksAndSelectsTheSelectedCellAgain) {
    AddTask(1, 0, 0).Critical = -1;
    Store(1);
    AddTask(2, 0, 1, 1);
    AddTask(3, 1, 2, 2);
    // The selected cell holds task 3 while task 2 is made current. CurrentTask can therefore end
    // at 3 only if the redraw selects the cell again.
    State().SelectedColumn = 2;
    State().SelectedRow = 1;
    MakeTaskCurrentForTest(State(), 2);
    RedrawPlanningGrid();
    EXPECT_EQ(At(0.5, 0.5), QBColor(12)) << "critical";
    EXPECT_EQ(At(1.5, 0.5), QBColor(9));
    EXPECT_EQ(At(2.5, 1.5), QBColor(9));
    EXPECT_EQ(At(0.9, 0.5), kBlack) << "the link between tasks 1 and 2";
    EXPECT_EQ(At(2, 1.3), QBColor(9)) << "the selection frame";
    EXPECT_EQ(State().CurrentTask, 3) << "the reselection makes the selected task current";
    EXPECT_EQ(Main().Text4.Text(), "Task 3");
    EXPECT_EQ(State().MapVisibleColumns, 5);
    EXPECT_EQ(State().MapFirstRow, 5);
}

}  // namespace
}  // namespace kv::test
