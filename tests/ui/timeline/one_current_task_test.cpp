// Whatever a command of the timeline window does, the task it leaves current is the one under the
// grid's cursor, and the percent box and the Important marker show that task.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/text_helpers.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/task_setters.h"
#include "platform/keys.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_deletion.h"
#include "ui/timeline/timeline_drag_commands.h"
#include "ui/timeline/timeline_grid_events.h"
#include "ui/timeline/timeline_insertion.h"
#include "ui/timeline/timeline_row_entries.h"
#include "ui/timeline/timeline_tool_strip.h"

namespace kv::test {
namespace {

// Ground: Dig; Walls: Pour, Cure; Roof: Set, each task with a percent of its own, Cure
// important. Grid rows 1 to 7, the grid's cell entry bound as the program binds it.
class OneCurrentTask : public TimelineStructureTest {
  protected:
    OneCurrentTask() {
        F_MAIN1().m1_AutoReposition.SetChecked(false);
        Grid().onEnterCell = EnterTimelineGridCell;
        Open({{"Phase",
               {Task("Dig"), Task("Pour", 1, 0), Task("Cure", 1, 1), Task("Set", 2, 0)},
               {"Ground", "Walls", "Roof"}}});
        for (int16_t task = 1; task <= 4; ++task) {
            SetPercentComplete(task, static_cast<int16_t>(10 * task));
        }
        TaskRecord important = work_.current.tasks.Read(3);
        important.Important = -1;
        work_.current.tasks.Write(3, important);
        RefreshTimeline();
    }

    // The row as the user's click leaves it: the grid's own events run.
    static void PutCursorOn(int row) {
        Grid().SetRow(row);
        Grid().SetCol(1);
        ClickTimelineGrid();
    }

    void ExpectTheCursorsTaskAloneCurrent(const std::string& step) {
        const int16_t task = TaskOfGridRow(Grid().Row());
        EXPECT_EQ(Shared().CurrentTask, task) << step;
        const std::string percent =
            task > 0 ? NumberTextTrimmed(work_.current.resources.Read(task).PercentComplete) : "";
        EXPECT_EQ(TrimBlanks(Window().Combo2.Text()), percent) << step;
        const bool important = task > 0 && work_.current.tasks.Read(task).Important == -1;
        EXPECT_EQ(Window().Label2.BackColor(),
                  F_MAIN1().PicturePattern1(important ? 4 : 1).BackColor())
            << step;
    }
};

struct CommandCase {
    const char* name;
    int row;
    std::function<void()> command;
};

class OneCurrentTaskAfter : public OneCurrentTask,
                            public ::testing::WithParamInterface<CommandCase> {};

TEST_P(OneCurrentTaskAfter, TheCommandLeavesTheTaskUnderTheCursorCurrent) {
    PutCursorOn(GetParam().row);
    ExpectTheCursorsTaskAloneCurrent("before");
    GetParam().command();
    ExpectTheCursorsTaskAloneCurrent("after");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OneCurrentTaskAfter,
    ::testing::Values(
        CommandCase{"InsertOnATaskRow", 4, [] { InsertTaskAtRow(); }},
        CommandCase{"InsertBelowTheRows", 10, [] { InsertTaskAtRow(); }},
        CommandCase{"DeleteTask", 4, [] { DeleteTaskAtRow(); }},
        CommandCase{"DeleteTheLastRowsTask", 7, [] { DeleteTaskAtRow(); }},
        CommandCase{"CreateByDrag", 5, [] { CreateTaskFromDrag(); }},
        CommandCase{"LinkByDrag", 2, [] { static_cast<void>(AddPredecessorByDrag(1, 3)); }},
        CommandCase{"Important", 5, [] { static_cast<void>(ToggleTimelineImportant()); }},
        CommandCase{"PercentTyped", 4,
                    [] {
                        F_Timeline2().Combo2.SetText("55");
                        TypeTimelinePercent(Key::Return, 0);
                    }}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// The percent and the marker go to the cursor's task only.
TEST_F(OneCurrentTask, ThePercentAndTheMarkerChangeTheCursorsTaskOnly) {
    PutCursorOn(5);
    Window().Combo2.SetText("70");
    TypeTimelinePercent(Key::Return, 0);
    static_cast<void>(ToggleTimelineImportant());
    for (int16_t task = 1; task <= 4; ++task) {
        EXPECT_EQ(work_.current.resources.Read(task).PercentComplete, task == 3 ? 70 : 10 * task)
            << task;
        EXPECT_EQ(work_.current.tasks.Read(task).Important, 0) << task;
    }
}

}  // namespace
}  // namespace kv::test
