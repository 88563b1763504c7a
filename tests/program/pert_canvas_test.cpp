// The chart canvas of the whole program in the PERT view: its events reach the PERT branch,
// a busy canvas drops them, and a release marks the project changed in every view.

#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/keys.h"
#include "tests/program/planning_edit_test.h"

namespace kv::test {
namespace {

class PertCanvas : public PlanningEditTest {
  protected:
    PertCanvas() {
        // Open ends by choosing the planning view, so the switch to PERT has to come after it.
        Open({Task("Dig", 0, 0), Task("Pour", 0, 1)}, {"Start"});
        Main().m1_Pert.onClick();
    }
    PictureBox& Canvas() { return Main().Picture1; }
};

TEST_F(PertCanvas, ALeftDragBetweenTwoTasksLinksThem) {
    ASSERT_EQ(Shared().ViewKey, "pert");
    // The point (50, 50) lies on Dig and (150, 50) on Pour. The drag therefore makes task 1 the
    // first predecessor of task 2, and the release leaves Pour as the current task.
    Canvas().mouseDown(MouseButton::Left, 0, 50, 50);
    Canvas().mouseMove(MouseButton::Left, 0, 150, 50);
    Canvas().mouseUp(MouseButton::Left, 0, 150, 50);
    EXPECT_EQ(work_.current.predecessors.Read(2).words[1], 1);
    EXPECT_EQ(Shared().CurrentTask, 2);
}

TEST_F(PertCanvas, ABusyCanvasDropsEveryEventButTheReleaseMarksTheProjectChanged) {
    Shared().ProjectChanged = 0;
    const int16_t column = Shared().MapSelectedColumn;
    SetBusy();
    Canvas().keyUp(Key::Right, 0);
    Canvas().mouseDown(MouseButton::Left, 0, 50, 50);
    Canvas().mouseMove(MouseButton::Left, 0, 150, 50);
    EXPECT_EQ(Shared().MapSelectedColumn, column);
    EXPECT_EQ(Shared().DragSourceTask, 0);
    EXPECT_FALSE(Main().Line1.Visible());
    // The release still sets ProjectChanged to -1, but links nothing, as the press that would have
    // begun the drag was dropped.
    Canvas().mouseUp(MouseButton::Left, 0, 150, 50);
    ClearBusy();
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(work_.current.predecessors.Read(2).words[1], 0);

    // The same key now moves the selection by one column, which proves that the busy state alone
    // stopped it before.
    Canvas().keyUp(Key::Right, 0);
    EXPECT_EQ(Shared().MapSelectedColumn, column + 1);
}

TEST_F(PertCanvas, OutsideThePertViewOnlyTheReleaseMarksTheProjectChanged) {
    // Just the key is changed, not the drawn view, so the press lands where it would begin a drag
    // in the PERT view.
    Shared().ViewKey = "gantt_n";
    Shared().ProjectChanged = 0;
    Canvas().mouseDown(MouseButton::Left, 0, 50, 50);
    EXPECT_EQ(Shared().DragSourceTask, 0);
    Canvas().mouseUp(MouseButton::Left, 0, 50, 50);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

}  // namespace
}  // namespace kv::test
