#include "ui/timeline/timeline_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "forms/f_main1.h"
#include "tests/ui/timeline/timeline_window_fixture.h"

namespace kv::test {
namespace {

constexpr Color kLightYellow = Rgb(255, 255, 128);

class LayoutTest : public TimelineWindowTest {
  protected:
    LayoutTest() {
        Window().Move(0, 0, 9600, 7200);
        Window().Picture5.SetWidth(3525);
    }
};

struct Place {
    const char* name;
    const Control& control;
    double left, top, width, height;
};

// A normal window of 9600 x 7200 with the grid pane at 3525: the pane's strip below the tool
// strip, the grid below the strip, the splitter and the chart area right of the pane, the
// chart between the navigation bar and the bottom bar.
TEST_F(LayoutTest, PlacesThePanesFromTheWindowSizeAndThePaneWidth) {
    ArrangeTimelineWindow();
    F_Timeline2Form& form = Window();
    const Place places[] = {
        {"ToolStrip", form.Picture8, 0, 0, 9375, 495},
        {"PaneStrip", form.Picture5, 0, 495, 3525, 360},
        {"Grid", form.MSFlexGrid1, 0, 885, 3555, 7200 - 495 - 360 - 315 - 700},
        {"Splitter", form.Picture1, 3525, 495, 60, 7200 - 495 - 315 - 700},
        {"ChartArea", form.Picture2, 3585, 495, 9600 - 3585 - 200, 5690},
        {"NavigationBar", form.Picture3, 0, 0, 5815, 360},
        {"Chart", form.Picture4, 0, 400, 5815, 5690 - 300 - 360 - 40},
        {"BottomBar", form.Command2, 0, 5690 - 300 - 40, 5815, 300},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(place.control.Left(), place.left);
        EXPECT_EQ(place.control.Top(), place.top);
        EXPECT_EQ(place.control.Width(), place.width);
        EXPECT_EQ(place.control.Height(), place.height);
    }
}

// The bar shows "<<", "<", "Zoom In", the period, "Zoom Out", ">", ">>"; the hidden month,
// week and day buttons lie under the zoom buttons.
TEST_F(LayoutTest, PlacesTheNavigationButtonsAndThePeriodCaption) {
    ArrangeTimelineWindow();
    F_Timeline2Form& form = Window();
    const struct {
        int index;
        double left, width;
    } buttons[] = {
        {0, 0, 375},    {2, 375, 375},   {4, 750, 375},  {6, 1125, 375},
        {8, 1500, 375}, {10, 750, 1500}, {1, 5440, 375}, {3, 5065, 375},
        {5, 4690, 375}, {7, 4315, 375},  {9, 3940, 375}, {11, 3565, 1500},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.index);
        const CommandButton& control = form.Command1(button.index);
        EXPECT_EQ(control.Left(), button.left);
        EXPECT_EQ(control.Width(), button.width);
        EXPECT_EQ(control.Top(), 0);
        EXPECT_EQ(control.Height(), 360);
    }
    EXPECT_EQ(form.Label1.Left(), 2250);
    EXPECT_EQ(form.Label1.Width(), 3565 - 2250);
}

TEST_F(LayoutTest, SwitchedOffMovesAndDrawsNothing) {
    Shared().Options.TimelineLayoutEnabled = 0;
    Window().SetWidth(2000);
    Window().Picture4.SetWidth(123);
    const std::string before = Geometry();
    ArrangeTimelineWindow();
    EXPECT_EQ(Geometry(), before);
    EXPECT_EQ(Window().Width(), 2000);
    EXPECT_EQ(Shared().Options.TimelineLayoutEnabled, 0);
}

// The window is at least the pane + 500 wide; only a normal window grows to that.
TEST_F(LayoutTest, ANormalWindowGrowsToTheLeastWidthAMaximizedOneDoesNot) {
    OptionState& options = Shared().Options;
    options.TimelineLayoutEnabled = 0;
    Window().SetWidth(3000);
    options.TimelineLayoutEnabled = -1;
    ArrangeTimelineWindow();
    EXPECT_EQ(Window().Width(), 4025);
    EXPECT_EQ(options.TimelineLayoutEnabled, -1);

    options.TimelineLayoutEnabled = 0;
    Window().SetWidth(3000);
    options.TimelineLayoutEnabled = -1;
    Window().SetWindowState(WindowState::Maximized);
    Window().Picture5.SetWidth(Window().Width() + 1);
    ArrangeTimelineWindow();
    // Seen once the window is normal again, without a layout to widen it then.
    options.TimelineLayoutEnabled = 0;
    Window().SetWindowState(WindowState::Normal);
    EXPECT_EQ(Window().Width(), 3000);
}

TEST_F(LayoutTest, AWindowWithoutRoomForThePanesKeepsTheirHeights) {
    ArrangeTimelineWindow();
    F_Timeline2Form& form = Window();
    const Control* sized[] = {&form.MSFlexGrid1, &form.Picture1, &form.Picture2, &form.Picture4,
                              &form.Command2};
    auto topsAndHeights = [&sized] {
        std::vector<std::pair<double, double>> values;
        for (const Control* control : sized) {
            values.emplace_back(control->Top(), control->Height());
        }
        return values;
    };
    const auto before = topsAndHeights();
    // 1500 - 495 - 315 - 700 leaves nothing.
    form.SetHeight(1500);
    ArrangeTimelineWindow();
    EXPECT_EQ(topsAndHeights(), before);
}

// What the window leaves right of the splitter, but at least 500, even past the right edge.
TEST_F(LayoutTest, TheChartAreaIsNeverNarrowerThan500) {
    Window().SetWidth(4100);
    ArrangeTimelineWindow();
    EXPECT_EQ(Window().Picture2.Width(), 500);
    EXPECT_GT(Window().Picture2.Left() + 500, Window().ScaleWidth());
    EXPECT_EQ(Window().Command1(1).Left(), 500 - 375);

    // Maximized, a pane wider than the screen leaves a negative width.
    Window().SetWindowState(WindowState::Maximized);
    Window().Picture5.SetWidth(Window().Width() + 1000);
    ArrangeTimelineWindow();
    EXPECT_EQ(Window().Picture2.Width(), 500);
}

TEST_F(LayoutTest, TheTaskModeNamesTheDurationUnitInTheHeaderAndKeepsTheCell) {
    Shared().Rows = RowMode::Tasks;
    F_MAIN1().Label24.SetCaption("Hours");
    Grid().SetRow(3);
    Grid().SetCol(4);
    ArrangeTimelineWindow();
    EXPECT_EQ(Grid().TextMatrix(0, 2), "Duration (h)");
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().Col(), 4);

    F_MAIN1().Label24.SetCaption("Days");
    ArrangeTimelineWindow();
    EXPECT_EQ(Grid().TextMatrix(0, 2), "Duration (d)");
}

TEST_F(LayoutTest, TheResourceModesLeaveTheHeaderAlone) {
    Shared().Rows = RowMode::Resources;
    Grid().SetTextMatrix(0, 2, "As filled");
    ArrangeTimelineWindow();
    EXPECT_EQ(Grid().TextMatrix(0, 2), "As filled");
}

TEST_F(LayoutTest, KeepsTheOutlineColumnHiddenAndColoursTheGridAndEditor) {
    Window().MSFlexGrid6.SetVisible(true);
    Window().Text1.SetBackColor(Rgb(255, 255, 255));
    ArrangeTimelineWindow();
    EXPECT_FALSE(Window().MSFlexGrid6.Visible());
    EXPECT_EQ(Window().Text1.BackColor(), kLightYellow);
    EXPECT_EQ(Window().MSFlexGrid1.BackColor(), kLightYellow);
}

// The grid's events stay quiet throughout, and the guard is left as it was found.
TEST_F(LayoutTest, RunsInsideTheUpdateGuard) {
    std::vector<int16_t> flags;
    Grid().onEnterCell = [&flags] { flags.push_back(Timeline().TimelineUpdateFlag); };
    ArrangeTimelineWindow();
    ASSERT_FALSE(flags.empty());
    for (int16_t flag : flags) {
        EXPECT_EQ(flag, -1);
    }
    EXPECT_EQ(Timeline().TimelineUpdateFlag, 0);
    EXPECT_EQ(Timeline().TimelineUpdateDepth, 0);
}

}  // namespace
}  // namespace kv::test
