/*
 * Checks the cost panel as a whole: its layout over the chart area, what opening and refreshing
 * show, and how the help, the list files and the summary labels follow its state. The layout
 * starts from Picture2, whose place and size the panel takes over when it is arranged. The grids
 * are filled from the task records and project lists, and a single editor lies over the open tab's
 * grid. Leaving its cell stores the text, so several tests compare records before and after a move
 * or a refresh.
 */
#include "ui/costs/cost_panel.h"

#include <filesystem>
#include <string>
#include <vector>

#include "forms/f_estimate_help.h"
#include "platform/keys.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/costs/cost_panel_fixture.h"
#include "ui/costs/cost_summary.h"
#include "ui/costs/project_list_grids.h"

namespace kv {
namespace {

class CostPanelView : public test::CostPanelTest {
  protected:
    // Compared field by field and exactly, with no tolerance for rounding.
    struct Rect {
        double left, top, width, height;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    static Rect Of(const Control& control) {
        return {control.Left(), control.Top(), control.Width(), control.Height()};
    }
    // One assignment of Mason, `quantity` of it full time.
    static TaskResourceRecord MasonAssigned(float quantity) {
        TaskResourceRecord record;
        record.NResources = 1;
        record.UsageFactor[1] = quantity;
        record.UsageValue[1] = quantity;
        record.UsageUnit[1] = 1;
        record.Resources[1] = test::Entry("Mason", 12, 5, 2);
        return record;
    }
};

// The panel takes the chart area's rectangle; its parts are placed relative to the panel. The
// buttons are set from the right edge: 5800 - 360 = 5440 for the first and 5440 - 360 = 5080 for
// the next. The tab is 250 narrower than the panel, and the grid 450 narrower than the tab.
TEST_F(CostPanelView, LiesOverTheChartAreaWithItsPartsInPlace) {
    form.Picture2.Move(3585, 495, 5800, 5900);
    ArrangeCostPanel();
    EXPECT_EQ(Of(form.Picture7), (Rect{3585, 495, 5800, 5900}));
    EXPECT_EQ(Of(form.Picture9), (Rect{0, 0, 5800, 360}));
    EXPECT_EQ(Of(form.Command6), (Rect{5440, 0, 360, 360}));
    EXPECT_EQ(Of(form.Command7), (Rect{5080, 0, 360, 360}));
    EXPECT_EQ(Of(form.Command8(1)), (Rect{3720, 0, 1035, 360}));
    EXPECT_EQ(Of(form.Command8(0)), (Rect{2585, 0, 1095, 360}));
    EXPECT_EQ(Of(form.Picture11), (Rect{0, 4300, 5800, 1500}));
    EXPECT_EQ(Of(form.SSTab1), (Rect{100, 460, 5550, 3790}));
    EXPECT_EQ(Of(form.MSFlexGrid2), (Rect{100, 790, 5100, 2850}));
    const FlexGrid& grid = form.MSFlexGrid2;
    EXPECT_EQ(grid.TextMatrix(0, 1), "Qty");
    EXPECT_EQ(grid.TextMatrix(0, 4), "Cost/Hr");
    // The rest column: the grid less the other columns (Cost/Hr keeps its default) and 360.
    EXPECT_EQ(grid.ColWidth(3), 5100 - 500 - 500 - 1000 - FlexGrid::kDefaultColWidth - 360);
}

// The tab's height is the area's less 2110, and not below 0: 5900 gives 3790, while 1500 would
// give -610 and becomes 0. At width 2000 the grid has 1300, less than its fixed columns need, so
// the rest column stops at 1500.
TEST_F(CostPanelView, FollowsTheChartAreaAndKeepsItsLeastSizes) {
    struct Row {
        double areaWidth, areaHeight;
        double panelWidth, tabHeight, gridHeight;
        int restWidth;  // -1: a grid too narrow to be given a width keeps the one it has
    };
    const Row rows[] = {
        {7800, 5900, 7800, 3790, 2850, 3780},
        {300, 5900, 500, 3790, 2850, -1},  // widened to 500
        {2000, 1500, 2000, 0, 0, 1500},    // too narrow and too low: the grid scrolls
    };
    for (const Row& row : rows) {
        form.Picture2.Move(3585, 495, row.areaWidth, row.areaHeight);
        ArrangeCostPanel();
        // The least width is written back to the chart area itself, so area and panel stay equally
        // wide.
        EXPECT_EQ(form.Picture2.Width(), row.panelWidth);
        EXPECT_EQ(form.Picture7.Width(), row.panelWidth);
        EXPECT_EQ(form.SSTab1.Height(), row.tabHeight);
        EXPECT_EQ(form.MSFlexGrid2.Height(), row.gridHeight);
        if (row.restWidth >= 0) {
            EXPECT_EQ(form.MSFlexGrid2.ColWidth(3), row.restWidth) << row.areaWidth;
        }
    }
}

TEST_F(CostPanelView, WideningWidensTheOpenGridOnlyUntilTheOtherTabOpens) {
    OpenOn(CostTab::TaskResources);
    const int listNameWidth = form.MSFlexGrid3.ColWidth(1);
    form.Picture2.SetWidth(form.Picture2.Width() + 2000);
    ArrangeCostPanel();
    // The rest column takes up the whole widening; 1780 is its width in a chart area 5800 wide.
    EXPECT_EQ(form.MSFlexGrid2.ColWidth(3), 1780 + 2000);
    EXPECT_EQ(form.MSFlexGrid3.ColWidth(1), listNameWidth);
    form.SSTab1.clickTab(CostTab::ProjectResources);
    // The list's grid catches up when its tab opens: the area is now 7800 and the tab 7550, which
    // leaves 4240 for the name column.
    EXPECT_EQ(form.MSFlexGrid3.ColWidth(1), 7550 - 450 - 500 - 1000 - 1000 - 360);
}

TEST_F(CostPanelView, OpeningShowsTheTaskAndPutsTheEditorOnTheFirstQuantity) {
    PutCurrent(1, MasonAssigned(2));
    form.Text2.SetVisible(true);  // an editor left over a cell of an earlier task
    // The pointer and the focus are set to what the timeline may leave behind; opening must reset
    // the first and leave the second alone.
    form.SetMousePointer(MousePointer::SizeWE);
    form.Text1.SetVisible(true);
    form.Text1.SetFocus();
    OpenOn(CostTab::TaskResources);
    EXPECT_TRUE(form.Picture7.Visible());
    EXPECT_EQ(form.MousePointer(), MousePointer::Arrow);
    EXPECT_EQ(EditorCell(), "1,1 2");
    EXPECT_FALSE(form.Combo1.Visible());
    EXPECT_EQ(form.Label11(5).Caption(), "a");
    // The keyboard stays in the timeline grid's editor until the user clicks in the panel.
    EXPECT_TRUE(form.Text1.HasFocus());
    CloseCostPanel();
    EXPECT_FALSE(form.Picture7.Visible());
}

// Half of 100.50 is 50.25, and the earned value shows it as "$ 50". With no resource assigned,
// both sums of 100.50 come from the one expenditure.
TEST_F(CostPanelView, SummaryShowsCostsWithCentsAndTheEarnedValueInWholeUnits) {
    TaskResourceRecord record;
    record.NExpenditures = 1;
    record.Expenditures[1] = test::Entry("Trash removal", 100, 50);
    record.PercentComplete = 50;
    PutCurrent(1, record);
    ShowTaskCostSummary(1);
    std::vector<std::string> shown;
    for (int index = 0; index <= 5; ++index) {
        shown.push_back(form.Label11(index).Caption());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"$ 0.00", "$ 100.50", "$ 100.50", "50", "$ 50", "a"}));
    // An empty record still belongs to a task, so its labels show zeros, not blanks.
    PutCurrent(2, TaskResourceRecord{});
    MakeTaskCurrentForTest(Shared(), 2);
    ShowTaskCostSummary(2);
    EXPECT_EQ(form.Label11(3).Caption(), "0");
    EXPECT_EQ(form.Label11(4).Caption(), "$ 0");
    // The current subproject has two tasks, so 0 and 3 name none. The labels must be emptied, or
    // the figures of the task shown before would stay.
    for (int16_t none : {0, 3}) {
        MakeTaskCurrentForTest(Shared(), none);
        ShowTaskCostSummary(none);
        for (int index = 0; index <= 5; ++index) {
            EXPECT_EQ(form.Label11(index).Caption(), "") << none;
        }
    }
}

TEST_F(CostPanelView, RefreshFillsTheExpenditureGridOnlyOnItsTab) {
    OpenOn(CostTab::TaskExpenditures);
    TaskResourceRecord record;
    record.NResources = 1;
    record.Resources[1] = test::Entry("Plumber", 20);
    record.NExpenditures = 1;
    record.Expenditures[1] = test::Entry("Chair", 5);
    // Written after the panel opened, so the grids can show this record only through the refresh.
    PutCurrent(1, record);
    FollowTaskChange(TaskChange::Tasks, Shared().CurrentTask);
    EXPECT_EQ(form.MSFlexGrid4.TextMatrix(1, 2), "Chair");
    EXPECT_EQ(form.MSFlexGrid2.TextMatrix(1, 3), "");
    for (int tab : {CostTab::ProjectResources, CostTab::CommonExpenditures}) {
        form.SSTab1.clickTab(tab);
        // Emptied in each round, so that "Plumber" can come only from the refresh that follows.
        form.MSFlexGrid2.Clear();
        FollowTaskChange(TaskChange::Tasks, Shared().CurrentTask);
        EXPECT_EQ(form.MSFlexGrid2.TextMatrix(1, 3), "Plumber") << tab;
    }
}

// The refresh fills every grid it names, yet the one editor stays on the open tab's grid with
// its first cell's text, so a click in that grid stores nothing of another grid's cell.
TEST_F(CostPanelView, ARefreshLeavesTheEditorOnTheOpenTabWithItsCellsText) {
    SetExpenditures({test::Entry("Chair", 5)});
    TaskResourceRecord record = MasonAssigned(3);
    record.NExpenditures = 1;
    record.Expenditures[1] = test::Entry("Chair", 5);
    // An amount unlike the resource's quantity of 3 tells the first cells of the two task tabs
    // apart.
    record.Expenditures[1].Amount = 7;
    PutCurrent(1, record);
    // Copies of the whole lists, taken before any tab is opened, to show that the moves below
    // store nothing new.
    const std::vector<CostItem> resources = Shared().ProjectResources;
    const std::vector<CostItem> expenditures = Shared().CommonExpenditures;
    const std::string firstCells[] = {"3", "7", "Mason", "Chair"};
    for (int tab = CostTab::TaskResources; tab <= CostTab::CommonExpenditures; ++tab) {
        OpenOn(tab);
        FollowTaskChange(TaskChange::Tasks, Shared().CurrentTask);
        EXPECT_EQ(EditorCell(), "1,1 " + firstCells[tab]) << tab;
        // Going to another row makes the editor store its cell; with the right text in it, the
        // records and lists stay equal.
        Grid(tab).clickCell(5, 1);
        EXPECT_EQ(Current(1), record) << tab;
        EXPECT_EQ(Shared().ProjectResources, resources) << tab;
        EXPECT_EQ(Shared().CommonExpenditures, expenditures) << tab;
    }
}

// A task made current elsewhere without a refresh: the grid still shows the first task, and
// what its editor holds goes into that task alone.
TEST_F(CostPanelView, AStoreGoesIntoTheTaskTheGridShows) {
    PutCurrent(1, MasonAssigned(3));
    PutCurrent(2, MasonAssigned(8));
    OpenOn(CostTab::TaskResources);
    MakeTaskCurrentForTest(Shared(), 2);
    Type("4");
    // Tab leaves the cell and so triggers the store, while task 2 is already the current one.
    Press(Key::Tab);
    EXPECT_EQ(Current(1).UsageValue[1], 4);
    EXPECT_EQ(Current(2).UsageValue[1], 8);
}

// The help window stays open and its text changes with each tab clicked, without a second press of
// the button.
TEST_F(CostPanelView, HelpFollowsTheOpenTab) {
    OpenOn(CostTab::TaskResources);
    form.Command7.click();
    const F_EstimateHelpForm& help = F_EstimateHelp();
    EXPECT_TRUE(help.Visible());
    EXPECT_EQ(help.Label1.Caption(),
              "To add a Resource to the task, select from the Drop-Down List under "
              "'Description'\r\n\r\nTo delete a resource right-click that row\r\n\r\nAny field "
              "can be edited.\r\n\r\n\r\n");
    EXPECT_EQ(Of(help.Label1),
              (Rect{0, 0, static_cast<double>(help.Width()), static_cast<double>(help.Height())}));
    form.SSTab1.clickTab(CostTab::ProjectResources);
    EXPECT_EQ(help.Label1.Caption(),
              "To define a Resource for the project, type in any unused 'Description' "
              "field.\r\n\r\nTo delete a resource delete it's Description\r\n\r\n'Cost' is how "
              "much the resource is paid or costs per hour\r\n\r\n'Max' is the total number "
              "available at any one time of that resource\r\n");
    form.SSTab1.clickTab(CostTab::CommonExpenditures);
    EXPECT_EQ(help.Label1.Caption(),
              "To define an Expenditure for the project, type in any unused 'Description' "
              "field.\r\n\r\nTo delete an Expenditure delete it's Description\r\n\r\n'Cost' is "
              "how much the Expenditure costs per use\r\n\r\n");
}

// Writes the lists to a file, replaces the resources by one entry, and reads the file back to see
// it added to that entry. A cancelled import then gives a note and changes nothing.
TEST_F(CostPanelView, ExportAndImportCarryTheListsThroughAResourceListFile) {
    OpenOn(CostTab::ProjectResources);
    QueuedFileDialogs& dialogs = program_.Windows().fileDialogs;
    dialogs.QueueChoice((Folder() / "lists.txt").string());
    form.Command8(0).click();
    // The name chosen ended in .txt; the export puts .rsc in its place. The import below needs
    // this file.
    ASSERT_TRUE(std::filesystem::exists(Folder() / "lists.rsc"));
    // Where the dialogs of a project never saved start, not among the program's own files.
    EXPECT_EQ(dialogs.Requests().at(0).initialFolder, Shared().DocumentsFolder.string() + "/");
    SetResources({test::Entry("Welder", 30)});
    // SetResources changes the list alone, so the grid has to be filled again by hand.
    CostEditor().Fill(CostTab::ProjectResources, 0);
    dialogs.QueueChoice((Folder() / "lists.rsc").string());
    form.Command8(1).click();  // a project of several tasks adds without asking
    EXPECT_EQ(form.MSFlexGrid3.TextMatrix(1, 1), "Mason");  // added, then put in name order
    EXPECT_EQ(Shared().ProjectChanged, -1);
    Answer(answer::kOk);
    dialogs.QueueCancel();
    form.Command8(1).click();
    // One prompt in all: the successful export and import showed none.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Did Not Read Resource List / Note"}));
    // Welder with the imported Mason and Plumber makes three, and the cancelled import added none.
    EXPECT_EQ(Shared().ResourceCount, 3);
}

// The tab is chosen here without the panel having been opened by the test first.
TEST_F(CostPanelView, TheMainWindowsCostIconsChooseTheTab) {
    SelectCostPanelTab(CostTab::ProjectResources);
    EXPECT_EQ(form.SSTab1.Tab(), CostTab::ProjectResources);
    EXPECT_EQ(form.MSFlexGrid3.TextMatrix(2, 1), "Plumber");  // the tab's grid was filled
}

}  // namespace
}  // namespace kv
