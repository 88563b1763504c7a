/*
 * Checks the keys typed in the editor that lies over the timeline grid's current cell. A key and
 * its shift state are first turned into an action; the handler then stores the editor's text in
 * the task or label record, applies or holds back a duration, and moves the cursor. Tests select a
 * cell, set the editor's text and caret, send the key, and read the result from the work files,
 * the grid and the shared state. The cell has to be selected before the text is set, since moving
 * the cursor loads the editor with the new cell's text.
 */
#include "ui/timeline/timeline_grid_keys.h"

#include <gtest/gtest.h>

#include "app/upward_services.h"

#include <filesystem>
#include <ostream>
#include <string>

#include "app/busy.h"
#include "base/fixed_text.h"
#include "model/calendar/default_time_unit.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "tests/ui/timeline/timeline_grid_fixture.h"
#include "ui/timeline/timeline_row_entries.h"

namespace kv::test {
namespace {

// Adds typing and reading back to the grid fixture. The readers go to the work files and not to
// the grid, so they show what was really stored.
class TimelineGridKeys : public GridEditTest {
  protected:
    // The editor's text and caret as the user left them, then the key released in it.
    void Type(const std::string& text, int keyCode, int shift = 0, int caret = -1) {
        // The text is set before the caret, whose place is counted in it. A negative caret means
        // the end of the text.
        Editor().SetText(text);
        Editor().SetSelStart(caret < 0 ? static_cast<int>(text.size()) : caret);
        HandleTimelineGridKey(keyCode, shift);
    }
    std::string Description(int16_t task) {
        // The field has a fixed width and is filled up with blanks. Trimming also takes off a
        // leading blank, so a test that cares about one must read the record itself.
        return TrimBlanks(work_.current.tasks.Read(task).Description);
    }
    std::string Label(int16_t row) { return TrimBlanks(work_.current.labels.Read(row).label); }
    int16_t DurationDays(int16_t task) { return work_.current.tasks.Read(task).Duration; }
};

TEST_F(TimelineGridKeys, TheKeyTableCountsOnlyShiftAloneAndCtrlAlone) {
    using enum GridKeyAction;
    struct Case {
        int key;
        int shift;
        GridKeyAction action;
    };
    // The shift state is a sum: 1 for Shift, 2 for Ctrl, 4 for Alt. A value of 3 matches neither
    // modifier alone, so S is plain typing and Tab moves forward as if nothing were held.
    const Case cases[] = {
        {Key::Tab, 1, PreviousColumn},
        {'A', 1, Nothing},
        {Key::Return, 1, Nothing},
        {'S', 2, Save},
        {'S', 0, Typed},
        {'S', 3, Typed},
        {Key::Right, 0, NextColumnAtEnd},
        {Key::Right, 2, NextColumnAtEnd},
        {Key::Tab, 0, NextColumn},
        {Key::Tab, 3, NextColumn},
        {Key::Left, 4, PreviousColumnAtStart},
        {Key::Return, 0, Enter},
        {Key::Up, 0, RowUp},
        {Key::Down, 0, RowDown},
        {Key::PageUp, 0, PageUp},
        {Key::PageDown, 0, PageDown},
        {Key::Back, 0, Typed},
        {'x', 2, Typed},
        {Key::Home, 2, FirstRow},
        {Key::Home, 0, Typed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimelineGridKeyAction(c.key, c.shift), c.action) << c.key << " " << c.shift;
    }
}

TEST_F(TimelineGridKeys, EveryKeyStoresTheDescriptionAsTyped) {
    const int row = RowOfTask(2);
    Select(row, 1);
    // Reset so that the -1 expected below can come only from the key.
    Shared().ProjectChanged = 0;
    Type(" Pour it", 'T');
    // Nine characters take in the leading blank, which is kept, and the first blank of the padding
    // after the text.
    EXPECT_EQ(work_.current.tasks.Read(2).Description.substr(0, 9), " Pour it ");
    EXPECT_EQ(Grid().TextMatrix(row, 1), " Pour it");
    EXPECT_EQ(Grid().CellAlignment(row, 1), GridAlignment::LeftCenter);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_FALSE(IsBusy());
    // Shift with a letter does nothing.
    Type("Pour more", 'E', ShiftFlag::Shift);
    EXPECT_EQ(Description(2), "Pour it");
}

TEST_F(TimelineGridKeys, OutlineLabelsAreStoredButALevelZeroRowKeepsItsRecord) {
    Shared().Options.TaskNumberingStyle = 2;
    ShowOutlineRows(true);
    const int row = RowOfLabel(2);
    // RowOfLabel gives 0 when no row shows the label, and row 0 is the header.
    ASSERT_GT(row, 0);
    Select(row, 1);
    Type("Walls up", 'P');
    EXPECT_EQ(Label(2), "Walls up");
    EXPECT_EQ(Grid().TextMatrix(row, 1), "Walls up");

    LabelRecord levelZero = work_.current.labels.Read(2);
    levelZero.level = 0;
    work_.current.labels.Write(2, levelZero);
    Type("Gone", 'E');
    // The whole record is compared, so a change to any other field would show as well.
    EXPECT_EQ(work_.current.labels.Read(2), levelZero);
}

TEST_F(TimelineGridKeys, EnterCommitsAndMovesDownUpCommitsWithoutPassingTheFirstRow) {
    const int row = RowOfTask(2);
    Select(row, 1);
    Type("Poured", Key::Return);
    EXPECT_EQ(Description(2), "Poured");
    EXPECT_EQ(Grid().Row(), row + 1);
    // The editor follows to the new row.
    EXPECT_EQ(Editor().Text(), Grid().TextMatrix(row + 1, 1));

    Select(1, 1);
    // Kept before the moves, so that the texts are looked up on the task of the row left and not
    // on the one the cursor reaches.
    const int16_t first = Shared().CurrentTask;
    // Row 1 has no row above it to go to: the text is stored and the cursor stays.
    Type("Top", Key::Up);
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Description(first), "Top");
    Type("Down", Key::Down);
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Description(first), "Down");
}

TEST_F(TimelineGridKeys, ABlankTextOnTheFirstTaskOrRowBecomesADot) {
    Select(1, 1);
    Type("   ", Key::Return);
    EXPECT_EQ(Description(TaskOfGridRow(1)), ".");
    // Any other row keeps a blank description.
    const int row = RowOfTask(3);
    Select(row, 1);
    Type("  ", Key::Return);
    EXPECT_EQ(Description(3), "");
}

TEST_F(TimelineGridKeys, ColumnMovesFollowTheCaretAndNeverPassTheDescription) {
    Select(1, 1);
    // The trailing blank does not count towards the end of the text: in "Dig " a caret at 2 is
    // still inside the word, while at 3 it is at the end and Right leaves the cell.
    Type("Dig ", Key::Right, 0, 2);
    EXPECT_EQ(Grid().Col(), 1);
    Type("Dig ", Key::Right, 0, 3);
    EXPECT_EQ(Grid().Col(), 2);
    Type("2", Key::Left, 0, 1);
    EXPECT_EQ(Grid().Col(), 2);
    Type("2", Key::Left, 0, 0);
    EXPECT_EQ(Grid().Col(), 1);
    // Column 1 is the leftmost one the keys reach; the number column stays out of their way.
    Type("Dig", Key::Left, 0, 0);
    EXPECT_EQ(Grid().Col(), 1);
    Type("Dig", Key::Tab, ShiftFlag::Shift);
    EXPECT_EQ(Grid().Col(), 1);
    for (int col = 2; col <= 6; ++col) {
        HandleTimelineGridKey(Key::Tab, 0);
        EXPECT_EQ(Grid().Col(), col);
    }
    // Column 6 is the last of the seven, so another Tab has nowhere to go.
    HandleTimelineGridKey(Key::Tab, 0);
    EXPECT_EQ(Grid().Col(), 6);
    HandleTimelineGridKey(Key::Tab, ShiftFlag::Shift);
    EXPECT_EQ(Grid().Col(), 5);
}

TEST_F(TimelineGridKeys, PageKeysMoveByTheRowsShown) {
    Grid().SetRows(80);
    Select(3, 0);
    HandleTimelineGridKey(Key::PageDown, 0);
    const int page = Timeline().VisibleGridRows;
    // A page of more than two rows makes the page moves differ from single steps.
    ASSERT_GT(page, 2);
    EXPECT_EQ(Timeline().TimelineRowsPerScreen, page);
    EXPECT_EQ(Grid().Row(), 3 + page);
    HandleTimelineGridKey(Key::PageUp, 0);
    EXPECT_EQ(Grid().Row(), 3);
    // Within the first page and one row it goes to the first row.
    Select(page + 1, 0);
    HandleTimelineGridKey(Key::PageUp, 0);
    EXPECT_EQ(Grid().Row(), 1);
    // Rows run from 0 to 79. With a page of 20 this is row 60, and 60 + 20 would be row 80, past
    // the end, so the cursor does not move.
    Select(79 - page + 1, 0);
    HandleTimelineGridKey(Key::PageDown, 0);
    EXPECT_EQ(Grid().Row(), 79 - page + 1);
}

TEST_F(TimelineGridKeys, AMoveBringsTheCursorsRowBackAfterAScrollAlsoWhereTheCursorStays) {
    Grid().SetRows(80);
    struct Case {
        int key;
        int shift;
        int from;
        int to;
    };
    // The first three keys leave the cursor on row 1, where the view has to come back although the
    // row does not change. The last one also moves it, from 20 to 1.
    const Case cases[] = {{Key::PageUp, 0, 1, 1},
                          {Key::Up, 0, 1, 1},
                          {Key::Home, ShiftFlag::Ctrl, 1, 1},
                          {Key::Home, ShiftFlag::Ctrl, 20, 1}};
    for (const Case& c : cases) {
        Select(c.from, 1);
        Grid().SetTopRow(60);
        // Without this the test could pass with the row on screen all along.
        ASSERT_FALSE(Grid().RowIsVisible(c.from));
        Editor().SetVisible(false);
        HandleTimelineGridKey(c.key, c.shift);
        EXPECT_EQ(Grid().Row(), c.to) << c.key;
        EXPECT_TRUE(Grid().RowIsVisible(c.to)) << c.key;
        EXPECT_TRUE(Editor().Visible()) << c.key;
    }
}

TEST_F(TimelineGridKeys, EnterAppliesADurationAndReschedules) {
    const int row = RowOfTask(1);
    Select(row, 2);
    Type("4", Key::Return);
    EXPECT_EQ(DurationDays(1), 4);
    EXPECT_EQ(Grid().TextMatrix(row, 2), "4");
    EXPECT_EQ(Grid().Row(), row + 1);
    EXPECT_EQ(Grid().Col(), 2);
    // Zero means that no typed duration is waiting to be applied.
    EXPECT_EQ(Shared().DurationEditPending, 0);
    // Other keys leave it pending.
    Select(row, 2);
    // A digit marks the edit as pending and leaves the record alone; the 4 stored by Enter stays
    // until a key that leaves the cell.
    Type("7", '7');
    EXPECT_EQ(DurationDays(1), 4);
    EXPECT_EQ(Shared().DurationEditPending, -1);
}

TEST_F(TimelineGridKeys, ARefusedDurationPutsTheStoredOneBack) {
    const int row = RowOfTask(1);
    Select(row, 2);
    // The refusal shows a message box, which needs an answer waiting for it.
    Boxes().QueueAnswer(1);
    Type("abc", Key::Return);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Invalid Duration.");
    EXPECT_EQ(DurationDays(1), 1);
}

TEST_F(TimelineGridKeys, ADurationOnAnOutlineRowChangesNoTask) {
    Shared().Options.TaskNumberingStyle = 2;
    ShowOutlineRows(true);
    const int row = RowOfLabel(1);
    Select(row, 2);
    Type("9", Key::Return);
    // All three tasks are checked, because a row number mistaken for a task number would change
    // one of them.
    for (int16_t task = 1; task <= 3; ++task) {
        EXPECT_EQ(DurationDays(task), 1) << task;
    }
}

// One unit of the current unit: a day, or an hour (four quarter hours), typed on the name.
struct NewTaskUnit {
    const char* name;
    bool hours;
    // The new task's expected Duration and DurationUnits: one day is 1 and 0, one hour is 0 and 4.
    int16_t days;
    int16_t quarterHours;
};

// GoogleTest finds this through the type's namespace and prints the name in place of the raw
// bytes.
void PrintTo(const NewTaskUnit& unit, std::ostream* out) {
    *out << unit.name;
}

// The fixture already has a test base class, so the parameter comes in through the interface and
// not through TestWithParam.
class NewTaskDuration : public TimelineGridKeys,
                        public ::testing::WithParamInterface<NewTaskUnit> {};

TEST_P(NewTaskDuration, TheEmptyRowMakesATaskOfItsTrimmedTextLastingOneUnit) {
    const NewTaskUnit& unit = GetParam();
    // Making a task calls this hook; an empty function lets the test run without the code that
    // normally sits behind it.
    Upward().RepositionTasks = [](int16_t) {};
    SelectDefaultTimeUnit(unit.hours);
    Select(EmptyRow(), 1);
    // Blank text on the empty row makes no task, unlike on the first task, where it becomes a dot.
    Type("   ", Key::Return);
    EXPECT_EQ(Shared().TaskCount, 3);
    Select(EmptyRow(), 1);
    Type("  New task ", Key::Return);
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Description(4), "New task");
    const TaskRecord task = work_.current.tasks.Read(4);
    EXPECT_EQ(task.Duration, unit.days);
    EXPECT_EQ(task.DurationUnits, unit.quarterHours);
    // EmptyRow is worked out again here: the new task has taken the old empty row, and Enter has
    // gone on to the one below it.
    EXPECT_EQ(Grid().Row(), EmptyRow());
}

INSTANTIATE_TEST_SUITE_P(Units, NewTaskDuration,
                         ::testing::Values(NewTaskUnit{"Days", false, 1, 0},
                                           NewTaskUnit{"Hours", true, 0, 4}),
                         [](const ::testing::TestParamInfo<NewTaskUnit>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// A cell left by a column move keeps what was typed; a new task keeps the cursor on its row,
// where its duration is typed next.
TEST_F(TimelineGridKeys, AColumnMoveStoresTheCellItLeaves) {
    Upward().RepositionTasks = [](int16_t) {};
    // Kept from before the task is made, as EmptyRow moves down by one afterwards.
    const int empty = EmptyRow();
    Select(empty, 1);
    Type("Cave", 'E');
    Type("Cave", Key::Tab);
    // One task came from the two keys together, so leaving the cell did not add a second.
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Description(4), "Cave");
    EXPECT_EQ(Grid().Row(), empty);
    EXPECT_EQ(Grid().Col(), 2);
    Type("3", '3');
    // Shift+Tab leaves the cell to the left and applies the pending 3 on its way, which also
    // clears the mark.
    Type("3", Key::Tab, ShiftFlag::Shift);
    EXPECT_EQ(DurationDays(4), 3);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_EQ(Grid().Col(), 1);
}

// A page move leaves its cell as a column move does: a new task is made on the row left, and a
// duration typed over a task's is applied before the cursor moves.
TEST_F(TimelineGridKeys, APageMoveStoresTheCellItLeaves) {
    Upward().RepositionTasks = [](int16_t) {};
    const int empty = EmptyRow();
    Select(empty, 1);
    Type("Cave", 'E');
    Type("Cave", Key::PageUp);
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Description(4), "Cave");
    // Unlike a column move, the page move takes the cursor off the new task's row, here up to row
    // 1.
    EXPECT_EQ(Grid().Row(), 1);
    Select(RowOfTask(3), 2);
    Type("3", '3');
    Type("3", Key::PageUp);
    EXPECT_EQ(DurationDays(3), 3);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(TimelineGridKeys, ARefusedDurationLeftByTabIsSaidAndTheStoredOneKept) {
    const int row = RowOfTask(1);
    Select(row, 2);
    // The letter leaves the edit pending with no message; the text is judged when Tab leaves the
    // cell.
    Type("abc", 'C');
    Boxes().QueueAnswer(1);
    Type("abc", Key::Tab);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Invalid Duration.");
    EXPECT_EQ(DurationDays(1), 1);
    EXPECT_EQ(Grid().TextMatrix(row, 2), "1");
}

TEST_F(TimelineGridKeys, CtrlSSavesAndKeepsTheFocusInTheEditor) {
    Select(1, 1);
    // Another form's name is put in first, so that the change made by saving can be seen.
    Shared().CallingFormName = "F_Summary";
    HandleTimelineGridKey('S', ShiftFlag::Ctrl);
    EXPECT_EQ(Shared().CallingFormName, "F_Main1");
    EXPECT_TRUE(std::filesystem::exists(ProjectPath()));
    EXPECT_TRUE(Editor().HasFocus());
    EXPECT_FALSE(IsBusy());
}

TEST_F(TimelineGridKeys, NothingRunsWhileAnotherChangeDoes) {
    Select(1, 1);
    // With the busy flag up the handler neither stores the text nor moves, though Enter would do
    // both.
    SetBusy();
    Type("Busy", Key::Return);
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Description(1), "Dig");
    ClearBusy();
}

TEST_F(TimelineGridKeys, TheResourceModesMoveButCommitNothing) {
    Shared().Rows = RowMode::Resources;
    Select(1, 1);
    // Down still takes the cursor from row 1 to row 2; the letter after it is typed on the row
    // reached.
    Type("Renamed", Key::Down);
    Type("Renamed", 'X');
    EXPECT_EQ(Grid().Row(), 2);
    for (int16_t task = 1; task <= 3; ++task) {
        EXPECT_NE(Description(task), "Renamed") << task;
    }
    EXPECT_EQ(Shared().DurationEditPending, 0);
}

}  // namespace
}  // namespace kv::test
