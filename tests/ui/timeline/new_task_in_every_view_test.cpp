// A task the timeline window adds is the current task of every view it brings up to date: the
// planning view's selection, the task field bar and the notes window name it, whether the tasks
// are repositioned after it or not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"
#include "ui/timeline/timeline_cell_commit.h"
#include "ui/timeline/timeline_drag_commands.h"
#include "ui/timeline/timeline_grid_events.h"
#include "ui/timeline/timeline_insertion.h"

namespace kv::test {
namespace {

struct NewTaskRoad {
    const char* name;
    // The grid row the user's click put the cursor on before.
    int row;
    std::function<void()> add;
    std::string task = "New Task";
};

// "Elm" typed on the empty row and Enter.
void TypeANewTask() {
    F_Timeline2().Text1.SetText("Elm");
    ASSERT_TRUE(CommitTimelineCellEdit(Key::Return));
}

// Ground: Dig; Walls: Pour, Cure after Pour; Roof: Set. Grid rows 1 to 7, the notes window open
// on the task of the cursor's row.
class NewTaskInEveryView : public TimelineStructureTest,
                           public ::testing::WithParamInterface<std::tuple<NewTaskRoad, bool>> {
  protected:
    NewTaskInEveryView() {
        F_MAIN1().m1_AutoReposition.SetChecked(std::get<1>(GetParam()));
        Grid().onEnterCell = EnterTimelineGridCell;
        Open({{"Phase",
               {Task("Dig"), Linked("Pour", 1, 0, 1), Linked("Cure", 1, 1, 2), Task("Set", 2, 0)},
               {"Ground", "Walls", "Roof"}}});
        Forms().Instance<F_NOTESForm>().Show();
    }
};

TEST_P(NewTaskInEveryView, NamesTheNewTask) {
    const NewTaskRoad& road = std::get<0>(GetParam());
    Grid().SetRow(road.row);
    Grid().SetCol(1);
    ClickTimelineGrid();
    road.add();
    const int16_t task = TaskNamed(road.task);
    const TaskRecord added = work_.current.tasks.Read(task);
    const SharedState& shared = Shared();
    EXPECT_EQ(shared.CurrentTask, task);
    EXPECT_EQ(std::make_pair(shared.SelectedRow, shared.SelectedColumn),
              std::make_pair(added.Row, added.Col));
    EXPECT_EQ(F_MAIN1().Text4.Text(), road.task);
    EXPECT_EQ(F_NOTES().Caption(), "Task: " + road.task);
    EXPECT_EQ(shared.NotesTask, task);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, NewTaskInEveryView,
    ::testing::Combine(
        ::testing::Values(NewTaskRoad{"InsertOnATaskRow", 5, [] { InsertTaskAtRow(); }},
                          NewTaskRoad{"InsertBelowTheRows", 9, [] { InsertTaskAtRow(); }},
                          NewTaskRoad{"CreateByDrag", 4, [] { CreateTaskFromDrag(); }},
                          NewTaskRoad{"TypedOnTheEmptyRow", 8, TypeANewTask, "Elm"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<NewTaskRoad, bool>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "Repositioned" : "InPlace");
    });

}  // namespace
}  // namespace kv::test
