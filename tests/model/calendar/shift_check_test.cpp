/*
 * Hands twelve edited box texts to CommitShiftBoxes and checks the message it returns and the two
 * schedule copies it leaves behind. An empty optional means that the texts were accepted,
 * normalised and written to the copies; a message means that both copies still hold the earlier
 * schedule. The input is built from the committed copy, so boxes that a test does not edit count
 * as unchanged.
 */
#include "model/calendar/shift_check.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/schedule_copies.h"

namespace kv::test {
namespace {

// Starts with 8 AM to noon and 1 PM to 5 PM in both halves of the boxes and the third shifts
// empty. The start and end of one shift lie three boxes apart.
class ShiftCheck : public CalendarTest {
  protected:
    ShiftCheck() {
        ResetStandardDay();
        CopyStandardToThisWorkday();
    }
    // The boxes as the committed copy shows them.
    ShiftBoxTexts Committed() const {
        ShiftBoxTexts boxes;
        for (int i = 0; i < 12; ++i) {
            boxes[i] = calendar.StandardDaySaved[i].Text;
        }
        return boxes;
    }
    // Reads the committed copy at the time of the call, so a second commit in one test builds on
    // what the first one stored.
    ShiftBoxTexts With(std::initializer_list<std::pair<int, const char*>> edits) const {
        ShiftBoxTexts boxes = Committed();
        for (const auto& [box, text] : edits) {
            boxes[box] = text;
        }
        return boxes;
    }
};

TEST_F(ShiftCheck, RefusalsPutTheCommittedScheduleBack) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> edits;
        const char* message;
    } rows[] = {
        {"no hour and minutes", {{0, "8"}}, "Not a Valid Time Format"},
        {"hour beyond 12", {{0, "13:00"}}, "Not a Valid Time Format"},
        {"minutes beyond 59", {{6, "8:75"}}, "Not a Valid Time Format"},
        {"all standard starts empty", {{0, ""}, {1, ""}}, "Must Have at Least One Active Shift"},
        {"blank ends of this workday", {{9, " "}, {10, ""}}, "Must Have at Least One Active Shift"},
        {"end before start",
         {{0, "08:15 AM"}, {3, "08:00 AM"}},
         "Shift End Must Be After Shift Start"},
        {"second shift starts before the first ends",
         {{1, "11:45 AM"}},
         "Next Shift Cannot Start Before\n\rEarlier Shift Ends"},
    };
    for (const auto& row : rows) {
        const ScheduleCopy before = calendar.StandardDaySaved;
        ShiftBoxTexts boxes = Committed();
        for (const auto& [box, text] : row.edits) {
            boxes[box] = text;
        }
        EXPECT_EQ(CommitShiftBoxes(boxes), std::optional<std::string>(row.message)) << row.name;
        EXPECT_EQ(calendar.StandardDaySaved, before) << row.name;
        EXPECT_EQ(calendar.StandardDayTimes, before) << row.name;
    }
}

TEST_F(ShiftCheck, AcceptedTimesAreNormalisedAndCommitted) {
    EXPECT_EQ(CommitShiftBoxes(With({{0, "8:10 am"}, {1, "12:00 PM"}})), std::nullopt);
    // 8:10 falls in quarter 8 * 4 + 10 / 15 = 32, and the text is rewritten to that quarter's
    // start.
    EXPECT_EQ(calendar.StandardDaySaved[0], (ShiftTime{"08:00 AM", 32}));
    EXPECT_EQ(calendar.StandardDaySaved[1], (ShiftTime{"12:00 PM", 48}));
    EXPECT_EQ(calendar.StandardDayTimes, calendar.StandardDaySaved);
}

TEST_F(ShiftCheck, MidnightEndClosesTheDay) {
    EXPECT_EQ(CommitShiftBoxes(With({{2, "10:00 PM"}, {5, "12:00 AM"}})), std::nullopt);
    // The start was just typed, so its end is set one quarter-hour later; type it again.
    EXPECT_EQ(calendar.StandardDaySaved[5], (ShiftTime{"10:15 PM", 88}));
    // The start now comes from the committed copy and counts as unchanged, so the typed end is
    // kept.
    EXPECT_EQ(CommitShiftBoxes(With({{5, "12:00 AM"}})), std::nullopt);
    EXPECT_EQ(calendar.StandardDaySaved[2].Unit, 88);
    EXPECT_EQ(calendar.StandardDaySaved[5], (ShiftTime{"12:00 AM", 95}));
    ComputeStandardDayUnits(Calendar());
    // Quarters 88 to 95 add 8 to the 32 of the first two shifts.
    EXPECT_EQ(calendar.UnitsPerStandardDay, 40);
}

TEST_F(ShiftCheck, NewlyFilledStartGetsOneQuarterAndSkipsTheEmptiedCheck) {
    EXPECT_EQ(CommitShiftBoxes(With({{8, "06:00 PM"}})), std::nullopt);
    // Box 11 was submitted empty, yet the shift is not removed: filling an empty start supplies
    // its end. 6:15 PM begins quarter 73, so the end is stored as 72, the same quarter as the
    // start.
    EXPECT_EQ(calendar.StandardDaySaved[11], (ShiftTime{"06:15 PM", 72}));
    EXPECT_EQ(calendar.StandardDaySaved[8], (ShiftTime{"06:00 PM", 72}));
}

TEST_F(ShiftCheck, EmptiedBoundaryRemovesTheWholeShiftWithoutOrderChecks) {
    // Shift 1 is out of order too, but emptying shift 2's end commits at once.
    EXPECT_EQ(CommitShiftBoxes(With({{4, ""}, {0, "12:30 PM"}})), std::nullopt);
    EXPECT_EQ(calendar.StandardDaySaved[1], (ShiftTime{"", 0}));
    EXPECT_EQ(calendar.StandardDaySaved[4], (ShiftTime{"", -1}));
    // Two shifts emptied at once both go whole: no shift is left with one boundary.
    ResetStandardDay();
    CopyStandardToThisWorkday();
    // Start 7 and end 9 still hold text, so the check for an active shift passes although neither
    // shift is complete.
    EXPECT_EQ(CommitShiftBoxes(With({{6, ""}, {10, ""}})), std::nullopt);
    for (int box : {6, 7}) {
        EXPECT_EQ(calendar.StandardDaySaved[box], (ShiftTime{"", 0})) << box;
        EXPECT_EQ(calendar.StandardDaySaved[box + 3], (ShiftTime{"", -1})) << box;
    }
}

TEST_F(ShiftCheck, ShiftsMayTouchButNotOverlap) {
    // Shift 1 ends with quarter 47 and shift 2 starts with 48, so they share no quarter.
    EXPECT_EQ(CommitShiftBoxes(With({{1, "12:00 PM"}})), std::nullopt);
    EXPECT_EQ(CommitShiftBoxes(With({{0, "08:00 AM"}, {3, "08:15 AM"}})), std::nullopt);
    EXPECT_EQ(calendar.StandardDaySaved[3].Unit, 32);
}

}  // namespace
}  // namespace kv::test
