#include "ui/costs/project_list_grids.h"

#include "model/tasks/subproject_slots.h"
#include "platform/keys.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/costs/cost_panel_fixture.h"

namespace kv {
namespace {

class ProjectListGrids : public test::CostPanelTest {
  protected:
    ProjectListGrids() {
        SetResources({test::Entry("Bob", 10), test::Entry("Carl", 20)});
        SetExpenditures({test::Entry("Chair", 5), test::Entry("Trash removal", 25)});
    }

    FlexGrid& resources = form.MSFlexGrid3;
    FlexGrid& expenditures = form.MSFlexGrid5;

    // Task 1 of subprojects 1 and 2 each use a resource and an expenditure by these names.
    void UseInTasks(const std::string& resource, const std::string& expenditure) {
        TaskResourceRecord record;
        record.NResources = 1;
        record.Resources[1] = test::Entry(resource, 3, 0, 1);
        record.UsageValue[1] = 2;
        record.NExpenditures = 1;
        record.Expenditures[1] = test::Entry(expenditure, 4, 0, 6);
        PutCurrent(1, record);
        work_.all.resources.Write(SlotRecordNumber(2, 1), record);
    }
    std::vector<std::string> Names(const std::vector<CostItem>& list, int count) {
        std::vector<std::string> names;
        for (int k = 1; k <= count; ++k) {
            names.push_back(TrimBlanks(list[k].Name));
        }
        return names;
    }
    std::vector<std::string> ResourceNames() {
        return Names(Shared().ProjectResources, Shared().ResourceCount);
    }
    std::vector<std::string> ExpenditureNames() {
        return Names(Shared().CommonExpenditures, Shared().CommonExpenditureCount);
    }
    static std::vector<std::string> ColumnTexts(const FlexGrid& grid, int col, int rows) {
        std::vector<std::string> texts;
        for (int row = 1; row <= rows; ++row) {
            texts.push_back(grid.TextMatrix(row, col));
        }
        return texts;
    }
    // Types into the cell and leaves it for the next one.
    void Enter(FlexGrid& grid, int row, int col, const std::string& text, int nextRow,
               int nextCol) {
        grid.clickCell(row, col);
        Type(text);
        grid.clickCell(nextRow, nextCol);
    }
};

// Midway through a read the tasks may name entries the lists do not hold yet; the fill's step
// brings them in, and still no row it did not show is taken for one the user emptied.
// A refill stores nothing and walks no task: entries only the tasks hold stay out of the lists
// until a cell is stored.
TEST_F(ProjectListGrids, AFillStoresNothingAndWalksNoTask) {
    SetResources({});
    SetExpenditures({test::Entry("Chair", 5)});
    TaskResourceRecord record;
    record.NResources = 2;
    record.Resources[1] = test::Entry("Crew 1", 21, 50);
    record.Resources[2] = test::Entry("Crew 2", 22, 50);
    // A usage factor its usage would change: a store recomputes it.
    record.UsageUnit[1] = 1;
    record.UsageValue[1] = 2;
    record.NExpenditures = 1;
    record.Expenditures[1] = test::Entry("Gasket", 1, 5, 3);
    PutCurrent(1, record);
    CostEditor().Fill(CostTab::ProjectResources, 0);
    CostEditor().Fill(CostTab::CommonExpenditures, 0);
    CostEditor().Fill(CostTab::TaskResources, 1);
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
    EXPECT_EQ(ResourceNames(), std::vector<std::string>{});
    EXPECT_EQ(ExpenditureNames(), (std::vector<std::string>{"Chair"}));
    EXPECT_EQ(Current(1), record);
}

// An import adds entries at a list's end: the fill shows the lists in name order, the tasks'
// items brought up to their entries, the first of two of a name still the first.
TEST_F(ProjectListGrids, AFillSortsAListLeftOutOfOrder) {
    SetResources({test::Entry("Carl", 20), test::Entry("Bob", 10), test::Entry("carl", 30)});
    SetExpenditures({test::Entry("Trash removal", 25), test::Entry("Chair", 5)});
    UseInTasks("CARL", "chair");
    CostEditor().Fill(CostTab::ProjectResources, 0);
    CostEditor().Fill(CostTab::CommonExpenditures, 0);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Bob", "Carl", "carl"}));
    EXPECT_EQ(ExpenditureNames(), (std::vector<std::string>{"Chair", "Trash removal"}));
    EXPECT_EQ(ColumnTexts(resources, 1, 3), (std::vector<std::string>{"Bob", "Carl", "carl"}));
    EXPECT_EQ(ColumnTexts(expenditures, 1, 2),
              (std::vector<std::string>{"Chair", "Trash removal"}));
    const TaskResourceRecord task = Current(1);
    EXPECT_EQ(TrimBlanks(task.Resources[1].Name), "Carl");
    EXPECT_EQ(task.Resources[1].Rate, (Money{20, 0}));
    EXPECT_EQ(task.Expenditures[1].Rate, (Money{5, 0}));
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(ProjectListGrids, ANameTypedBelowTheLastIsAddedInNameOrderWithTheEditorOnTheCellClicked) {
    OpenOn(CostTab::ProjectResources);
    EXPECT_EQ(EditorCell(), "1,1 Bob");
    Enter(resources, 5, 1, "alice", 1, 2);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"alice", "Bob", "Carl"}));
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{1, 0}));
    EXPECT_EQ(Shared().ProjectResources[1].Amount, 1);
    EXPECT_EQ(resources.TextMatrix(1, 2), "$ 1.00");
    EXPECT_EQ(resources.TextMatrix(1, 3), "1");
    EXPECT_EQ(resources.TextMatrix(5, 1), "");
    // The editor goes to the cell clicked, Bob's cost, which the sort moved down.
    EXPECT_EQ(EditorCell(), "2,2 $ 10.00");
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

// Tab after a new name goes on to that entry's cost wherever the sort put it, and a name typed
// on a re-sorted row follows its entry, so no value typed next lands on another entry; Enter
// after a new name goes on to the first empty row.
TEST_F(ProjectListGrids, TheEditorFollowsItsEntryThroughTheSortToTheNextColumn) {
    OpenOn(CostTab::ProjectResources);
    resources.clickCell(3, 1);
    for (const char* value : {"Alma", "30", "6"}) {
        Type(value);
        Press(Key::Tab);
    }
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Alma", "Bob", "Carl"}));
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{30, 0}));
    EXPECT_EQ(Shared().ProjectResources[1].Amount, 6);
    EXPECT_EQ(EditorCell(), "1,1 Alma");
    Type("Zeno");
    Press(Key::Tab);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Bob", "Carl", "Zeno"}));
    EXPECT_EQ(EditorCell(), "3,2 $ 30.00");
    resources.clickCell(4, 1);
    Type("Dora");
    Press(Key::Return);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Bob", "Carl", "Dora", "Zeno"}));
    EXPECT_EQ(EditorCell(), "5,1 ");
    EXPECT_TRUE(Prompts().empty());
}

// A new entry renamed while the editor stays on its row is still the one just added, under its
// new name wherever the sort put it: Enter on its next cell goes on to the first empty row.
TEST_F(ProjectListGrids, ANewEntryRenamedOnItsRowIsStillTheOneJustAdded) {
    OpenOn(CostTab::ProjectResources);
    resources.clickCell(3, 1);
    Type("Dora");
    Press(Key::Tab);
    Press(Key::Tab, ShiftFlag::Shift);
    Type("Alma");
    Press(Key::Tab);
    EXPECT_EQ(EditorCell(), "1,2 $ 1.00");
    Type("30");
    Press(Key::Return);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Alma", "Bob", "Carl"}));
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{30, 0}));
    EXPECT_EQ(EditorCell(), "4,1 ");
}

// Up after a new name moves from the row it was typed on, as on any row: the entry that stood
// above is followed through the sort, and the new one takes no name typed next.
TEST_F(ProjectListGrids, UpAfterANewNameGoesToTheEntryThatStoodAbove) {
    OpenOn(CostTab::ProjectResources);
    resources.clickCell(3, 1);
    Type("alice");
    Press(Key::Up);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"alice", "Bob", "Carl"}));
    EXPECT_EQ(EditorCell(), "3,1 Carl");
}

TEST_F(ProjectListGrids, NamesInUseBlankNamesAndStrayCostsAddNothing) {
    OpenOn(CostTab::ProjectResources);
    Answer(answer::kOk);
    Enter(resources, 4, 1, "carl", 1, 1);
    Enter(resources, 4, 1, "   ", 1, 1);
    Enter(resources, 4, 2, "12", 1, 1);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "Resource Name 'carl' Is Already In Use.\r\nSelect Another Name. / Error"}));
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Bob", "Carl"}));
    EXPECT_EQ(resources.TextMatrix(4, 2), "");
    EXPECT_EQ(Shared().ProjectChanged, 0);
    Shared().MaxResources = 2;
    Answer(answer::kOk);
    Enter(resources, 3, 1, "Dora", 1, 1);
    EXPECT_EQ(Prompts().back(),
              "Cannot Add More Resources.\r\nThe list is already at the maximum allowed; 2 / "
              "Notice");
    EXPECT_EQ(Shared().ResourceCount, 2);
}

TEST_F(ProjectListGrids, ANameTooLongForTheListIsInUseWhenItsCutIs) {
    const std::string thirty = "Carpenter with a long name 123";
    OpenOn(CostTab::ProjectResources);
    Answer(answer::kOk, 2);
    Enter(resources, 3, 1, thirty + " first", 1, 1);
    EXPECT_EQ(resources.TextMatrix(3, 1), thirty);
    Enter(resources, 4, 1, thirty + " second", 1, 1);
    Enter(resources, 1, 1, thirty + " again", 2, 1);
    const std::string inUse =
        "Resource Name '" + thirty + "' Is Already In Use.\r\nSelect Another Name. / Error";
    EXPECT_EQ(Prompts(), (std::vector<std::string>{inUse, inUse}));
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Bob", "Carl", thirty}));
}

TEST_F(ProjectListGrids, CostAndMaxChangesReachEveryTaskOfEverySubproject) {
    UseInTasks("BOB", "chair");
    MakeTaskCurrentForTest(Shared(), 2);
    OpenOn(CostTab::ProjectResources);
    Enter(resources, 1, 2, "12.5", 1, 3);
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{12, 50}));
    EXPECT_EQ(resources.TextMatrix(1, 2), "$ 12.50");
    for (int16_t subproject : {1, 2}) {
        const CostItem item = Slot(subproject, 1).Resources[1];
        EXPECT_EQ(item.Rate, (Money{12, 50})) << subproject;
        EXPECT_EQ(TrimBlanks(item.Name), "Bob") << subproject;
    }
    EXPECT_EQ(Current(1).UsageValue[1], 2);  // the usage stays
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().CurrentTask, 2);
    struct Row {
        const char* typed;
        float max;
        const char* shown;
    };
    const Row rows[] = {{"5000", 1000, "1000"}, {"abc", 1000, "1000"}, {"0", 1, "1"},
                        {"-3", 1, "1"},         {"3", 3, "3"},         {"0.5", 0.5f, ".5"}};
    for (const Row& row : rows) {
        resources.clickCell(1, 3);
        Type(row.typed);
        resources.clickCell(2, 3);
        EXPECT_EQ(Shared().ProjectResources[1].Amount, row.max) << row.typed;
        EXPECT_EQ(resources.TextMatrix(1, 3), row.shown) << row.typed;
        EXPECT_EQ(Slot(2, 1).Resources[1].Amount, row.max) << row.typed;
    }
    form.SSTab1.clickTab(CostTab::CommonExpenditures);
    Enter(expenditures, 1, 2, "15", 2, 1);
    EXPECT_EQ(Slot(2, 1).Expenditures[1].Rate, (Money{15, 0}));
    EXPECT_EQ(Slot(2, 1).Expenditures[1].Amount, 6);  // each task keeps its quantity
}

TEST_F(ProjectListGrids, RenamesReachTheTasksButNeverTakeAnotherEntrysName) {
    UseInTasks("Bob", "Chair");
    OpenOn(CostTab::ProjectResources);
    Enter(resources, 1, 1, "Robert", 2, 1);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Carl", "Robert"}));
    EXPECT_EQ(TrimBlanks(Slot(2, 1).Resources[1].Name), "Robert");
    Answer(answer::kOk);
    Enter(resources, 2, 1, "carl", 1, 2);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "Resource Name 'carl' Is Already In Use.\r\nSelect Another Name. / Error"}));
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Carl", "Robert"}));
    EXPECT_EQ(resources.TextMatrix(2, 1), "Robert");
    Enter(resources, 2, 1, "ROBERT", 1, 2);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Carl", "ROBERT"}));
    form.SSTab1.clickTab(CostTab::CommonExpenditures);
    Enter(expenditures, 1, 1, "Seat", 2, 2);
    EXPECT_EQ(TrimBlanks(Slot(2, 1).Expenditures[1].Name), "Seat");
    EXPECT_EQ(ExpenditureNames(), (std::vector<std::string>{"Seat", "Trash removal"}));
}

TEST_F(ProjectListGrids, AnEmptiedCellOrARightClickDeletesTheEntryEverywhere) {
    UseInTasks("Bob", "Chair");
    OpenOn(CostTab::ProjectResources);
    Answer(answer::kNo);
    Enter(resources, 1, 3, "", 2, 3);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Bob", "Carl"}));
    EXPECT_EQ(resources.TextMatrix(1, 3), "1");
    Answer(answer::kYes);
    Enter(resources, 1, 3, "", 2, 3);
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Carl"}));
    EXPECT_EQ(Slot(2, 1).NResources, 0);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Delete Resource 'Bob' ? / Delete?",
                                                   "Delete Resource 'Bob' ? / Delete?"}));
    resources.clickCell(0, 1, MouseButton::Right);
    resources.clickCell(2, 1, MouseButton::Right);
    Answer(answer::kYes);
    resources.clickCell(1, 2, MouseButton::Right);
    EXPECT_EQ(Prompts().back(), "Delete resource Carl from this project? / ");
    EXPECT_EQ(Shared().ResourceCount, 0);
    form.SSTab1.clickTab(CostTab::CommonExpenditures);
    Answer(answer::kYes);
    Enter(expenditures, 1, 2, "", 1, 1);
    EXPECT_EQ(Prompts().back(), "Delete Expenditure 'Chair' ? / Delete?");
    EXPECT_EQ(ExpenditureNames(), (std::vector<std::string>{"Trash removal"}));
    EXPECT_EQ(Slot(2, 1).NExpenditures, 0);
}

TEST_F(ProjectListGrids, ANameThatWasBlankAlreadyIsNoEmptiedCell) {
    SetResources({test::Entry("", 1), test::Entry("", 2)});
    OpenOn(CostTab::ProjectResources);  // its fill passes row 2's blank name
    Enter(resources, 1, 1, "", 2, 1);
    EXPECT_EQ(Shared().ResourceCount, 2);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(ProjectListGrids, TheExpenditureGridStepsOnItsClicksAlone) {
    OpenOn(CostTab::CommonExpenditures);
    EXPECT_EQ(EditorCell(), "1,1 Chair");
    Enter(expenditures, 4, 1, "Desk", 1, 2);
    EXPECT_EQ(ExpenditureNames(), (std::vector<std::string>{"Chair", "Desk", "Trash removal"}));
    EXPECT_EQ(EditorCell(), "1,2 $ 5.00");
    Type("9");
    expenditures.clickCell(1, 2);  // the cell the editor stands on: nothing is stored
    EXPECT_EQ(Shared().CommonExpenditures[1].Rate, (Money{5, 0}));
    Answer(answer::kOk);
    Enter(expenditures, 5, 1, "chair", 1, 1);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "Expendituree Name 'chair' Is Already In Use.\r\nSelect Another Name. / Error"}));
    std::vector<CostItem> full;
    for (int k = 1; k <= 100; ++k) {
        full.push_back(test::Entry("Item " + std::to_string(1000 + k), k));
    }
    SetExpenditures(full);
    CostEditor().Fill(CostTab::CommonExpenditures, 0);  // no row after the last: straight to row 1
    EXPECT_EQ(EditorCell(), "1,1 Item 1001");
    EXPECT_EQ(expenditures.TextMatrix(100, 1), "Item 1100");
}

TEST_F(ProjectListGrids, TheSortIsStableAndRefillsOnlyWhenAnEntryMoved) {
    SetResources({test::Entry("b", 1), test::Entry("A", 2), test::Entry("a", 3)});
    OpenOn(CostTab::ProjectResources);
    SortProjectResourceList();
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"A", "a", "b"}));
    EXPECT_EQ(resources.TextMatrix(1, 1), "A");
    resources.SetTextMatrix(3, 1, "mark");
    SortProjectResourceList();
    EXPECT_EQ(resources.TextMatrix(3, 1), "mark");
    EXPECT_EQ(CostPanel().ResourceSortRunning, 0);
}

}  // namespace
}  // namespace kv
