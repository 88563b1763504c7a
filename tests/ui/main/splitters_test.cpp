#include "ui/main/splitters.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/ui/main/main_window_test.h"

namespace kv::test {
namespace {

class PlanningSplitter : public MainWindowTest {
  protected:
    PlanningSplitter() {
        Main().Show();
        Main().SetEnabled(true);
        Main().Picture21.SetVisible(true);
        Main().Picture21.SetEnabled(true);
    }
    // Grabs the splitter 50 twips into it and lets go `by` twips further.
    void DragBy(double by) {
        PictureBox& splitter = Main().Picture21;
        splitter.mouseDown(MouseButton::Left, 0, 50, 10);
        splitter.mouseMove(MouseButton::Left, 0, 50 + by, 10);
        splitter.mouseUp(MouseButton::Left, 0, 50 + by, 10);
    }
};

TEST_F(PlanningSplitter, FollowsTheMouseWithinItsBounds) {
    const double start = Main().Picture21.Left();
    const double rightmost = Main().Width() * 2.0 / 3.0;
    ASSERT_GT(start + 300, 2000);
    ASSERT_LT(start + 300, rightmost);
    DragBy(300);
    EXPECT_DOUBLE_EQ(Main().Picture21.Left(), start + 300);
    EXPECT_EQ(State().SplitterDragging, 0);
    EXPECT_DOUBLE_EQ(Main().Picture3.Left(), Main().Picture21.Left() + Main().Picture21.Width() / 2)
        << "the board begins at the splitter's centre";

    DragBy(-20000);
    EXPECT_DOUBLE_EQ(Main().Picture21.Left(), 2000);
    DragBy(20000);
    EXPECT_DOUBLE_EQ(Main().Picture21.Left(), rightmost);
}

}  // namespace
}  // namespace kv::test
