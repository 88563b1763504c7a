// A task the timeline window adds, by the row pop-up's Insert Task or by a drag below the chart's
// rows, is the current task of every view: the planning view's selection, the task field bar and
// the notes window name it, with "Automatic Reposition of Tasks" on or off. Real presses through
// the X server under a window manager.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/tasks/work_files.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/x_server_clicks.h"
#include "ui/timeline/timeline_grid.h"

namespace kv::test {
namespace {

enum class Addition { InsertTask, DragBelowTheRows };

const char* AdditionName(Addition addition) {
    return addition == Addition::InsertTask ? "InsertTask" : "DragBelowTheRows";
}

void PrintTo(Addition addition, std::ostream* out) {
    *out << AdditionName(addition);
}

class NewTaskInEveryViewQt : public XServerClickTest,
                             public ::testing::WithParamInterface<std::tuple<Addition, bool>> {
  protected:
    void SetUp() override {
        ShowSixTasksInTheTimelineWindow();
        F_MAIN1().m1_AutoReposition.SetChecked(std::get<1>(GetParam()));
    }

    static FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }

    static int16_t NewTask() {
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            if (TrimBlanks(Work().current.tasks.Read(task).Description) == "New Task") {
                return task;
            }
        }
        return 0;
    }
};

// T03 current with its notes window open, then the new task: every view names it.
TEST_P(NewTaskInEveryViewQt, NamesTheNewTask) {
    ClickCell(Grid(), RowOf("T03"), kDescriptionColumn);
    Click(F_Timeline2().PB1(5));
    F_NOTESForm& notes = F_NOTES();
    ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
    if (std::get<0>(GetParam()) == Addition::InsertTask) {
        RightClickThenAnswer(OnTheServer(*WidgetOf(Grid()), CellMiddle(Grid(), RowOf("T03"), 0)),
                             {{"Insert Task"}});
    } else {
        QWidget& chart = *WidgetOf(F_Timeline2().Picture4);
        const QPoint belowTheRows(chart.width() / 5, chart.height() - 10);
        Drag(chart, belowTheRows, QPoint(chart.width() / 3, 0));
    }
    const int16_t task = NewTask();
    ASSERT_GT(task, 0);
    const TaskRecord added = Work().current.tasks.Read(task);
    const SharedState& shared = Shared();
    EXPECT_EQ(shared.CurrentTask, task);
    EXPECT_EQ(std::make_pair(shared.SelectedRow, shared.SelectedColumn),
              std::make_pair(added.Row, added.Col));
    EXPECT_EQ(F_MAIN1().Text4.Text(), "New Task");
    EXPECT_EQ(notes.Caption(), "Task: New Task");
}

INSTANTIATE_TEST_SUITE_P(Additions, NewTaskInEveryViewQt,
                         ::testing::Combine(::testing::Values(Addition::InsertTask,
                                                              Addition::DragBelowTheRows),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Addition, bool>>& info) {
                             return std::string(AdditionName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "Repositioned" : "InPlace");
                         });

}  // namespace
}  // namespace kv::test
