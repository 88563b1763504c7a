// Each row of the setter rules: what writing a property fires, and that writing the value a
// property already has fires nothing.

#include <gtest/gtest.h>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Each test gets a new window, already shown, and an empty log. Handlers are set in the test body,
// so nothing fired while the window was being shown is logged.
class SetterRules : public ::testing::Test, public SampleWindow {};

// The design text differs from "new", so the first write fires and the second, equal one does not.
TEST_F(SetterRules, TextBoxTextFiresChangeOnlyWhenItDiffers) {
    form.Text1.onChange = Logs("Change");
    form.Text1.SetText("new");
    form.Text1.SetText("new");
    EXPECT_EQ(log, Log{"Change"});
    EXPECT_EQ(form.Text1.Text(), "new");
}

// "typed" is no entry of the list: the text changes, but nothing is chosen, so Click stays silent.
TEST_F(SetterRules, ComboBoxTextFiresChangeOnlyWhenItDiffers) {
    form.Combo1.onChange = Logs("Change");
    form.Combo1.onClick = Logs("Click");
    form.Combo1.SetText("typed");
    form.Combo1.SetText("typed");
    EXPECT_EQ(log, Log{"Change"});
}

TEST_F(SetterRules, ComboBoxCaretStaysInsideItsTextAndANewTextPutsItAtTheStart) {
    form.Combo1.SetText("100");
    form.Combo1.SetSelStart(99);
    EXPECT_EQ(form.Combo1.SelStart(), 3);
    form.Combo1.SetSelStart(1);
    // From caret 1 only two of the three characters are left, so a length of 5 is cut to 2.
    form.Combo1.SetSelLength(5);
    EXPECT_EQ(form.Combo1.SelLength(), 2);
    // A start below zero becomes 0, and moving the start also drops the selection made above.
    form.Combo1.SetSelStart(-4);
    EXPECT_EQ(form.Combo1.SelStart(), 0);
    EXPECT_EQ(form.Combo1.SelLength(), 0);
    // The caret is moved off 0 first, or its return to the start would not show.
    form.Combo1.SetSelStart(2);
    form.Combo1.SetText("75");
    EXPECT_EQ(form.Combo1.SelStart(), 0);
    form.Combo1.SetSelStart(2);
    form.Combo1.SetListIndex(1);  // the chosen entry's text, caret at its start
    EXPECT_EQ(form.Combo1.Text(), "two");
    EXPECT_EQ(form.Combo1.SelStart(), 0);
}

// In this style a text can only choose an entry: "two" selects index 1 and fires Click without
// Change, and a text that matches no entry leaves the choice as it was.
TEST_F(SetterRules, DropdownListTextSelectsTheMatchingEntry) {
    form.Combo1.SetStyle(ComboStyle::DropdownList);
    form.Combo1.onChange = Logs("Change");
    form.Combo1.onClick = Logs("Click");
    form.Combo1.SetText("two");
    form.Combo1.SetText("no such entry");
    EXPECT_EQ(log, Log{"Click"});
    EXPECT_EQ(form.Combo1.ListIndex(), 1);
    EXPECT_EQ(form.Combo1.Text(), "two");
}

// The handler logs the index it finds, so the log also shows that the index is already new when
// Click fires. With three entries, 3 is the first index past the end and -2 lies below the "none"
// value -1; both are ignored.
TEST_F(SetterRules, ListIndexFiresClickWhenItChangesAlsoToMinusOne) {
    form.List1.onClick = [&] { log.push_back(std::to_string(form.List1.ListIndex())); };
    form.List1.SetListIndex(1);
    form.List1.SetListIndex(1);
    form.List1.SetListIndex(-1);
    form.List1.SetListIndex(-1);
    form.List1.SetListIndex(3);  // outside the list
    form.List1.SetListIndex(-2);
    EXPECT_EQ(log, (Log{"1", "-1"}));
    EXPECT_EQ(form.List1.ListIndex(), -1);
}

TEST_F(SetterRules, ComboListIndexFiresClickAndTheTextFollowsWithoutChange) {
    form.Combo1.onChange = Logs("Change");
    // Reading the text inside the handler shows that it is already in step with the index: "one"
    // for entry 0, empty for -1.
    form.Combo1.onClick = [&] { log.push_back("Click " + form.Combo1.Text()); };
    form.Combo1.SetListIndex(0);
    form.Combo1.SetListIndex(-1);
    EXPECT_EQ(log, (Log{"Click one", "Click "}));
}

TEST_F(SetterRules, CheckBoxValueFiresClickOnlyWhenItDiffers) {
    form.Check1.onClick = Logs("Click");
    form.Check1.SetValue(CheckState::Checked);
    form.Check1.SetValue(CheckState::Checked);
    // Grayed is a third state, so going there from Checked counts as a change and fires the second
    // Click.
    form.Check1.SetValue(CheckState::Grayed);
    EXPECT_EQ(log, (Log{"Click", "Click"}));
}

// Option1(0) is on by design and Option2 is turned on before the handlers are set. Turning
// Option1(1) on clears Option1(0) without a Click from the cleared button.
TEST_F(SetterRules, OptionButtonOnClearsItsGroupOnlyAndFiresClick) {
    form.Option2.SetValue(true);
    form.Option1(0).onClick = Logs("Option1(0) Click");
    form.Option1(1).onClick = Logs("Option1(1) Click");
    form.Option1(1).SetValue(true);
    EXPECT_EQ(log, Log{"Option1(1) Click"});
    EXPECT_FALSE(form.Option1(0).Value());
    EXPECT_TRUE(form.Option1(1).Value());
    // The frame's buttons are a group of their own.
    EXPECT_TRUE(form.Option2.Value());
}

TEST_F(SetterRules, OptionButtonSetOffOrOnAgainFiresNothing) {
    form.Option1(0).onClick = Logs("Click");
    form.Option1(0).SetValue(true);
    // Turning the lit button off is a real change, yet fires no Click, and no other button takes
    // over: the group is left with none on.
    form.Option1(0).SetValue(false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(form.Option1(0).Value());
    EXPECT_FALSE(form.Option1(1).Value());
}

// The value is brought into 0 to 100 before Change fires, so the handler sees 100 for 500 and 0
// for -5. The repeated 40 fires nothing.
TEST_F(SetterRules, ScrollBarValueFiresChangeAndStaysInRange) {
    form.HScroll1.onChange = [&] { log.push_back(std::to_string(form.HScroll1.Value())); };
    form.HScroll1.SetValue(40);
    form.HScroll1.SetValue(40);
    form.HScroll1.SetValue(500);
    form.HScroll1.SetValue(-5);
    EXPECT_EQ(log, (Log{"40", "100", "0"}));
}

TEST_F(SetterRules, DatePickerValueFiresChangeFromCodeForANewDayOnly) {
    std::vector<ChangeSource> sources;
    form.DTPicker1.onChange = [&](ChangeSource source) { sources.push_back(source); };
    const double day = DayNumberFromDate(2024, 3, 1);
    // The time of day is dropped before comparing: 0.75 into the design day is still that day, so
    // no event, while 2.5 days on is stored as day + 2.
    form.DTPicker1.SetValue(day + 0.75);
    EXPECT_TRUE(sources.empty());
    EXPECT_EQ(form.DTPicker1.Value(), day);
    form.DTPicker1.SetValue(day + 2.5);
    EXPECT_EQ(sources, (std::vector<ChangeSource>{ChangeSource::Code}));
    EXPECT_EQ(form.DTPicker1.Value(), day + 2);
}

TEST_F(SetterRules, ScrollBarRangeFiresChangeOnlyWhenValueMoves) {
    form.HScroll1.SetValue(50);
    form.HScroll1.onChange = [&] { log.push_back(std::to_string(form.HScroll1.Value())); };
    // A Max of 80 leaves 50 alone; a Max of 30 pulls it down to 30 and fires. A Min of 10 is below
    // 30 and changes nothing.
    form.HScroll1.SetMax(80);
    form.HScroll1.SetMax(30);
    form.HScroll1.SetMin(10);
    form.HScroll1.SetMin(35);
    EXPECT_EQ(log, (Log{"30"}));
    // Min above Max turns the bar round; Value stays between the two.
    EXPECT_EQ(form.HScroll1.Value(), 30);
    // The ends are now 35 and 30, so 40 is cut to the larger of them, which here is Min.
    form.HScroll1.SetValue(40);
    EXPECT_EQ(form.HScroll1.Value(), 35);
}

class GridSetterRules : public SetterRules {
  protected:
    // Logs the grid's cell and scroll events with the cursor and top row they find.
    void LogGrid() {
        FlexGrid& grid = form.Grid1;
        // The reference names the form's own grid, not a local, so the handlers that copy this
        // lambda stay valid after LogGrid returns.
        const auto at = [&grid](const std::string& what) {
            return what + " " + std::to_string(grid.Row()) + "," + std::to_string(grid.Col());
        };
        grid.onLeaveCell = [this, at] { log.push_back(at("Leave")); };
        grid.onEnterCell = [this, at] { log.push_back(at("Enter")); };
        grid.onRowColChange = [this, at] { log.push_back(at("RowColChange")); };
        grid.onScroll = [this, &grid] { log.push_back("Scroll " + std::to_string(grid.TopRow())); };
    }
};

// Leave is logged with the old cell and Enter with the new one, so the cursor moves between the
// two events. Setting the same row again leaves out Leave but still fires Enter and RowColChange.
TEST_F(GridSetterRules, RowAndColFireLeaveCellOnlyWhenTheCellChangesAndEnterCellAlways) {
    LogGrid();
    form.Grid1.SetRow(2);
    form.Grid1.SetRow(2);
    form.Grid1.SetCol(2);
    EXPECT_EQ(log, (Log{"Leave 1,1", "Enter 2,1", "RowColChange 2,1", "Enter 2,1",
                        "RowColChange 2,1", "Leave 2,1", "Enter 2,2", "RowColChange 2,2"}));
}

TEST_F(GridSetterRules, RowOrColOutsideTheGridIsIgnored) {
    LogGrid();
    // Eight rows and five columns make 0 to 7 and 0 to 4 valid; 8 and 5 are the first indexes past
    // the end.
    for (int outside : {-1, 8}) {
        form.Grid1.SetRow(outside);
    }
    for (int outside : {-1, 5}) {
        form.Grid1.SetCol(outside);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.Grid1.Row(), 1);
    EXPECT_EQ(form.Grid1.Col(), 1);
}

TEST_F(GridSetterRules, CodeMayPutTheCursorOnAFixedCell) {
    // Row 0 is the header. The cursor's column is still 1, where the design put "Name".
    form.Grid1.SetRow(0);
    EXPECT_EQ(form.Grid1.Text(), "Name");
}

TEST_F(GridSetterRules, ACursorOutOfViewScrollsTheGridBeforeEnterCell) {
    LogGrid();
    // Four rows fit below the header, so row 6 comes into view as the last of rows 3 to 6, making
    // the top row 3. Scroll falls between Leave and Enter.
    form.Grid1.SetRow(6);
    EXPECT_EQ(log, (Log{"Leave 1,1", "Scroll 3", "Enter 6,1", "RowColChange 6,1"}));
    EXPECT_TRUE(form.Grid1.RowIsVisible(6));
    EXPECT_FALSE(form.Grid1.RowIsVisible(2));
    log.clear();
    // Going up, the target itself becomes the top row.
    form.Grid1.SetRow(1);
    EXPECT_EQ(log, (Log{"Leave 6,1", "Scroll 1", "Enter 1,1", "RowColChange 1,1"}));
}

// The top row is held between 1, the first row below the header, and 7, the last row. 99 therefore
// gives 7 and 0 gives 1, and the repeated 3 fires nothing.
TEST_F(GridSetterRules, TopRowFiresScrollWhenItMovesAndStaysWithinTheScrollableRows) {
    LogGrid();
    form.Grid1.SetTopRow(3);
    form.Grid1.SetTopRow(3);
    form.Grid1.SetTopRow(99);
    form.Grid1.SetTopRow(0);
    EXPECT_EQ(log, (Log{"Scroll 3", "Scroll 7", "Scroll 1"}));
    form.Grid1.SetLeftCol(9);
    EXPECT_EQ(form.Grid1.LeftCol(), 4);
    EXPECT_EQ(form.Grid1.Row(), 1) << "scrolling leaves the cursor";
}

TEST_F(GridSetterRules, ShapeChangesFireNothingAndBringCursorAndTopRowBack) {
    form.Grid1.SetRow(6);
    form.Grid1.SetCol(4);
    form.Grid1.SetTopRow(6);
    // Set only now, so the moves that prepare the cursor and top row are not logged.
    LogGrid();
    // Rows 0 to 3 remain, so cursor row and top row go from 6 to 3; with two columns the cursor's
    // column goes from 4 to 1.
    form.Grid1.SetRows(4);
    form.Grid1.SetCols(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.Grid1.Row(), 3);
    EXPECT_EQ(form.Grid1.Col(), 1);
    EXPECT_EQ(form.Grid1.TopRow(), 3);
    form.Grid1.SetFixedRows(9);
    // Asking for no rows leaves one, which is fixed, and the cursor rests on it in row 0.
    form.Grid1.SetRows(0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.Grid1.Rows(), 1);
    EXPECT_EQ(form.Grid1.FixedRows(), 1);
    EXPECT_EQ(form.Grid1.Row(), 0);
}

// Click passes the tab being left: 0 on the way to 2, then 2 on the way to 3. With four tabs, 4
// and -1 are out of range and ignored.
TEST_F(SetterRules, TabFiresClickWithThePreviousTabWhenItChanges) {
    std::vector<int> previous;
    form.SSTab1.onClick = [&](int tab) { previous.push_back(tab); };
    form.SSTab1.SetTab(2);
    form.SSTab1.SetTab(2);
    form.SSTab1.SetTab(4);
    form.SSTab1.SetTab(-1);
    form.SSTab1.SetTab(3);
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    form.SSTab1.SetTabs(2);
    EXPECT_EQ(form.SSTab1.Tab(), 1) << "brought back without an event";
    EXPECT_EQ(previous.size(), 2u);
}

TEST_F(SetterRules, ListEditsFireNothingAndRemovingTheSelectionClearsIt) {
    form.List1.onClick = Logs("Click");
    form.List1.SetListIndex(1);
    // Drops the Click of choosing "beta", so the single one expected at the end comes from
    // SetListIndex(0) below.
    log.clear();
    // An entry put in front moves "beta" from index 1 to 2, and the selection follows the entry,
    // not the number.
    form.List1.AddItem("first", 0);
    EXPECT_EQ(form.List1.ListIndex(), 2) << "the selected entry stays selected";
    EXPECT_EQ(form.List1.NewIndex(), 0);
    form.List1.RemoveItem(0);
    EXPECT_EQ(form.List1.ListIndex(), 1);
    form.List1.RemoveItem(1);
    EXPECT_EQ(form.List1.ListIndex(), -1);
    form.List1.SetListIndex(0);
    // Clearing with an entry selected resets the index to -1 without a Click, unlike
    // SetListIndex(-1).
    form.List1.Clear();
    EXPECT_EQ(log, Log{"Click"});
    EXPECT_EQ(form.List1.ListIndex(), -1);
    EXPECT_EQ(form.List1.ListCount(), 0);
    EXPECT_EQ(form.List1.List(0), "");
}

// While locked, typing, the Delete key and editText leave the text alone, but SetText from code
// still works and fires Change. The second Change comes from the "1" typed at the start once the
// lock is off.
TEST_F(SetterRules, LockedTextBoxFiresNothingAndRefusesOnlyTheUsersEdits) {
    form.Text1.SetText("12.50");
    form.Text1.onChange = Logs("Change");
    form.Text1.SetLocked(true);
    EXPECT_TRUE(log.empty());
    form.Text1.typeText("9");
    form.Text1.SetSelStart(0);
    form.Text1.typeKey(Key::Delete);
    EXPECT_FALSE(form.Text1.editText("7", 1));
    EXPECT_EQ(form.Text1.Text(), "12.50");
    EXPECT_TRUE(log.empty());
    form.Text1.SetText("3.00");
    form.Text1.SetLocked(false);
    form.Text1.typeText("1");
    EXPECT_EQ(form.Text1.Text(), "13.00");
    EXPECT_EQ(log, (Log{"Change", "Change"}));
}

TEST_F(SetterRules, OtherPropertiesFireNothing) {
    // Handlers go on every control, not just those written to below, so an event raised on a
    // neighbour would show too.
    for (Control* control : form.Controls()) {
        control->onClick = Logs(control->Name() + " Click");
        control->onGotFocus = Logs(control->Name() + " GotFocus");
    }
    form.Text1.onChange = Logs("Change");
    form.onResize = Logs("Resize");
    for (auto* event : {&form.Grid1.onEnterCell, &form.Grid1.onLeaveCell,
                        &form.Grid1.onRowColChange, &form.Grid1.onScroll}) {
        *event = Logs("Grid1 event");
    }
    // The tab control's Click passes a tab number, so its handler is set here by itself.
    form.SSTab1.onClick = Logs("SSTab1 Click");
    form.Grid1.SetTextMatrix(1, 1, "text");
    form.Grid1.SetText("text");
    form.Grid1.SetCellBold(1, 1, true);
    form.Grid1.SetCellAlignment(1, 1, GridAlignment::RightCenter);
    form.Grid1.SetColAlignment(1, GridAlignment::CenterCenter);
    form.Grid1.SetColWidth(1, 2000);
    form.Grid1.SetRowHeight(1, 600);
    form.Grid1.Clear();
    form.SSTab1.SetTabCaption(0, "First");
    form.SSTab1.SetTabHeight(400);
    form.Text1.SetStandardContextMenu(false);
    form.Label1.SetCaption("Other");
    form.Command1.Move(10, 20, 300, 400);
    form.Command1.SetVisible(false);
    form.Command1.SetEnabled(false);
    form.Text1.SetSelStart(3);
    form.Text1.SetAlignment(Alignment::Right);
    form.Combo1.SetSelStart(1);
    form.m_Save.SetChecked(true);
    form.Timer1.SetEnabled(true);
    form.SetCaption("Other");
    form.SetLeft(500);
    EXPECT_TRUE(log.empty());
}

// Three of the six steps change the size or state: the width from 6000 to 7000, the height from
// 4500 to 5000, and maximizing. Repeats and a pure move stay silent.
TEST_F(SetterRules, FormSizeAndWindowStateFireResizeWhileLoaded) {
    form.onResize = Logs("Resize");
    form.SetWidth(7000);
    form.SetWidth(7000);
    form.Move(10, 10, 7000, 5000);
    form.Move(20, 20, 7000, 5000);  // moved, not resized
    form.SetWindowState(WindowState::Maximized);
    form.SetWindowState(WindowState::Maximized);
    EXPECT_EQ(log, (Log{"Resize", "Resize", "Resize"}));
}

// A plain test, since the fixture would already have shown its form. The height does differ from
// the design's 4500, so the silence comes from the form not being loaded.
TEST(SetterRulesUnloaded, FormResizedBeforeLoadingFiresNothing) {
    HeadlessServices services;
    SampleForm form;
    int resizes = 0;
    form.onResize = [&] { ++resizes; };
    form.SetHeight(5000);
    EXPECT_EQ(resizes, 0);
}

TEST_F(SetterRules, SetFocusFiresLostFocusBeforeGotFocus) {
    form.Text1.onGotFocus = Logs("Text1 GotFocus");
    form.Text1.onLostFocus = Logs("Text1 LostFocus");
    form.Text2.onGotFocus = Logs("Text2 GotFocus");
    form.Text1.SetFocus();
    // Focusing the control that already has the focus fires neither event.
    form.Text1.SetFocus();
    form.Text2.SetFocus();
    EXPECT_EQ(log, (Log{"Text1 GotFocus", "Text1 LostFocus", "Text2 GotFocus"}));
    EXPECT_TRUE(form.Text2.HasFocus());
}

TEST_F(SetterRules, SetFocusOnAControlTheUserCannotReachDoesNothing) {
    form.Text1.SetFocus();
    // Only the loss of focus is watched: had one of the calls below moved the focus, Text1 would
    // have logged it.
    form.Text1.onLostFocus = Logs("LostFocus");

    form.Text2.SetVisible(false);
    form.Text2.SetFocus();
    // Each obstacle is removed before the next is set, so hidden and disabled are tested apart.
    form.Text2.SetVisible(true);
    form.Text2.SetEnabled(false);
    form.Text2.SetFocus();
    form.Text2.SetEnabled(true);
    form.Frame1.SetVisible(false);
    form.Option3.SetFocus();  // inside a hidden frame
    form.Label1.SetFocus();   // a label takes no focus

    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(form.Text1.HasFocus());
}

TEST_F(SetterRules, SetFocusInAHiddenOrDisabledWindowDoesNothing) {
    form.Hide();
    form.Text1.SetFocus();
    EXPECT_EQ(form.ActiveControl(), nullptr);
    // Shown again first, so that the second half tests disabling alone.
    form.Show();
    form.SetEnabled(false);
    form.Text1.SetFocus();
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

}  // namespace
}  // namespace kv::test
