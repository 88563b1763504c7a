// The timeline window's cost panel and grid as a user meets them: opened from the tool strip,
// kept through subproject switches, and never taken for an edit it did not make.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/main/subproject_menus.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

TaskPlan Staffed(std::string description, int crews) {
    TaskPlan task = Task(std::move(description));
    task.resources = crews;
    return task;
}

// "Move" holds Unpack (one crew); "Build" holds Fit-out (two crews) and Paint.
class TimelineCostPanel : public OpenProjectTest<TestProgram> {
  protected:
    // The tasks of "Build" start `laterBy` days after those of "Move".
    void Open(int16_t summaryInformation, int laterBy = 0) {
        Shared().Options.TaskNumberingStyle = 3;
        Shared().Options.DisplaySummaryInformation = summaryInformation;
        std::vector<TaskPlan> build = {Staffed("Fit-out", 2), Task("Paint", 1, 0)};
        for (TaskPlan& task : build) {
            task.start = Today() + laterBy;
        }
        MakeProject("plan", {{"Move", {Staffed("Unpack", 1)}, {"Start Project"}},
                             {"Build", build, {"Start Project", "Finish"}}});
        NormalizeCellPositions();
        Shared().Rows = RowMode::Tasks;
        OpenTimelineView();
        RefreshSubprojectMenus();
        Shared().ProjectChanged = 0;
    }

    std::vector<std::string> GridRow(int row) {
        std::vector<std::string> texts;
        for (int col = 0; col < window.MSFlexGrid1.Cols(); ++col) {
            texts.push_back(window.MSFlexGrid1.TextMatrix(row, col));
        }
        return texts;
    }

    // The rate of the list's entry of that name; the lists sort as they are browsed.
    static Money RateOf(const std::vector<CostItem>& list, const std::string& name) {
        for (const CostItem& entry : list) {
            if (entry.Name == FixedText(name, 30)) {
                return entry.Rate;
            }
        }
        return {-1, 0};
    }

    F_Timeline2Form& window = F_Timeline2();
};

TEST_F(TimelineCostPanel, AfterASubprojectSwitchThePanelShowsAndStoresTheNewTask) {
    Open(0);
    window.PB1(6).click();
    ASSERT_TRUE(window.Picture7.Visible());
    EXPECT_EQ(window.Label11(5).Caption(), "Unpack");
    ASSERT_TRUE(window.m3_Window2.click());
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(window.Label11(5).Caption(), "Fit-out");
    EXPECT_EQ(window.MSFlexGrid2.TextMatrix(2, 3), "Crew 2");
    ASSERT_TRUE(window.Text2.Visible());
    window.Text2.editText("3", 1);
    window.Text2.typeKey(0x09);
    EXPECT_EQ(Work().current.resources.Read(1).UsageValue[1], 3);
}

// The chart shows the period of the subproject switched to, which may lie far from the
// period of the one left.
TEST_F(TimelineCostPanel, AfterASubprojectSwitchTheChartShowsTheNewSubprojectsPeriod) {
    Open(0, 400);
    EXPECT_EQ(Shared().ViewStartDate, Today());
    ASSERT_TRUE(window.m3_Window2.click());
    EXPECT_EQ(Shared().ViewStartDate, Today() + 400);
    ASSERT_TRUE(window.m3_Window1.click());
    EXPECT_EQ(Shared().ViewStartDate, Today());
}

// Row 1 of the summary outline is no task: the switch leaves it as a refill shows it.
TEST_F(TimelineCostPanel, AfterASubprojectSwitchAnOutlineRowShowsNoTaskDates) {
    Open(-1);
    ASSERT_TRUE(window.m3_Window2.click());
    ASSERT_EQ(window.MSFlexGrid1.TextMatrix(1, 1), "Start Project");
    const std::vector<std::string> shown = GridRow(1);
    RefreshTimeline();
    EXPECT_EQ(shown, GridRow(1));
}

// The window first opens at the planning window's size, with room for the whole cost panel;
// it never reaches past the screen.
TEST_F(TimelineCostPanel, TheFirstOpeningGivesTheWholePanelRoom) {
    constexpr int kScreenWidth = 1024 * 15;
    F_MAIN1().Move(0, 0, kScreenWidth, 10000);
    window.Move(600, 600, 6000, 4000);
    Open(0);
    window.PB1(7).click();
    EXPECT_EQ(window.Width(), kScreenWidth);
    EXPECT_EQ(window.Left(), 0);
    const Label& task = window.Label11(5);
    EXPECT_GE(window.Picture11.Width(), task.Left() + task.Width());
    EXPECT_GE(window.MSFlexGrid3.ColWidth(1), 1500);
    EXPECT_GE(window.Command8(0).Left(), 0);
    EXPECT_GE(window.Picture4.Height(), window.Picture11.Height());
}

// Looking is no edit: opening the panel on each tab, moving through it and closing it leaves
// nothing to save.
TEST_F(TimelineCostPanel, OpeningBrowsingAndClosingThePanelChangesNothing) {
    Open(0);
    window.PB1(6).click();
    window.Text2.typeKey(0x09);
    window.Combo1.typeKey(0x09);
    window.SSTab1.clickTab(1);
    window.SSTab1.clickTab(3);
    window.Command6.click();
    window.PB1(7).click();
    window.Text2.typeKey(0x0D);
    window.Command6.click();
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

// Moving through the project's lists reads back each rate it shows, also beside a symbol that
// holds a point.
TEST_F(TimelineCostPanel, BrowsingTheListsKeepsTheRatesWhateverTheSymbol) {
    Shared().Options.Currency.Symbol = "R.";
    Open(0);
    Shared().ResourceCount = 1;
    Shared().ProjectResources[1] = {1, FixedText("Mason", 30), {20, 5}, 0};
    Shared().CommonExpenditureCount = 1;
    Shared().CommonExpenditures[1] = {1, FixedText("Sand", 30), {3, 50}, 0};
    window.PB1(7).click();
    for (int tab : {2, 3}) {
        window.SSTab1.clickTab(tab);
        for (int step = 0; step < 6; ++step) {
            window.Text2.typeKey(0x09);
        }
    }
    window.Command6.click();
    EXPECT_EQ(RateOf(Shared().ProjectResources, "Mason"), (Money{20, 5}));
    EXPECT_EQ(RateOf(Shared().CommonExpenditures, "Sand"), (Money{3, 50}));
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

// The panel as a user first meets it: opened from the planning window's icons, closed, and the
// planning window shown again.
TEST_F(TimelineCostPanel, OpeningThePanelFromThePlanningWindowAndGoingBackChangesNothing) {
    Open(0);
    ASSERT_TRUE(window.m3_Planning.click());
    for (int icon : {9, 11}) {
        SCOPED_TRACE(icon);
        ASSERT_TRUE(F_MAIN1().Picture10(icon).click());
        ASSERT_TRUE(window.Picture7.Visible());
        window.Command6.click();
        ASSERT_TRUE(window.m3_Planning.click());
        EXPECT_EQ(Shared().ProjectChanged, 0);
    }
}

TEST_F(TimelineCostPanel, AQuantityTypedInThePanelLeavesTheProjectToSave) {
    Open(0);
    window.PB1(6).click();
    window.Text2.editText("2", 1);
    window.Text2.typeKey(0x09);
    ASSERT_EQ(Work().current.resources.Read(1).UsageValue[1], 2);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

}  // namespace
}  // namespace kv::test
