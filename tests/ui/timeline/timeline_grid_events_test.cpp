/*
 * Checks what the timeline grid does with the mouse, a scroll, a cell entry and a key press. Right
 * clicks go through the grid's mouse handler, which finds the column from the x position and may
 * show a row or header pop-up; a queued menu choice then runs the bound column command. Other
 * tests call the handlers directly and compare their effect with the update guard up and down. The
 * grid, the timeline state and the saved column widths are shared between these steps, so the
 * order of clicks within a test matters.
 */
#include "ui/timeline/timeline_grid_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_calendar.h"
#include "platform/keys.h"
#include "tests/ui/timeline/timeline_grid_fixture.h"
#include "ui/timeline/timeline_column_widths.h"

namespace kv::test {
namespace {

class TimelineGridEvents : public GridEditTest {
  protected:
    // The base fixture binds the cell entry; the mouse press and the two column commands are bound
    // here, so that a click and a chosen menu item run the real handlers.
    TimelineGridEvents() {
        Grid().onMouseDown = [](int button, int, double x, double) {
            PressMouseOnTimelineGrid(button, x);
        };
        Window().m3_HideColumn.onClick = HideTimelineColumn;
        Window().m3_RestoreAllColumns.onClick = RestoreAllTimelineColumns;
    }

    // The items of the last pop-up shown, "name:on" or "name:off".
    std::vector<std::string> LastPopUp() {
        // Reads the newest pop-up, so at least one must have been shown before the call.
        std::vector<std::string> items;
        for (const PopupItemState& item : Popups().Shown().back().items) {
            items.push_back(item.name + (item.enabled ? ":on" : ":off"));
        }
        return items;
    }
    // For clicks that should bring up a pop-up, which is to close with nothing chosen. Clicks
    // expected to show none call clickCell directly.
    void RightClick(int row, int col) {
        Popups().dismissPopup();
        Grid().clickCell(row, col, MouseButton::Right);
    }
};

TEST_F(TimelineGridEvents, TheHitTestGivesABorderToTheLeftColumnAndSkipsHiddenOnes) {
    // The right borders fall at 700, 2200, 2900, 3900, 3900, 4900 and 5900. Position 3900 is still
    // column 3, and 3901 is column 5 because column 4 has no width. Positions past 5900 or below 0
    // give column 0.
    const int widths[] = {700, 1500, 700, 1000, 0, 1000, 1000};
    for (int col = 0; col < 7; ++col) {
        Grid().SetColWidth(col, widths[col]);
    }
    const std::pair<double, int> cases[] = {
        {0, 0},    {1, 0},    {700, 0},  {701, 1},  {2200, 1}, {2201, 2},
        {3900, 3}, {3901, 5}, {5900, 6}, {5901, 0}, {-5, 0},
    };
    for (const auto& [x, col] : cases) {
        EXPECT_EQ(TimelineColumnAt(x), col) << x;
    }
    // A grid of one column stops the sums after it.
    Grid().SetCols(1);
    Grid().SetColWidth(0, 2000);
    EXPECT_EQ(TimelineColumnAt(1500), 0);
    EXPECT_EQ(TimelineColumnAt(2500), 0);
}

TEST_F(TimelineGridEvents, TheRowCommandsFollowTheRowKindAndTheOutlineOption) {
    TimelineState& timeline = Timeline();
    timeline.TimelineRowCount = 4;
    // The table ends at index 4, so row 5 stands for the empty row below the last one and has no
    // entry to take a kind from.
    timeline.TimelineRows.assign(5, TimelineRow{});
    timeline.TimelineRows[1].Kind = TimelineRowKind::OutlineItem;
    timeline.TimelineRows[2].Kind = TimelineRowKind::Task;
    timeline.TimelineRows[3].Kind = TimelineRowKind::Blank;
    // Row 4 is a resource row, which has no kind.
    struct Case {
        int row;
        bool outlineShown;
        RowCommandStates states;
    };
    const Case cases[] = {
        {5, true, {true, false, true, false}},   {5, false, {true, false, false, false}},
        {1, true, {true, false, true, true}},    {1, false, {true, false, false, false}},
        {2, true, {true, true, false, false}},   {2, false, {true, true, false, false}},
        {3, true, {false, false, false, false}}, {4, true, {false, false, false, false}},
        {0, true, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // The option is stored as -1 for on and 0 for off. It changes the answer for the outline
        // row and the empty row, but not for the task row.
        Shared().Options.DisplaySummaryInformation = c.outlineShown ? -1 : 0;
        EXPECT_EQ(RowCommandsForRow(c.row), c.states) << c.row << " " << c.outlineShown;
    }
}

TEST_F(TimelineGridEvents, ARightClickInTheNumberColumnShowsTheRowPopUpBelowTheFirstRow) {
    Grid().clickCell(1, 0, MouseButton::Right);
    EXPECT_TRUE(Popups().Shown().empty());
    EXPECT_EQ(Grid().Row(), 1);

    // The outline rows are not shown here, so grid row 2 holds task 2 and both comment commands
    // are off.
    RightClick(2, 0);
    ASSERT_EQ(Popups().Shown().size(), 1u);
    EXPECT_EQ(Popups().Shown().back().menu, "m2a_PopUp2");
    EXPECT_EQ(LastPopUp(),
              (std::vector<std::string>{"m3_PopInsertTask:on", "m3_PopDeleteTask:on",
                                        "m3_PopInsertComment:off", "m3_PopDeleteComment:off"}));
    // The click made the row current, with its task.
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Shared().CurrentTask, 2);

    // Below the last row only the insertions.
    RightClick(Timeline().TimelineRowCount + 2, 0);
    EXPECT_EQ(LastPopUp(),
              (std::vector<std::string>{"m3_PopInsertTask:on", "m3_PopDeleteTask:off",
                                        "m3_PopInsertComment:off", "m3_PopDeleteComment:off"}));
}

TEST_F(TimelineGridEvents, ARightClickElsewhereInTheRowsShowsNothing) {
    Grid().clickCell(2, 1, MouseButton::Right);
    Grid().clickCell(3, 4, MouseButton::Right);
    EXPECT_TRUE(Popups().Shown().empty());
    // The press shows no menu but still moves the current cell.
    EXPECT_EQ(Grid().Col(), 4);
}

TEST_F(TimelineGridEvents, TheHeaderPopUpHidesOnlyColumnsRightOfTheDescription) {
    RightClick(0, 1);
    EXPECT_EQ(Popups().Shown().back().menu, "m2a_PopUp3");
    EXPECT_EQ(LastPopUp(),
              (std::vector<std::string>{"m3_HideColumn:off", "m3_RestoreAllColumns:on"}));
    RightClick(0, 2);
    EXPECT_EQ(LastPopUp(),
              (std::vector<std::string>{"m3_HideColumn:on", "m3_RestoreAllColumns:on"}));
    // In the resource modes the header shows nothing.
    Shared().Rows = RowMode::Resources;
    RefreshTimeline();
    // Counted after the refresh, so that the comparison below covers just the one header click.
    const size_t shown = Popups().Shown().size();
    Grid().clickCell(0, 0, MouseButton::Right);
    EXPECT_EQ(Popups().Shown().size(), shown);
}

TEST_F(TimelineGridEvents, AHiddenColumnReachesTheSettingsAndRestoreGivesItsDefaultBack) {
    // A width of its own for column 3 shows later that restoring leaves visible columns as they
    // are.
    Grid().SetColWidth(3, 1234);
    // The choice is queued before the click, because the pop-up takes its answer while the click
    // is being handled.
    Popups().choosePopupItem("m3_HideColumn");
    Grid().clickCell(0, 4, MouseButton::Right);
    EXPECT_EQ(Grid().ColWidth(4), 0);
    EXPECT_EQ(Timeline().ColumnShown[4][1], 0);
    // The next press on the grid saves the widths, the hidden one at 0.
    calls.clear();
    (void)program_.TakeSettingsWrite();
    Grid().clickCell(1, 1);
    EXPECT_EQ(Shared().Options.TimelineTaskColumnWidths[4], 0);
    EXPECT_EQ(Shared().Options.TimelineTaskColumnWidths[3], 1234);
    EXPECT_TRUE(calls.empty());
    // The earlier write was taken off above, so this one comes from the press. The empty call list
    // shows that saving widths does not refresh the window.
    EXPECT_TRUE(program_.TakeSettingsWrite());
    // A refill keeps it hidden.
    RefreshTimeline();
    EXPECT_EQ(Grid().ColWidth(4), 0);

    Popups().choosePopupItem("m3_RestoreAllColumns");
    Grid().clickCell(0, 2, MouseButton::Right);
    EXPECT_EQ(Grid().ColWidth(4), 1000);
    // The default is in the settings as soon as the command has run, with no further press needed.
    EXPECT_EQ(Shared().Options.TimelineTaskColumnWidths[4], 1000);
    EXPECT_EQ(Grid().ColWidth(3), 1234);
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(Timeline().ColumnShown[col][1], -1) << col;
    }
}

TEST_F(TimelineGridEvents, TheEditorFollowsTheCurrentRowOnlyStrictlyInsideTheRowsShown) {
    Grid().SetRows(80);
    constexpr int kRow = 40;
    Select(kRow, 1);
    ScrollTimelineGrid();
    const int shown = static_cast<int>(Timeline().TimelineRowsPerScreen);
    // With more than 3 rows shown the two visible cases below are different positions, and with
    // fewer than 40 the lowest top row stays above 0.
    ASSERT_GT(shown, 3);
    ASSERT_LT(shown, kRow);
    struct Case {
        int top;
        bool editor;
    };
    const Case cases[] = {
        {kRow, false}, {kRow - 1, true}, {kRow - shown + 2, true}, {kRow - shown + 1, false}};
    // With 10 rows shown, top row 32 makes row 40 the last but one and the editor shows; top row
    // 31 makes it the last and the editor hides. As the top row itself it hides too.
    for (const Case& c : cases) {
        // Starting from the opposite state makes the scroll itself produce the expected one.
        Editor().SetVisible(!c.editor);
        BeginTimelineUpdate();
        Grid().SetTopRow(c.top);
        EndTimelineUpdate();
        ScrollTimelineGrid();
        EXPECT_EQ(Editor().Visible(), c.editor) << c.top;
    }
    // While code moves the grid the scroll does nothing.
    Editor().SetVisible(true);
    BeginTimelineUpdate();
    Grid().SetTopRow(kRow);
    ScrollTimelineGrid();
    EndTimelineUpdate();
    EXPECT_TRUE(Editor().Visible());
}

TEST_F(TimelineGridEvents, TheGuardQuietsClickEntryAndKeysButNotTheCostPanelRefresh) {
    Select(2, 1);
    Window().Picture7.SetVisible(true);
    // Cleared so that the name found below must have been written while the guard was up.
    Window().Label11(5).SetCaption("");
    BeginTimelineUpdate();
    // Column 3 is where a click opens the date picker, so a closed picker below is the guard's
    // doing.
    Grid().SetCol(3);
    ClickTimelineGrid();
    EnterTimelineGridCell();
    EXPECT_FALSE(PressKeyInTimelineGrid(Key::Down, 0));
    EndTimelineUpdate();
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Window().Label11(5).Caption(), "Pour");
    EXPECT_FALSE(F_Calendar().Visible());

    // Without it the click takes the row's task and opens the start-date picker.
    ClickTimelineGrid();
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_EQ(Window().Label11(5).Caption(), "Pour");
    EXPECT_TRUE(F_Calendar().Visible());
    // True means that the grid used the key; under the guard the same press gave false and left
    // the row alone.
    EXPECT_TRUE(PressKeyInTimelineGrid(Key::Down, 0));
    EXPECT_EQ(Grid().Row(), 3);
}

}  // namespace
}  // namespace kv::test
