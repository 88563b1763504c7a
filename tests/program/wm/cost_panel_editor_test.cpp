// The cost panel's one text box and drop-down, clicked through the X server as a hand on the
// mouse clicks: they stay over a cell of the open tab and hold that cell's text, whatever
// refreshed the panel, so a click in a list stores nothing the user did not type there.

#include <gtest/gtest.h>

#include <QTimer>
#include <array>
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
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

// Windows-1252, as the records and the .rsc hold it.
const std::string kArchitect = "Architect Caf\xE9";
const std::array<std::string, 3> kResources = {kArchitect, "Mason", "Surveyor"};

// "Walls": Foundations with 3 Mason, Draw plans with 1 Architect Café; "Roof": Rafters with 4
// Surveyor.
class CostPanelEditorQt : public XServerClickTest {
  protected:
    void SetUp() override {
        RunMain();
        SharedState& shared = Shared();
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan",
                        {{"Walls", {Task("Foundations"), Task("Draw plans", 1, 0)}, {}},
                         {"Roof", {Task("Rafters")}, {}}});
        for (size_t k = 1; k <= kResources.size(); ++k) {
            shared.ProjectResources[k] = {
                1, FixedText(kResources[k - 1], 30), {static_cast<int32_t>(20 * k), 0}, 0};
        }
        shared.ResourceCount = static_cast<int16_t>(kResources.size());
        WorkFiles& work = Work();
        work.all.resources.Write(SlotRecordNumber(1, 1), Assigned(2, 3));
        work.all.resources.Write(SlotRecordNumber(1, 2), Assigned(1, 1));
        work.all.resources.Write(SlotRecordNumber(2, 1), Assigned(3, 4));
        ASSERT_NO_FATAL_FAILURE(ShowTheOpenPlan());
    }

    void ClickTask(const std::string& task) {
        const int row = RowOf(task);
        ASSERT_GT(row, 0) << task;
        ClickCell(F_Timeline2().MSFlexGrid1, row, 1);
    }

    // What the resource list shows, row by row, down to its first empty row.
    static std::vector<std::string> ShownResources() {
        return ColumnDownToEmpty(F_Timeline2().MSFlexGrid3, 1);
    }

    static std::vector<std::string> ListedResources() {
        const SharedState& shared = Shared();
        std::vector<std::string> names;
        for (int k = 1; k <= shared.ResourceCount; ++k) {
            names.push_back(TrimBlanks(shared.ProjectResources[static_cast<size_t>(k)].Name));
        }
        return names;
    }

    // The tool strip's Save, then the resource list file it wrote.
    std::string SaveWithTheToolStrip(const char* lists) {
        Click(F_Timeline2().PB1(2));
        EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
        return Saved(lists);
    }

    // Every name the resource list file holds.
    static void ExpectNamesIn(const std::string& file, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            EXPECT_NE(file.find(name), std::string::npos) << name << " in\n" << file;
        }
    }

    // The quantity of the task's first assignment as the saved project holds it.
    float SavedQuantity(int subproject, int task) {
        Result<ProjectFileReading> read = ParseProjectFile(Saved("plan.prm"), {});
        if (!read || read->content.Subprojects.size() < static_cast<size_t>(subproject)) {
            return -1;
        }
        const ProjectFileSubproject& sub = read->content.Subprojects[subproject - 1];
        if (sub.Tasks.size() < static_cast<size_t>(task) ||
            sub.Tasks[task - 1].Resources.Assignments.empty()) {
            return -1;
        }
        return sub.Tasks[task - 1].Resources.Assignments[0].UsageValue;
    }

    const std::vector<std::string> names_{kResources.begin(), kResources.end()};
};

// A click on a task refreshes the panel: the editor comes to the open list, not to the task's
// quantity.
TEST_F(CostPanelEditorQt, AClickInTheListAfterATaskClickRenamesNoResource) {
    OpenTheTimelineWindow();
    OpenThePanelOn(2);
    ClickTask("Draw plans");
    ClickCell(F_Timeline2().MSFlexGrid3, 5, 1);
    EXPECT_EQ(ListedResources(), names_);
    EXPECT_EQ(ShownResources(), names_);
    ExpectNamesIn(SaveWithTheToolStrip("plan.rsc"), names_);
    EXPECT_EQ(TrimBlanks(Work().current.resources.Read(2).Resources[1].Name), kArchitect);
}

TEST_F(CostPanelEditorQt, AClickInTheListAfterASubprojectSwitchRenamesNoResource) {
    OpenTheTimelineWindow();
    OpenThePanelOn(2);
    ChooseMenuItem(F_Timeline2().m3_MultipleProjects, F_Timeline2().m3_Window2);
    ASSERT_EQ(Shared().CurrentSubproject, 2);
    ClickCell(F_Timeline2().MSFlexGrid3, 5, 1);
    EXPECT_EQ(ListedResources(), names_);
    EXPECT_EQ(ShownResources(), names_);
    ExpectNamesIn(SaveWithTheToolStrip("plan.rsc"), names_);
}

// A key that makes another task current shows it in the panel, as a click does.
TEST_F(CostPanelEditorQt, AKeyToAnotherTaskShowsItInThePanel) {
    OpenTheTimelineWindow();
    OpenThePanelOn(0);
    ClickTask("Draw plans");
    ASSERT_EQ(F_Timeline2().Label11(5).Caption(), "Draw plans");
    PressAtKeyboard(Qt::Key_Up);
    ASSERT_EQ(TrimBlanks(Work().current.tasks.Read(Shared().CurrentTask).Description),
              "Foundations");
    EXPECT_EQ(F_Timeline2().Label11(5).Caption(), "Foundations");
    EXPECT_EQ(F_Timeline2().MSFlexGrid2.TextMatrix(1, 3), "Mason");
}

// File > New empties the lists: the panel shows the new project, and a click in its list adds
// nothing to what is saved.
TEST_F(CostPanelEditorQt, AfterFileNewTheListShowsWhatTheSaveWrites) {
    OpenTheTimelineWindow();
    OpenThePanelOn(2);
    ChooseMenuItem(F_Timeline2().m3_File, F_Timeline2().m3_New);
    ASSERT_TRUE(RunEventsUntil([] { return Shared().ResourceCount == 0; }));
    EXPECT_EQ(F_Timeline2().Label11(5).Caption(),
              TrimBlanks(Work().current.tasks.Read(1).Description));
    EXPECT_EQ(ShownResources(), std::vector<std::string>{});
    ClickCell(F_Timeline2().MSFlexGrid3, 5, 1);
    EXPECT_EQ(ListedResources(), std::vector<std::string>{});
    EXPECT_EQ(ShownResources(), std::vector<std::string>{});
    QTimer chooser;
    ChooseWhenAsked(chooser, folder_.path() / "fresh.prm");
    ChooseMenuItem(F_Timeline2().m3_File, F_Timeline2().m3_SaveAs);
    ASSERT_TRUE(RunEventsUntil([this] { return !Saved("fresh.rsc").empty(); }));
    const std::string lists = Saved("fresh.rsc");
    for (const char* gone : {"Architect", "Mason", "Surveyor"}) {
        EXPECT_EQ(lists.find(gone), std::string::npos) << lists;
    }
}

// Tab moves to the next cell, which stores the quantity as Enter does.
TEST_F(CostPanelEditorQt, AQuantityLeftByTabIsSaved) {
    OpenTheTimelineWindow();
    ClickTask("Draw plans");
    OpenThePanelOn(0);
    // The panel's editor takes the keyboard from a click in the panel, on the first quantity.
    ClickCell(F_Timeline2().MSFlexGrid2, 1, 1);
    ASSERT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text2);
    PressAtKeyboard(Qt::Key_End);
    PressAtKeyboard(Qt::Key_Backspace);
    TypeAtKeyboard("2");
    PressAtKeyboard(Qt::Key_Tab);
    SaveWithTheToolStrip("plan.rsc");
    EXPECT_EQ(SavedQuantity(1, 2), 2);
}
}  // namespace
}  // namespace kv::test
