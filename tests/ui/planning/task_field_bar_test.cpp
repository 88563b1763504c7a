/*
 * Checks the handlers behind the field bar: percent box, duration, date and time boxes,
 * description and the important mark. The tests act as a user would, with keys, clicks, pastes and
 * changes of focus, and then compare the task records, the messages and the focus. A typed percent
 * belongs to the task it was typed for, so much of the work is about the order in which a box is
 * left, its text stored and another task made current. MakeCurrent changes the current task alone;
 * ShowTaskDetails is called where the boxes have to show that task as well.
 */
#include "ui/planning/task_field_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/busy.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_about.h"
#include "model/calendar/calendar_state.h"
#include "platform/keys.h"
#include "platform/typed_text.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/planning/field_bar_fixture.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/percent_box.h"
#include "ui/planning/task_details.h"

namespace kv::test {
namespace {

struct PercentRow {
    const char* typed;
    // No value means the text is refused, which is different from a stored 0.
    std::optional<int16_t> stored;
};

TEST(PercentFromTypedText, RoundsHalfToEvenWithinZeroToHundredAndRefusesNonNumbers) {
    // Blank text counts as 0, and numbers outside the range are pulled to its nearest end, 150 to
    // 100 and -5 to 0. Halves go to the even neighbour: 7.5 gives 8, but 2.5 gives 2 and .5 gives
    // 0. Text that is a number only in part, such as "12abc", is refused as a whole.
    const PercentRow rows[] = {
        {"75", 75},
        {"5", 5},
        {"", 0},
        {"   ", 0},
        {"150", 100},
        {"7.5", 8},
        {"2.5", 2},
        {".5", 0},
        {"-5", 0},
        {" 40 ", 40},
        {"100", 100},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const PercentRow& row : rows) {
        EXPECT_EQ(PercentFromTypedText(row.typed), row.stored) << '"' << row.typed << '"';
    }
}

class TaskFieldBar : public FieldBarTest {};

TEST_F(TaskFieldBar, EnterInThePercentBoxStoresTheNumberAndRedrawsWithTheBarHeld) {
    MakeCurrent(1);
    Shared().ViewKey = ViewKeys::Pert;
    // The flag is read at the moment of the redraw, since by the end of the command it is -1
    // again. Holding the panel keeps the redraw from refilling the bar while the percent is being
    // committed.
    ChartViewOf(MainView::Pert).redraw = [this] {
        calls.push_back(Shared().TaskDetailsEnabled == 0 ? "RedrawPertChart held"
                                                         : "RedrawPertChart");
    };
    Main().Combo2.SetEnabled(true);
    Main().Combo2.SetText("150");
    Main().Combo2.typeKey(Key::Return);
    EXPECT_EQ(Percent(1), 100);
    EXPECT_EQ(Main().Combo2.Text(), "100");
    EXPECT_TRUE(Called("RedrawPertChart held"));
    EXPECT_TRUE(Main().Combo2.HasFocus());
    // 150 was cut to 100, so the caret stands after three digits and not after what was typed.
    EXPECT_EQ(Main().Combo2.SelStart(), 3) << "the caret after the stored number";
    EXPECT_EQ(Main().Combo2.SelLength(), 0);
    EXPECT_EQ(Shared().TaskDetailsEnabled, -1);
    EXPECT_EQ(Shared().DurationEditPending, 0);
}

TEST_F(TaskFieldBar, TextThatIsNoPercentIsRefusedWithAWordAndTheStoredPercentShown) {
    MakeCurrent(1);
    Main().Combo2.SetEnabled(true);
    Main().Combo2.SetText("abc");
    Boxes().QueueAnswer(answer::kOk);
    Main().Combo2.typeKey(Key::Return);
    EXPECT_EQ(
        Boxes().Shown(),
        (std::vector<ShownMessage>{{std::string(kNoPercentMessage), buttons::kOkOnly, "Error"}}));
    EXPECT_EQ(Percent(1), 25);
    // After a refusal the box shows the stored percent again, so the bad text cannot be committed
    // later.
    EXPECT_EQ(Main().Combo2.Text(), "25");
    Main().Combo2.SetText("60");
    Main().Combo2.typeKey(Key::Down);
    EXPECT_EQ(Percent(1), 25) << "only Enter stores";
}

// How the user leaves the percent box after typing in it.
enum class PercentRoad { ClickOnAnotherTask, Tab, MenuItem, AnotherWindow };

struct PercentLeft {
    const char* name;
    PercentRoad road;
    const char* typed;
    // Comes out as 25 again when the text is refused.
    int16_t stored;  // task 1's percent afterwards, 25 before
    bool refused;
};

class PercentBoxLeft : public FieldBarTest, public ::testing::WithParamInterface<PercentLeft> {
  protected:
    void Leave(PercentRoad road) {
        switch (road) {
            case PercentRoad::ClickOnAnotherTask: {
                // Read before the click, because its row and column give the point to press.
                const TaskRecord third = CurrentTaskRecord(3);
                PictureBox& board = Main().Picture3;
                // With this scale one unit is one cell, so adding 0.5 hits the middle of the third
                // task's cell.
                board.Scale(0, 0, Shared().VisibleColumns, Shared().VisibleRows);
                board.mouseDown(MouseButton::Left, 0, third.Col + 0.5, third.Row + 0.5);
                board.mouseUp(MouseButton::Left, 0, third.Col + 0.5, third.Row + 0.5);
                EXPECT_EQ(Shared().CurrentTask, 3);
                EXPECT_TRUE(board.HasFocus());
                return;
            }
            case PercentRoad::Tab:
                Main().Combo2.typeKey(Key::Tab);
                EXPECT_TRUE(Main().Picture2.HasFocus()) << "the box's next tab stop";
                return;
            case PercentRoad::MenuItem:
                // Any item but a save, which stores the box itself.
                Main().m1_AutoReposition.click();
                EXPECT_TRUE(Main().Combo2.HasFocus()) << "a menu item takes no focus";
                return;
            case PercentRoad::AnotherWindow:
                F_About().Show();
                F_About().Text1.click();
                return;
        }
    }
};

// What the box shows is stored into the task it was typed for before the way out's own steps,
// or refused with a word and the stored percent shown again; never dropped.
TEST_P(PercentBoxLeft, StoresWhatTheBoxShowsOrRefusesIt) {
    const PercentLeft& c = GetParam();
    MakeCurrent(1);
    ShowTaskDetails(Shared().CurrentTask);
    ComboBox& box = Main().Combo2;
    // A click and typed text, not SetText, so that the box has the focus and knows that the user
    // has edited it.
    box.mouseDown(MouseButton::Left, 0, 0, 0);
    box.mouseUp(MouseButton::Left, 0, 0, 0);
    box.editText(c.typed, static_cast<int>(std::string(c.typed).size()));
    ASSERT_EQ(Percent(1), 25) << "only Enter stores while the box has the keyboard";
    ASSERT_EQ(box.Text(), c.typed);
    ASSERT_TRUE(box.HasFocus());
    // An answer is queued only where a message is expected; the full list of messages is compared
    // below, so an extra one fails the test.
    if (c.refused) {
        Boxes().QueueAnswer(answer::kOk);
    }
    Leave(c.road);
    std::vector<ShownMessage> said;
    if (c.refused) {
        said.push_back({std::string(kNoPercentMessage), buttons::kOkOnly, "Error"});
    }
    EXPECT_EQ(Boxes().Shown(), said);
    EXPECT_EQ(Percent(1), c.stored);
    // The click makes task 3 current. Had the text been stored after that, the 40 would have
    // landed here.
    EXPECT_EQ(Percent(3), 25) << "the task clicked keeps its percent";
    // The box follows the current task: after the click it shows task 3's 25, and on the other
    // roads task 1's percent, whether new or kept.
    EXPECT_EQ(TrimBlanks(box.Text()), std::to_string(Percent(Shared().CurrentTask)));
    EXPECT_FALSE(IsBusy());
}

// An empty box left by Tab stores 0, as blank text does on Enter. "4x" is refused on each of the
// four roads and leaves 25.
INSTANTIATE_TEST_SUITE_P(
    Roads, PercentBoxLeft,
    ::testing::Values(
        PercentLeft{"ClickOnAnotherTask", PercentRoad::ClickOnAnotherTask, "40", 40, false},
        PercentLeft{"Tab", PercentRoad::Tab, "40", 40, false},
        PercentLeft{"MenuItem", PercentRoad::MenuItem, "40", 40, false},
        PercentLeft{"AnotherWindow", PercentRoad::AnotherWindow, "40", 40, false},
        PercentLeft{"EmptyByTab", PercentRoad::Tab, "", 0, false},
        PercentLeft{"NoNumberByAClick", PercentRoad::ClickOnAnotherTask, "4x", 25, true},
        PercentLeft{"NoNumberByTab", PercentRoad::Tab, "4x", 25, true},
        PercentLeft{"NoNumberByAMenuItem", PercentRoad::MenuItem, "4x", 25, true},
        PercentLeft{"NoNumberByAnotherWindow", PercentRoad::AnotherWindow, "4x", 25, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Another task made current while the bar was held keeps its percent when the box is left.
TEST_F(TaskFieldBar, APercentTypedForOneTaskIsNeverStoredIntoAnother) {
    MakeCurrent(1);
    ShowTaskDetails(Shared().CurrentTask);
    ComboBox& box = Main().Combo2;
    box.mouseDown(MouseButton::Left, 0, 0, 0);
    box.mouseUp(MouseButton::Left, 0, 0, 0);
    box.editText("40", 2);
    // ShowTaskDetails is left out on purpose: the box still shows the 40 typed for task 1 while
    // task 3 is current. Leaving it must then neither store the number nor complain.
    MakeCurrent(3);
    box.typeKey(Key::Tab);
    EXPECT_EQ(Percent(3), 25);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(TaskFieldBar, ThePercentBoxTakesTheFocusWithTheCaretAfterItsNumber) {
    MakeCurrent(1);
    ShowTaskDetails(Shared().CurrentTask);
    const struct {
        const char* text;
        int caret;
    } rows[] = {{"25", 2}, {" 75 ", 2}, {"", 0}, {"100  ", 3}};
    // The caret position is the length of the text without its outer blanks: " 75 " gives 2 and
    // "100  " gives 3.
    for (const auto& row : rows) {
        // The focus goes elsewhere first, so that SetFocus on the percent box is a real change.
        // The selection of one character set below must be gone afterwards.
        Main().Text4.SetFocus();
        Main().Combo2.SetText(row.text);
        Main().Combo2.SetSelLength(1);
        Main().Combo2.SetFocus();
        EXPECT_EQ(Main().Combo2.SelStart(), row.caret) << '"' << row.text << '"';
        EXPECT_EQ(Main().Combo2.SelLength(), 0) << '"' << row.text << '"';
    }
}

TEST_F(TaskFieldBar, AChosenEntryBecomesThePercent) {
    MakeCurrent(1);
    ShowTaskDetails(Shared().CurrentTask);
    // Picking from the list stores at once, without Enter. Entry 2 is 50 and entry 0 is 100.
    ASSERT_TRUE(Main().Combo2.selectItem(2));
    EXPECT_EQ(Percent(1), 50);
    ASSERT_TRUE(Main().Combo2.selectItem(0));
    EXPECT_EQ(Percent(1), 100);
    EXPECT_TRUE(Main().Combo2.HasFocus());
}

TEST_F(TaskFieldBar, DurationKeysGoToTheCommitStepAndLeavingWarnsOfAnUnappliedDuration) {
    MakeCurrent(1);
    ShowTaskDetails(Shared().CurrentTask);
    Main().Text5.SetFocus();
    Main().Text5.SetText("");
    // Typing only marks the edit as pending; the record keeps its duration of 1 until Enter.
    Main().Text5.typeText("3");
    EXPECT_EQ(Shared().DurationEditPending, -1);
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
    Boxes().QueueAnswer(answer::kOk);
    // A drag source left over from the board, which leaving the box has to reset to 0.
    Shared().DragSourceTask = 2;
    Main().Text4.SetFocus();
    ASSERT_FALSE(Boxes().Shown().empty());
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"Enter key must be pressed to change duration.\r\nNew duration entry "
                            "for may have been lost.",
                            1, "Warning"}));
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_EQ(Shared().DragSourceTask, 0);
    EXPECT_EQ(AllTask(1, 1).Duration, 1) << "the warning applies nothing";
    Main().Text5.SetFocus();
    // The text was not thrown away by the warning: the box still holds the 3, and Enter now
    // applies it without retyping.
    Main().Text5.typeKey(Key::Return);
    EXPECT_EQ(AllTask(1, 1).Duration, 3);
    EXPECT_EQ(Shared().DurationEditPending, 0);
}

struct PickerCase {
    const char* name;
    TaskDateBox box;
    int16_t task;
    bool pickerOption;
    // The name the caller leaves for the picker in CallingFormName.
    const char* tag;  // "" when no picker opens
};

class PickerOpening : public FieldBarTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(PickerOpening, FollowsTheOptionAndThePredecessors) {
    const PickerCase& c = GetParam();
    MakeCurrent(c.task);
    ShowTaskDetails(Shared().CurrentTask);
    Main().m1_DatePicker.SetChecked(c.pickerOption);
    // The tag is built on this name: "F_Main1" becomes "F_Main1startdate" for the start date.
    Shared().CallingFormName = "F_Main1";
    PressTaskDateBox(c.box);
    const TaskRecord task = CurrentTaskRecord(c.task);
    // When no picker opens, the caller's name must stay as it was and the main window enabled. An
    // open picker disables the window, and nothing would enable it again here.
    if (std::string(c.tag).empty()) {
        EXPECT_EQ(Shared().CallingFormName, "F_Main1");
        EXPECT_TRUE(Main().Enabled());
        return;
    }
    EXPECT_EQ(Shared().CallingFormName, c.tag);
    EXPECT_FALSE(Main().Enabled());
    const CalendarWindowState& picker = Calendar().Window;
    switch (c.box) {
        case TaskDateBox::StartDate:
            EXPECT_EQ(picker.PickerDate, task.Start);
            EXPECT_TRUE(Called("pickDate"));
            break;
        case TaskDateBox::EndDate:
            EXPECT_EQ(picker.PickerDate, task.End);
            EXPECT_TRUE(Called("pickDate"));
            break;
        case TaskDateBox::StartTime:
        case TaskDateBox::EndTime:
            // The time picker (ui/calendar) names its button after the caller's tag.
            EXPECT_EQ(picker.PickerTimeUnit,
                      c.box == TaskDateBox::StartTime ? task.StartUnit : task.EndUnit);
            EXPECT_TRUE(Called("pickTime"));
            break;
    }
}

// The option switches the pickers off for start and end alike. A predecessor blocks only the
// start, which the schedule decides, so task 2 can still open the end date picker.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickerOpening,
    ::testing::Values(PickerCase{"StartDate", TaskDateBox::StartDate, 1, true, "F_Main1startdate"},
                      PickerCase{"StartTime", TaskDateBox::StartTime, 1, true, "F_Main1starthours"},
                      PickerCase{"EndDate", TaskDateBox::EndDate, 1, true, "F_Main1enddate"},
                      PickerCase{"EndTime", TaskDateBox::EndTime, 1, true, "F_Main1endhours"},
                      PickerCase{"NoOption", TaskDateBox::StartDate, 1, false, ""},
                      PickerCase{"NoOptionEnd", TaskDateBox::EndDate, 1, false, ""},
                      PickerCase{"StartWithPredecessor", TaskDateBox::StartDate, 2, true, ""},
                      PickerCase{"EndWithPredecessor", TaskDateBox::EndDate, 2, true,
                                 "F_Main1enddate"}),
    [](const auto& info) { return std::string(info.param.name); });

class SummaryTimeLine : public FieldBarTest {
  protected:
    // Puts subproject 1 at position 1 of the summary, with task 1 as its row. The number of tasks
    // decides what a press does: more than one means a detailed schedule with its own dates, while
    // a single task can be edited from the summary.
    void ShowSummaryRow(int16_t tasksOfSubproject) {
        Shared().CallingFormName = "F_Summary";
        Shared().ViewKey = ViewKeys::TimeSheetWeek;
        Shared().SubprojectAtPosition[1] = 1;
        Shared().SubprojectTable[1].NTasks = tasksOfSubproject;
        MakeTaskCurrentForTest(Shared(), 1);
    }
};

TEST_F(SummaryTimeLine, ADetailedRowShowsTheNoticeWithItsLineBreaks) {
    ShowSummaryRow(3);
    Boxes().QueueAnswer(answer::kOk);
    PressTaskDateBox(TaskDateBox::EndDate);
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0],
              (ShownMessage{"This Project has a detailed schedule.\n\rThe End Date shown here is "
                            "based on the tasks \n\rin the detail schedule for; \n\r\n\rItem # 1 "
                            "- one title\n\r\n\rPlease make all edits in the detailled schedule.",
                            0, "Notice"}));
    // The notice takes the place of a picker, so the window is not disabled.
    EXPECT_TRUE(Main().Enabled());
}

TEST_F(SummaryTimeLine, ASingleTaskRowOpensThePickersWhateverTheOption) {
    ShowSummaryRow(1);
    // With the option off the same press in the main window would open nothing; the summary
    // ignores the option.
    Main().m1_DatePicker.SetChecked(false);
    PressTaskDateBox(TaskDateBox::EndTime);
    EXPECT_EQ(Shared().CallingFormName, "F_SummaryTimelineEndHours");
    // A one-day task ends in unit 31, the last of 32 quarter hours counted from 0.
    EXPECT_EQ(Calendar().Window.PickerTimeUnit, 31);
    // The first picker disabled the window and replaced the caller's name, so both are put back
    // before the second press.
    Main().SetEnabled(true);
    Shared().CallingFormName = "F_Summary";
    PressTaskDateBox(TaskDateBox::EndDate);
    EXPECT_EQ(Shared().CallingFormName, "F_SummaryTimeLineEndDate");
    EXPECT_EQ(Calendar().Window.PickerDate, CurrentTaskRecord(1).End);
}

TEST_F(TaskFieldBar, EnterInTheDescriptionWithNoTaskCreatesOneAndEscapeEmptiesTheBox) {
    MakeTaskCurrentForTest(Shared(), 0);
    // Without a current task, Enter creates one in the selected cell, so an empty cell is chosen
    // first.
    Shared().SelectedRow = 2;
    Shared().SelectedColumn = 0;
    Main().Text4.SetText("Pour");
    // Another window takes the focus first; otherwise the check that Escape hands it to the main
    // window would prove nothing.
    F_About().Show();
    F_About().SetFocus();
    Main().Text4.typeKey(Key::Escape);
    EXPECT_EQ(Main().Text4.Text(), "");
    EXPECT_TRUE(Main().HasFocus()) << "Escape hands the focus to the main window";
    EXPECT_EQ(Shared().TaskCount, 3);
    Main().Text4.SetText("Pour");
    Main().Text4.typeKey(Key::Return);
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(TrimBlanks(CurrentTaskRecord(4).Description), "Pour");
    EXPECT_EQ(Main().Command3(0).Caption(), "-T");
    EXPECT_TRUE(Main().Command3(0).Enabled());
    EXPECT_TRUE(Main().Command3(1).Enabled());
}

TEST_F(TaskFieldBar, TheDescriptionFollowsTheTypingAndTaskOneKeepsADot) {
    for (int16_t task : {1, 3}) {
        MakeCurrent(task);
        Main().Text4.SetFocus();
        Main().Text4.SetText("");
        // End adds no letter, yet the record holds the emptied text after it: the description is
        // stored with the keys and does not wait for Enter.
        Main().Text4.typeKey(Key::End);
        EXPECT_EQ(TrimBlanks(CurrentTaskRecord(task).Description), "") << task;
        Main().Text4.typeKey(Key::Return);
        // Enter puts a dot into task 1, whose description may not stay empty, while task 3 keeps
        // its blank one.
        EXPECT_EQ(TrimBlanks(CurrentTaskRecord(task).Description), task == 1 ? "." : "") << task;
    }
}

// Cyrillic, Greek and CJK, typed and pasted: each refused with the word naming it, the name and
// its record as they were; Western European letters and the euro sign go in as ever.
TEST_F(TaskFieldBar, ALetterNoStoredNameCanHoldIsRefusedWithAWordAndTheNameKept) {
    MakeCurrent(3);
    TextBox& name = Main().Text4;
    name.SetText("third");
    name.SetFocus();
    name.SetSelStart(5);
    for (const char* typed : {"\xD0\x9F\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C",
                              "\xCE\xB1\xCE\xB2", "\xE4\xB8\xAD\xE6\x96\x87"}) {
        name.typeLetters(typed);
        name.paste(typed);
    }
    // One letter that cannot be stored refuses the whole paste, so not even the blank inside it
    // gets into the name.
    name.paste("\xD0\x9F\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C \xD1\x81\xD0\xB0\xD0\xB4");
    EXPECT_EQ(name.Text(), "third");
    EXPECT_EQ(TrimBlanks(CurrentTaskRecord(3).Description), "third");
    std::vector<std::string> words;
    // Typing gives one word per letter and a paste one word for its first letter. That makes 6 +
    // 1, 2 + 1 and 2 + 1 for the three texts and 1 for the last paste, 14 in all.
    for (char32_t letter :
         std::u32string(U"\u041F\u043E\u043B\u0438\u0442\u044C\u041F\u03B1\u03B2\u03B1"
                        U"\u4E2D\u6587\u4E2D\u041F")) {
        words.push_back("Text4: " + RefusedLetterWord(letter));
    }
    // Held by reference, so the size check at the end also sees refusals added by the later
    // typing.
    const std::vector<std::string>& refusals = program_.Windows().backend.RefusalsShown();
    EXPECT_EQ(refusals, words) << "a word for each typed letter and for each paste its first";

    name.SetSelStart(0);
    name.SetSelLength(5);
    // The literal is split because a hex escape takes in the hex digits after it, and the "e"
    // would become part of the last byte. Selecting the five letters of "third" first makes the
    // paste replace them.
    name.paste(
        "Gr\xC3\xB6\xC3\x9F"
        "e ");
    name.typeLetters("caf\xC3\xA9 \xE2\x82\xAC");
    // The box takes UTF-8 and the record keeps one byte per letter, as in Windows-1252, where the
    // euro sign is \x80.
    EXPECT_EQ(TrimBlanks(CurrentTaskRecord(3).Description),
              "Gr\xF6\xDF"
              "e caf\xE9 \x80");
    EXPECT_EQ(refusals.size(), words.size());
}

TEST_F(TaskFieldBar, TheImportantToggleFlipsTheFlagAndFocusesANewDescription) {
    MakeCurrent(3);
    ShowTaskDetails(Shared().CurrentTask);
    Main().Label34.click();
    EXPECT_EQ(CurrentTaskRecord(3).Important, -1);
    // The flag has to reach the all-subproject table too, not just the current one.
    EXPECT_EQ(AllTask(1, 3).Important, -1);
    EXPECT_EQ(Main().Label34.BackColor(), Main().PicturePattern1(4).BackColor());
    EXPECT_TRUE(Main().Picture3.HasFocus());
    TaskRecord named = CurrentTaskRecord(3);
    // "New" is treated as a name still to be given: the toggle then moves the focus to the
    // description instead of the board. Its three letters are selected without the padding, so
    // typing replaces them.
    named.Description = FixedText("New", 75);
    work_.current.tasks.Write(3, named);
    Main().Label34.click();
    EXPECT_EQ(CurrentTaskRecord(3).Important, 0);
    EXPECT_TRUE(Main().Text4.HasFocus());
    EXPECT_EQ(Main().Text4.SelLength(), 3);
}

TEST_F(TaskFieldBar, TheToggleWithNoTaskOnlyMarksTheProjectChanged) {
    MakeTaskCurrentForTest(Shared(), 0);
    Shared().ProjectChanged = 0;
    Main().Label34.click();
    // The project is marked as changed even though no task was there to change; the loop below
    // confirms that no record was touched.
    EXPECT_EQ(Shared().ProjectChanged, -1);
    for (int16_t task = 1; task <= 3; ++task) {
        EXPECT_EQ(CurrentTaskRecord(task).Important, 0);
    }
}

TEST_F(TaskFieldBar, GuardedHandlersDoNothingWhileAChangeRuns) {
    MakeCurrent(1);
    // The flag is set by hand in place of a running change, so it must also be cleared by hand at
    // the end or it would stay set.
    SetBusy();
    Main().Label34.click();
    EXPECT_EQ(CurrentTaskRecord(1).Important, 0);
    ClearBusy();
}

}  // namespace
}  // namespace kv::test
