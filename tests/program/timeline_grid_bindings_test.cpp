// The timeline grid and its cell editor as the program binds them: the user's keys reach the
// editor's KeyUp after its own edit, and a right click on the editor shows the task pop-up
// alone.

#include <gtest/gtest.h>

#include <string>

#include "app/settings_file.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

class TimelineGridBindings : public OpenProjectTest<TestProgram> {
  protected:
    TimelineGridBindings() {
        MakeProject("plan", {{"One", {Task("A", 0, 0), Task("B", 1, 0), Task("C", 2, 0)}, {}}});
        NormalizeCellPositions();
        Shared().Options.TimelineTaskColumnWidths = SettingsValues{}.TimelineTaskColumnWidths;
        Shared().Rows = RowMode::Tasks;
        OpenTimelineView();
    }
    static F_Timeline2Form& T() { return F_Timeline2(); }
    static FlexGrid& Grid() { return T().MSFlexGrid1; }
    std::string Description(int16_t task) {
        return TrimBlanks(work_.current.tasks.Read(task).Description);
    }
    QueuedPopupMenus& Popups() { return program_.Windows().popupMenus; }
    // Keys reach the control that has the keyboard, as on a real one.
    static void TypeAtFocus(const std::string& text) {
        Control* focus = T().ActiveControl();
        ASSERT_NE(focus, nullptr);
        focus->typeText(text);
    }
    static void PressAtFocus(int keyCode) {
        Control* focus = T().ActiveControl();
        ASSERT_NE(focus, nullptr);
        focus->typeKey(keyCode);
    }
};

TEST_F(TimelineGridBindings, TypedDescriptionAndDurationReachTheTaskAndTheGrid) {
    ASSERT_TRUE(Grid().clickCell(2, 1));
    TextBox& editor = T().Text1;
    ASSERT_TRUE(editor.Visible());
    editor.typeText("Bx");
    EXPECT_EQ(Description(2), "Bx");
    EXPECT_EQ(Grid().TextMatrix(2, 1), "Bx");
    editor.typeKey(Key::Return);
    EXPECT_EQ(Grid().Row(), 3);

    ASSERT_TRUE(Grid().clickCell(2, 2));
    editor.SetSelStart(0);
    editor.SetSelLength(static_cast<int>(editor.Text().size()));
    editor.typeText("3");
    editor.typeKey(Key::Return);
    EXPECT_EQ(work_.current.tasks.Read(2).Duration, 3);
    EXPECT_EQ(Grid().TextMatrix(2, 2), "3");
    EXPECT_EQ(Grid().Row(), 3);
}

TEST_F(TimelineGridBindings, ARightClickOnTheEditorShowsOnlyTheTaskPopUp) {
    ASSERT_TRUE(Grid().clickCell(2, 1));
    TextBox& editor = T().Text1;
    EXPECT_FALSE(editor.StandardContextMenu());
    Popups().dismissPopup();
    editor.mouseDown(MouseButton::Right, 0, 10, 10);
    editor.mouseUp(MouseButton::Right, 0, 10, 10);
    ASSERT_EQ(Popups().Shown().size(), 1u);
    EXPECT_EQ(Popups().Shown()[0].menu, "m2a_PopUp");
    // Not on the first row.
    ASSERT_TRUE(Grid().clickCell(1, 1));
    editor.mouseDown(MouseButton::Right, 0, 10, 10);
    EXPECT_EQ(Popups().Shown().size(), 1u);
}

TEST_F(TimelineGridBindings, AKeyInTheGridMovesOneRowNotTwo) {
    ASSERT_TRUE(Grid().clickCell(1, 0));
    EXPECT_FALSE(T().Text1.Visible());
    Grid().typeKey(Key::Down);
    EXPECT_EQ(Grid().Row(), 2);
}

// The cost panel's quantity editor had the keyboard: a click on a grid cell takes it.
TEST_F(TimelineGridBindings, AClickOnTheGridAfterTheCostPanelsEditorTypesInTheGrid) {
    ASSERT_TRUE(T().PB1(6).click());
    // The editor lies over the first quantity: the click lands on it.
    ASSERT_TRUE(T().Text2.Visible());
    ASSERT_TRUE(T().Text2.click());
    ASSERT_EQ(T().ActiveControl(), &T().Text2);
    const std::string quantity = T().Text2.Text();
    ASSERT_TRUE(Grid().clickCell(2, 1));
    EXPECT_EQ(T().ActiveControl(), &T().Text1);
    TypeAtFocus("Order furniture");
    PressAtFocus(Key::Return);
    EXPECT_EQ(Description(2), "Order furniture");
    EXPECT_EQ(T().Text2.Text(), quantity);
}

// With the editor on the empty row after the tasks, a double click on another task's duration
// edits that duration; no task is made of what was typed.
TEST_F(TimelineGridBindings, ADoubleClickWhileTheEditorIsOpenEditsTheCellDoubleClicked) {
    ASSERT_TRUE(Grid().clickCell(4, 1));
    ASSERT_TRUE(T().Text1.Visible());
    ASSERT_TRUE(Grid().doubleClickCell(2, 2));
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), 2);
    EXPECT_EQ(T().ActiveControl(), &T().Text1);
    TypeAtFocus("2");
    PressAtFocus(Key::Return);
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(work_.current.tasks.Read(2).Duration, 2);
    EXPECT_EQ(Description(2), "B");
}

}  // namespace
}  // namespace kv::test
