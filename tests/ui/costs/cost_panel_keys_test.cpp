/*
 * Presses keys in the cost panel's cell editor and checks where the editor goes, which messages
 * appear and when the project is saved. Tab moves through the columns of a row, while Up, Down and
 * Enter move through the rows. On the two task tabs, typing may bring an explanation instead of
 * text, depending on whether the matching project list is empty and whether the drop-down is
 * shown.
 */
#include "ui/costs/cost_panel_keys.h"

#include <filesystem>

#include "app/busy.h"
#include "platform/keys.h"
#include "tests/ui/costs/cost_panel_fixture.h"

namespace kv {
namespace {

class CostPanelKeys : public test::CostPanelTest {
  protected:
    // The base supplies resources but no expenditures; this entry keeps the common list from being
    // empty.
    CostPanelKeys() { SetExpenditures({test::Entry("Chair", 5)}); }
};

// Tab goes round within the row: from column 1 of the task resources it visits 2, 3, 4 and then 1
// again. Shift+Tab from there goes back to the last column, and the row stays 1 throughout.
TEST_F(CostPanelKeys, TabAndShiftTabCycleToEachTabsLastColumn) {
    struct Row {
        int tab;
        std::vector<int> columnsByTab;
        int columnByShiftTab;
    };
    const Row rows[] = {
        {CostTab::TaskResources, {2, 3, 4, 1}, 4},
        {CostTab::TaskExpenditures, {2, 3, 1}, 3},
        {CostTab::ProjectResources, {2, 3, 1}, 3},
        {CostTab::CommonExpenditures, {2, 1}, 2},
    };
    for (const Row& row : rows) {
        OpenOn(row.tab);
        std::vector<int> columns;
        for (size_t k = 0; k < row.columnsByTab.size(); ++k) {
            Press(Key::Tab);
            columns.push_back(CostEditor().Col());
        }
        EXPECT_EQ(columns, row.columnsByTab) << row.tab;
        Press(Key::Tab, ShiftFlag::Shift);
        EXPECT_EQ(CostEditor().Col(), row.columnByShiftTab) << row.tab;
        EXPECT_EQ(CostEditor().Row(), 1) << row.tab;
    }
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(CostPanelKeys, UpDownAndEnterStopAtTheFirstAndLastRow) {
    for (int tab : {CostTab::TaskExpenditures, CostTab::CommonExpenditures}) {
        OpenOn(tab);
        Press(Key::Up);
        EXPECT_EQ(CostEditor().Row(), 1) << tab;
        // Enter and Down each go one row on, from 1 to 3.
        Press(Key::Return);
        Press(Key::Down);
        EXPECT_EQ(CostEditor().Row(), 3) << tab;
        FlexGrid& grid = Grid(tab);
        // Rows 4 to 100 take 97 presses, which end exactly on the last row.
        for (int row = 4; row <= 100; ++row) {
            Press(Key::Down);
        }
        EXPECT_EQ(grid.Row(), 100) << tab;
        Press(Key::Down);
        Press(Key::Return);
        EXPECT_EQ(grid.Row(), 100) << tab;
        EXPECT_EQ(CostEditor().Row(), 100) << tab;
        // One step back from 100 shows that the two presses at the end were not counted on.
        Press(Key::Up);
        EXPECT_EQ(CostEditor().Row(), 99) << tab;
    }
}

// Escape brings no message, even with an empty list. The two project tabs accept typing into an
// empty list, since that is how its first entry is made.
TEST_F(CostPanelKeys, TypingOnTheTaskTabsExplainsAnEmptyListOrTheDropDown) {
    struct Row {
        const char* what;
        int tab;
        bool listEmpty;
        bool inDropDown;
        int keyCode;
        std::vector<std::string> shown;
    };
    const std::string noResources = "There are no resources defined yet.";
    const Row rows[] = {
        {"digit, empty list", CostTab::TaskResources, true, false, '5', {"No Resources Entered"}},
        {"letter in the drop-down, empty list",
         CostTab::TaskResources,
         true,
         true,
         'A',
         {"No Resources Entered"}},
        {"digit, list", CostTab::TaskResources, false, false, '5', {}},
        {"letter in the drop-down", CostTab::TaskResources, false, true, 'A', {"No Need to Type"}},
        {"Left in the drop-down",
         CostTab::TaskResources,
         false,
         true,
         Key::Left,
         {"No Need to Type"}},
        {"Escape in the drop-down", CostTab::TaskExpenditures, false, true, Key::Escape, {}},
        {"Escape, empty list", CostTab::TaskResources, true, true, Key::Escape, {}},
        {"expenditures, empty list",
         CostTab::TaskExpenditures,
         true,
         false,
         '7',
         {"No Expenditures Entered"}},
        {"project list, empty", CostTab::ProjectResources, true, false, 'x', {}},
        {"common list, empty", CostTab::CommonExpenditures, true, false, 'x', {}},
    };
    for (const Row& row : rows) {
        // Emptied before the panel opens, so that the panel is filled from the empty lists.
        if (row.listEmpty) {
            SetResources({});
            SetExpenditures({});
        }
        OpenOn(row.tab);
        if (row.inDropDown) {
            // The description column holds the drop-down: column 3 for resources, 2 for
            // expenditures.
            Grid(row.tab).clickCell(1, row.tab == CostTab::TaskResources ? 3 : 2);
            ASSERT_TRUE(form.Combo1.Visible()) << row.what;
        }
        // A known text, so that its clearing after a message can be seen.
        form.Text2.SetText("12");
        // An answer whose message failed to appear would otherwise be left to answer a later row's
        // message.
        Boxes().DiscardQueuedAnswers();
        Answer(answer::kOk, static_cast<int>(row.shown.size()));
        // The shown messages pile up over the rows; those from this index on belong to the present
        // row.
        const size_t before = Boxes().Shown().size();
        Press(row.keyCode);
        std::vector<std::string> titles;
        for (size_t k = before; k < Boxes().Shown().size(); ++k) {
            titles.push_back(Boxes().Shown()[k].title);
        }
        EXPECT_EQ(titles, row.shown) << row.what;
        if (!row.shown.empty()) {
            EXPECT_EQ(form.Text2.Text(), "") << row.what;
        }
        // Undoes the emptying for the rows that expect filled lists.
        SetResources({test::Entry("Mason", 12, 5, 2)});
        SetExpenditures({test::Entry("Chair", 5)});
    }
    // The first message of the test is the one for the digit typed with no resources.
    const ShownMessage& explanation = Boxes().Shown().front();
    EXPECT_EQ(explanation.prompt,
              noResources +
                  "\r\nFirst you must define your resources using the 'Available Resources' "
                  "tab.\r\nThen to apply resources to a task, return to this tab\r\nand select "
                  "one or more resource from this drop-down menu.\r\n\r\nNOTE: 'Resources' are "
                  "items such as people, whose total cost\r\nvaries with the duration of the "
                  "task. Resources may be defined\r\nby individual name ('Ed'), or description "
                  "('Plumber').");
    EXPECT_EQ(explanation.style, buttons::kOkOnly);
}

// The same key is tried while busy, then with Shift added, then plain. Only the last saves, which
// creates the project file, sets the changed flag from -1 to 0, names F_Main1 as the caller and
// leaves the focus in the editor.
TEST_F(CostPanelKeys, CtrlSSavesUnlessAChangeIsRunning) {
    OpenOn(CostTab::TaskResources);
    Shared().ProjectChanged = -1;
    Shared().CallingFormName = "F_Summary";
    SetBusy();
    Press('S', ShiftFlag::Ctrl);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(IsBusy());  // the ordinary busy test: the flag is never forced off
    ClearBusy();
    Press('S', ShiftFlag::Ctrl | ShiftFlag::Shift);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    Press('S', ShiftFlag::Ctrl);
    EXPECT_TRUE(std::filesystem::exists(ProjectPath()));
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_EQ(Shared().CallingFormName, "F_Main1");
    EXPECT_TRUE(form.Text2.HasFocus());
}

}  // namespace
}  // namespace kv
