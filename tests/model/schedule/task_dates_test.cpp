/*
 * Checks how a single task is placed: its start and end, its progress point, its late flag and the
 * predecessor it follows. ComputeTaskDates reads the ends stored in the predecessors' records, so
 * a test computes the predecessors first or writes their ends by hand. With -1 as third argument
 * the task keeps its own start; with 0 it goes after its latest predecessor, or to the project
 * start if none counts. Working time comes from a table built from the calendar, which has to be
 * rebuilt after a calendar change.
 */
#include "model/schedule/task_dates.h"

#include <cmath>

#include "model/calendar/calendar_model.h"
#include "tests/model/schedule/schedule_fixture.h"

namespace kv::test {
namespace {

using TaskDatesTest = ScheduleTest;

// A day and a quarter of it, used for ends and progress points. The quarter is the last one
// worked, so a full day from unit 0 ends at 31 and not at 0 of the next day.
struct Span {
    double end;
    int16_t endUnit;
};

TEST_F(TaskDatesTest, TaskWithoutPredecessorsKeepsItsStartAndEndsAfterItsDuration) {
    struct Row {
        int16_t days, units;
        Span expected;
    };
    // One day and four units are 36 quarters: 32 fill Monday and four reach Tuesday's unit 3.
    // Without a duration the end is the start itself.
    for (Row row : {Row{1, 0, {kMon, 31}}, Row{0, 2, {kMon, 1}}, Row{0, 0, {kMon, 0}},
                    Row{1, 4, {kTue, 3}}}) {
        ScheduleNetwork network = Network({1});
        Plan(network, 1, 1, kMon, 0, row.days, row.units);
        ComputeTaskDates(network, 1, -1, settings);
        const TaskRecord& task = network.Tasks[1];
        EXPECT_EQ(task.Start, kMon);
        EXPECT_EQ(task.StartUnit, 0);
        EXPECT_EQ(task.End, row.expected.end) << row.days << "d " << row.units << "u";
        EXPECT_EQ(task.EndUnit, row.expected.endUnit) << row.days << "d " << row.units << "u";
    }
}

TEST_F(TaskDatesTest, SuccessorStartsOnTheWorkingQuarterAfterItsPredecessor) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    Links(network, 1, 2, {1});
    // The successor's own Friday start must be overwritten, since it is computed with 0 as third
    // argument.
    Plan(network, 1, 2, kFri, 0, 1);
    ComputeTaskDates(network, 1, -1, settings);
    ComputeTaskDates(network, 2, 0, settings);
    EXPECT_EQ(network.Tasks[2].Start, kTue);
    EXPECT_EQ(network.Tasks[2].StartUnit, 0);

    // A Friday that is worked to its last quarter pushes the successor over the weekend to the
    // next Monday.
    Plan(network, 1, 1, kFri, 0, 1);
    ComputeTaskDates(network, 1, -1, settings);
    ComputeTaskDates(network, 2, 0, settings);
    EXPECT_EQ(network.Tasks[2].Start, kNextMon);
    EXPECT_EQ(network.Tasks[2].StartUnit, 0);
}

TEST_F(TaskDatesTest, SuccessorOfAZeroDurationTaskStartsOnItsQuarter) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 10, 0);
    ComputeTaskDates(network, 1, -1, settings);
    Links(network, 1, 2, {1});
    ComputeTaskDates(network, 2, 0, settings);
    EXPECT_EQ(network.Tasks[2].Start, kMon);
    // A task without duration uses no quarter, so its successor starts on quarter 10 itself and
    // not on 11.
    EXPECT_EQ(network.Tasks[2].StartUnit, 10);
}

TEST_F(TaskDatesTest, TheLatestEndingPredecessorWinsAndTiesKeepTheLowerSlot) {
    ScheduleNetwork network = Network({3});
    network.Tasks[1].End = kMon;
    network.Tasks[1].EndUnit = 20;
    network.Tasks[1].Duration = 1;
    network.Tasks[2].End = kMon;
    network.Tasks[2].EndUnit = 31;
    network.Tasks[2].Duration = 1;
    Links(network, 1, 3, {1, 2});
    // Both end on Monday, so quarter 31 beats 20. The last value is 1 for this predecessor with a
    // duration, whose successor starts one quarter later, and 0 for one without.
    EXPECT_EQ(LatestPredecessorEnd(network, 3, 5), (FollowPoint{kMon, 31, 1}));

    // Monday's last quarter with a duration and a zero-duration task on Tuesday, unit 0,
    // are equally late: the lower slot is followed.
    network.Tasks[1] = network.Tasks[2];
    network.Tasks[2].End = kTue;
    network.Tasks[2].EndUnit = 0;
    network.Tasks[2].Duration = 0;
    EXPECT_EQ(LatestPredecessorEnd(network, 3, 5), (FollowPoint{kMon, 31, 1}));
    Links(network, 1, 3, {2, 1});
    EXPECT_EQ(LatestPredecessorEnd(network, 3, 5), (FollowPoint{kTue, 0, 0}));
}

TEST_F(TaskDatesTest, WithoutValidPredecessorsATaskFollowsTheProjectStart) {
    ScheduleNetwork network = Network({1});
    network.ProjectStartDate = kWed;
    // Task 9 does not exist in a subproject of one task, so the slot is passed over and the
    // project start takes its place.
    Links(network, 1, 1, {9});
    EXPECT_EQ(LatestPredecessorEnd(network, 1, 5), (FollowPoint{kWed, 0, 0}));
}

// On a day with more working quarters than the standard day, a late quarter of that day
// still comes before the next day.
TEST_F(TaskDatesTest, PredecessorsOnALongDayAreComparedDayFirst) {
    int16_t index = 0;
    InsertCustomDay(kMon, index);
    // Quarters count from midnight and the end is inclusive: 28 is 07:00 and 67 the quarter before
    // 17:00, which makes 67 - 28 + 1 = 40.
    calendar.CustomDays[index].Shifts.StartUnit = {28, 0, 0, 0};  // 07:00 to 17:00
    calendar.CustomDays[index].Shifts.EndUnit = {67, -1, -1, 0};
    ASSERT_EQ(GetDayWorkUnits(Calendar(), kMon), 40);
    BuildWorkUnitTable(Calendar(), kMon - 7);

    ScheduleNetwork network = Network({3});
    network.Tasks[1].End = kMon;  // ends on Monday's 37th quarter
    network.Tasks[1].EndUnit = 36;
    network.Tasks[1].Duration = 1;
    network.Tasks[2].End = kTue;  // ends on Tuesday's third quarter
    network.Tasks[2].EndUnit = 2;
    network.Tasks[2].Duration = 1;
    Links(network, 1, 3, {1, 2});
    Plan(network, 1, 3, kMon, 0, 1);
    ComputeTaskDates(network, 3, 0, settings);
    // Counting 32 quarters to a day would put Monday's unit 36 at Tuesday's unit 4, after the
    // other predecessor's unit 2. Comparing days first picks Tuesday unit 2, so the start is unit
    // 3.
    EXPECT_EQ(network.Tasks[3].Start, kTue);
    EXPECT_EQ(network.Tasks[3].StartUnit, 3);
}

TEST_F(TaskDatesTest, TheLevellingSlotDelaysOnlyWhileLevellingIsOn) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    ComputeTaskDates(network, 1, -1, settings);
    network.Links[2].words[PredecessorRecord::kLevellingSlot] = 1;
    ComputeTaskDates(network, 2, 0, settings);
    // While levelling is off the slot is ignored, and with no other predecessor the task goes to
    // the project start on Monday.
    EXPECT_EQ(network.Tasks[2].Start, kMon);

    settings.LevellingEnabled = -1;
    ComputeTaskDates(network, 2, 0, settings);
    EXPECT_EQ(network.Tasks[2].Start, kTue);
}

TEST_F(TaskDatesTest, LastTaskSlotFollowsAPredecessorOfItsOwnSubproject) {
    ScheduleNetwork network = Network({200});
    Plan(network, 1, 3, kWed, 0, 1);
    ComputeTaskDates(network, 3, -1, settings);
    // Record 200 is still in subproject 1, though 200 / 200 would already give the next one. Value
    // 3 must therefore lead to record 3.
    Links(network, 1, 200, {3});
    ComputeTaskDates(network, 200, 0, settings);
    EXPECT_EQ(network.Tasks[200].Start, kThu);
}

TEST_F(TaskDatesTest, ProgressPointFollowsPercentComplete) {
    struct Row {
        int16_t percent;
        Span progress;
    };
    // Three days are 96 quarters. 50 % is 48, all of Monday and 16 of Tuesday, so unit 15; 10 % is
    // 9.6, which falls in the tenth quarter, unit 9. Percentages outside 0 to 100 count as the
    // nearer limit.
    for (Row row : {Row{0, {kMon, 0}}, Row{50, {kTue, 15}}, Row{100, {kWed, 31}},
                    Row{-5, {kMon, 0}}, Row{120, {kWed, 31}}, Row{10, {kMon, 9}}}) {
        ScheduleNetwork network = Network({1});
        Plan(network, 1, 1, kMon, 0, 3);
        network.PercentComplete[1] = row.percent;
        ComputeTaskDates(network, 1, -1, settings);
        EXPECT_EQ(network.Tasks[1].ProgressDate, row.progress.end) << row.percent;
        EXPECT_EQ(network.Tasks[1].ProgressUnit, row.progress.endUnit) << row.percent;
    }
}

TEST_F(TaskDatesTest, ATaskIsLateWhenItsProgressPointLiesBeforeTheReferenceDay) {
    struct Row {
        int16_t percent;
        double today;
        int16_t late;
    };
    // The task runs Monday to Wednesday; 50 % complete reaches Tuesday.
    for (Row row : {Row{50, kWed, -1}, Row{50, kTue, 0}, Row{100, kNextMon, 0}, Row{0, kTue, -1},
                    Row{0, kMon, 0}, Row{99, kNextMon, -1}}) {
        ScheduleNetwork network = Network({1});
        Plan(network, 1, 1, kMon, 0, 3);
        network.PercentComplete[1] = row.percent;
        settings.LateReferenceDay = LateReferenceDay(row.today);
        ComputeTaskDates(network, 1, -1, settings);
        EXPECT_EQ(network.Tasks[1].Late, row.late) << row.percent << " % on " << row.today;
    }
}

TEST_F(TaskDatesTest, OnASaturdayTheReferenceDayIsTheFridayBefore) {
    // A task that has reached Friday is therefore not late on the Saturday after it.
    EXPECT_EQ(LateReferenceDay(kSat), kFri);
    EXPECT_EQ(LateReferenceDay(kWed), kWed);
}

TEST_F(TaskDatesTest, ATaskTheCalendarCannotPlaceKeepsItsRecord) {
    // With every weekday a weekend there is no working quarter to place the task on. End and Late
    // get odd values below, so that a partial write would show.
    for (int w = 1; w <= 7; ++w) {
        calendar.WeekdayTable[w].Weekend = -1;
    }
    BuildWorkUnitTable(Calendar(), kMon - 7);
    ScheduleNetwork network = Network({1});
    Plan(network, 1, 1, kMon, 0, 1);
    network.Tasks[1].End = kMon - 3;
    network.Tasks[1].Late = -1;
    TaskRecord before = network.Tasks[1];
    ComputeTaskDates(network, 1, -1, settings);
    EXPECT_EQ(network.Tasks[1], before);
}

TEST_F(TaskDatesTest, ATaskWithADamagedDateKeepsItsRecord) {
    for (double start : {std::nan(""), 1e300, -1e12}) {
        ScheduleNetwork network = Network({2});
        Plan(network, 1, 1, start, 0, 1);
        TaskRecord before = network.Tasks[1];
        ComputeTaskDates(network, 1, -1, settings);
        // Only End is compared: a start that is not a number does not equal itself, so whole
        // records would differ even when untouched.
        EXPECT_EQ(network.Tasks[1].End, before.End) << start;
        // A successor is never placed on a damaged date.
        network.Tasks[1].End = start;
        Links(network, 1, 2, {1});
        ComputeTaskDates(network, 2, 0, settings);
        EXPECT_EQ(network.Tasks[2].Start, kMon) << start;
    }
}

// A memo that took day 0 for day -0 would write a record whose bytes differ from the fresh run's.
TEST_F(TaskDatesTest, TheMemoTellsMinusZeroFromZero) {
    TaskDatesMemo memo;
    // One memo answers all three, so -0 is asked for right after 0 and 0 right after -0. The signs
    // are compared because 0.0 == -0.0 is true.
    for (double day : {0.0, -0.0, 0.0}) {
        std::optional<ScheduledDates> dates = memo.DatesAfter(1, {.From = {day, 0, 0}});
        ASSERT_TRUE(dates.has_value());
        EXPECT_EQ(std::signbit(dates->Start.Date), std::signbit(day));
        EXPECT_EQ(std::signbit(dates->End.Date), std::signbit(day));
    }
}

}  // namespace
}  // namespace kv::test
