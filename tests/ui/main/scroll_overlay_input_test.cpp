/*
 * Drives the scroll overlays with mouse events and checks where the thumb stops and which column
 * the view then shows first. The fixture lays the window out and sets both ranges; the tests then
 * press, move and release on thumbs, tracks and arrows. During a drag only the thumb moves, and
 * the release applies its position. The value is floor((thumb - 250) / (track - 500) x range), at
 * least 1, and the first visible column is one less.
 */
#include "ui/planning/scroll_overlay_input.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/main/main_window_layout.h"

namespace kv::test {
namespace {

constexpr int kLeft = MouseButton::Left;

// The overlays as the first layout puts them: the vertical track 4150 twips high, the
// horizontal one 6690 wide, arrows and thumb 250 square; the thumb moves between 250 and the
// far arrow's position less 250.
class ScrollOverlayInput : public MainWindowTest<UiMainRun> {
  protected:
    ScrollOverlayInput() {
        Main().Show();
        Main().SetEnabled(true);
        LayoutMainWindow(-1);
        State().ViewKey = ViewKeys::Entry;
        Main().VScroll1.SetMax(30);
        Main().HScroll1.SetMax(20);
        // Cleared last, so that whatever the layout recorded cannot count as a call made by a
        // test.
        calls.clear();
    }
    CommandButton& VThumb() { return Main().Command2(2); }
    CommandButton& HThumb() { return Main().Command10(2); }
};

struct ThumbDragCase {
    double grab, to;  // along the track, in the thumb's own twips
    double top;       // where the vertical thumb stops
};

class ThumbDrag : public ScrollOverlayInput, public ::testing::WithParamInterface<ThumbDragCase> {};

TEST_P(ThumbDrag, FollowsTheMouseToTheNearestTwipInsideTheArrows) {
    const ThumbDragCase& c = GetParam();
    BoardRedrawWatch board;
    VThumb().mouseDown(kLeft, 0, 10, c.grab);
    EXPECT_EQ(State().VThumbDragging, -1);
    VThumb().mouseMove(kLeft, 0, 10, c.to);
    EXPECT_DOUBLE_EQ(VThumb().Top(), c.top);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn()) << "the view does not scroll during the drag";
    VThumb().mouseUp(kLeft, 0, 10, c.to);
    EXPECT_EQ(State().VThumbDragging, 0);
    EXPECT_TRUE(board.Redrawn());
}

INSTANTIATE_TEST_SUITE_P(Overlay, ThumbDrag,
                         ::testing::Values(ThumbDragCase{100, 600, 750},
                                           ThumbDragCase{99.6, 600.6, 751},
                                           ThumbDragCase{100, -5000, 250},
                                           ThumbDragCase{100, 9000, 3650}));

TEST_F(ScrollOverlayInput, AThumbReleasedAtEitherEndAppliesTheExtremeValue) {
    HThumb().mouseDown(kLeft, 0, 100, 10);
    HThumb().mouseMove(kLeft, 0, 9000, 10);
    HThumb().mouseUp(kLeft, 0, 9000, 10);
    EXPECT_DOUBLE_EQ(HThumb().Left(), 6190);
    // 19.19 is cut to 19, so even the far end stays one short of the range of 20.
    EXPECT_EQ(State().FirstVisibleColumn, 18) << "floor(5940 / 6190 x 20) - 1";
    HThumb().mouseDown(kLeft, 0, 100, 10);
    HThumb().mouseMove(kLeft, 0, -9000, 10);
    HThumb().mouseUp(kLeft, 0, -9000, 10);
    EXPECT_DOUBLE_EQ(HThumb().Left(), 250);
    EXPECT_EQ(State().FirstVisibleColumn, 0);
}

TEST_F(ScrollOverlayInput, AMoveWithoutAPressOnTheThumbMovesNothing) {
    VThumb().mouseMove(kLeft, 0, 10, 900);
    EXPECT_DOUBLE_EQ(VThumb().Top(), 250);
}

// A tenth of the vertical track is 415 twips, so the thumb goes from 250 to 665 and 1080. A click
// before the thumb pages back by the same amount. The horizontal tenth is 669.
TEST_F(ScrollOverlayInput, TheTrackPagesATenthOfItsLengthTowardsTheClick) {
    Main().Picture14.mouseUp(kLeft, 0, 10, 250);
    EXPECT_DOUBLE_EQ(VThumb().Top(), 665) << "a click at the thumb's leading edge pages forward";
    Main().Picture14.mouseUp(kLeft, 0, 10, 3000);
    EXPECT_DOUBLE_EQ(VThumb().Top(), 1080);
    Main().Picture14.mouseUp(kLeft, 0, 10, 100);
    EXPECT_DOUBLE_EQ(VThumb().Top(), 665);
    Main().Picture14.mouseUp(kLeft, 0, 10, 100);
    Main().Picture14.mouseUp(kLeft, 0, 10, 100);
    EXPECT_DOUBLE_EQ(VThumb().Top(), 250) << "paging past the start stops at it";
    Main().Picture16.mouseUp(kLeft, 0, 6000, 10);
    EXPECT_DOUBLE_EQ(HThumb().Left(), 919);
    EXPECT_EQ(State().FirstVisibleColumn, 1) << "floor(669 / 6190 x 20) - 1";
}

// The thumb is rounded after each press, 559.5 to 560, 869.5 to 870 and 1179.5 to 1180, which
// gives the values 1, 2 and 3. The first press therefore still shows column 0.
TEST_F(ScrollOverlayInput, AnArrowStepsTheAppliedValueByOne) {
    PictureBox& right = Main().Picture17(1);
    for (int16_t column : {0, 1, 2}) {
        right.mouseDown(kLeft, 0, 10, 10);
        right.mouseUp(kLeft, 0, 10, 10);
        EXPECT_EQ(State().FirstVisibleColumn, column);
    }
    EXPECT_FLOAT_EQ(State().HScrollOverlayStep, 5) << "100 / a range of 20";
    EXPECT_DOUBLE_EQ(HThumb().Left(), 1180) << "three steps of 309.5, halves to the even twip";
    PictureBox& left = Main().Picture17(0);
    // Three presses undo the three steps; the other two find the thumb at 250 and leave it there.
    for (int step = 0; step < 5; ++step) {
        left.mouseDown(kLeft, 0, 10, 10);
        left.mouseUp(kLeft, 0, 10, 10);
    }
    EXPECT_DOUBLE_EQ(HThumb().Left(), 250);
    EXPECT_EQ(State().FirstVisibleColumn, 0);
}

// Counting the range as 1 avoids dividing 100 by zero. The step is then the whole travel, 250 +
// 3650 = 3900, which is held at 3650.
TEST_F(ScrollOverlayInput, AnArrowWithAnEmptyRangeStepsAsWithARangeOfOne) {
    Main().VScroll1.SetMax(0);
    PictureBox& down = Main().Picture15(1);
    down.mouseDown(kLeft, 0, 10, 10);
    EXPECT_FLOAT_EQ(State().VScrollOverlayStep, 100);
    down.mouseUp(kLeft, 0, 10, 10);
    EXPECT_DOUBLE_EQ(VThumb().Top(), 3650);
}

}  // namespace
}  // namespace kv::test
