// What a grid's editor shows is what Save keeps: an edit in the timeline window's cost panel or
// cell editor is stored when the user leaves the editor by any road, not only by moving to
// another cell, and before the command the user went to runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_estimate_help.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "tests/support/ui_main_run.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

F_Timeline2Form& LeftWindow() {
    return F_Timeline2();
}

// What the saved files hold: the resource list file's text and the first task's items.
struct SavedProject {
    std::string lists;
    ProjectFileResources firstTask;
};

bool Holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// "Frame walls" holds Crew 1 and Job 1; the lists hold them and Soudeur and Sable.
class EditorLeaving : public OpenProjectTest<TestProgram> {
  protected:
    EditorLeaving() {
        Shared().Options.TaskNumberingStyle = 3;
        Shared().Options.DisplaySummaryInformation = 0;
        TaskPlan frame = Task("Frame walls");
        frame.resources = 1;
        MakeProject("plan", {{"Build", {frame, Task("Roof", 0, 1)}, {"Start Project"}}});
        NormalizeCellPositions();
        SharedState& shared = Shared();
        shared.ResourceCount = 2;
        shared.ProjectResources[1] = {2, FixedText("Crew 1", 30), {21, 50}, 0};
        shared.ProjectResources[2] = {1, FixedText("Soudeur", 30), {20, 0}, 0};
        shared.CommonExpenditureCount = 2;
        shared.CommonExpenditures[1] = {1, FixedText("Job 1", 30), {1, 5}, 0};
        shared.CommonExpenditures[2] = {1, FixedText("Sable", 30), {3, 50}, 0};
        shared.Rows = RowMode::Tasks;
        shared.Options.TimelineTaskColumnWidths = SettingsValues{}.TimelineTaskColumnWidths;
        F_MAIN1().Move(0, 0, 1024 * 15, 10000);
        OpenTimelineView();
        shared.ProjectChanged = 0;
    }

    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The saved resource list file of the project, and the one the next start reads.
    std::string SavedLists() { return ReadFile(Folder() / "plan.rsc"); }
    SavedProject ReadSaved() {
        const std::string project = ReadFile(Folder() / "plan.prm");
        Result<ProjectFileReading> read = ParseProjectFile(project, {});
        EXPECT_TRUE(read.ok()) << read.error();
        SavedProject saved{SavedLists(), {}};
        if (read.ok() && !read->content.Subprojects.empty() &&
            !read->content.Subprojects[0].Tasks.empty()) {
            saved.firstTask = read->content.Subprojects[0].Tasks[0].Resources;
        }
        return saved;
    }
    std::string ListsForTheNextStart() { return ReadFile(Folder() / "new_proj.rsc"); }

    bool Ended() const { return ProgramEnded(program_); }
};

// The panel on a tab, opened with the tool strip, and a click on a cell of its grid.
void ClickPanelCell(int tab, int row, int col) {
    F_Timeline2Form& window = LeftWindow();
    window.PB1(tab >= CostTab::ProjectResources ? 7 : 6).click();
    if (window.SSTab1.Tab() != tab) {
        window.SSTab1.clickTab(tab);
    }
    CostGridOfTab(tab).clickCell(row, col);
}

// The number of the resource list's entry of that name, 0 for none.
int16_t ResourceNamed(const std::string& name) {
    const SharedState& shared = Shared();
    for (int16_t k = 1; k <= shared.ResourceCount; ++k) {
        if (TrimBlanks(shared.ProjectResources[k].Name) == name) {
            return k;
        }
    }
    return 0;
}

// One edit on a tab of the panel: the cell clicked, the letters typed, and the saved files that
// hold it.
struct PanelEditCase {
    const char* name;
    int tab;
    int row;
    int col;
    const char* typed;  // UTF-8, typed letter by letter
    std::function<bool(const SavedProject&)> saved;
    // A name typed on an empty row: the editor goes on to the first empty row.
    bool newEntry = false;
};

void PrintTo(const PanelEditCase& edit, std::ostream* out) {
    *out << edit.name;
}

const PanelEditCase kPanelEdits[] = {
    {"TaskResourceQuantity", CostTab::TaskResources, 1, 1, "3",
     [](const SavedProject& saved) { return saved.firstTask.Assignments.at(0).UsageValue == 3; }},
    {"TaskExpenditureQuantity", CostTab::TaskExpenditures, 1, 1, "7",
     [](const SavedProject& saved) { return saved.firstTask.Expenditures.at(0).Amount == 7; }},
    {"NewResource", CostTab::ProjectResources, 3, 1, "Peintre Crêpe",
     [](const SavedProject& saved) { return Holds(saved.lists, "Peintre Cr\xEApe"); }, true},
    {"RenamedResource", CostTab::ProjectResources, 2, 1, "Welder",
     [](const SavedProject& saved) {
         return Holds(saved.lists, "Welder") && !Holds(saved.lists, "Soudeur");
     }},
    {"NewExpenditure", CostTab::CommonExpenditures, 3, 1, "Clous Noë",
     [](const SavedProject& saved) { return Holds(saved.lists, "Clous No\xEB"); }, true},
};

class PanelEditSaved : public EditorLeaving, public ::testing::WithParamInterface<PanelEditCase> {};

TEST_P(PanelEditSaved, ByTheToolStripsSaveBeforeExit) {
    const PanelEditCase& edit = GetParam();
    ClickPanelCell(edit.tab, edit.row, edit.col);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters(edit.typed));
    ASSERT_TRUE(LeftWindow().PB1(2).click());
    const SavedProject saved = ReadSaved();
    EXPECT_TRUE(edit.saved(saved)) << saved.lists;
    // The editor and its cell still show the edit, or an empty row after a new name, and there is
    // nothing left to save.
    const FlexGrid& grid = CostGridOfTab(edit.tab);
    const std::string shown = edit.newEntry ? "" : Cp1252FromUtf8(edit.typed);
    EXPECT_EQ(LeftWindow().Text2.Text(), shown);
    EXPECT_EQ(TrimBlanks(grid.TextMatrix(grid.Row(), grid.Col())), shown);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    ASSERT_TRUE(LeftWindow().m3_Exit.click());
    EXPECT_TRUE(Boxes().Shown().empty()) << Boxes().Shown()[0].prompt;
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(edit.saved({ListsForTheNextStart(), saved.firstTask}));
}

TEST_P(PanelEditSaved, ByExitAnsweredYes) {
    const PanelEditCase& edit = GetParam();
    ClickPanelCell(edit.tab, edit.row, edit.col);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters(edit.typed));
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(LeftWindow().m3_Exit.click());
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Save Changes to plan ?");
    EXPECT_TRUE(Ended());
    const SavedProject saved = ReadSaved();
    EXPECT_TRUE(edit.saved(saved)) << saved.lists;
}

INSTANTIATE_TEST_SUITE_P(Table, PanelEditSaved, ::testing::ValuesIn(kPanelEdits),
                         [](const ::testing::TestParamInfo<PanelEditCase>& info) {
                             return info.param.name;
                         });

// The other roads out of the editor, each with a name typed on the Available Resources tab.
struct LeavingRoad {
    const char* name;
    std::function<void()> leave;
    bool saves;
};

void PrintTo(const LeavingRoad& road, std::ostream* out) {
    *out << road.name;
}

const LeavingRoad kLeavingRoads[] = {
    {"CtrlS", [] { LeftWindow().Text2.typeKey('S', ShiftFlag::Ctrl); }, true},
    {"FileSave", [] { LeftWindow().m3_Save.click(); }, true},
    {"AnotherTab", [] { LeftWindow().SSTab1.clickTab(CostTab::CommonExpenditures); }, false},
    {"TheTaskGrid", [] { LeftWindow().MSFlexGrid1.clickCell(2, 1); }, false},
    {"AnotherWindow", [] { F_EstimateHelp().Label1.click(); }, false},
};

class RoadOut : public EditorLeaving, public ::testing::WithParamInterface<LeavingRoad> {};

TEST_P(RoadOut, StoresTheTypedName) {
    const LeavingRoad& road = GetParam();
    // The help window stands beside the timeline window when the user goes to it.
    LeftWindow().PB1(7).click();
    LeftWindow().Command7.click();
    ClickPanelCell(CostTab::ProjectResources, 3, 1);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters("Peintre Crêpe"));
    road.leave();
    EXPECT_GT(ResourceNamed("Peintre Cr\xEApe"), 0);
    if (road.saves) {
        EXPECT_NE(SavedLists().find("Peintre Cr\xEApe"), std::string::npos);
        EXPECT_EQ(Shared().ProjectChanged, 0);
    } else {
        EXPECT_EQ(Shared().ProjectChanged, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoadOut, ::testing::ValuesIn(kLeavingRoads),
                         [](const ::testing::TestParamInfo<LeavingRoad>& info) {
                             return info.param.name;
                         });

// Stored once, and the editor goes on to the first empty row: what is typed next is another
// entry, not a new name for the one stored.
TEST_F(EditorLeaving, TheEditorGoesOnToAnEmptyRowFromANameARoadStored) {
    ClickPanelCell(CostTab::ProjectResources, 3, 1);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters("Peintre"));
    ASSERT_TRUE(LeftWindow().m3_Save.click());
    ASSERT_TRUE(LeftWindow().m3_Save.click());
    EXPECT_EQ(Shared().ProjectChanged, 0);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters("Peintre Crêpe"));
    LeftWindow().Text2.typeKey(Key::Tab);
    EXPECT_EQ(Shared().ResourceCount, 4);
    EXPECT_EQ(ResourceNamed("Peintre"), 2);
    EXPECT_EQ(ResourceNamed("Peintre Cr\xEApe"), 3);
}

// The panel's close button is a way out like any other: what the editor holds is stored, beside
// what an earlier road out of the editor stored.
TEST_F(EditorLeaving, ThePanelsCloseButtonStoresWhatTheEditorHolds) {
    ClickPanelCell(CostTab::ProjectResources, 3, 1);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters("Peintre"));
    ASSERT_TRUE(LeftWindow().SSTab1.clickTab(CostTab::CommonExpenditures));
    ASSERT_TRUE(LeftWindow().SSTab1.clickTab(CostTab::ProjectResources));
    ClickPanelCell(CostTab::ProjectResources, 4, 1);
    ASSERT_TRUE(LeftWindow().Text2.typeLetters("Maçon"));
    ASSERT_TRUE(LeftWindow().Command6.click());
    EXPECT_FALSE(LeftWindow().Picture7.Visible());
    EXPECT_GT(ResourceNamed("Peintre"), 0);
    EXPECT_GT(ResourceNamed("Ma\xE7on"), 0);
    EXPECT_EQ(Shared().ResourceCount, 4);
}

// A store's questions come as a move to another cell would show them: an emptied name asks
// whether to delete the entry, once, and No keeps it.
TEST_F(EditorLeaving, AnEmptiedNameAsksOnceBeforeTheSave) {
    ClickPanelCell(CostTab::ProjectResources, 2, 1);
    ASSERT_TRUE(LeftWindow().Text2.typeKey(Key::Delete));
    Boxes().QueueAnswer(answer::kNo);
    ASSERT_TRUE(LeftWindow().PB1(2).click());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Delete Resource 'Soudeur' ?");
    EXPECT_EQ(ResourceNamed("Soudeur"), 2);
}

// A click on another cell leaves the cell editor as Enter does: the duration typed is applied
// before the editor moves to the cell clicked.
TEST_F(EditorLeaving, ADurationTypedInTheTaskGridIsStoredByAClickOnAnotherCell) {
    FlexGrid& grid = LeftWindow().MSFlexGrid1;
    ASSERT_TRUE(grid.clickCell(1, 2));
    ASSERT_TRUE(LeftWindow().Text1.typeLetters("4"));
    ASSERT_TRUE(grid.clickCell(2, 1));
    EXPECT_EQ(Work().current.tasks.Read(1).Duration, 4);
    EXPECT_EQ(LeftWindow().Text1.Text(), "Roof");
}

// The grid scrolled by the user's wheel moves the cell under the editor, which the scroll places
// again: a task typed on the empty row is made first, and kept by Save.
TEST_F(EditorLeaving, ANameTypedOnTheEmptyRowIsStoredWhenTheGridIsScrolled) {
    FlexGrid& grid = LeftWindow().MSFlexGrid1;
    ASSERT_TRUE(grid.clickCell(3, 1));
    ASSERT_TRUE(LeftWindow().Text1.typeLetters("Cave"));
    ASSERT_TRUE(grid.scrollTo(2));
    ASSERT_TRUE(LeftWindow().PB1(2).click());
    ASSERT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(3).Description), "Cave");
}

}  // namespace
}  // namespace kv::test
