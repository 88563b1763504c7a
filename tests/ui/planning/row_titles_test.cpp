/*
 * Types into the row title boxes of the planning view and checks what reaches the label records,
 * the row's task and the selection. Each key stores the title at once; a row with a single task
 * can pass its title on as the description, and a title below the last used row creates rows and a
 * task. Box i stands for label row FirstVisibleRow + i + 1, and the fixture shows five boxes over
 * two used rows, the first with two tasks and the second with one. The Enter, arrow and page keys
 * move the focus or scroll when the edge is reached.
 */
#include "ui/planning/row_titles.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "platform/keys.h"
#include "tests/ui/planning/field_bar_fixture.h"

namespace kv::test {
namespace {

class RowTitles : public FieldBarTest {
  protected:
    TextBox& Title(int index) { return Main().Text2(index); }
    std::string StoredLabel(int16_t row) { return ReadLabelRecord(row).label; }
    // Types at the end of the title box, as the user does.
    void TypeInto(int index, const std::string& text) {
        Title(index).SetFocus();
        Title(index).SetSelStart(static_cast<int>(Title(index).Text().size()));
        Title(index).typeText(text);
    }
};

// Only a number at the very start is dropped, with the blanks before it and brackets around it, so
// the 2 of "Build 2" stays. A slash ends the number, which is why "3/4 inch" loses just its 3.
TEST(StripOutlineNumber, DropsALeadingOutlineNumberAndKeepsTheBlankAfterIt) {
    EXPECT_EQ(StripOutlineNumber("  1.2.3 Design "), " Design");
    EXPECT_EQ(StripOutlineNumber("(4) Build 2"), " Build 2");
    EXPECT_EQ(StripOutlineNumber("1.2"), "");
    EXPECT_EQ(StripOutlineNumber("3/4 inch"), "/4 inch");
}

TEST_F(RowTitles, EveryKeyStoresTheTitleAndATrailingBlankRoundTripsAsDel) {
    TypeInto(0, "x ");
    // Labels are padded with blanks to 60 characters, so a typed final blank would be lost among
    // them. It is stored as the character 7F instead and turned back into a blank when drawn.
    EXPECT_EQ(StoredLabel(1), FixedText("Alphax\x7f", 60));
    DrawLabelRows();
    EXPECT_EQ(Title(0).Text(), "Alphax ");
    Title(0).SetSelStart(1);
    Title(0).typeKey(Key::Delete);
    EXPECT_EQ(StoredLabel(1), FixedText("Aphax\x7f", 60)) << "the deletion itself is stored";
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(RowTitles, TheSummaryTaskFollowsTheTitleOfItsRowWithTheBlank) {
    // Row 2 holds only "third"; its title becomes the task's description first.
    Title(1).SetFocus();
    Title(1).SetText("THIRD");
    // Stores the title set by SetText, which went in without any key being typed.
    CommitLabelText(1);
    TypeInto(1, "!");
    EXPECT_EQ(TrimBlanks(CurrentTaskRecord(3).Description), "THIRD!")
        << "the title matched the description but for case";
    TypeInto(1, " ");
    // The description takes a plain blank, not the 7F of the label. Padding to 75 hides it in the
    // record, so the text box is checked for it as well.
    EXPECT_EQ(CurrentTaskRecord(3).Description, FixedText("THIRD! ", 75));
    EXPECT_EQ(Main().Text4.Text(), "THIRD! ");
    // Row 1 holds two tasks: no task follows its title.
    TypeInto(0, "z");
    EXPECT_EQ(TrimBlanks(CurrentTaskRecord(1).Description), "first");
}

TEST_F(RowTitles, ATitleBeyondTheLastRowWritesBlankRowsAndGetsATask) {
    ASSERT_EQ(Shared().LabelRowCount, 2);
    // Box 4 is label row 5, while only two rows exist. Rows 3 and 4 are filled in blank at level
    // 0, row 5 gets level 1, and its task lands in Row 4, counted from 0.
    TypeInto(4, "E");
    EXPECT_EQ(Shared().LabelRowCount, 5);
    EXPECT_EQ(TrimBlanks(StoredLabel(3)), "");
    EXPECT_EQ(ReadLabelRecord(3).level, 0);
    EXPECT_EQ(ReadLabelRecord(5).level, 1);
    EXPECT_EQ(TrimBlanks(StoredLabel(5)), "E");
    ASSERT_EQ(Shared().TaskCount, 4);
    const TaskRecord added = CurrentTaskRecord(4);
    EXPECT_EQ(added.Row, 4);
    EXPECT_EQ(added.Col, 0);
    EXPECT_EQ(TrimBlanks(added.Description), "E");
    EXPECT_EQ(Main().Command3(0).Caption(), "-T");
}

// A row without a task leaves no current task: the description box is disabled, so a click on
// it keeps the focus in the title and typing goes on there.
TEST_F(RowTitles, TheDescriptionBoxTakesAClickOnlyWhileTheTitlesRowHasATask) {
    TypeInto(1, "x");
    // Enter moves on to row 3, which has no task; Up later returns to row 2 and its task.
    Title(1).typeKey(Key::Return);
    ASSERT_TRUE(Title(2).HasFocus());
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_FALSE(Main().Text4.Enabled());
    Main().Text4.mouseDown(MouseButton::Left, 0, 100, 100);
    EXPECT_TRUE(Title(2).HasFocus());

    Title(2).typeKey(Key::Up);
    ASSERT_GT(Shared().CurrentTask, 0);
    Main().Text4.mouseDown(MouseButton::Left, 0, 100, 100);
    EXPECT_TRUE(Main().Text4.HasFocus());
}

TEST_F(RowTitles, EnterOnAnEmptyFirstTitleStoresADotAndMovesDown) {
    Title(0).SetFocus();
    Title(0).SetText("");
    Title(0).typeKey(Key::Return);
    EXPECT_EQ(TrimBlanks(StoredLabel(1)), ".");
    EXPECT_TRUE(Title(1).HasFocus());
    EXPECT_EQ(Shared().SelectedLabelRow, 2);
}

TEST_F(RowTitles, KeysAtTheLastShownRowScrollOneRowAndStopAtRowTwoHundred) {
    Title(4).SetFocus();
    Title(4).typeKey(Key::Return);
    // Box 4 keeps the focus and the rows move under it: with one row scrolled away it stands for
    // row 1 + 4 + 1 = 6.
    EXPECT_EQ(Shared().FirstVisibleRow, 1);
    EXPECT_EQ(Shared().SelectedLabelRow, 6);
    Title(4).typeKey(Key::Down);
    EXPECT_EQ(Shared().FirstVisibleRow, 2);
    // 195 + 4 + 1 = 200, so box 4 is on the last allowed row and neither Down nor PageDown may
    // scroll further.
    Shared().FirstVisibleRow = 195;
    Title(4).typeKey(Key::Down);
    Title(4).typeKey(Key::PageDown);
    EXPECT_EQ(Shared().FirstVisibleRow, 195) << "row 200 is the last shown";
    EXPECT_EQ(Shared().SelectedLabelRow, 200);
}

TEST_F(RowTitles, PageUpScrollsByTheRowsAboveAndUpAtTheTopKeepsTheBox) {
    Shared().FirstVisibleRow = 3;
    Title(0).SetFocus();
    // Only three rows lie above, fewer than the five shown, so the page stops at 0 and does not go
    // negative.
    Title(0).typeKey(Key::PageUp);
    EXPECT_EQ(Shared().FirstVisibleRow, 0);
    EXPECT_EQ(Shared().SelectedLabelRow, 1);
    Title(0).typeKey(Key::Up);
    EXPECT_EQ(Shared().FirstVisibleRow, 0);
    EXPECT_TRUE(Title(0).HasFocus());
    EXPECT_EQ(Shared().CurrentTask, 1) << "the box's GotFocus selected its row again";
}

TEST_F(RowTitles, FocusSelectsTheRowsTaskOrItsFirstCell) {
    Title(1).SetFocus();
    EXPECT_EQ(Shared().CurrentTask, 3);
    EXPECT_EQ(Shared().RowTitleEditing, -1);
    // Row 4 has no task, so the selection falls on its first cell, row 3 and column 0 when counted
    // from 0.
    Title(3).SetFocus();
    EXPECT_EQ(Shared().SelectedRow, 3);
    EXPECT_EQ(Shared().SelectedColumn, 0);
}

}  // namespace
}  // namespace kv::test
