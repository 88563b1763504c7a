/*
 * Checks the report generator's filters, first as functions of a set of ticked boxes and a few
 * numbers, then through the loaded window. The TaskFilter and ProjectFilter cases build their
 * boxes and facts here and need no project. The WindowFilterTest case opens a small project and
 * changes the window's own check boxes, because PassesTaskFilter and PassesProjectFilter are given
 * only a number and answer -1 or 0.
 */
#include "ui/report_generator/report_filters.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "forms/f_report_generator.h"
#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

// Clears allTasks first, because with it set a task passes whatever is ticked and the listed boxes
// would go untested.
ReportFilterBoxes Boxes(std::initializer_list<int> ticked) {
    ReportFilterBoxes boxes;
    boxes.allTasks = false;
    for (int box : ticked) {
        boxes.ticked[box] = true;
    }
    return boxes;
}

// The defaults describe a task of duration 1 at 0 percent, neither late nor flagged. A case names
// just the facts it is about, and designated initializers must keep the order of these fields.
struct TaskFacts {
    int16_t critical = 0;
    int16_t important = 0;
    int16_t days = 1;
    int16_t units = 0;
    int16_t late = 0;
    int16_t percent = 0;
    int16_t resources = 0;
    int16_t expenditures = 0;
};

bool Passes(const ReportFilterBoxes& boxes, const TaskFacts& facts) {
    TaskRecord task;
    task.Critical = facts.critical;
    task.Important = facts.important;
    task.Duration = facts.days;
    task.DurationUnits = facts.units;
    task.Late = facts.late;
    return TaskPasses(boxes, task, {facts.percent, facts.resources, facts.expenditures});
}

TEST(TaskFilter, AllTasksLetsEveryTaskPassWhateverTheOtherBoxes) {
    ReportFilterBoxes boxes = Boxes({kFilterCritical, kFilterMilestone});
    boxes.allTasks = true;
    EXPECT_TRUE(Passes(boxes, {}));
}

// Late is -1 here, so the task would satisfy the late box if it were ticked. An empty choice of
// status therefore means no task, not every task.
TEST(TaskFilter, WithoutAStatusBoxNoTaskPasses) {
    for (int16_t percent : {0, 50, 100}) {
        EXPECT_FALSE(Passes(Boxes({}), {.late = -1, .percent = percent}));
    }
}

// In progress covers 1 to 99 percent and excludes both ends. Late counts at -1 but not at 1. A
// task at 40 percent with late -1 passes on the late box alone although it has started.
TEST(TaskFilter, StatusBoxesMatchAnyOf) {
    const struct {
        std::initializer_list<int> boxes;
        int16_t percent;
        int16_t late;
        bool passes;
    } rows[] = {
        {{kFilterInProgress}, 1, 0, true},
        {{kFilterInProgress}, 99, 0, true},
        {{kFilterInProgress}, 0, 0, false},
        {{kFilterInProgress}, 100, 0, false},
        {{kFilterNotStarted}, 0, 0, true},
        {{kFilterComplete}, 100, 0, true},
        {{kFilterLate}, 50, -1, true},
        {{kFilterLate}, 50, 1, false},
        {{kFilterNotStarted, kFilterLate}, 40, -1, true},
        {{kFilterNotStarted, kFilterComplete}, 40, 0, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Passes(Boxes(row.boxes), {.late = row.late, .percent = row.percent}), row.passes)
            << row.percent << " late " << row.late;
    }
}

// The not started box is ticked throughout and the default 0 percent satisfies it, so each result
// depends on the one other box. Critical is accepted at 1 and important at -1.
TEST(TaskFilter, FirstGroupBoxesMustAllHold) {
    const ReportFilterBoxes critical = Boxes({kFilterCritical, kFilterNotStarted});
    EXPECT_FALSE(Passes(critical, {.critical = 0}));
    EXPECT_TRUE(Passes(critical, {.critical = 1}));
    const ReportFilterBoxes important = Boxes({kFilterImportant, kFilterNotStarted});
    EXPECT_FALSE(Passes(important, {}));
    EXPECT_TRUE(Passes(important, {.important = -1}));
    const ReportFilterBoxes milestone = Boxes({kFilterMilestone, kFilterNotStarted});
    EXPECT_TRUE(Passes(milestone, {.days = 0, .units = 0}));
    // A duration of 0 is not enough for a milestone: with units 2 the same task is refused.
    EXPECT_FALSE(Passes(milestone, {.days = 0, .units = 2}));
    const ReportFilterBoxes headcount = Boxes({kFilterHeadcount, kFilterNotStarted});
    EXPECT_FALSE(Passes(headcount, {}));
    EXPECT_TRUE(Passes(headcount, {.resources = 1}));
    const ReportFilterBoxes expenditures = Boxes({kFilterExpenditures, kFilterNotStarted});
    EXPECT_FALSE(Passes(expenditures, {.resources = 1}));
    EXPECT_TRUE(Passes(expenditures, {.expenditures = 2}));
}

// At 50 percent the late box alone refuses the subproject, and adding the in progress box admits
// it.
TEST(ProjectFilter, LateNeverLetsASubprojectPass) {
    EXPECT_FALSE(ProjectPasses(Boxes({kFilterLate}), 50, false, 0, 0));
    EXPECT_TRUE(ProjectPasses(Boxes({kFilterLate, kFilterInProgress}), 50, false, 0, 0));
}

// The first call satisfies all four boxes, and the next four each spoil a single argument, so a
// box that was not read would show up as a wrong pass.
TEST(ProjectFilter, ImportantHeadcountAndExpendituresRead) {
    const ReportFilterBoxes boxes =
        Boxes({kFilterImportant, kFilterHeadcount, kFilterExpenditures, kFilterNotStarted});
    EXPECT_TRUE(ProjectPasses(boxes, 0, true, 1, 1));
    EXPECT_FALSE(ProjectPasses(boxes, 0, false, 1, 1));
    EXPECT_FALSE(ProjectPasses(boxes, 0, true, 0, 1));
    EXPECT_FALSE(ProjectPasses(boxes, 0, true, 1, 0));
    EXPECT_FALSE(ProjectPasses(boxes, 5, true, 1, 1));
    ReportFilterBoxes all = boxes;
    all.allTasks = true;
    EXPECT_TRUE(ProjectPasses(all, 5, false, 0, 0));
}

class WindowFilterTest : public ReportTest {};

// Task 0 is refused while the same boxes still let task 1 pass, so the refusal comes from the
// number and not from the filter.
TEST_F(WindowFilterTest, TheTaskFilterReadsTheWindowsBoxesAndTaskZeroNeverPasses) {
    MakeProject("Plan", {{"Phase", {Task("Only")}, {"Row"}}});
    F_ReportGeneratorForm& window = F_ReportGenerator();
    EXPECT_EQ(PassesTaskFilter(0), 0);
    EXPECT_EQ(PassesTaskFilter(1), -1);
    window.Check4(0).SetValue(CheckState::Unchecked);
    window.Check2(kFilterNotStarted).SetValue(CheckState::Unchecked);
    window.Check2(kFilterInProgress).SetValue(CheckState::Unchecked);
    // Boxes() without arguments is the fixture's member, which hides the free function above. The
    // answer is queued before the next box is cleared, so that it is already waiting during that
    // change.
    Boxes().QueueAnswer(1);
    window.Check2(kFilterComplete).SetValue(CheckState::Unchecked);
    EXPECT_EQ(PassesTaskFilter(1), 0);
    EXPECT_EQ(PassesProjectFilter(1), 0);
    // The three status boxes cleared above stay cleared, so the pass comes from this box alone.
    window.Check4(0).SetValue(CheckState::Checked);
    EXPECT_EQ(PassesProjectFilter(1), -1);
}

}  // namespace
}  // namespace kv::test
