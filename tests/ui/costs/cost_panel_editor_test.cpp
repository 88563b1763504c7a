#include "ui/costs/cost_panel_editor.h"

#include <string>
#include <vector>

#include "model/planning/task_slots.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/costs/cost_panel_fixture.h"

namespace kv {
namespace {

class CostPanelEditorPiece : public test::CostPanelTest {
  protected:
    // One assignment of the entry, `quantity` of it full time.
    static TaskResourceRecord Assigned(const char* name, float quantity) {
        TaskResourceRecord record;
        record.NResources = 1;
        record.UsageFactor[1] = quantity;
        record.UsageValue[1] = quantity;
        record.UsageUnit[1] = 1;
        record.Resources[1] = test::Entry(name, 12, 5, 2);
        return record;
    }
    std::vector<std::string> ResourceNames() {
        std::vector<std::string> names;
        for (int k = 1; k <= Shared().ResourceCount; ++k) {
            names.push_back(TrimBlanks(Shared().ProjectResources[static_cast<size_t>(k)].Name));
        }
        return names;
    }
};

// The editor stands on the open tab's grid: a fill of another tab's grid leaves it on its cell,
// whose typing is then stored there.
TEST_F(CostPanelEditorPiece, AFillOfAnotherTabLeavesTheEditorOnItsCell) {
    PutCurrent(1, Assigned("Mason", 3));
    OpenOn(CostTab::TaskResources);
    Type("5");
    CostEditor().Fill(CostTab::ProjectResources, 0);
    CostEditor().Fill(CostTab::CommonExpenditures, 0);
    EXPECT_EQ(EditorCell(), "1,1 5");
    CostEditor().StoreTyped();
    EXPECT_EQ(Current(1).UsageValue[1], 5);
}

// Task 1 removed, task 2 takes its number: typing left for task 1 goes into no task, and the
// panel shows the task now current.
TEST_F(CostPanelEditorPiece, AStoreAfterItsTaskWasRemovedWritesNothingIntoTheTaskInItsPlace) {
    PutCurrent(1, Assigned("Mason", 3));
    PutCurrent(2, Assigned("Plumber", 4));
    OpenOn(CostTab::TaskResources);
    Type("5");
    RemoveTaskReferences(1);
    const TaskResourceRecord moved = Current(1);
    ASSERT_EQ(TrimBlanks(moved.Resources[1].Name), "Plumber");
    FollowTaskChange(TaskChange::Tasks, Shared().CurrentTask);
    EXPECT_EQ(Current(1), moved);
    EXPECT_EQ(form.MSFlexGrid2.TextMatrix(1, 3), "Plumber");
    EXPECT_EQ(EditorCell(), "1,1 4");
}

// The lists of another project: a name typed over an entry of the old list renames none of them.
TEST_F(CostPanelEditorPiece, AStoreAfterTheProjectChangedWritesNothing) {
    OpenOn(CostTab::ProjectResources);
    Type("Welder");
    SetResources({test::Entry("Carpenter", 9), test::Entry("Glazier", 11)});
    FollowTaskChange(TaskChange::Tasks, Shared().CurrentTask);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Carpenter", "Glazier"}));
    EXPECT_EQ(form.MSFlexGrid3.TextMatrix(1, 1), "Carpenter");
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

// Another task made current: what was typed goes first into the task it was typed for.
TEST_F(CostPanelEditorPiece, ANewCurrentTaskStoresTheTypingIntoTheTaskItWasTypedFor) {
    PutCurrent(1, Assigned("Mason", 3));
    PutCurrent(2, Assigned("Plumber", 4));
    OpenOn(CostTab::TaskResources);
    Type("5");
    MakeTaskCurrentForTest(Shared(), 2);
    FollowTaskChange(TaskChange::CurrentTask, 2);
    EXPECT_EQ(Current(1).UsageValue[1], 5);
    EXPECT_EQ(Current(2).UsageValue[1], 4);
    EXPECT_EQ(EditorCell(), "1,1 4");
}

// The X's command is a way out like the others, wherever the focus went: the name typed on the
// list's empty row is added.
TEST_F(CostPanelEditorPiece, ThePanelsXStoresANameTypedOnTheEmptyRow) {
    OpenOn(CostTab::ProjectResources);
    Grid(CostTab::ProjectResources).clickCell(3, 1);
    Type("Welder");
    CloseCostPanel();
    EXPECT_FALSE(form.Picture7.Visible());
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Mason", "Plumber", "Welder"}));
}

// A right-click moves to no cell: the quantity typed is kept when another row is removed.
TEST_F(CostPanelEditorPiece, ARightClickThatRemovesARowKeepsWhatWasTyped) {
    TaskResourceRecord record = Assigned("Mason", 3);
    record.NResources = 2;
    record.Resources[2] = test::Entry("Plumber", 20);
    record.UsageValue[2] = 4;
    PutCurrent(1, record);
    OpenOn(CostTab::TaskResources);
    Type("5");
    Answer(answer::kYes);
    form.MSFlexGrid2.clickCell(2, 3, MouseButton::Right);
    ASSERT_EQ(Current(1).NResources, 1);
    EXPECT_EQ(TrimBlanks(Current(1).Resources[1].Name), "Mason");
    EXPECT_EQ(Current(1).UsageValue[1], 5);
}

}  // namespace
}  // namespace kv
