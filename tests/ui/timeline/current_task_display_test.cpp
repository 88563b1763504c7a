/*
 * Selects cells of the timeline grid and checks what follows the task that becomes current: the
 * editor over the cell, the outline buttons, the notes window, the percent box and the duration
 * text. The fixture supplies the grid, the tasks and the row lookups, and Shared().CurrentTask
 * holds the outcome, with 0 for no task. What a selection does can depend on the state before it,
 * so several cases set that state by hand first.
 */
#include "ui/timeline/current_task_display.h"

#include <gtest/gtest.h>

#include <string>

#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_notes.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_grid_fixture.h"

namespace kv::test {
namespace {

class CurrentTaskDisplay : public GridEditTest {
  protected:
    static F_NOTESForm& Notes() { return Forms().Instance<F_NOTESForm>(); }
    std::string Note(int16_t task) {
        return std::string(TrimTrailingSpaces(work_.current.notes.Read(task).NoteText));
    }
};

TEST_F(CurrentTaskDisplay, TheEditorLiesExactlyOverAnEditableCellWithItsTextSelected) {
    const int row = RowOfTask(2);
    Select(row, 1);
    const TextBox& editor = Editor();
    EXPECT_TRUE(editor.Visible());
    // CellLeft and CellTop count from the grid's corner, while the editor is placed on the window,
    // so the grid's own position is added.
    EXPECT_EQ(editor.Left(), Grid().Left() + Grid().CellLeft());
    EXPECT_EQ(editor.Top(), Grid().Top() + Grid().CellTop());
    EXPECT_EQ(editor.Height(), Grid().CellHeight());
    EXPECT_EQ(editor.Text(), "Pour");
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.SelLength(), 4);
    EXPECT_TRUE(editor.HasFocus());
    EXPECT_EQ(Shared().CurrentTask, 2);
}

TEST_F(CurrentTaskDisplay, AnEditorReachingTheChartIsCutShortOfIt) {
    // The chart is moved close enough to cut into the cell; the editor must then end 300 short of
    // it.
    Window().Picture2.SetLeft(Grid().Left() + 1200);
    Select(1, 1);
    EXPECT_EQ(Editor().Left() + Editor().Width(), Window().Picture2.Left() - 300);
    // A cell clear of the chart keeps its width.
    Window().Picture2.SetLeft(Grid().Left() + 9000);
    Select(1, 1);
    EXPECT_EQ(Editor().Width(), Grid().CellWidth());
}

TEST_F(CurrentTaskDisplay, OtherColumnsHideTheEditorButTakeTheTask) {
    for (int col : {0, 3, 4, 5, 6}) {
        // The editor starts visible with text and no task is current, so each result must come
        // from this selection and not from the column before.
        Editor().SetText("x");
        Editor().SetVisible(true);
        MakeTaskCurrentForTest(Shared(), 0);
        Select(RowOfTask(3), col);
        EXPECT_FALSE(Editor().Visible()) << col;
        EXPECT_EQ(Editor().Text(), "") << col;
        EXPECT_EQ(Shared().CurrentTask, 3) << col;
    }
}

TEST_F(CurrentTaskDisplay, OutlineButtonsAreOnlyForOutlineRowsInTheIndentedStyle) {
    for (int32_t style : {2, 3}) {
        Shared().Options.TaskNumberingStyle = style;
        ShowOutlineRows(true);
        Select(RowOfLabel(1), 1);
        EXPECT_EQ(Shared().CurrentTask, 0) << style;
        for (int index = 0; index < 4; ++index) {
            // With style 3 an outline row enables buttons 0 and 1 and leaves 2 and 3 off; with
            // style 2 all four stay off.
            EXPECT_EQ(Window().Command4(index).Enabled(), style == 3 && index < 2)
                << style << " " << index;
        }
        Select(RowOfTask(1), 1);
        for (int index = 0; index < 4; ++index) {
            EXPECT_FALSE(Window().Command4(index).Enabled()) << style << " " << index;
        }
    }
}

TEST_F(CurrentTaskDisplay, TheNotesWindowStoresItsTaskBeforeItFollows) {
    ASSERT_TRUE(StoreTaskNote(2, "Pour note"));
    Select(RowOfTask(1), 1);
    Notes().Show();
    // NotesTask tells whose note the window holds. The move to task 2 must write the text to task
    // 1 before it loads the next note, or the edit would be lost.
    Shared().NotesTask = 1;
    Notes().Text1.SetText("Dig note  ");
    Select(RowOfTask(2), 1);
    EXPECT_EQ(Note(1), "Dig note");
    EXPECT_EQ(Notes().Caption(), "Task: Pour");
    EXPECT_EQ(Notes().Text1.Text(), "Pour note");
    EXPECT_EQ(Notes().Text1.SelStart(), 9);
    EXPECT_EQ(Shared().NotesTask, 2);
    EXPECT_TRUE(Window().PB1(5).Enabled());

    // A move to the empty row stores the note and leaves the window without a task.
    Notes().Text1.SetText("Pour note 2");
    Select(EmptyRow(), 1);
    EXPECT_EQ(Note(2), "Pour note 2");
    EXPECT_EQ(Notes().Caption(), "Task: (None Selected)");
    EXPECT_EQ(Notes().Text1.Text(), "");
    EXPECT_FALSE(Notes().Enabled());
    EXPECT_EQ(Shared().NotesTask, 0);
    EXPECT_FALSE(Window().PB1(5).Enabled());
}

TEST_F(CurrentTaskDisplay, TheCaptionCutsALongDescription) {
    WriteTaskDescription(3, std::string(30, 'a'));
    // 31 characters, one past the limit: the caption keeps the first 30 and adds three dots, while
    // 30 alone stay whole.
    WriteTaskDescription(2, std::string(30, 'b') + "c");
    Notes().Show();
    Select(RowOfTask(3), 1);
    EXPECT_EQ(Notes().Caption(), "Task: " + std::string(30, 'a'));
    Select(RowOfTask(2), 1);
    EXPECT_EQ(Notes().Caption(), "Task: " + std::string(30, 'b') + "...");
}

TEST_F(CurrentTaskDisplay, ThePercentBoxShowsTheTaskAndIsOffWithoutOne) {
    // The record is read, changed in one field and written back whole, so the task's other values
    // stay as they were.
    TaskResourceRecord resources = work_.current.resources.Read(2);
    resources.PercentComplete = 75;
    work_.current.resources.Write(2, resources);
    Select(RowOfTask(2), 1);
    EXPECT_TRUE(Window().Combo2.Enabled());
    EXPECT_EQ(Window().Combo2.Text(), "75");
    // The empty row counts as an outline row.
    Select(EmptyRow(), 1);
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_FALSE(Window().Combo2.Enabled());
    EXPECT_EQ(Window().Combo2.Text(), "");
}

TEST_F(CurrentTaskDisplay, AnOutlineEntryPastTheTaskCountIsNoTask) {
    // Row 1 is made to point at task 9, past the last task; the selection must treat it as no task
    // and not make 9 current.
    Planning().OutlineRowTable[1] = {RowOrderEntry::kTask, 9};
    Select(1, 1);
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_FALSE(Window().Combo2.Enabled());
}

TEST_F(CurrentTaskDisplay, TheDurationFollowsTheCurrentUnit) {
    MakeTaskCurrentForTest(Shared(), 2);
    ShowCurrentTaskDuration();
    // The duration 1 comes with a leading blank, but without a task the text is a bare 0.
    EXPECT_EQ(Editor().Text(), " 1");
    MakeTaskCurrentForTest(Shared(), 0);
    ShowCurrentTaskDuration();
    EXPECT_EQ(Editor().Text(), "0");
}

}  // namespace
}  // namespace kv::test
