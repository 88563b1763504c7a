/*
 * Checks the two grids in which a task's resources and expenditures are edited in place. A text
 * box or a drop-down stands over the current cell: typed text is stored when the cursor moves on,
 * while a choice in the drop-down shows its effect at once. Tests fill the task's record, open a
 * tab, move by clicks or keys, and then read the record, the cell texts and the ProjectChanged
 * flag. An empty row takes a new entry, and an emptied cell or a right click on an item leads to a
 * question before anything is removed.
 */
#include "ui/costs/task_item_grids.h"

#include <cmath>
#include <limits>

#include "model/costs/money_text.h"
#include "model/costs/usage_units.h"
#include "model/tasks/task_costs.h"
#include "platform/keys.h"
#include "tests/ui/costs/cost_panel_fixture.h"

namespace kv {
namespace {

class TaskItemGrids : public test::CostPanelTest {
  protected:
    // The expenditure choices: entry 0 is Chair at 5.00 and entry 1 Trash removal at 25.00, the
    // price the last test multiplies.
    TaskItemGrids() {
        SetExpenditures({test::Entry("Chair", 5), test::Entry("Trash removal", 25)});
    }

    FlexGrid& resources = form.MSFlexGrid2;
    FlexGrid& expenditures = form.MSFlexGrid4;

    // Task 1 with these assignments: name, quantity and usage unit.
    struct Assignment {
        const char* name;
        float quantity;
        int32_t unit;
    };
    void Assign(const std::vector<Assignment>& assignments) {
        TaskResourceRecord record;
        record.NResources = static_cast<int16_t>(assignments.size());
        for (size_t i = 1; i <= assignments.size(); ++i) {
            const Assignment& assignment = assignments[i - 1];
            // Each item gets the rate 12.05 whatever its name, so a Plumber set up here differs
            // from the project's Plumber at 20.00; that tells a kept item from a newly chosen one.
            record.Resources[i] = test::Entry(assignment.name, 12, 5, 2);
            record.UsageValue[i] = assignment.quantity;
            record.UsageFactor[i] = assignment.quantity;
            record.UsageUnit[i] = assignment.unit;
        }
        PutCurrent(1, record);
    }
    // Takes the columns from 0, the row number included. Resources have number, quantity, unit,
    // name and rate; expenditures have no unit, so their name is in column 2 and their price in
    // column 3.
    std::vector<std::string> Row(const FlexGrid& grid, int row) {
        std::vector<std::string> texts;
        for (int col = 0; col < grid.Cols(); ++col) {
            texts.push_back(grid.TextMatrix(row, col));
        }
        return texts;
    }
};

TEST_F(TaskItemGrids, ShowTheAssignmentsWithTheTextBoxOnTheFirstQuantity) {
    Assign({{"Mason", 1.5f, kUsageHours}, {"Plumber", 2, kUsageTyped}});
    OpenOn(CostTab::TaskResources);
    EXPECT_EQ(Row(resources, 1),
              (std::vector<std::string>{"1", "  1.5", "Hours", "Mason", "$ 12.05"}));
    EXPECT_EQ(Row(resources, 2),
              (std::vector<std::string>{"2", "    2", "", "Plumber", "$ 12.05"}));
    EXPECT_EQ(Row(resources, 3), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(EditorCell(), "1,1 1.5");
    EXPECT_EQ(form.Text2.GetAlignment(), Alignment::Center);
    // The box holds the text without the cell's padding, 1.5, and all three characters are
    // selected, so typing replaces them.
    EXPECT_EQ(form.Text2.SelLength(), 3);
    // Over the cell: the tab control's and the grid's places, and the cell's.
    EXPECT_EQ(form.Text2.Left(), 100 + 100 + 500);
    EXPECT_EQ(form.Text2.Top(), 460 + 790 + FlexGrid::kDefaultRowHeight);
    EXPECT_EQ(form.Text2.Width(), 500);
}

// Only the user's edit stores a cell: a fill, however the cursor stood, stores nothing, not even
// a quantity its text shows rounded.
TEST_F(TaskItemGrids, AFillStoresNoCell) {
    // A third has no exact short text; storing the shown text back would change the quantity,
    // which the comparison at the end would catch.
    Assign({{"Mason", 1, kUsageFullTime}, {"Mason", 1.0f / 3, kUsageFullTime}});
    TaskResourceRecord record = Current(1);
    record.NExpenditures = 2;
    record.Expenditures[1] = test::Entry("Chair", 5, 0, 1);
    record.Expenditures[2] = test::Entry("Chair", 5, 0, 1.0f / 3);
    PutCurrent(1, record);
    // The factors follow from the quantities at every step; the stored quantities stay.
    ComputeUsageFactors(1);
    // Read again after the factors are computed, so that the later comparison includes them.
    record = Current(1);
    for (const int tab : {CostTab::TaskResources, CostTab::TaskExpenditures}) {
        SCOPED_TRACE(tab);
        OpenOn(tab);
        // Row 1 holds an item and row 5 is empty; in both cases the fill puts the cursor back on
        // the first quantity.
        for (const int row : {1, 5}) {
            Grid(tab).clickCell(row, 1);
            if (tab == CostTab::TaskResources) {
                CostEditor().Fill(CostTab::TaskResources, 1);
            } else {
                CostEditor().Fill(CostTab::TaskExpenditures, 1);
            }
            EXPECT_EQ(EditorCell(), "1,1 1");
        }
    }
    EXPECT_EQ(Current(1), record);
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(TaskItemGrids, AQuantityIsStoredWhenTheCursorMovesAndNotBefore) {
    Assign({{"Mason", 1, kUsageFullTime}});
    OpenOn(CostTab::TaskResources);
    // The number at the start is read and the word after it dropped, so 2.5 is stored, and only
    // once Return moves the cursor down.
    Type("2.5 days");
    EXPECT_EQ(Current(1).UsageValue[1], 1);
    Press(Key::Return);
    EXPECT_EQ(Current(1).UsageValue[1], 2.5f);
    EXPECT_EQ(Current(1).UsageFactor[1], 2.5f);  // recomputed from FullTime
    EXPECT_EQ(resources.TextMatrix(1, 1), "2.5");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(EditorCell(), "2,1 ");
    Type("4");  // the new-entry row keeps nothing typed
    Press(Key::Up);
    EXPECT_EQ(Current(1).NResources, 1);
    EXPECT_EQ(EditorCell(), "1,1 2.5");
    // Text without a number stores 0 and keeps the assignment; a blank cell is the one that asks
    // to delete.
    Type("abc");
    Press(Key::Down);
    EXPECT_EQ(Current(1).UsageValue[1], 0);
    EXPECT_EQ(resources.TextMatrix(1, 1), "0");
}

TEST_F(TaskItemGrids, AQuantityPastTheSingleRangeStopsAtTheLargestSingle) {
    Assign({{"Mason", 1, kUsageFullTime}});
    OpenOn(CostTab::TaskResources);
    // Both lie beyond a float's range of about 3.4e38; the stored quantity must have the largest
    // finite size and not become infinite.
    for (const char* typed : {"1e39", "-1e300"}) {
        resources.clickCell(1, 1);
        Type(typed);
        Press(Key::Down);
        const float quantity = Current(1).UsageValue[1];
        EXPECT_EQ(std::fabs(quantity), std::numeric_limits<float>::max()) << typed;
        EXPECT_EQ(Current(1).UsageFactor[1], quantity) << typed;
    }
}

TEST_F(TaskItemGrids, MovingWithoutTypingLeavesTheProjectUnchanged) {
    Assign({{"Mason", 1, kUsageFullTime}});
    OpenOn(CostTab::TaskResources);
    // Three tabs go from the quantity over unit and name to the rate in column 4.
    for (int col = 2; col <= 4; ++col) {
        Press(Key::Tab);
    }
    EXPECT_TRUE(form.Text2.Locked());  // the rate is edited in the project list only
    EXPECT_EQ(EditorCell(), "1,4 $ 12.05");
    // Leaving the rate has to unlock the box again, because the other cells are edited in the same
    // one.
    Press(Key::Tab);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_FALSE(form.Text2.Locked());
}

TEST_F(TaskItemGrids, AChoiceOnAnyEmptyRowAddsTheNextAssignment) {
    Assign({{"Mason", 3, kUsageDays}});
    OpenOn(CostTab::TaskResources);
    // Row 4 lies two rows past the first free one; the choice is still stored as item 2, so the
    // list has no gap.
    resources.clickCell(4, 3);
    ASSERT_TRUE(form.Combo1.Visible());
    EXPECT_EQ(form.Combo1.ListCount(), 2);
    EXPECT_EQ(form.Combo1.ListIndex(), -1);
    EXPECT_EQ(form.Combo1.Text(), "");
    form.Combo1.selectItem(1);
    const TaskResourceRecord record = Current(1);
    ASSERT_EQ(record.NResources, 2);
    // The whole project entry is copied, rate and maximum included, and a new assignment starts
    // with quantity 1 at FullTime.
    EXPECT_EQ(record.Resources[2], test::Entry("Plumber", 20, 0, 3));
    EXPECT_EQ(record.UsageValue[2], 1);
    EXPECT_EQ(record.UsageFactor[2], 1);
    EXPECT_EQ(record.UsageUnit[2], kUsageFullTime);
    EXPECT_EQ(Row(resources, 2),
              (std::vector<std::string>{"2", "    1", "FullTime", "Plumber", "$ 20.00"}));
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // Another entry for an existing assignment: its rate at once, its usage kept.
    resources.clickCell(1, 3);
    EXPECT_EQ(form.Combo1.ListIndex(), 0);
    form.Combo1.selectItem(1);
    EXPECT_EQ(resources.TextMatrix(1, 4), "$ 20.00");
    EXPECT_EQ(Current(1).UsageUnit[1], kUsageDays);
    resources.clickCell(1, 1);
    EXPECT_EQ(Current(1).Resources[1], test::Entry("Plumber", 20, 0, 3));
    EXPECT_EQ(resources.TextMatrix(1, 3), "Plumber");
}

TEST_F(TaskItemGrids, TheUsageDropDownSetsTheUnitAndAnUnknownOneAsksToDelete) {
    Assign({{"Mason", 2, kUsageFullTime}, {"Plumber", 1, kUsageTyped}});
    OpenOn(CostTab::TaskResources);
    resources.clickCell(1, 2);
    EXPECT_EQ(form.Combo1.ListCount(), 7);
    EXPECT_EQ(form.Combo1.List(6), "Hours/Week");
    EXPECT_EQ(form.Combo1.Text(), "FullTime");
    form.Combo1.selectItem(3);
    resources.clickCell(2, 2);
    EXPECT_EQ(Current(1).UsageUnit[1], kUsageHours);
    EXPECT_EQ(resources.TextMatrix(1, 2), "Hours");
    // Row 2's unit 0 shows no word: leaving the empty drop-down asks to delete; No keeps it.
    EXPECT_EQ(form.Combo1.Text(), "");
    // Queued before the click, because leaving the cell is what raises the question.
    Answer(answer::kNo);
    resources.clickCell(1, 1);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Delete Resource 'Plumber' ? / Delete?"}));
    EXPECT_EQ(Current(1).NResources, 2);
    EXPECT_EQ(Current(1).UsageUnit[2], kUsageTyped);
}

TEST_F(TaskItemGrids, AnEmptiedCellRemovesItsAssignmentAndTheLaterOnesMoveUp) {
    Assign({{"Mason", 2, kUsageFullTime}, {"Plumber", 3, kUsageDays}, {"Welder", 4, kUsageHours}});
    OpenOn(CostTab::TaskResources);
    Press(Key::Down);
    Type(" ");
    Answer(answer::kYes);
    // The click leads to row 3 while the plumber in row 2 is removed. Welder moves up to row 2,
    // and the cursor stays on row 3, now the empty one.
    resources.clickCell(3, 1);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Delete Resource 'Plumber' ? / Delete?"}));
    EXPECT_EQ(Current(1).NResources, 2);
    EXPECT_EQ(Row(resources, 2),
              (std::vector<std::string>{"2", "    4", "Hours", "Welder", "$ 12.05"}));
    EXPECT_EQ(Row(resources, 3)[3], "");
    EXPECT_EQ(EditorCell(), "3,1 ");  // on the cell the user entered
}

TEST_F(TaskItemGrids, ARightClickOffersToRemoveTheRowUnderThePointer) {
    Assign({{"Mason", 2, kUsageFullTime}, {"Plumber", 3, kUsageDays}, {"Welder", 4, kUsageHours}});
    OpenOn(CostTab::TaskResources);
    // Neither the heading row nor the empty row 4 asks anything: the one prompt found below
    // belongs to the third click.
    resources.clickCell(0, 1, MouseButton::Right);
    resources.clickCell(4, 1, MouseButton::Right);
    Answer(answer::kYes);
    resources.clickCell(3, 2, MouseButton::Right);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Delete resource Welder from this task? / "}));
    EXPECT_EQ(Current(1).NResources, 2);
    EXPECT_EQ(resources.TextMatrix(3, 3), "");
}

TEST_F(TaskItemGrids, AFullTaskHasNoNewEntryRow) {
    TaskResourceRecord record;
    // Filled to the hundredth item, beyond the 50 at which the task costs dialog stops adding, so
    // row 100 shows an item instead of being free for a new one.
    record.NResources = 100;
    for (int i = 1; i <= 100; ++i) {
        record.Resources[i] = test::Entry("Crew", 1);
        record.UsageValue[i] = static_cast<float>(i);
    }
    PutCurrent(1, record);
    OpenOn(CostTab::TaskResources);
    EXPECT_EQ(resources.TextMatrix(100, 1), "  100");
    EXPECT_EQ(EditorCell(), "1,1 1");
}

// Arrows in the drop-down move between rows and never browse its entries: only a choice
// assigns, once, and the task's costs show it at once.
TEST_F(TaskItemGrids, ArrowsInTheDropDownAssignNothingAndAChoiceIsCostedAtOnce) {
    Assign({{"Plumber", 1, kUsageFullTime}});
    OpenOn(CostTab::TaskResources);
    const std::string costBefore = form.Label11(0).Caption();
    resources.clickCell(1, 3);
    // Entry 1 is the plumber; Up would step to Mason if the key reached the drop-down's own list.
    ASSERT_EQ(form.Combo1.ListIndex(), 1);
    Press(Key::Up);
    resources.clickCell(2, 3);
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(EditorCell(), "4,3 ");
    EXPECT_EQ(Current(1).NResources, 1);
    EXPECT_EQ(TrimBlanks(Current(1).Resources[1].Name), "Plumber");
    form.Combo1.selectItem(0);
    EXPECT_EQ(Current(1).NResources, 2);
    EXPECT_EQ(TrimBlanks(Current(1).Resources[2].Name), "Mason");
    // The label changes with no cursor move after the choice, and it equals the computed labor
    // cost in the project's currency format.
    EXPECT_NE(form.Label11(0).Caption(), costBefore);
    EXPECT_EQ(form.Label11(0).Caption(),
              FormatCurrencyAmount(static_cast<float>(ComputeTaskLaborCost(1)), -1,
                                   Shared().Options.Currency));
}

TEST_F(TaskItemGrids, ExpendituresAreChosenAndCountedByTheirQuantity) {
    OpenOn(CostTab::TaskExpenditures);
    EXPECT_EQ(EditorCell(), "1,1 ");
    expenditures.clickCell(1, 2);
    form.Combo1.selectItem(1);
    EXPECT_EQ(Row(expenditures, 1),
              (std::vector<std::string>{"1", "    1", "Trash removal", "$ 25.00"}));
    expenditures.clickCell(1, 1);
    EXPECT_EQ(form.Label11(1).Caption(), "$ 25.00");
    Type("3");
    // Leaving the quantity stores 3, and 3 times 25.00 is 75.00; the price itself is locked, as
    // the rate is in the other grid.
    expenditures.clickCell(1, 3);
    EXPECT_TRUE(form.Text2.Locked());
    EXPECT_EQ(Current(1).Expenditures[1].Amount, 3);
    EXPECT_EQ(form.Label11(1).Caption(), "$ 75.00");
    // The same entry again on the new-entry row; each keeps its own quantity.
    expenditures.clickCell(2, 2);
    form.Combo1.selectItem(1);
    expenditures.clickCell(2, 1);
    EXPECT_EQ(Current(1).NExpenditures, 2);
    EXPECT_EQ(Current(1).Expenditures[2].Amount, 1);
    // 75.00 for the first item and 25.00 for the second.
    EXPECT_EQ(form.Label11(1).Caption(), "$ 100.00");
    Answer(answer::kYes);
    expenditures.clickCell(1, 1, MouseButton::Right);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Delete expenditure Trash removal from this task? / "}));
    // The two items have the same name, yet one right click removes just one of them.
    EXPECT_EQ(Current(1).NExpenditures, 1);
}

}  // namespace
}  // namespace kv
