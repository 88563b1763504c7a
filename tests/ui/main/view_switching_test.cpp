/*
 * Switches the main window between the planning, PERT and time-line views and checks the controls
 * and the shared state each leaves behind. A test lists the expected states, and ScrambleThenCheck
 * sets every listed control to the opposite, calls the view once and compares. Properties without
 * an expected value are left alone, because a view may keep what it found. The remaining tests
 * cover selection, drawing order, drags, focus, window state and the view keys.
 */
#include "ui/main/view_switching.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/view_keys.h"
#include "model/planning/planning_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/planning/view_states.h"

namespace kv::test {
namespace {

// One row of the views' state table: shown and enabled after the view, where it says.
struct Expected {
    // Points to a control of the form, so the form has to outlive the rows.
    Control* control;
    // An empty value makes no claim: the property is neither scrambled nor compared.
    std::optional<bool> visible;
    std::optional<bool> enabled;
};

class ViewSwitchingTest : public MainWindowTest<UiMainRun> {
  protected:
    // Every control is first put in the opposite of what the view must leave, so each row
    // shows the view set it.
    void ScrambleThenCheck(const std::vector<Expected>& rows, void (*show)()) {
        // All rows are scrambled before the view runs. A control listed twice for one property
        // needs the same value both times, since one of the two checks would fail otherwise.
        for (const Expected& row : rows) {
            if (row.visible) {
                row.control->SetVisible(!*row.visible);
            }
            if (row.enabled) {
                row.control->SetEnabled(!*row.enabled);
            }
        }
        // A plain function pointer: the lambdas passed here must not capture anything.
        show();
        for (const Expected& row : rows) {
            // Members of a control array carry an index of 0 or more, so a failure names for
            // example Command2(1); other controls are named without one.
            const std::string name =
                row.control->Name() +
                (row.control->Index() >= 0 ? "(" + std::to_string(row.control->Index()) + ")" : "");
            if (row.visible) {
                EXPECT_EQ(row.control->Visible(), *row.visible) << name << " visible";
            }
            if (row.enabled) {
                EXPECT_EQ(row.control->Enabled(), *row.enabled) << name << " enabled";
            }
        }
    }

    // Gives all listed controls the same pair of expectations; passing std::nullopt leaves that
    // property open.
    std::vector<Expected> Rows(std::initializer_list<Control*> controls,
                               std::optional<bool> visible, std::optional<bool> enabled) {
        std::vector<Expected> rows;
        for (Control* control : controls) {
            rows.push_back({control, visible, enabled});
        }
        return rows;
    }

    static void Append(std::vector<Expected>& to, const std::vector<Expected>& rows) {
        to.insert(to.end(), rows.begin(), rows.end());
    }

    // Tracks, arrows and thumbs of both scroll overlays, which are shown and enabled, or hidden
    // and disabled, together.
    std::vector<Expected> OverlayRows(bool shown) {
        F_MAIN1Form& f = Main();
        return Rows({&f.Picture14, &f.Command2(0), &f.Command2(1), &f.Command2(2), &f.Picture15(0),
                     &f.Picture15(1), &f.Picture16, &f.Command10(0), &f.Command10(1),
                     &f.Command10(2), &f.Picture17(0), &f.Picture17(1)},
                    shown, shown);
    }

    // Only the enabled state is claimed, as the rows leave the visibility of these menu items
    // open.
    std::vector<Expected> EditItemRows(std::optional<bool> enabled) {
        F_MAIN1Form& f = Main();
        return Rows({&f.m1_CopyTask, &f.m1_PasteTask, &f.M1_AddTask, &f.M1_DeleteTask,
                     &f.mAddColumn, &f.mDeleteColumn, &f.mAddRow, &f.mDeleteRow},
                    std::nullopt, enabled);
    }
};

TEST_F(ViewSwitchingTest, PlanningViewLeavesEveryControlInItsState) {
    F_MAIN1Form& f = Main();
    std::vector<Expected> rows;
    Append(rows, Rows({&f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Command1(0), &f.Command1(1)},
                      std::nullopt, true));
    Append(rows, Rows({&f.Picture2,      &f.Command3(0),  &f.Command3(1),   &f.Command6(0),
                       &f.Command6(1),   &f.Command6(2),  &f.Command6(3),   &f.Picture21,
                       &f.M1_Edit,       &f.m1_Pert,      &f.Picture10(2),  &f.Picture10(3),
                       &f.Picture10(4),  &f.Picture10(6), &f.Picture10(14), &f.Picture10(16),
                       &f.Picture10(18), &f.Picture10(5), &f.PB1(4),        &f.PB1(5),
                       &f.PB1(11),       &f.PB1(10)},
                      true, true));
    Append(rows, Rows({&f.Command4(1),
                       &f.Label30,
                       &f.Label31,
                       &f.Label12,
                       &f.Picture3,
                       &f.Picture4,
                       &f.Label4,
                       &f.Label5,
                       &f.Command12(0),
                       &f.Command12(1),
                       &f.Command7(2),
                       &f.m1_EntryViewOptions,
                       &f.m1_PertChart1,
                       &f.m1_CP,
                       &f.m1_CP_Normal,
                       &f.m1_CP_AllCritical,
                       &f.m1_CP_NonCritical,
                       &f.m1_IndicateImportant,
                       &f.m1_ASAP,
                       &f.m1_TimeSheetTasks,
                       &f.m1_TimeSheetResources,
                       &f.m1_TimeSheetResourcesByTask,
                       &f.m1_TimeSheetSep},
                      true, std::nullopt));
    Append(rows, Rows({&f.Picture1}, false, std::nullopt));
    Append(rows, Rows({&f.PictureHolder2, &f.Picture22}, false, false));
    Append(rows, EditItemRows(true));
    // The commands for the view already on the screen are disabled but stay visible. m1_Entry,
    // PB1(8) and Picture10(15) are off here and on in the PERT view; m1_Pert, PB1(11) and
    // Picture10(17) are the other way round.
    Append(rows, Rows({&f.m1_Entry, &f.PB1(8)}, true, false));
    Append(rows, Rows({&f.m1_Print, &f.Picture10(17), &f.Picture10(19)}, std::nullopt, true));
    Append(rows, Rows({&f.M1_PrintGraphicsFile, &f.Picture10(15)}, std::nullopt, false));
    PlaceOnlyTask(0, 0);  // the view selects the first cell, whose task keeps the fields on
    ScrambleThenCheck(rows, [] { ShowEntryView(-1); });
    EXPECT_EQ(State().ViewKey, ViewKeys::Entry);
    // The position is set although the planning view hides Picture1.
    EXPECT_EQ(f.Picture1.Top(), f.Label4.Top() + f.Label4.Height());
    EXPECT_EQ(f.Picture1.Left(), 0);
}

TEST_F(ViewSwitchingTest, PertViewLeavesEveryControlInItsState) {
    F_MAIN1Form& f = Main();
    std::vector<Expected> rows;
    Append(rows, Rows({&f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Picture2, &f.Command1(0),
                       &f.Command1(1), &f.Command3(0), &f.Command6(0), &f.Command6(1),
                       &f.Command6(2), &f.Command6(3), &f.m1_Entry, &f.m1_Print, &f.PB1(8),
                       &f.Picture10(15), &f.PB1(10), &f.Picture10(19)},
                      std::nullopt, true));
    // The insert button follows the first cell, which holds no task here.
    Append(rows,
           Rows({&f.m1_Pert, &f.PB1(11), &f.Picture10(17), &f.Command3(1)}, std::nullopt, false));
    Append(rows, Rows({&f.Picture1, &f.Command7(0)}, true, std::nullopt));
    Append(rows, Rows({&f.M1_Edit, &f.Picture10(2)}, true, true));
    Append(rows,
           Rows({&f.Picture3, &f.Picture4, &f.Label4, &f.Label5, &f.Label17, &f.Label18,
                 &f.Command12(0), &f.Command12(1), &f.HScroll2, &f.Command7(1), &f.Command7(2)},
                false, std::nullopt));
    // The native bars are hidden and disabled here, while the overlays that stand in for them are
    // expected to be shown and usable below.
    Append(rows, Rows({&f.PictureHolder2, &f.Picture21, &f.Picture22, &f.M1_PrintGraphicsFile,
                       &f.Picture10(3), &f.HScroll1, &f.VScroll1},
                      false, false));
    Append(rows, EditItemRows(true));
    Append(rows, OverlayRows(true));
    PlaceOnlyTask(2, 5);  // task 1, which the view shows in the fields
    ScrambleThenCheck(rows, [] { ShowPertView(); });
    EXPECT_EQ(State().ViewKey, ViewKeys::Pert);
}

// Runs the four pairs of row mode and calling form. The row mode decides whether the text fields
// are enabled, the calling form whether the commands for the other views are.
TEST_F(ViewSwitchingTest, TimeLineViewLeavesEveryControlInItsState) {
    for (RowMode mode : {RowMode::Tasks, RowMode::Resources}) {
        for (const char* caller : {"F_Main1", "F_SUMMARY"}) {
            SCOPED_TRACE(testing::PrintToString(mode) + " from " + caller);
            // Both values are set before the view is shown, because it reads them while it sets
            // the controls.
            State().Rows = mode;
            State().CallingFormName = caller;
            const bool tasks = mode == RowMode::Tasks;
            const bool notFromSummary = std::string(caller) == "F_Main1";
            F_MAIN1Form& f = Main();
            std::vector<Expected> rows;
            Append(rows, Rows({&f.Text3, &f.Text4, &f.Text5, &f.Text6}, std::nullopt, tasks));
            Append(rows, Rows({&f.Command1(0), &f.Command1(1), &f.Command3(0), &f.Command3(1),
                               &f.Command6(0), &f.Command6(1), &f.Command6(2), &f.Command6(3),
                               &f.PB1(10), &f.Picture10(19)},
                              std::nullopt, false));
            Append(rows, Rows({&f.Picture1, &f.Picture3, &f.Picture4, &f.Label5, &f.Command12(0),
                               &f.Command12(1), &f.HScroll1, &f.VScroll1, &f.HScroll2,
                               &f.Command7(0), &f.Command7(2)},
                              false, std::nullopt));
            Append(rows, Rows({&f.PictureHolder2, &f.Picture22, &f.Picture10(2)}, true, true));
            Append(rows, Rows({&f.Picture21, &f.M1_Edit, &f.M1_PrintGraphicsFile}, false, false));
            // Coming from F_SUMMARY, the way to the planning and PERT views is closed.
            Append(rows, Rows({&f.m1_Entry, &f.m1_Pert, &f.PB1(8), &f.Picture10(15), &f.PB1(11),
                               &f.Picture10(17)},
                              std::nullopt, notFromSummary));
            Append(rows, Rows({&f.m1_Print, &f.M1_PrintPrinter}, std::nullopt, true));
            Append(rows, Rows({&f.m1_TaskNumberingStyle}, true, std::nullopt));
            Append(rows, OverlayRows(false));
            ScrambleThenCheck(rows, [] { ShowTimeSheetView(); });
        }
    }
    // The calls pile up over the four passes, so these two belong to the first: the usage is
    // computed before the panel that shows it.
    EXPECT_EQ(calls[0], "ComputeTimeSheetResourceUsage");
    EXPECT_EQ(calls[1], "ShowTimeSheetPanel");
}

TEST_F(ViewSwitchingTest, ControlsAViewDoesNotNameKeepTheirState) {
    Main().Label17.SetVisible(true);
    // Checked before the time-line view runs, because that view enables this item.
    Main().M1_PrintPrinter.SetEnabled(false);
    ShowEntryView(-1);
    ShowPertView();
    EXPECT_FALSE(Main().M1_PrintPrinter.Enabled());
    // Set again because the PERT view hides this label; the planning and time-line views must
    // leave it as it is.
    Main().Label17.SetVisible(true);
    ShowEntryView(-1);
    ShowTimeSheetView();
    EXPECT_TRUE(Main().Label17.Visible());
}

TEST_F(ViewSwitchingTest, PertViewSelectsTaskOneAndTheFirstCell) {
    // Leftovers of an earlier view, each different from what the PERT view has to set: task 9,
    // column 4 and a drag from task 3.
    MakeTaskCurrentForTest(State(), 9);
    State().MapSelectedColumn = 4;
    State().DragSourceTask = 3;
    State().DisplaySizeLevel = 7;
    // Row 2 and column 5 count from 0, the map from 1, so the task lies in map column 6 and row 3.
    PlaceOnlyTask(2, 5);
    State().TaskSelected = 0;
    Main().Command4(0).SetEnabled(false);
    NoteTheFieldsAtEachPertRedraw();
    ShowPertView();
    EXPECT_EQ(State().CurrentTask, 1);
    EXPECT_EQ(State().MapSelectedColumn, 1);
    EXPECT_EQ(State().MapFirstRow, 1);
    EXPECT_EQ(State().DragSourceTask, 0);
    // Size level 7 shows nine by nine cells here, while the planning view sets 40 columns at the
    // same level.
    EXPECT_EQ(State().MapVisibleColumns, 9);
    EXPECT_EQ(State().MapVisibleRows, 9);
    EXPECT_EQ(State().PertFontName, "MS Sans Serif");
    // The bar ranges match the task's cell, the farthest one in use: 6 columns and 3 rows.
    EXPECT_EQ(Main().HScroll1.Max(), 6);
    EXPECT_EQ(Main().VScroll1.Max(), 3);
    EXPECT_EQ(calls, std::vector<std::string>{"RedrawPertChart"});
    // The chart is drawn first, then task 1 is selected and shown in the fields.
    EXPECT_EQ(fieldsAtPertRedraw, "'' not selected");
    EXPECT_EQ(State().TaskSelected, -1);
    EXPECT_TRUE(Main().Command4(0).Enabled());
    EXPECT_EQ(Main().Label9.Caption(), "1");
    EXPECT_EQ(Planning().Map.At(6, 3)[kCellTask], 1);  // the map grid was built first
    // Task 1 is shown in the fields although the selected cell is the empty first one. The
    // Command3 buttons follow the cell, not the current task.
    EXPECT_EQ(Main().Command3(0).Caption(), "+T");     // no task in the first cell
    EXPECT_FALSE(Main().Command3(1).Enabled());
}

// A press on a task whose release never came (refused while busy) leaves the drag behind.
TEST_F(ViewSwitchingTest, EveryViewEndsADragOnTheBoard) {
    const std::pair<const char*, void (*)()> views[] = {
        {"planning", [] { ShowEntryView(-1); }},
        {"pert", ShowPertView},
        {"time-line", ShowTimeSheetView},
    };
    for (const auto& [name, show] : views) {
        // Set up again for every view, since the one before has already cleared the drag and
        // hidden its line and label.
        State().DragSourceTask = 2;
        Main().Line2.SetVisible(true);
        Main().Label19.SetVisible(true);
        show();
        EXPECT_EQ(State().DragSourceTask, 0) << name;
        EXPECT_FALSE(Main().Line2.Visible()) << name;
        EXPECT_FALSE(Main().Label19.Visible()) << name;
    }
}

// The first call runs while the window is not yet shown and must leave the focus alone. The
// second, after the window is enabled and shown, moves it to Picture1.
TEST_F(ViewSwitchingTest, PertViewTakesTheFocusOnlyInAShownWindow) {
    ShowPertView();
    EXPECT_FALSE(Main().Picture1.HasFocus());
    Main().SetEnabled(true);
    Main().Show();
    ShowPertView();
    EXPECT_TRUE(Main().Picture1.HasFocus());
}

// Moves the selection away between the two calls, so the second call has to bring it back to row 0
// and column 0, which is label row 1.
TEST_F(ViewSwitchingTest, PlanningViewTwiceGivesTheSameStateWithTheFirstCellSelected) {
    State().DisplaySizeLevel = 7;
    ShowEntryView(-1);
    State().SelectedRow = 5;
    State().SelectedColumn = 6;
    ShowEntryView(-1);
    EXPECT_EQ(State().SelectedRow, 0);
    EXPECT_EQ(State().SelectedColumn, 0);
    EXPECT_EQ(State().SelectedLabelRow, 1);
    EXPECT_EQ(State().VisibleColumns, 40);
    EXPECT_EQ(State().VisibleRows, 25);
    // The planning view also sets the map's column count, so the PERT view has to set its own when
    // it is shown.
    EXPECT_EQ(State().MapVisibleColumns, 40);
    EXPECT_FALSE(Main().PB1(8).Enabled());
    EXPECT_TRUE(Main().PB1(8).Visible());
}

// The preference is read each time a view is shown: -1 maximizes the window, and 0 brings the
// maximized window back to normal.
TEST_F(ViewSwitchingTest, ViewsFollowTheMaximizePreference) {
    State().WindowsMaximized = -1;
    ShowEntryView(-1);
    EXPECT_EQ(Main().GetWindowState(), WindowState::Maximized);
    State().WindowsMaximized = 0;
    ShowPertView();
    EXPECT_EQ(Main().GetWindowState(), WindowState::Normal);
}

// The whole key has to match, whatever its case. TimeSheet-Year2 shows that a key which merely
// begins with a valid one is refused.
TEST_F(ViewSwitchingTest, TimeSheetViewKeysInAnyCase) {
    const std::pair<const char*, bool> table[] = {{"TimeSheet-Day", true},
                                                  {"timesheet-week", true},
                                                  {"TIMESHEET-MONTH", true},
                                                  {"TimeSheet-Quarter", true},
                                                  {"TimeSheet-Year", true},
                                                  {"TimeSheet-Year2", false},
                                                  {"entry", false},
                                                  {"pert", false},
                                                  {"", false}};
    for (const auto& [key, timeLine] : table) {
        State().ViewKey = key;
        EXPECT_EQ(IsTimeSheetView(), timeLine) << key;
    }
}

}  // namespace
}  // namespace kv::test
