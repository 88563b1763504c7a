#include "ui/timeline/timeline_rows.h"

#include <gtest/gtest.h>

#include "forms/f_calendar.h"
#include "model/calendar/calendar_state.h"
#include "tests/ui/timeline/timeline_rows_fixture.h"

namespace kv::test {
namespace {

// From the test's today, Friday 15 March 2024, to Monday.
constexpr int kDaysToMonday = 3;

TaskPlan Scheduled(std::string name, int16_t row, int16_t column, int16_t days, double start) {
    TaskPlan task = Task(std::move(name), row, column);
    task.days = days;
    task.start = start;
    return task;
}

// Design (level 1) holds A; Build (level 2) holds B; Notes (level 0) holds C.
class TaskModeTest : public TimelineRowsTest {
  protected:
    void OpenOutline(int32_t style, int16_t summaryInformation) {
        const double monday = Today() + kDaysToMonday;
        Open({Scheduled("C", 2, 0, 3, monday), Scheduled("  A  ", 0, 0, 2, monday),
              Scheduled("B", 1, 0, 1, monday)},
             {{"  Design", 1}, {"Build", 2}, {"Notes", 0}}, style, summaryInformation);
    }
};

TEST_F(TaskModeTest, EveryFieldByRowKind) {
    OpenOutline(3, -1);
    // An unplaced task leaves the last position an empty row.
    Shared().TaskDisplayOrder[3].Task = 0;
    EXPECT_EQ(Rows(RowMode::Tasks),
              (Texts{
                  "1.0|Design||||||0|0|0|comment|1",
                  "  1.0.1|A| 2|3/18/2024|08:00 AM|3/19/2024|05:00 PM|2|0|0|task|9",
                  " 1.1.0|Build||||||0|1|0|comment|2",
                  "   1.1.0.1|B| 1|3/18/2024|08:00 AM|3/18/2024|05:00 PM|3|1|0|task|9",
                  // Level 0 has no number and keeps the indent of the item before it.
                  " |Notes||||||0|2|0|comment|0",
                  "|||||||0|3|0|blank|10",
              }));
}

TEST_F(TaskModeTest, NumbersAndIndentsByStyleAndSummaryMode) {
    const struct {
        const char* name;
        int32_t style;
        int16_t summaryInformation;
        int16_t summaryRowsMode;
        Texts numbers;
    } cases[] = {
        {"OutlineShown", 3, -1, 0, {"1.0", "  1.0.1", " 1.1.0", "   1.1.0.1", " ", "   .1"}},
        {"OutlineWithoutSummaryInformation", 3, 0, 0, {"1.0.1", "1.1.0.1", ".1"}},
        {"NumbersStyle", 1, 0, 0, {"1", "2", "3"}},
        {"OneRowPerSubproject", 3, -1, -1, {" 1", " 2", " 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOutline(c.style, c.summaryInformation);
        Shared().SummaryRowsMode = c.summaryRowsMode;
        EXPECT_EQ(Column(RowMode::Tasks, &TimelineRow::RowText), c.numbers);
    }
}

TEST_F(TaskModeTest, TheOutlineIsRenumberedBeforeItIsNumbered) {
    OpenOutline(3, -1);
    LabelRecord design = ReadLabelRecord(1);
    design.d1 = 7;
    work_.current.labels.Write(1, design);
    EXPECT_EQ(Column(RowMode::Tasks, &TimelineRow::RowText)[0], "1.0");
}

// A shift from midnight and one to midnight: unit 0 starts at 12:00 AM and unit 91 ends then.
TEST_F(TaskModeTest, AMidnightEndShowsTheNextWorkingDateOnlyWithDuration) {
    const struct {
        const char* name;
        int16_t endUnit;
        int16_t days;
        const char* endDate;
    } cases[] = {{"WithDuration", 91, 3, "3/18/2024"}, {"ZeroDuration", 0, 0, "3/15/2024"}};
    // The calendar window, which the first duration text loads, sets the schedule as it loads.
    F_Calendar();
    Calendar().StandardDayTimes[0].Unit = 0;
    Calendar().StandardDayTimes[4].Unit = 95;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open({Task("A")}, {}, 1, 0);
        TaskRecord task = work_.current.tasks.Read(1);
        task.End = Today();
        task.EndUnit = c.endUnit;
        task.Duration = c.days;
        task.DurationUnits = 0;
        work_.current.tasks.Write(1, task);
        EXPECT_EQ(Column(RowMode::Tasks, &TimelineRow::EndTimeText), Texts{"12:00 AM"});
        EXPECT_EQ(Column(RowMode::Tasks, &TimelineRow::EndDateText), Texts{c.endDate});
    }
}

class ResourceModesTest : public TimelineRowsTest {
  protected:
    // Records in another order than the IDs: record 1 is ID 3, record 2 ID 1, record 3 ID 2.
    void SetUp() override {
        Open({Task("Third", 2), Task("  First  ", 0), Task("Second", 1)}, {}, 1, 0);
        SetResourceList({" Crew ", "Crane", "Idle"});
    }
};

TEST_F(ResourceModesTest, EveryFieldByModeAndRowKind) {
    Assign(1, {"Crew"});
    Assign(2, {"Crane", "  Crew"});
    EXPECT_EQ(Rows(RowMode::Resources),
              (Texts{"|Crew||||||0|0|0||0", "|Crane||||||0|0|0||0", "|Idle||||||0|0|0||0"}));
    EXPECT_EQ(Rows(RowMode::ResourcesByTask),
              (Texts{"|Crew||||||0|0|0||0", "1||First|||||0|0|0||0", "3||Third|||||0|0|0||0",
                     "|Crane||||||0|0|0||0", "1||First|||||0|0|0||0", "|Idle||||||0|0|0||0"}));
}

// Tasks follow their resource by ID, once per matching assignment; names match exactly after
// trimming.
TEST_F(ResourceModesTest, ResourcesByTaskListsEveryMatchingAssignmentInIdOrder) {
    Assign(1, {"Crew", "crew", "Crew  "});
    Assign(3, {"Crane"});
    Assign(2, {"Crewman", "Crew"});
    EXPECT_EQ(Column(RowMode::ResourcesByTask, &TimelineRow::RowText),
              (Texts{"", "1", "3", "3", "", "2", ""}));
    EXPECT_EQ(Column(RowMode::ResourcesByTask, &TimelineRow::Name),
              (Texts{"Crew", "", "", "", "Crane", "", "Idle"}));
}

// Second is moved into First's cell and not stored yet: the build normalises the cells, so
// Second goes to the next column and takes ID 2, and stores the subproject so.
TEST_F(ResourceModesTest, ResourcesByTaskNormalisesAndStoresTheSubprojectFirst) {
    TaskRecord second = work_.current.tasks.Read(3);
    second.Row = 0;
    work_.current.tasks.Write(3, second);
    Assign(1, {"Crew"});
    Assign(2, {"Crew"});
    Assign(3, {"Crew"});
    EXPECT_EQ(Column(RowMode::ResourcesByTask, &TimelineRow::DurationText),
              (Texts{"", "First", "Second", "Third", "", ""}));
    EXPECT_EQ(work_.all.tasks.Read(3).Col, 1);
    EXPECT_EQ(work_.all.tasks.Read(3).ID, 2);
}

TEST_F(ResourceModesTest, ResourcesByTaskNeverPassesItsCapacity) {
    std::vector<TaskPlan> tasks;
    for (int16_t t = 0; t < 200; ++t) {
        tasks.push_back(Task("T" + std::to_string(t + 1), t));
    }
    Open(tasks, {}, 1, 0);
    SetResourceList({"Crew", "Crane", "Idle"});
    const std::vector<std::string> five(5, "Crew");
    for (int16_t t = 1; t <= 199; ++t) {
        Assign(t, five);
    }
    // 998 rows of Crew's tasks; Crane's resource row is the last that fits.
    Assign(200, {"Crew", "Crane", "Crew", "Crew"});
    const Texts names = Column(RowMode::ResourcesByTask, &TimelineRow::Name);
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(names[0], "Crew");
    EXPECT_EQ(names[998], "");
    EXPECT_EQ(names[999], "Crane");
    EXPECT_EQ(Timeline().TimelineRows[999].RowText, "200");
}

TEST_F(ResourceModesTest, AnEmptyResourceListGivesNoRows) {
    EXPECT_EQ(Rows(RowMode::Tasks).size(), 3u);
    SetResourceList({});
    EXPECT_EQ(Rows(RowMode::Resources), Texts{});
    EXPECT_EQ(Rows(RowMode::Tasks).size(), 3u);
    EXPECT_EQ(Rows(RowMode::ResourcesByTask), Texts{});
}

}  // namespace
}  // namespace kv::test
