/*
 * Opens the time picker under the tag of a date field, works its lists and buttons, and checks
 * what reaches the windows' boxes and the task records. The tag decides which box presets the
 * lists, which caption the accept button carries and which window is enabled again on closing. A
 * picked time goes through a setter that can refuse it with a message, and the picker then stays
 * open with the boxes and the task unchanged. Tests that open the picker again close it first.
 */
#include "ui/calendar/time_picker.h"

#include "model/calendar/calendar_model.h"
#include "tests/support/custom_days.h"
#include "tests/ui/calendar/picker_test.h"

namespace kv::test {
namespace {

constexpr const char* kInvalidTime =
    "Invalid Time Selection.\r\nFormat may be incorrect, or\r\nTime may not be part of\r\n"
    "this workday's schedule.";

class TimePicker : public PickerTest {
  protected:
    F_HoursForm& Form() { return F_Hours(); }
    // The opener's part, then the picker shown as the openers show it.
    void Open(const char* tag) {
        OpenFrom(tag);
        ShowTimePicker();
        Form().Show();
    }
    // Takes list positions, not clock values: hour row 0 is " 1", so Pick(7, 1, 0) means 8, :15,
    // AM. A failed ASSERT here leaves this helper alone, and the calling test runs on.
    void Pick(int hour, int minute, int half) {
        ASSERT_TRUE(Form().Combo1.selectItem(hour));
        ASSERT_TRUE(Form().Combo2.selectItem(minute));
        ASSERT_TRUE(Form().Combo3.selectItem(half));
    }
    // Button 0 applies the picked time and button 1 cancels.
    void Press(int index) { ASSERT_TRUE(Form().Command1(index).click()); }
    std::string Shown() {
        return Form().Combo1.Text() + "|" + Form().Combo2.Text() + "|" + Form().Combo3.Text();
    }
};

// Each list is matched by itself, so one bad part does not spoil the others. "09:10 AM" finds its
// hour but no :10 row and falls back to :00, while "13:15 PM" finds no hour and still keeps :15
// and PM. An empty text leaves the hour blank with :00 and AM.
TEST_F(TimePicker, PresetsTheListsFromTheFieldsTime) {
    const struct {
        const char* tag;
        const char* text;
        const char* shown;
        const char* caption;
    } rows[] = {
        {"F_Main1starthours", "01:00 PM", " 1|:00|PM", "Select As Start Time"},
        {"F_Main1endhours", "12:45 AM", " 12|:45|AM", "Select As End Time"},
        {"F_Main1starthours", "09:10 AM", " 9|:00|AM", "Select As Start Time"},
        {"F_Main1starthours", " 10:30 PM ", " 10|:30|PM", "Select As Start Time"},
        {"F_Main1starthours", "", "|:00|AM", "Select As Start Time"},
        {"F_Main1starthours", "13:15 PM", "|:15|PM", "Select As Start Time"},
    };
    for (const auto& row : rows) {
        (std::string(row.tag) == "F_Main1endhours" ? Main().Text8 : Main().Text3).SetText(row.text);
        Open(row.tag);
        EXPECT_EQ(Shown(), row.shown) << row.text;
        EXPECT_EQ(Form().Command1(0).Caption(), row.caption) << row.text;
        Press(1);
    }
    // Counted after six openings, so a list filled again without being emptied would show up here
    // as too long.
    ASSERT_EQ(Form().Combo1.ListCount(), 12);
    EXPECT_EQ(Form().Combo1.List(0), " 1");
    EXPECT_EQ(Form().Combo2.ListCount(), 4);
    EXPECT_EQ(Form().Combo3.ListCount(), 2);
}

// The two boxes hold different times, so a start tag that read the end's box would fail.
TEST_F(TimePicker, SummaryTagsPresetFromTheSummaryBoxes) {
    F_Summary().Text9.SetText("02:15 PM");
    F_Summary().Text10.SetText("11:45 AM");
    Open("f_summarystarthours");
    EXPECT_EQ(Shown(), " 2|:15|PM");
    Press(1);
    Open("F_Summaryendhours");
    EXPECT_EQ(Shown(), " 11|:45|AM");
    EXPECT_EQ(Form().Command1(0).Caption(), "Select As End Time");
    Press(1);
}

TEST_F(TimePicker, SetAppliesThePickedStartAndCloses) {
    Open("F_Main1starthours");
    Pick(7, 1, 0);
    // The picker's own text keeps the hour row's leading blank and has none before AM; the box
    // receives the padded form "08:15 AM".
    EXPECT_EQ(PickedTimeText(), " 8:15AM");
    Press(0);
    EXPECT_EQ(AllTask(1, 1).StartUnit, 1);
    EXPECT_EQ(Main().Text3.Text(), "08:15 AM");
    EXPECT_FALSE(Form().Visible());
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(Shared().CallingFormName, "F_Main1starthours");
    EXPECT_TRUE(calls.empty());
}

// A working weekday takes its last working quarter for a later time, so 6 PM is no refusal.
TEST_F(TimePicker, AnEveningStartOnAStandardDayIsAccepted) {
    Open("F_Main1starthours");
    // Row 5 is 6, row 0 is :00 and half 1 is PM.
    Pick(5, 0, 1);
    Press(0);
    EXPECT_FALSE(Form().Visible());
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(TimePicker, AStartTheSetterRefusesKeepsThePickerOpenWithOneMessage) {
    // The day's numbers count quarters from midnight: 9 * 4 = 36 is the first one worked, and 43
    // is the last, ending at 11:00. The 1:00 PM picked below lies after it.
    InsertOneShiftDay(friday, "09:00 AM", 36, "11:00 AM", 43);
    Main().Text3.SetText("09:00 AM");
    Main().Text8.SetText("11:00 AM");
    const TaskRecord before = AllTask(1, 1);
    Open("F_Main1starthours");
    Pick(0, 0, 1);
    // Queued before the press, because the message comes up while the click is being handled.
    Boxes().QueueAnswer(answer::kOk);
    Press(0);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
    EXPECT_TRUE(Form().Visible());
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(Main().Text3.Text(), "09:00 AM");
    EXPECT_EQ(Main().Text8.Text(), "11:00 AM");
    EXPECT_EQ(AllTask(1, 1), before);
}

TEST_F(TimePicker, ARefusedEndPutsBothTimeBoxesBackAndStaysOpen) {
    const TaskRecord before = AllTask(1, 1);
    Main().Text7.SetText("3/14/2024");  // the day before the start
    Open("F_Main1endhours");
    Pick(6, 0, 0);
    Boxes().QueueAnswer(answer::kOk);
    Press(0);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
    EXPECT_TRUE(Form().Visible());
    EXPECT_EQ(Main().Text3.Text(), "08:00 AM");
    EXPECT_EQ(Main().Text8.Text(), "05:00 PM");
    EXPECT_EQ(AllTask(1, 1), before);

    // A summary end puts back what the main window's boxes held before the summary's texts.
    F_Summary().Text6.SetText("3/15/2024");
    // These texts differ from the main window's 08:00 AM and 05:00 PM, so a summary time left
    // behind in its boxes would be seen below.
    F_Summary().Text9.SetText("10:00 AM");
    F_Summary().Text8.SetText("3/14/2024");
    F_Summary().Text10.SetText("04:00 PM");
    // The refusal above left the picker open; it is cancelled before the summary's tag opens it.
    Press(1);
    Open("F_Summaryendhours");
    Pick(6, 0, 0);
    Boxes().QueueAnswer(answer::kOk);
    Press(0);
    EXPECT_TRUE(Form().Visible());
    EXPECT_EQ(Main().Text3.Text(), "08:00 AM");
    EXPECT_EQ(Main().Text8.Text(), "05:00 PM");
    Press(1);
}

TEST_F(TimePicker, AnAcceptedEndIsStoredWithoutRescheduling) {
    const TaskRecord successor = AllTask(1, 2);
    Open("F_Main1endhours");
    Pick(11, 0, 1);  // 12:00 PM
    Press(0);
    EXPECT_FALSE(Form().Visible());
    // Units are quarters counted from the 8:00 start. Noon is 16 quarters later, so the last one
    // worked is 15, and 0 to 15 inclusive gives a duration of 16.
    EXPECT_EQ(AllTask(1, 1).EndUnit, 15);
    EXPECT_EQ(AllTask(1, 1).DurationUnits, 16);
    EXPECT_EQ(AllTask(1, 2), successor);
}

TEST_F(TimePicker, SummaryModeGivesTheTimeLineBackAsTheSummarysView) {
    Shared().ViewKey = ViewKeys::TimeSheetDay;
    Open("F_SummaryTimelineEndHours");
    Pick(11, 0, 1);
    Press(0);
    // The rows of the time-line are the subprojects again, rolled up with the change.
    EXPECT_EQ(Shared().CurrentSubproject, Shared().SubprojectCount + 1);
    // The order matters: the usage is worked out before the time sheet that is refreshed from it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ComputeTimeSheetResourceUsage", "RefreshTimeSheet"}));
    EXPECT_EQ(Shared().CallingFormName, "F_Summary");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(Main().Enabled());
    // The caret stands behind the eight characters of a time such as "12:00 PM".
    EXPECT_EQ(Main().Text8.SelStart(), 8);
}

// The summary's own tags enable the summary and leave the main window disabled. The time-line tag
// enables the main window and is the one here that changes the caller's name, to "F_Summary"; the
// main window's tags keep theirs.
TEST_F(TimePicker, CancelGivesTheFieldsWindowBackPerTag) {
    const struct {
        const char* tag;
        const char* callerAfter;
        bool mainEnabled;
        bool summaryEnabled;
    } rows[] = {
        {"f_summarystarthours", "f_summarystarthours", false, true},
        {"F_Summaryendhours", "F_Summaryendhours", false, true},
        {"F_SummaryTimeLineStartHours", "F_Summary", true, false},
        {"F_Main1endhours", "F_Main1endhours", true, false},
        {"F_Main1starthours", "F_Main1starthours", true, false},
    };
    for (const auto& row : rows) {
        Open(row.tag);
        Press(1);
        EXPECT_FALSE(Form().Visible()) << row.tag;
        EXPECT_EQ(Shared().CallingFormName, row.callerAfter) << row.tag;
        EXPECT_EQ(Main().Enabled(), row.mainEnabled) << row.tag;
        EXPECT_EQ(F_Summary().Enabled(), row.summaryEnabled) << row.tag;
    }
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(TimePicker, OpensUnderTheStartTimeBoxUntilMovedThenWhereItWasLeft) {
    Open("F_Main1starthours");
    EXPECT_EQ(Form().Top(),
              Main().Picture2.Height() + Main().Top() + Main().Picture8.Height() + 300);
    EXPECT_EQ(Form().Left(), Main().Text3.Left() + Main().Left());
    // Moved with its size unchanged, so the next opening differs in position alone.
    Form().Move(2400, 1800, Form().Width(), Form().Height());
    Press(1);
    Open("F_Main1starthours");
    EXPECT_EQ(Form().Left(), 2400);
    EXPECT_EQ(Form().Top(), 1800);
    Press(1);
}

// A window with its own time cells reads the field's time from them and takes itself back.
TEST_F(TimePicker, AnOpenerWithItsOwnCellsReadsThemAndTakesItsWindowBack) {
    for (const bool takesBack : {true, false}) {
        SCOPED_TRACE(takesBack);
        // The list is shared by both rounds, so the first round's entries must go before the exact
        // comparison below.
        calls.clear();
        TimePickerOpener opener;
        opener.fieldTime = [this](bool end) {
            calls.push_back(end ? "fieldTime end" : "fieldTime start");
            return std::string("01:00 PM");
        };
        opener.takeBack = [this, takesBack] {
            calls.push_back("takeBack");
            return takesBack;
        };
        opener.closed = [this] { calls.push_back("closed"); };
        OpenFrom("F_Main1endhours");
        ShowTimePicker(opener);
        Form().Show();
        EXPECT_EQ(Shown(), " 1|:00|PM");
        Press(1);
        // The field's time is asked for once, with the end flag the tag implies, and closed comes
        // after takeBack.
        EXPECT_EQ(calls, (std::vector<std::string>{"fieldTime end", "takeBack", "closed"}));
        EXPECT_FALSE(Form().Visible());
        // A takeBack that returns true has dealt with the window, and the main window stays
        // disabled; false falls back to enabling it.
        EXPECT_EQ(Main().Enabled(), !takesBack);
    }
    // The next opener without cells of its own reads the main window's boxes again.
    calls.clear();
    Open("F_Main1endhours");
    Press(1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv::test
