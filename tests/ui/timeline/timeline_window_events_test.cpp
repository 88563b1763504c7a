/*
 * Drives the timeline window through loading, resizing, closing and splitter dragging, and reads
 * the results from its controls and from the shared state. The load tests prepare options or
 * control values first, because the first call of F_Timeline2() loads the form and uses them. The
 * later groups start from a window that is already loaded, and the close tests queue their message
 * box answers before closing. Splitter tests send press, move and release in that order; moves
 * change widths, while the chart's scale and the editor wait for the release.
 */
#include "ui/timeline/timeline_window_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/busy.h"
#include "files/files_state.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/support/case_name.h"
#include "tests/support/ui_main_run.h"
#include "tests/support/ui_timeline_run.h"
#include "tests/ui/timeline/timeline_window_fixture.h"
#include "ui/costs/cost_panel.h"
#include "ui/timeline/timeline_layout.h"

namespace kv::test {
namespace {

// ---- Load -----------------------------------------------------------------------------

// The window is loaded by the test itself, after it has set what the load reads.
class LoadTest : public ::testing::Test {
  protected:
    // Gives the form without loading it, so a test can put values in place that the load then has
    // to replace or read.
    static F_Timeline2Form& Unloaded() { return Forms().Instance<F_Timeline2Form>(); }
    static SharedState& State() { return Shared(); }

    UiTimelineRun run;
};

TEST_F(LoadTest, PlacesTheToolStripItemsFromLeftToRight) {
    F_Timeline2Form& form = F_Timeline2();
    // Buttons within a group stand 375 apart, as in 30, 405 and 780. The rows hold references, so
    // the positions are read from the live controls of the loaded form.
    const struct {
        const char* name;
        const Control& control;
        double left;
    } items[] = {
        {"Open", form.PB1(1), 30},           {"Save", form.PB1(2), 405},
        {"Print", form.PB1(3), 780},         {"TimelineView", form.PB1(10), 1245},
        {"PlanningView", form.PB1(8), 1620}, {"PertChart", form.PB1(11), 1995},
        {"Links", form.PB1(4), 2460},        {"Notes", form.PB1(5), 2835},
        {"Costs", form.PB1(6), 3210},        {"ResourceList", form.PB1(7), 3585},
        {"Calendar", form.PB1(9), 3960},     {"Percent", form.Combo2, 4425},
        {"PercentSign", form.Label32, 5160}, {"Important", form.Label2, 5445},
        {"Help", form.PB1(12), 8910},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.control.Left(), item.left);
    }
    // Equal X1 and X2 make a separator vertical. The first two stand 30 before the group that
    // follows: 1215 before 1245, and 2430 before 2460.
    const struct {
        const Line& line;
        double x;
    } separators[] = {{form.Line1, 1215}, {form.Line2, 2430}, {form.Line13, 5730}};
    for (const auto& separator : separators) {
        SCOPED_TRACE(separator.line.Name());
        EXPECT_EQ(separator.line.X1(), separator.x);
        EXPECT_EQ(separator.line.X2(), separator.x);
    }
    EXPECT_FALSE(form.Command5.Visible());
    EXPECT_FALSE(form.Command5.Enabled());
}

TEST_F(LoadTest, FillsThePercentListDisabled) {
    // An entry present before the load must be gone afterwards; the comparison of the whole list
    // would show it as a sixth item.
    Unloaded().Combo2.AddItem("left over");
    F_Timeline2Form& form = F_Timeline2();
    std::vector<std::string> items;
    for (int i = 0; i < form.Combo2.ListCount(); ++i) {
        items.push_back(form.Combo2.List(i));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"100", "75", "50", "25", "0"}));
    EXPECT_FALSE(form.Combo2.Enabled());
}

TEST_F(LoadTest, CaptionsTheCostPanelTabsAndLeavesTheLastOpen) {
    F_Timeline2Form& form = F_Timeline2();
    std::vector<std::string> captions;
    for (int tab = 0; tab < 4; ++tab) {
        captions.push_back(form.SSTab1.TabCaption(tab));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Resources", "Expenditures",
                                                  "Available Resources", "Common Expenditures"}));
    // Tabs count from 0, so 3 is the tab captioned Common Expenditures.
    EXPECT_EQ(form.SSTab1.Tab(), 3);
    EXPECT_EQ(form.Command8(0).Caption(), "Export");
    EXPECT_EQ(form.Command8(1).Caption(), "Import");
}

// The grid pane starts at 3525 whatever it was; the editor's own context menu is off; the
// keyboard never tabs between the window's controls.
TEST_F(LoadTest, SetsThePaneTheEditorSwitchAndNoTabStops) {
    // A width other than 3525 is set before the load, so the check cannot pass merely because the
    // pane already had the right one.
    Unloaded().Picture5.SetWidth(6000);
    F_Timeline2Form& form = F_Timeline2();
    EXPECT_EQ(form.Picture5.Width(), 3525);
    EXPECT_FALSE(form.Text1.StandardContextMenu());
    for (const Control* control : form.Controls()) {
        if (control->Kind() != ControlKind::Menu) {
            EXPECT_FALSE(control->TabStop()) << control->Name();
        }
    }
}

struct PlaceCase {
    const char* name;
    // The rows give top before left, while Move takes left first; keep the two orders apart when
    // adding a row.
    int top, left;
    int expectedTop, expectedLeft;
};

class LoadPlaceTest : public LoadTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LoadPlaceTest, TakesTheSavedPlaceOrCentresAWindowOffTheScreen) {
    const PlaceCase& c = GetParam();
    // The saved place is used only if the window stood at no negative top or left before the load.
    // Otherwise it is centred by its new size: top (11520 - 7200) / 2 = 2160, left (15360 - 9600)
    // / 2 = 2880.
    State().Options.TimelineWindowTop = 1000;
    State().Options.TimelineWindowLeft = 2000;
    // The size of 4000 x 3000 differs from the loaded 9600 x 7200, which shows that the load sets
    // the size in each case.
    Unloaded().Move(c.left, c.top, 4000, 3000);
    F_Timeline2Form& form = F_Timeline2();
    EXPECT_EQ(form.Top(), c.expectedTop);
    EXPECT_EQ(form.Left(), c.expectedLeft);
    EXPECT_EQ(form.Width(), 9600);
    EXPECT_EQ(form.Height(), 7200);
}

// The screen is 15360 x 11520 twips.
INSTANTIATE_TEST_SUITE_P(Places, LoadPlaceTest,
                         ::testing::Values(PlaceCase{"OnTheScreen", 0, 0, 1000, 2000},
                                           PlaceCase{"AboveTheScreen", -200, 300,
                                                     (11520 - 7200) / 2, (15360 - 9600) / 2},
                                           PlaceCase{"LeftOfTheScreen", 300, -1, (11520 - 7200) / 2,
                                                     (15360 - 9600) / 2}),
                         [](const ::testing::TestParamInfo<PlaceCase>& row) {
                             return CaseName(row.index, row.param.name);
                         });

// ---- Resize -----------------------------------------------------------------------------

class ResizeTest : public TimelineWindowTest {};

TEST_F(ResizeTest, FollowsTheWindowStateInWindowsMaximized) {
    const struct {
        const char* name;
        int16_t before;
        WindowState state;
        int16_t after;
    } cases[] = {
        {"Maximized", 0, WindowState::Maximized, -1},
        {"Normal", -1, WindowState::Normal, 0},
        {"MinimizedFromMaximized", -1, WindowState::Minimized, -1},
        {"MinimizedFromNormal", 0, WindowState::Minimized, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window first goes to a state other than the one under test, so that the second call
        // is a real change. The flag is set in between, since the first change may alter it too.
        Window().SetWindowState(c.state == WindowState::Normal ? WindowState::Maximized
                                                               : WindowState::Normal);
        Shared().WindowsMaximized = c.before;
        Window().SetWindowState(c.state);
        EXPECT_EQ(Shared().WindowsMaximized, c.after);
    }
}

TEST_F(ResizeTest, LaysTheWindowOutUnlessSuspended) {
    Window().SetWidth(12000);
    // The chart area gets what the 3525 wide pane, the 60 beside it and the 200 at the right
    // leave: 12000 - 3785 = 8215.
    EXPECT_EQ(Window().Picture2.Width(), 12000 - 3585 - 200);

    Timeline().TimelineLayoutSuspended = true;
    // The text holds place, size and visibility of each control that is not a menu, so one moved
    // control is enough to fail the comparison.
    const std::string before = Geometry();
    Window().SetWidth(10000);
    EXPECT_EQ(Geometry(), before);
}

// The status bar sits on the window's bottom edge across its whole width.
TEST_F(ResizeTest, KeepsTheStatusBarOnTheBottomEdge) {
    Window().Move(0, 0, 12000, 9000);
    const StatusBar& bar = Window().StatusBar1;
    EXPECT_EQ(bar.Top() + bar.Height(), Window().ScaleHeight());
    EXPECT_EQ(bar.Width(), Window().ScaleWidth());
}

// ---- Unload -------------------------------------------------------------------------------

class UnloadTest : public TimelineWindowTest {
  protected:
    UnloadTest() {
        // A changed project is what makes the close ask whether to save; the tests differ in the
        // answer they queue.
        Shared().ProjectChanged = -1;
        Window().Show();
    }
    std::filesystem::path ProjectFile() { return Folder() / "Plan.prm"; }
};

TEST_F(UnloadTest, YesSavesTheProjectAndEndsTheProgram) {
    // The odd width is set before the close and looked up in the options afterwards, which shows
    // that the unload stores the grid's column widths.
    Grid().SetColWidth(1, 2345);
    Boxes().QueueAnswer(answer::kYes);
    // The first answer goes to the save question, and this one to a box that follows it.
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_TRUE(Window().close());
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Save Changes to Plan ?");
    EXPECT_TRUE(std::filesystem::exists(ProjectFile()));
    EXPECT_TRUE(ProgramEnded(program_));
    // The form is taken from Instance because this access does not load it again.
    EXPECT_FALSE(Forms().Instance<F_Timeline2Form>().IsLoaded());
    EXPECT_EQ(Shared().Options.TimelineTaskColumnWidths[1], 2345);
}

TEST_F(UnloadTest, NoEndsTheProgramWithoutSaving) {
    Boxes().QueueAnswer(answer::kNo);
    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(std::filesystem::exists(ProjectFile()));
    EXPECT_TRUE(ProgramEnded(program_));
}

// The window stays, refreshed, and its editor's own context menu is switched off again.
TEST_F(UnloadTest, CancelKeepsTheWindowRefreshedAndHooked) {
    Boxes().QueueAnswer(answer::kCancel);
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Calls("RefreshTimeline"), 1);
    // A cancelled close is also recorded in the files state, as -1, besides the refused result
    // that close() returns.
    EXPECT_EQ(Files().ExitCancelled, -1);
    EXPECT_FALSE(Window().Text1.StandardContextMenu());
    EXPECT_FALSE(ProgramEnded(program_));
}

TEST_F(UnloadTest, WhileAChangeRunsTheCloseIsRefused) {
    // The scope lasts to the end of the test, so the close meets a running change. It is refused
    // before a question is asked or a recorded call is made, although the project is marked as
    // changed.
    const BusyScope busy;
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_TRUE(Window().Visible());
    EXPECT_FALSE(Window().Text1.StandardContextMenu());
    EXPECT_TRUE(calls.empty());
}

// ---- Pointer and splitter -------------------------------------------------------------------

class SplitterTest : public TimelineWindowTest {
  protected:
    // Fixes the numbers the tests calculate with: a window 9600 wide, the splitter at 3525 and a
    // first grid column of 700. The panes are arranged after the sizes are set, so that they agree
    // with them.
    SplitterTest() {
        Window().Move(0, 0, 9600, 7200);
        Window().Picture5.SetWidth(3525);
        Window().Show();
        ArrangeTimelineWindow();
        Grid().SetColWidth(0, 700);
    }
    PictureBox& Splitter() { return Window().Picture1; }

    // Presses at x = 30 on the splitter and moves the pointer by `by`.
    void Drag(double by) {
        // Pointer positions are relative to the splitter. Pressing at 30 and moving to 30 + by
        // therefore shifts it by exactly that distance, unless a limit stops it.
        Splitter().mouseDown(MouseButton::Left, 0, 30, 100);
        Splitter().mouseMove(MouseButton::Left, 0, 30 + by, 100);
    }
    void Release() { Splitter().mouseUp(MouseButton::Left, 0, 30, 100); }
    void PlaceSplitter(double left) {
        // Setting the position alone would leave the panes at their old widths, so they are fitted
        // at once. The drag limits do not apply here.
        Splitter().SetLeft(left);
        FitPanesToSplitter();
    }
};

TEST_F(SplitterTest, APressTakesTheGrabbedPointRounded) {
    // 20.6 is kept as 21; later moves are measured from this whole number.
    Splitter().mouseDown(MouseButton::Left, 0, 20.6, 100);
    EXPECT_EQ(Timeline().SplitterDragging, -1);
    EXPECT_EQ(Timeline().SplitterGrabX, 21);
    Release();
    EXPECT_EQ(Timeline().SplitterDragging, 0);
}

TEST_F(SplitterTest, TheWidthsFollowTheSplitter) {
    Drag(1000);
    F_Timeline2Form& form = Window();
    EXPECT_EQ(Splitter().Left(), 4525);
    EXPECT_EQ(form.Picture5.Width(), 4525);
    EXPECT_EQ(Timeline().GridPaneWidth, 4525);
    EXPECT_EQ(form.MSFlexGrid1.Width(), 4555);
    EXPECT_EQ(form.Picture2.Left(), 4585);
    // With the splitter at 3525 + 1000 = 4525, the chart area keeps 9600 - 4525 - 60 - 200 = 4815.
    // The right-hand buttons follow at 4440 and 2565, and the label keeps 315.
    const double chart = 9600 - 4525 - 60 - 200;
    for (const Control* control :
         {static_cast<const Control*>(&form.Picture2), static_cast<const Control*>(&form.Picture3),
          static_cast<const Control*>(&form.Picture4),
          static_cast<const Control*>(&form.Command2)}) {
        EXPECT_EQ(control->Width(), chart) << control->Name();
    }
    EXPECT_EQ(form.Command1(1).Left(), chart - 375);
    EXPECT_EQ(form.Command1(11).Left(), chart - 750 - 1500);
    EXPECT_EQ(form.Label1.Width(), chart - 750 - 1500 - 2250);
}

// Heights, tops and the left-hand buttons stay while dragging.
TEST_F(SplitterTest, ADragTouchesOnlyWidthsAndTheRightHandButtons) {
    F_Timeline2Form& form = Window();
    // Neither 11 nor 1234 comes from the layout, so a drag that laid out the whole window would
    // overwrite them.
    form.Command1(2).SetLeft(11);
    form.Picture4.SetHeight(1234);
    Drag(500);
    EXPECT_EQ(form.Command1(2).Left(), 11);
    EXPECT_EQ(form.Picture4.Height(), 1234);
}

// A move that would pass a limit stops on it; from the limit only the way back moves.
TEST_F(SplitterTest, StopsAtItsLimits) {
    // The limits are 9600 - 1000 = 8600 at the right and the first column's 700 + 300 = 1000 at
    // the left. From 8000 a drag of 2000 would reach 10000 and stops at 8600; from 1500 a drag of
    // -2000 would reach -500 and stops at 1000.
    const struct {
        const char* name;
        double from, by, to;
    } cases[] = {
        {"TowardsTheChart", 8000, 2000, 9600 - 1000}, {"AtTheChartLimit", 8600, 100, 8600},
        {"BackFromTheChartLimit", 8600, -100, 8500},  {"TowardsTheGrid", 1500, -2000, 700 + 300},
        {"AtTheGridLimit", 1000, -100, 1000},         {"BackFromTheGridLimit", 1000, 100, 1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceSplitter(c.from);
        Drag(c.by);
        Release();
        EXPECT_EQ(Splitter().Left(), c.to);
        EXPECT_GT(Window().Picture5.Width(), 0);
    }
}

TEST_F(SplitterTest, TheChartAreaKeepsRoomForTheShownCostPanel) {
    F_Timeline2Form& form = Window();
    form.Move(0, 0, 12000, 7200);
    form.Picture7.SetVisible(true);
    PlaceSplitter(3000);
    // The drag asks for 8000, which would leave the chart area 12000 - 8000 - 260 = 3740. The
    // least it may keep is taken from the right edge of a cost panel label, so the test holds if
    // the panel's layout changes.
    Drag(5000);
    Release();
    const Label& widest = form.Label11(5);
    EXPECT_GE(form.Picture2.Width(), widest.Left() + widest.Width());
    EXPECT_GT(Splitter().Left(), 3000);
}

TEST_F(SplitterTest, TheChartAreaKeepsItsLeastWidth) {
    // 9300 lies beyond the right limit of 8600, but moving back is still allowed. At 9290 only
    // 9600 - 9290 - 260 = 50 would remain for the chart area, so its least width of 500 applies.
    PlaceSplitter(9300);
    Drag(-10);
    EXPECT_EQ(Splitter().Left(), 9290);
    EXPECT_EQ(Window().Picture2.Width(), 500);
}

TEST_F(SplitterTest, WithoutAPressTheSplitterStays) {
    Splitter().mouseMove(0, 0, 500, 100);
    EXPECT_EQ(Splitter().Left(), 3525);
}

// Events let run during a move may move it further; the widths follow where it ends.
TEST_F(SplitterTest, TheWidthsFollowTheSplitterAfterEventsRan) {
    // The nested move comes when the splitter already stands at 4525. Its pointer at 530 is 500
    // past the grabbed 30, which gives 5025, and the outer move must not put back widths
    // calculated for 4525.
    Events().AtRun(1, [this] { Splitter().mouseMove(MouseButton::Left, 0, 530, 100); });
    Drag(1000);
    EXPECT_EQ(Splitter().Left(), 5025);
    EXPECT_EQ(Window().Picture5.Width(), 5025);
}

// The chart is rescaled (and drawn) once, for the width the splitter leaves it at.
TEST_F(SplitterTest, TheChartIsRescaledOnlyOnRelease) {
    Timeline().TimelineColumns = 31;
    ArrangeTimelineWindow();
    // The column count changes after the arranging, so the scale stays at 31 until something
    // rescales the chart. That makes the moment of rescaling visible: not in the two moves, but in
    // the release.
    Timeline().TimelineColumns = 12;
    Drag(500);
    Splitter().mouseMove(MouseButton::Left, 0, 130, 100);
    EXPECT_EQ(Window().Picture4.ScaleWidth(), 31);
    Release();
    EXPECT_EQ(Window().Picture4.ScaleWidth(), 12);
}

// The editor, shown or not, ends 300 before the chart area once the splitter is let go.
TEST_F(SplitterTest, TheReleaseNarrowsTheEditorBeforeTheChartArea) {
    TextBox& editor = Window().Text1;
    // The chart area starts at 3585, so an editor at 1000 may be 2285 wide; 3000 is cut to that
    // and 2000 stays. At 3400 the result would be -115, and the width is left alone.
    const struct {
        const char* name;
        double left, width;
        double expected;
    } cases[] = {
        {"ReachingTheChart", 1000, 3000, 3585 - 1000 - 300},
        {"ClearOfTheChart", 1000, 2000, 2000},
        {"NoRoomLeft", 3400, 1000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Move(c.left, 1000, c.width, 300);
        Splitter().mouseDown(MouseButton::Left, 0, 30, 100);
        Release();
        EXPECT_EQ(editor.Width(), c.expected);
    }
}

// Over the splitter the arrow becomes the sizing pointer; the buttons, the bottom bar, the
// pane's strip, the cost panel and the window itself make it the arrow again, which the
// splitter turns into the sizing pointer once more.
TEST_F(SplitterTest, ThePointerShapes) {
    F_Timeline2Form& form = Window();
    // Only the arrow is replaced; a default pointer or an hourglass stays as it is when the
    // pointer crosses the splitter.
    const struct {
        const char* name;
        int before, after;
    } hovers[] = {
        {"Arrow", MousePointer::Arrow, MousePointer::SizeWE},
        {"Default", MousePointer::Default, MousePointer::Default},
        {"Hourglass", MousePointer::Hourglass, MousePointer::Hourglass},
    };
    for (const auto& hover : hovers) {
        SCOPED_TRACE(hover.name);
        form.SetMousePointer(hover.before);
        Splitter().mouseMove(0, 0, 10, 10);
        EXPECT_EQ(form.MousePointer(), hover.after);
    }
    form.Picture7.SetVisible(true);
    form.SSTab1.SetTab(CostTab::TaskResources);
    const std::vector<std::pair<const char*, std::function<void()>>> arrows = {
        {"Window", [&form] { form.mouseMove(0, 0, 10, 10); }},
        {"ZoomIn", [&form] { form.Command1(10).mouseMove(0, 0, 10, 10); }},
        {"BottomBar", [&form] { form.Command2.onMouseMove(0, 0, 10, 10); }},
        {"PaneStrip", [&form] { form.Picture5.mouseMove(0, 0, 10, 10); }},
        {"CostPanel", [&form] { form.Picture7.mouseMove(0, 0, 10, 10); }},
        {"CostPanelBar", [&form] { form.Picture9.mouseMove(0, 0, 10, 10); }},
        {"TaskResourceGrid", [&form] { form.MSFlexGrid2.mouseMove(0, 0, 10, 10); }},
    };
    for (const auto& [name, move] : arrows) {
        SCOPED_TRACE(name);
        // Each round starts from the sizing pointer, so the arrow can only come from the control's
        // own handler.
        form.SetMousePointer(MousePointer::SizeWE);
        move();
        EXPECT_EQ(form.MousePointer(), MousePointer::Arrow);
        Splitter().mouseMove(0, 0, 10, 10);
        EXPECT_EQ(form.MousePointer(), MousePointer::SizeWE);
    }
}

}  // namespace
}  // namespace kv::test
