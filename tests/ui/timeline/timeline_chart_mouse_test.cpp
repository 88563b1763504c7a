/*
 * Plays the mouse on the timeline chart: a press below the last row starts a band that becomes a
 * new task, and a press on a bar starts a line that links two tasks. The tests call the press,
 * move and release handlers in that order and look at the band, the caption, the link line and the
 * stored tasks. The handlers share their progress through Timeline(), in NewTaskBandArmed and
 * LinkSourceTask. Bars are found by colour, so the chart must be drawn before a test looks for
 * one.
 */
#include "ui/timeline/timeline_chart_mouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"
#include "ui/timeline/timeline_grid_events.h"

namespace kv::test {
namespace {

TaskPlan StartingOn(std::string description, int16_t row, double start, int16_t days) {
    TaskPlan task = Task(std::move(description), row, 0);
    task.start = start;
    task.days = days;
    return task;
}

// Ground: Dig; Walls: Pour, a week later. Grid rows 1 to 4, the chart's rows from y = 2.
class ChartMouseTest : public TimelineStructureTest {
  protected:
    ChartMouseTest() { OpenAt("TimeSheet-Month"); }

    // Opens a fresh project with two tasks, so repeated calls in one test start from the same
    // count. The view key is set again after Open, before the refresh that draws the chart with
    // it.
    void OpenAt(const char* viewKey) {
        Shared().ViewKey = viewKey;
        Open({{"Phase",
               {StartingOn("Dig", 0, Today(), 3), StartingOn("Pour", 1, Today() + 7, 3)},
               {"Ground", "Walls"}}});
        Shared().ViewKey = viewKey;
        Shared().ViewStartDate = Today();
        RefreshTimeline();
    }

    // The header is 2 high and 0.5 reaches the middle of the row: grid row 2 with top row 1 gives
    // y = 3.5.
    static double RowMiddle(int gridRow) { return gridRow - Grid().TopRow() + 2.5; }

    // The first point across the middle of the grid row that shows a bar colour.
    static double BarX(int gridRow) {
        const double y = RowMiddle(gridRow);
        // Small steps find the bar's left edge, and the extra 0.02 on return puts the point inside
        // the bar rather than on that edge. If no colour matches, the test fails and 0 comes back.
        for (double x = 0.01; x < Timeline().TimelineColumns; x += 0.02) {
            const Color colour = Window().Picture4.Point(x, y);
            for (int index = 0; index < 8; ++index) {
                if (Window().Picture6(index).BackColor() == colour) {
                    return x + 0.02;
                }
            }
        }
        ADD_FAILURE() << "no bar in row " << gridRow;
        return 0;
    }

    // Depends on the current number of rows, so it must be read again after a task has been added.
    static double BelowTheRows() { return RowMiddle(Timeline().TimelineRowCount + 1); }

    static void Press(double x, double y) { PressTimelineChart(x, y); }
    static void Move(double x, double y) { MoveOverTimelineChart(x, y); }
    static void Release(double x, double y) { ReleaseTimelineChart(x, y); }
    static const Label& Band() { return Window().Label3; }
    static const Label& Feedback() { return Window().Label4; }
};

TEST_F(ChartMouseTest, ABandStartsBelowTheLastRowWithTheWidthsOfTheScale) {
    const struct {
        // `start` is the band's width right after the press; `threshold` is how far the pointer
        // must pass beyond the press to arm it. On the quarter and year scales that is twice the
        // starting width.
        const char* viewKey;
        double start;
        double threshold;
    } cases[] = {
        {"TimeSheet-Week", 0.1, 0.1},    {"TimeSheet-Day", 0.1, 0.1},
        {"TimeSheet-Quarter", 0.1, 0.2}, {"TimeSheet-Year", 0.1, 0.2},
        {"TimeSheet-Month", 0.25, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewKey);
        OpenAt(c.viewKey);
        const double y = BelowTheRows();
        Press(3.3, y);
        EXPECT_TRUE(Band().Visible());
        EXPECT_DOUBLE_EQ(Band().Left(), 3.3);
        EXPECT_DOUBLE_EQ(Band().Top(), std::floor(y) + 0.1);
        EXPECT_NEAR(Band().Width(), c.start, 1e-6);
        EXPECT_DOUBLE_EQ(Band().Height(), 0.8);
        // Moving by exactly the threshold does not arm the band; it takes more than that.
        // NewTaskBandArmed is -1 when armed.
        Move(3.3 + c.threshold, y);
        EXPECT_FALSE(Feedback().Visible());
        EXPECT_EQ(Timeline().NewTaskBandArmed, 0);
        Move(3.3 + c.threshold + 0.05, y);
        EXPECT_TRUE(Feedback().Visible());
        EXPECT_EQ(Timeline().NewTaskBandArmed, -1);
        Release(3.3 + c.threshold + 0.05, y);
        EXPECT_FALSE(Band().Visible());
        EXPECT_FALSE(Feedback().Visible());
        // OpenAt has put the count back to 2, so one release adds one task in every case.
        EXPECT_EQ(Shared().TaskCount, 3);
    }
}

TEST_F(ChartMouseTest, AnArmedBandStaysArmedAndALeftwardBandIsAQuarterWide) {
    const double y = BelowTheRows();
    Press(10, y);
    // Two columns to the right arm the band. Going back to the left of the press narrows it to
    // 0.25 without disarming it, so the release still creates a task.
    Move(12, y);
    Move(8, y);
    EXPECT_DOUBLE_EQ(Band().Width(), 0.25);
    EXPECT_EQ(Timeline().NewTaskBandArmed, -1);
    Release(8, y);
    EXPECT_EQ(Shared().TaskCount, 3);
}

TEST_F(ChartMouseTest, AReleaseBeforeTheBandIsArmedCreatesNothing) {
    const double y = BelowTheRows();
    Press(10, y);
    // 0.2 is under the month's threshold of 0.25.
    Move(10.2, y);
    Release(10.2, y);
    EXPECT_EQ(Shared().TaskCount, 2);
}

// Under the caption's width the band puts the caption in the row below it while the band is
// high enough up, else on the first visible row; right of it, on the first visible row.
TEST_F(ChartMouseTest, TheCaptionKeepsClearOfTheBand) {
    const struct {
        double left;
        double top;
    } cases[] = {{0.05, 7}, {0.05, 2.1}, {20, 2.1}};
    // The order of the cases matters. The first band is in the row at y = 6, and its caption goes
    // to 7. The release adds a row, so the second band is one row lower, too low for a caption
    // beneath it, and the caption goes to the top at 2.1.
    for (const auto& c : cases) {
        // Each release adds a row.
        const double y = BelowTheRows();
        Press(c.left, y);
        Move(c.left + 2, y);
        EXPECT_DOUBLE_EQ(Feedback().Top(), c.top) << "band top " << Band().Top();
        EXPECT_DOUBLE_EQ(Feedback().Left(), 0.1);
        EXPECT_NE(Feedback().Caption().find("Start Date = "), std::string::npos);
        Release(c.left + 2, y);
    }
}

TEST_F(ChartMouseTest, NoBandOutsideTheTaskMode) {
    for (RowMode mode : {RowMode::Resources, RowMode::ResourcesByTask}) {
        Shared().Rows = mode;
        // This point is well below the four rows, where the task mode would start a band; only the
        // mode stops it here.
        Press(3, 12.5);
        EXPECT_FALSE(Band().Visible()) << testing::PrintToString(mode);
        Release(3, 12.5);
    }
}

TEST_F(ChartMouseTest, DraggingFromABarToAnotherLinksTheTasks) {
    const double fromX = BarX(2);
    const double toX = BarX(4);
    Press(fromX, RowMiddle(2));
    EXPECT_TRUE(Window().LinkLine.Visible());
    // LinkSourceTask holds a task number, not a grid row: Dig is task 1 on grid row 2.
    EXPECT_EQ(Timeline().LinkSourceTask, 1);
    EXPECT_EQ(Shared().CurrentTask, 1);
    Move(toX, RowMiddle(4));
    EXPECT_EQ(Window().Picture4.MousePointer(), MousePointer::Cross);
    EXPECT_DOUBLE_EQ(Window().LinkLine.X2(), toX);
    EXPECT_DOUBLE_EQ(Window().LinkLine.Y2(), RowMiddle(4));
    Release(toX, RowMiddle(4));
    // The link is stored with the task the drag ends on: the first of Pour's five slots holds the
    // number of Dig.
    EXPECT_EQ(Links("Pour"), (std::vector<int16_t>{1, 0, 0, 0, 0}));
    EXPECT_FALSE(Window().LinkLine.Visible());
    EXPECT_EQ(Timeline().LinkSourceTask, 0);
    EXPECT_EQ(Window().Picture4.MousePointer(), MousePointer::Default);
    EXPECT_EQ(Grid().Row(), 4);
}

// The row of the task linked to becomes current, but the keyboard stays on the chart: the
// next key replaces no name.
TEST_F(ChartMouseTest, AfterALinkDragTheKeysStayOnTheChart) {
    // As the program binds it: a new row places the cell editor, which takes the keyboard.
    Grid().onEnterCell = EnterTimelineGridCell;
    Grid().SetCol(1);
    const double fromX = BarX(2);
    const double toX = BarX(4);
    // The picture box gets a real click besides the direct call of the handler, since this test is
    // about which control holds the keyboard.
    Window().Picture4.mouseDown(MouseButton::Left, 0, fromX, RowMiddle(2));
    Press(fromX, RowMiddle(2));
    Move(toX, RowMiddle(4));
    Release(toX, RowMiddle(4));
    ASSERT_EQ(Links("Pour"), (std::vector<int16_t>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Window().ActiveControl(), &Window().Picture4);
    EXPECT_FALSE(Window().Text1.Visible());
    // If the cell editor had taken the keyboard, this key would go into the name in row 4.
    Window().ActiveControl()->typeText("x");
    EXPECT_EQ(Grid().TextMatrix(4, 1), "Pour");
}

TEST_F(ChartMouseTest, AReleaseOnTheSameBarOrTheBackgroundLinksNothing) {
    const double fromX = BarX(2);
    Press(fromX, RowMiddle(2));
    Release(fromX, RowMiddle(2));
    // The second drag starts on the bar again but ends at x = 29, far to the right of Pour's bar.
    Press(fromX, RowMiddle(2));
    Release(29, RowMiddle(4));
    EXPECT_EQ(Links("Pour"), (std::vector<int16_t>(5, 0)));
    EXPECT_EQ(Links("Dig"), (std::vector<int16_t>(5, 0)));
}

// The release still moves the grid's row: to the row under the pointer, row 1 above the rows.
TEST_F(ChartMouseTest, APressOnTheBackgroundStartsNothing) {
    Press(29, RowMiddle(2));
    EXPECT_FALSE(Window().LinkLine.Visible());
    Move(28, RowMiddle(3));
    EXPECT_EQ(Window().Picture4.MousePointer(), MousePointer::Arrow);
    Release(28, RowMiddle(3));
    EXPECT_EQ(Grid().Row(), 3);
    Press(29, 0.5);
    Release(29, 0.5);
    EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(ChartMouseTest, ABarColouredPointOfARowWithoutATaskStartsNoLink) {
    // Leftovers of an earlier drag are set up on purpose: the press must clear them, not just
    // refrain from starting a link.
    Timeline().LinkSourceTask = 5;
    Window().LinkLine.SetVisible(true);
    // Paints a bar colour into grid row 1, the heading Ground. The colour alone must not count as
    // a bar, because the row has no task to link from.
    Window().Picture4.Line(20, 2.2, 21, 2.8, Window().Picture6(0).BackColor(),
                           LineShape::FilledBox);
    Press(20.5, 2.5);
    EXPECT_FALSE(Window().LinkLine.Visible());
    EXPECT_EQ(Timeline().LinkSourceTask, 0);
}

}  // namespace
}  // namespace kv::test
