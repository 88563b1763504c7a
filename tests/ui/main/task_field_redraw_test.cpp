// A duration typed into the task field bar redraws the view that the main window shows: the
// commit is ui/planning's, the redraw of each view the main window's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/task_edits_test.h"
#include "ui/planning/task_field_commits.h"

namespace kv::test {
namespace {

using TaskFieldCommitsTest = TaskEditsTest<UiMainRun>;

TEST_F(TaskFieldCommitsTest, RedrawFollowsTheViewKey) {
    struct Row {
        std::string view;
        std::vector<std::string> calls;
        bool boardRedrawn;
    };
    const Row rows[] = {
        {"pert", {"RedrawPertChart"}, false},
        {"gantt_n", {"ComputeGanttOffset", "RedrawGanttChart"}, false},
        {"TimeSheet-Day", {"ComputeTimeSheetResourceUsage", "RefreshTimeSheet"}, false},
        {"entry", {}, true},
        {"other", {}, false},
    };
    TaskPlan second = Task("second");
    second.predecessors = {1, 0, 0, 0, 0};
    for (const Row& row : rows) {
        MakeProject("d", {{"one", {Task("first"), second}, {}}});
        Shared().ViewKey = row.view;
        calls.clear();
        Main().Text5.SetText("2");
        BoardRedrawWatch board;
        SetTaskDuration();
        EXPECT_EQ(calls, row.calls) << row.view;
        EXPECT_EQ(board.Redrawn(), row.boardRedrawn) << row.view;
    }
}

}  // namespace
}  // namespace kv::test
