// The cost panel follows the task the timeline grid stands on through every command that moves
// or removes tasks, and its X keeps what was typed: the real program under a window manager,
// its right-clicks, pop-up menus, message boxes and keys all pressed through the X server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "tests/program/wm/assigned_resources.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

// A subproject of four tasks, Wiring with one Painter and Roof its predecessor, in the
// planning view.
class CostPanelFollowsQt : public XServerClickTest {
  protected:
    void SetUp() override {
        RunMain();
        SharedState& shared = Shared();
        TaskPlan wiring = Task("Wiring", 3, 0);
        wiring.predecessors = {3, 0, 0, 0, 0};
        std::vector<TaskPlan> tasks{Task("Foundations"), Task("Frame walls", 1, 0),
                                    Task("Roof", 2, 0), wiring};
        for (int16_t row = 4; row < 4 + moreTasks_; ++row) {
            tasks.push_back(Task("Task " + std::to_string(row), row, 0));
        }
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan", {{"Works", tasks, {}}});
        shared.ProjectResources[1] = {1, FixedText("Builder", 30), {40, 0}, 0};
        shared.ProjectResources[2] = {1, FixedText("Painter", 30), {60, 0}, 0};
        shared.ResourceCount = 2;
        Work().all.resources.Write(SlotRecordNumber(1, 4), Assigned(2, 1));
        for (const int16_t task : builders_) {
            Work().all.resources.Write(SlotRecordNumber(1, task), Assigned(1, 1));
        }
        ASSERT_NO_FATAL_FAILURE(ShowTheOpenPlan());
        OpenTheTimelineWindow();
    }

    // Tasks after Wiring, one a row.
    int16_t moreTasks_ = 0;
    // Tasks given one Builder.
    std::vector<int16_t> builders_;

    // A right-click on the task's Item # cell, then the pop-up's item and the boxes' answers.
    void RunRowCommand(const std::string& task, std::deque<ModalHand::Step> steps) {
        const int row = RowOf(task);
        ASSERT_GT(row, 0) << task;
        QWidget* grid = WidgetOf(F_Timeline2().MSFlexGrid1);
        RightClickThenAnswer(OnTheServer(*grid, CellMiddle(F_Timeline2().MSFlexGrid1, row, 0)),
                             std::move(steps));
    }

    // A click in the panel's open grid, with a hand that answers and writes down any box.
    std::vector<std::string> ClickInThePanel(int row, int col) {
        ModalHand hand({});
        ClickCell(CostGridOfOpenTab(), row, col);
        return hand.Unexpected();
    }

    static const FlexGrid& CostGridOfOpenTab() {
        F_Timeline2Form& form = F_Timeline2();
        const FlexGrid* grids[] = {&form.MSFlexGrid2, &form.MSFlexGrid4, &form.MSFlexGrid3,
                                   &form.MSFlexGrid5};
        return *grids[form.SSTab1.Tab()];
    }

    static std::string PanelTask() { return F_Timeline2().Label11(5).Caption(); }

    std::string SaveWithTheToolStrip(const char* file) {
        Click(F_Timeline2().PB1(2));
        EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
        return Saved(file);
    }

    // The names of each task's resources in the saved project, by task.
    std::vector<std::string> SavedResources() {
        std::vector<std::string> tasks;
        const std::string saved = SaveWithTheToolStrip("plan.prm");
        Result<ProjectFileReading> read = ParseProjectFile(saved, {});
        if (!read || read->content.Subprojects.empty()) {
            return tasks;
        }
        for (const ProjectFileTask& task : read->content.Subprojects[0].Tasks) {
            std::string line = TrimBlanks(std::string(task.Task.Description)) + ":";
            for (const auto& assignment : task.Resources.Assignments) {
                line += " " + TrimBlanks(std::string(assignment.Item.Name));
            }
            tasks.push_back(line);
        }
        return tasks;
    }
};

TEST_F(CostPanelFollowsQt, AfterDeleteTaskThePanelShowsTheTaskInItsPlaceAndAClickAsksNothing) {
    OpenThePanelOn(0);
    RunRowCommand("Roof", {{"Delete Task"},
                           {"Task is Predecessor", QMessageBox::Ok},
                           {"Links have been deleted.", QMessageBox::Ok}});
    ASSERT_EQ(RowOf("Roof"), 0);
    EXPECT_EQ(PanelTask(), "Wiring");
    EXPECT_EQ(F_Timeline2().MSFlexGrid2.TextMatrix(1, 3), "Painter");
    EXPECT_EQ(ClickInThePanel(2, 3), std::vector<std::string>{});
    const std::vector<std::string> expected{"Foundations:", "Frame walls:", "Wiring: Painter"};
    EXPECT_EQ(SavedResources(), expected);
}

TEST_F(CostPanelFollowsQt, AfterInsertTaskThePanelShowsTheNewTask) {
    OpenThePanelOn(0);
    RunRowCommand("Wiring", {{"Insert Task"}});
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const std::string inserted = grid.TextMatrix(grid.Row(), 1);
    ASSERT_NE(inserted, "Wiring");
    EXPECT_EQ(PanelTask(), inserted);
    EXPECT_EQ(F_Timeline2().MSFlexGrid2.TextMatrix(1, 3), "");
    EXPECT_EQ(ClickInThePanel(1, 3), std::vector<std::string>{});
    const std::vector<std::string> saved = SavedResources();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "Wiring: Painter"), saved.end());
}

// More than a page of tasks, Frame walls and Task 4 each with a Builder: Page Down goes from
// task to task, and a scroll leaves the grid's cursor off the rows shown.
class CostPanelPagesQt : public CostPanelFollowsQt {
  protected:
    CostPanelPagesQt() {
        moreTasks_ = 60;
        builders_ = {2, 5};
    }

    static const FlexGrid& TimelineGrid() { return F_Timeline2().MSFlexGrid1; }

    static std::string TaskUnderTheCursor() {
        return TimelineGrid().TextMatrix(TimelineGrid().Row(), 1);
    }

    // The resources the panel's grid shows, by name.
    static std::vector<std::string> PanelResources() {
        return ColumnDownToEmpty(F_Timeline2().MSFlexGrid2, 3);
    }

    // The resources the task holds in the work files, by name.
    static std::vector<std::string> ResourcesOf(const std::string& task) {
        std::vector<std::string> names;
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            if (TrimBlanks(Work().current.tasks.Read(t).Description) != task) {
                continue;
            }
            const TaskResourceRecord record = Work().current.resources.Read(t);
            for (int i = 1; i <= record.NResources; ++i) {
                names.push_back(TrimBlanks(record.Resources[static_cast<size_t>(i)].Name));
            }
        }
        return names;
    }

    // The panel opened on the task's resources, with the grid's cursor on the task again.
    void OpenThePanelFrom(const std::string& task) {
        ClickCell(TimelineGrid(), RowOf(task), 1);
        OpenThePanelOn(0);
        ClickCell(TimelineGrid(), RowOf(task), 1);
        ASSERT_EQ(TaskUnderTheCursor(), task);
        ASSERT_EQ(PanelTask(), task);
    }

    // After the grid's rows moved under the cursor: one click in the panel, then the box names
    // the task under the cursor and the panel's grid holds that task's resources.
    void ExpectThePanelOnTheCursorsTask() {
        const std::string task = TaskUnderTheCursor();
        EXPECT_EQ(ClickInThePanel(1, 3), std::vector<std::string>{});
        EXPECT_EQ(PanelTask(), task);
        EXPECT_EQ(PanelResources(), ResourcesOf(PanelTask())) << PanelTask();
    }

    // The grid's vertical scroll bar's thumb pressed, moved down by `pixels` and let go.
    void DragTheScrollBar(int pixels) {
        QScrollBar* bar = VerticalScrollBarOf(*WidgetOf(TimelineGrid()));
        ASSERT_NE(bar, nullptr);
        DragTheThumb(*bar, QPoint(0, pixels));
    }
};

// Page Down redraws the chart, whose top row holds another task than the cursor's.
class CostPanelPageDownQt : public CostPanelPagesQt,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(CostPanelPageDownQt, ThenAClickInThePanelKeepsItOnTheTaskTheGridStandsOn) {
    OpenThePanelFrom(GetParam());
    PressKeys({{kPageDown}});
    const std::string task = TaskUnderTheCursor();
    ASSERT_NE(task, GetParam());
    ASSERT_NE(RowOf(task), TimelineGrid().TopRow());
    EXPECT_EQ(ClickInThePanel(1, 3), std::vector<std::string>{});
    EXPECT_EQ(PanelTask(), task);
    const std::vector<std::string> shown = PanelResources();
    const std::string named = PanelTask();
    ClickCell(TimelineGrid(), RowOf(named), 1);
    ASSERT_EQ(PanelTask(), named);
    EXPECT_EQ(PanelResources(), shown) << named;
}

INSTANTIATE_TEST_SUITE_P(From, CostPanelPageDownQt, ::testing::Values("Foundations", "Wiring"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(CostPanelPagesQt, ATurnOfTheWheelThenAClickInThePanelKeepsItOnTheCursorsTask) {
    OpenThePanelFrom("Foundations");
    QWidget& grid = *WidgetOf(TimelineGrid());
    TurnTheWheel(grid, kWheelDown, 1, CellMiddle(TimelineGrid(), RowOf("Roof"), 1));
    ASSERT_GT(TimelineGrid().TopRow(), RowOf("Foundations"));
    ExpectThePanelOnTheCursorsTask();
}

TEST_F(CostPanelPagesQt, ADragOfTheScrollBarThenAClickInThePanelKeepsItOnTheCursorsTask) {
    OpenThePanelFrom("Foundations");
    DragTheScrollBar(40);
    ASSERT_GT(TimelineGrid().TopRow(), RowOf("Foundations"));
    ExpectThePanelOnTheCursorsTask();
}

// A name typed on a list's empty row, then one click on the panel's X, then the tool strip's
// Save: the saved list holds it.
class PanelXKeepsTheName : public CostPanelFollowsQt, public ::testing::WithParamInterface<int> {};

TEST_P(PanelXKeepsTheName, InTheSavedList) {
    const int tab = GetParam();
    OpenThePanelOn(tab);
    const int emptyRow = tab == 2 ? 3 : 1;
    ClickCell(CostGridOfOpenTab(), emptyRow, 1);
    ASSERT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text2);
    PressKeys(Strokes("Mason"));
    Click(F_Timeline2().Command6);
    ASSERT_TRUE(RunEventsUntil([] { return !F_Timeline2().Picture7.Visible(); }));
    const std::string lists = SaveWithTheToolStrip("plan.rsc");
    EXPECT_NE(lists.find("Mason"), std::string::npos) << lists;
}

INSTANTIATE_TEST_SUITE_P(Lists, PanelXKeepsTheName, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 2 ? "AvailableResources" : "CommonExpenditures";
                         });

}  // namespace
}  // namespace kv::test
