#include <algorithm>
#include <fstream>
#include <sstream>

#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_time.h"
#include "tests/ui/calendar/picker_test.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {
namespace {

class CalendarDone : public PickerTest {
  protected:
    F_CalendarForm& Form() { return F_Calendar(); }
    // The opener's summary refresh runs only when the summary window opened the calendar.
    void Open(const char* caller) {
        OpenFrom(caller);
        Shared().ReferenceDate = friday;
        ShowCalendarPicker(-1, RecordingOpener());
    }
    // A click into the centre of the grid cell holding the date.
    void Click(double date) {
        const MonthGridDates& grid = Calendar().Window.MonthGrid;
        for (int week = 1; week <= 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                if (grid[week][weekday] == date) {
                    ASSERT_TRUE(Form().Picture2.mouseDown(1, 0, weekday * 100.0 - 50,
                                                          (week + 1) * 100.0 - 50));
                    return;
                }
            }
        }
        FAIL() << "no cell holds " << date;
    }
    void Done() { ASSERT_TRUE(Form().Command2(0).click()); }
    std::string CalendarFileBytes() {
        std::ifstream in(CalendarFilePath(Shared().ProgramFolder), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(CalendarDone, WritesTheFileAlignsStartsReschedulesAndRebuildsTheTable) {
    Open("F_Main1");
    Click(friday);
    ASSERT_TRUE(Form().Label2(2).click());  // Friday 15 March becomes a holiday
    Done();
    EXPECT_NE(CalendarFileBytes().find("--- Holidays ----------\r\n 1\r\n " +
                                       std::to_string(static_cast<int>(friday)) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(AllTask(1, 1).Start, friday + 3);
    EXPECT_EQ(AllTask(1, 2).Start, friday + 4);
    EXPECT_EQ(work_.current.tasks.Read(2).Start, friday + 4);
    // Thursday's last quarter is followed by Monday's first.
    int16_t endUnit = 0;
    int16_t overflow = 0;
    EXPECT_EQ(AddWorkingTime(Calendar(), friday - 1, 31, 0, 2, endUnit, overflow), friday + 3);
    EXPECT_EQ(endUnit, 0);
    EXPECT_FALSE(Form().Visible());
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(CalendarDone, GivesTheOpenerBackPerCaller) {
    const struct {
        const char* caller;
        bool openerTakesBack;
        const char* refresh;
        bool mainEnabled;
        bool summaryEnabled;
    } rows[] = {
        {"F_Main1", true, "takeBack done", false, false},
        {"F_Main1", false, "takeBack done", true, false},
    };
    for (const auto& row : rows) {
        Open(row.caller);
        openerTakesBack = row.openerTakesBack;
        calls.clear();
        Done();
        for (const char* refresh : {"RefreshSummaryView 0", "takeBack done"}) {
            const bool expected = row.refresh != nullptr && std::string(row.refresh) == refresh;
            EXPECT_EQ(std::count(calls.begin(), calls.end(), refresh), expected ? 1 : 0)
                << row.caller << " " << refresh;
        }
        EXPECT_EQ(Main().Enabled(), row.mainEnabled) << row.caller;
        EXPECT_EQ(F_Summary().Enabled(), row.summaryEnabled) << row.caller;
    }
}

TEST_F(CalendarDone, KeepsTheChosenUnitAndRedrawsThePertChartAgain) {
    Shared().ViewKey = ViewKeys::Pert;
    Open("F_Main1");
    ASSERT_TRUE(Form().Option1(1).click());
    ASSERT_TRUE(Form().Option1(1).mouseUp(1, 0, 1, 1));
    calls.clear();
    Done();
    // Once as the duration step redraws the view, once more at the end.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RedrawPertChart"), 2);
    EXPECT_TRUE(Form().Option1(1).Value());
    EXPECT_EQ(Main().Label24.Caption(), "Hours");
    EXPECT_EQ(Form().Label4.Caption(), "Hours");
}

// The letter switches the default unit; the main window's duration box, which Done reads back,
// must switch with it or the current task's duration changes.
TEST_F(CalendarDone, AUnitTypedIntoTheCalculatorKeepsTheCurrentTasksDuration) {
    Calendar().WorkUnitTableBase = friday;
    for (const char* typed : {"3h", "1d"}) {
        Open("F_Main1");
        Click(friday);
        Form().Text2.SetText(typed);
        ASSERT_TRUE(Form().Text2.typeKey(13));
        EXPECT_EQ(Main().Label24.Caption(), typed[1] == 'h' ? "Hours" : "Days") << typed;
        Done();
        // One day of 32 quarters, stored as days or as quarters as the unit of its text says.
        const TaskRecord task = AllTask(1, 1);
        EXPECT_EQ(task.Duration * 32 + task.DurationUnits, 32) << typed;
    }
}

TEST_F(CalendarDone, CommitsAPendingShiftEditIntoTheSelectedCustomDay) {
    Open("F_Main1");
    const double monday = friday + 3;
    Click(monday);
    ASSERT_TRUE(Form().Label2(1).click());  // a custom work day with the standard shifts
    ASSERT_TRUE(Form().Text4(9).mouseDown(1, 0, 10, 10));
    Form().Text4(9).SetText("11:00 AM");
    Done();
    int16_t index = 0;
    ASSERT_TRUE(FindCustomDay(Calendar(), monday, index));
    EXPECT_EQ(Calendar().CustomDays[index].Shifts.EndUnit[0], 43);
    EXPECT_EQ(Calendar().EditedShiftBox, -1);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), monday), 12 + 16);
    EXPECT_NE(CalendarFileBytes().find("Shift 0  :11:00 AM\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
