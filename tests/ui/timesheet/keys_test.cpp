/*
 * Sends key codes to the drawing surface and checks how the cursor row, the first shown row and
 * the view's start date move. The 25 rows lie at grid rows 2 to 26, so the cursor stays within
 * these and the rows scroll once it reaches an edge. The entry under the cursor is the first shown
 * row plus the cursor row minus 2.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/busy.h"
#include "platform/keys.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_keys.h"

namespace kv::test {
namespace {

class KeysTest : public TimeSheetTest {
  protected:
    KeysTest() {
        std::vector<TaskPlan> tasks;
        // One task to a row, so that an entry's number is also its task's number.
        for (int16_t i = 0; i < 60; ++i) {
            tasks.push_back(Task("T", i));
        }
        Open(tasks);
        Shared().DisplaySizeLevel = 3;  // 25 rows
        Shared().ViewKey = "TimeSheet-Month";
        Shared().ViewStartDate = Date(2024, 3, 4);
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        ShowTimeSheetPanel();
    }

    // Through the drawing surface, as the user types it.
    static void Type(int keyCode) { F_MAIN1().PictureGrid1.keyUp(keyCode, 0); }
};

TEST_F(KeysTest, UpOnTheFirstRowAtTheTopChangesNothingAndLeavesTheFlagClear) {
    Grid().Cls();
    // A mark on the cleared grid: it stays the only line if the key causes no redraw.
    Grid().Line(0, 0, 1, 1);
    Type(Key::Up);
    EXPECT_EQ(TimeSheet().CursorRow, 2);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1);
    EXPECT_EQ(Drawn("line").size(), 1U);
    EXPECT_FALSE(IsBusy());
    Type(Key::Down);
    EXPECT_EQ(TimeSheet().CursorRow, 3);
}

TEST_F(KeysTest, DownFromTheLastRowScrollsAndKeepsTheCursorThere) {
    TimeSheet().CursorRow = 26;
    Type(Key::Down);
    EXPECT_EQ(TimeSheet().CursorRow, 26);
    EXPECT_EQ(TimeSheet().FirstShownRow, 2);
    // Entry 2 + 26 - 2.
    EXPECT_EQ(Shared().CurrentTask, 26);
}

// A page is 25 rows: 40 goes to 15, and from there a full page would pass row 1, so view and
// cursor both go to the top.
TEST_F(KeysTest, PageUpJumpsToTheTopOrScrollsAScreen) {
    TimeSheet().FirstShownRow = 40;
    TimeSheet().CursorRow = 7;
    Type(Key::PageUp);
    EXPECT_EQ(TimeSheet().FirstShownRow, 15);
    EXPECT_EQ(TimeSheet().CursorRow, 7);
    Type(Key::PageUp);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1);
    EXPECT_EQ(TimeSheet().CursorRow, 2);
}

// The page from 990 may still land on 1015; beyond 1000 neither PageDown nor Down scrolls further.
TEST_F(KeysTest, PageDownStopsPastAThousandAndNothingReadsPastTheTable) {
    TimeSheet().FirstShownRow = 990;
    Type(Key::PageDown);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1015);
    Type(Key::PageDown);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1015);
    TimeSheet().CursorRow = 26;
    Type(Key::Down);
    EXPECT_EQ(TimeSheet().FirstShownRow, 1015);
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_EQ(F_MAIN1().TextT1.Text(), "");
    EXPECT_FALSE(IsBusy());
}

TEST_F(KeysTest, LeftAndRightStepByTheScale) {
    Show("TimeSheet-Quarter", Date(2024, 3, 4));
    Type(Key::Left);
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 3, 4) - 31);
    Show("TimeSheet-Year", Date(2024, 3, 4));
    Type(Key::Right);
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 3, 4) + 365);
    // In lower case the key matches no scale, so the date does not step.
    Show("timesheet-year", Date(2024, 3, 4));
    Type(Key::Right);
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 3, 4));
}

TEST_F(KeysTest, AnotherKeyRedrawsAndABusyProgramIgnoresKeys) {
    Type(Key::Home);
    EXPECT_FALSE(Drawn("box").empty());
    SetBusy();
    Type(Key::Down);
    EXPECT_EQ(TimeSheet().CursorRow, 2);
    // The flag is global, so it is put back before the test ends.
    ClearBusy();
}

TEST_F(KeysTest, TheResourceModesTakeNoKeys) {
    Shared().Rows = RowMode::Resources;
    Type(Key::Down);
    EXPECT_EQ(TimeSheet().CursorRow, 2);
}

}  // namespace
}  // namespace kv::test
