/*
 * Runs the commands that start, open, save and leave a project on real files in a temporary
 * program folder, and checks the shared state, the captions, the boxes and the files afterwards.
 * Box answers and file choices are queued in advance, in the order the command will ask: usually
 * the save question, then the dialog, then a closing notice. State flags use -1 for on and 0 for
 * off. Two rules recur: a cancelled or failed save stops whatever would drop the project, and the
 * in-use mark in a file's first line goes when its project is left.
 */
#include "ui/main/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/view_keys.h"
#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/file_in_use_mark.h"
#include "files/project_file_format.h"
#include "files/project_file_writer.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_preds.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/open_project.h"
#include "tests/support/script_names.h"
#include "tests/support/services_above.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_main_run.h"

namespace kv::test {
namespace {

class FileCommandsTest : public OpenProjectTest<UiMainRun> {
  protected:
    // All three recorders write to one list, so a test that compares it sees service, chart and
    // timeline calls in the order they came, and an unexpected one from any of them fails it.
    FileCommandsTest() {
        RecordServicesAbove(UiMainRun::kLevel, calls);
        RecordChartViewsAbove(UiMainRun::kLevel, calls);
        RecordTimelineWindowCalls(calls);
        F_MAIN1().Show();
    }

    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    std::string InFolder(const std::string& name) { return Folder().string() + "/" + name; }

    // A two-task project saved as name.prm in the program folder, then open and unchanged.
    void SaveProjectFile(const std::string& name) {
        // Two tasks, so a later TaskCount of 2 tells this file's content from the one-task
        // projects that tests put in front of it. A failed ASSERT below leaves only this helper,
        // not the test that called it.
        MakeProject(name, {{"Job A", {Task("Dig"), Task("Pour", 0, 1)}, {"Footings"}}});
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    }
    // An open, changed project "Current" of one subproject with two tasks.
    void ChangedProject(const std::string& name = "Current") {
        MakeProject(name, {{"Main", {Task("Plan"), Task("Build", 0, 1)}, {"Row"}}});
        Shared().ProjectChanged = -1;
    }
    // The untitled project, changed.
    void ChangedUntitledProject() {
        // NewProject asks its own save question when the open project is changed, so call this
        // helper while nothing is changed. The task is edited as well as the mark set, because
        // AskSaveQuestion passes over a new project that carries only the mark.
        NewProject();
        TaskRecord task = Work().current.tasks.Read(1);
        task.Description = FixedText("Plan", 75);
        Work().current.tasks.Write(1, task);
        Shared().ProjectChanged = -1;
    }
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ShownMessage& shown : Boxes().Shown()) {
            prompts.push_back(shown.prompt);
        }
        return prompts;
    }
    // Compares the text up to the first carriage return with the marked form of the first line. A
    // file that cannot be read counts as unmarked, so where a test expects false, the existence of
    // the file has to be checked separately if it matters.
    bool MarkedInUse(const std::filesystem::path& path) {
        Result<std::string> text = ReadWholeFile(path);
        return text && text->substr(0, text->find('\r')) == ProjectFileFirstLine(true, true);
    }

    // The one-task project "new_proj", the notes window on the hidden predecessor window.
    void ExpectTheDefaultProjectWithItsWindowsPlaced() {
        EXPECT_EQ(Shared().ProjectName, "new_proj");
        EXPECT_EQ(Shared().TaskCount, 1);
        EXPECT_FALSE(F_PREDS().Visible());
        EXPECT_EQ(F_NOTES().Left(), F_PREDS().Left());
        EXPECT_EQ(F_NOTES().Top(), F_PREDS().Top());
        EXPECT_EQ(F_PREDS().Top(), Shared().PaneTop + 600);
    }

    std::vector<std::string> calls;
};

// ---- The save question ------------------------------------------------------------------

struct SaveQuestionCase {
    const char* name;
    int16_t changed;
    const char* project;
    int tasks;
    int subprojects;
    int answer;  // 0: no question expected
    SaveQuestionAnswer expected;
    bool written;
};

class SaveQuestionTest : public FileCommandsTest,
                         public ::testing::WithParamInterface<SaveQuestionCase> {};

TEST_P(SaveQuestionTest, AsksOnlyForRealChangesAndSavesOnYes) {
    const SaveQuestionCase& row = GetParam();
    std::vector<SubprojectPlan> subprojects;
    for (int s = 0; s < row.subprojects; ++s) {
        SubprojectPlan plan{"Plan " + std::to_string(s + 1), {}, {"Row"}};
        for (int t = 0; t < row.tasks; ++t) {
            plan.tasks.push_back(Task("Task " + std::to_string(t + 1), 0, static_cast<int16_t>(t)));
        }
        subprojects.push_back(plan);
    }
    MakeProject(row.project, subprojects);
    Shared().ProjectChanged = row.changed;
    // Queued in the order the boxes come: the answer to the question, then the OK for the saved
    // notice. A row without an answer queues nothing and must show no box.
    if (row.answer != 0) {
        Boxes().QueueAnswer(row.answer);
    }
    if (row.written) {
        Boxes().QueueAnswer(answer::kOk);
    }
    EXPECT_EQ(AskSaveQuestion({}), row.expected);
    if (row.answer != 0) {
        EXPECT_EQ(Boxes().Shown()[0].prompt, std::string("Save Changes to ") + row.project + " ?");
        EXPECT_EQ(Boxes().Shown()[0].title, "Save?");
    } else {
        EXPECT_TRUE(Boxes().Shown().empty());
    }
    // The project is only made in memory, so a file at its path can come from nothing but the
    // question's Yes; No and Cancel alike must leave none.
    EXPECT_EQ(std::filesystem::exists(ProjectPath()), row.written);
    if (row.written) {
        EXPECT_EQ(Prompts().back(), std::string("Project Saved to File\r\n") + row.project);
        EXPECT_EQ(Shared().ProjectChanged, 0);
    }
}

// The second row gives the new project's name to a project with other content: a name alone must
// not silence the question. The rows for No and Cancel differ in the result, not on disk: No lets
// the caller go on without saving, Cancel stops it.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestionTest,
    ::testing::Values(
        SaveQuestionCase{"Unchanged", 0, "Plan", 2, 1, 0, SaveQuestionAnswer::GoOn, false},
        SaveQuestionCase{"NewProjectNameOnAnotherProjectIsAsked", -1, "new_proj", 1, 1, answer::kNo,
                         SaveQuestionAnswer::GoOn, false},
        SaveQuestionCase{"Yes", -1, "Plan", 2, 1, answer::kYes, SaveQuestionAnswer::GoOn, true},
        SaveQuestionCase{"No", -1, "Plan", 1, 1, answer::kNo, SaveQuestionAnswer::GoOn, false},
        SaveQuestionCase{"Cancel", -1, "Plan", 2, 1, answer::kCancel, SaveQuestionAnswer::Stop,
                         false}),
    [](const ::testing::TestParamInfo<SaveQuestionCase>& info) { return info.param.name; });

// The new project as made is left unasked, changed mark or not; any edit to what it holds is
// asked for.
TEST_F(FileCommandsTest, SaveQuestionLeavesOnlyTheNewProjectAsMadeUnasked) {
    struct Edit {
        const char* name;
        std::function<void()> make;
    };
    // One edit for each kind of content that has to count as a change. A new kind of project data
    // needs its own row, or its loss without a question would go unnoticed.
    const Edit edits[] = {
        {"none", [] {}},
        {"the task",
         [] {
             TaskRecord task = Work().current.tasks.Read(1);
             task.Description = FixedText("Dig", 75);
             Work().current.tasks.Write(1, task);
         }},
        {"the task's note",
         [] { Work().current.notes.Write(1, NoteRecord{FixedText("Soil", 1000)}); }},
        {"the task's resources",
         [] {
             TaskResourceRecord items;
             items.NResources = 1;
             Work().current.resources.Write(1, items);
         }},
        {"a row title",
         [] {
             LabelRecord row = Work().current.labels.Read(1);
             row.label = FixedText("Begin", 60);
             Work().current.labels.Write(1, row);
         }},
        {"a second subproject", [this] { Shared().SubprojectCount = 2; }},
        {"the subproject's name",
         [this] { Shared().SubprojectTable[1].Name = FixedText("Site", 20); }},
        {"the title", [this] { Shared().SummaryRecords[1].Title = FixedText("House", 75); }},
        {"the resource list",
         [this] {
             Shared().ResourceCount = 1;
             Shared().ProjectResources[1].Name = FixedText("Mason", 30);
         }},
        {"the expenditure list", [this] { Shared().CommonExpenditureCount = 1; }},
        {"a holiday",
         [] {
             Calendar().HolidayCount = 1;
             // Two elements for a count of one: as in the other tables here, the first entry sits
             // at index 1.
             Calendar().Holidays.assign(2, Today() + 7);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        NewProject();
        edit.make();
        // Set in every round, the unedited one included, so that the content alone decides whether
        // the question comes.
        Shared().ProjectChanged = -1;
        const bool untouched = std::string(edit.name) == "none";
        if (!untouched) {
            Boxes().QueueAnswer(answer::kNo);
        }
        // The list of shown boxes grows over all rounds, so each round counts from where it
        // started.
        const size_t asked = Boxes().Shown().size();
        EXPECT_EQ(AskSaveQuestion({}), SaveQuestionAnswer::GoOn);
        EXPECT_EQ(Boxes().Shown().size() - asked, untouched ? 0u : 1u);
        // Without the mark the next NewProject asks nothing, and with the counts back at 0 the
        // edit of one round cannot be what the next round is asked about.
        Shared().ProjectChanged = 0;
        Calendar().HolidayCount = 0;
        Shared().ResourceCount = 0;
        Shared().CommonExpenditureCount = 0;
    }
}

TEST_F(FileCommandsTest, SaveQuestionYesOnTheNewProjectGoesThroughSaveAsAndItsCancelStops) {
    ChangedUntitledProject();
    Boxes().QueueAnswer(answer::kYes);
    // The new project has no file yet, so Yes leads to the Save As dialog. Its cancel has to come
    // back as Stop, or the caller would go on and drop the plan the user wanted to keep.
    Dialogs().QueueCancel();
    EXPECT_EQ(AskSaveQuestion({}), SaveQuestionAnswer::Stop);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "new_proj.prm"));
    EXPECT_EQ(Dialogs().Requests().at(0).kind, FileDialogKind::Save);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

// A project file from another system may end in ".PRM": the question's Yes, like Save, replaces
// the file that was opened, never a second one beside it.
TEST_F(FileCommandsTest, SaveQuestionYesAndSaveReplaceTheFileOpenedWhateverTheCaseOfItsEnding) {
    const std::string opened = "-- Project Environment Data --";
    for (const bool question : {true, false}) {
        SCOPED_TRACE(question ? "question" : "save");
        SaveProjectFile("Plan");
        std::filesystem::rename(Folder() / "Plan.prm", Folder() / "Plan.PRM");
        Dialogs().QueueChoice(InFolder("Plan.PRM"));
        // The kv:: is needed: inside these tests plain OpenProject names something else, as in
        // OpenProject::Today().
        kv::OpenProject();
        ASSERT_EQ(Shared().TaskCount, 2);
        // Foreign text replaces the opened file, so finding the project header there afterwards
        // proves that the save wrote to Plan.PRM itself.
        std::ofstream(Folder() / "Plan.PRM", std::ios::binary | std::ios::trunc) << "changed since";
        Shared().ProjectChanged = -1;
        if (question) {
            Boxes().QueueAnswer(answer::kYes);
            // The question's Yes ends in a notice that needs an OK; a plain Save of a named
            // project shows none, so the other branch queues nothing.
            Boxes().QueueAnswer(answer::kOk);
            EXPECT_EQ(AskSaveQuestion({}), SaveQuestionAnswer::GoOn);
        } else {
            SaveProject();
        }
        EXPECT_FALSE(std::filesystem::exists(Folder() / "Plan.prm"));
        EXPECT_EQ(ReadWholeFile(Folder() / "Plan.PRM")->substr(0, opened.size()), opened);
        std::filesystem::remove(Folder() / "Plan.PRM");
    }
}

TEST_F(FileCommandsTest, SaveQuestionYesWithAFailingWriteStopsAndKeepsTheProjectChanged) {
    ChangedProject();
    // This folder does not exist, so the write fails. The answers below are the Yes to the
    // question and the OK for the error box.
    Shared().ProjectFile.Folder = InFolder("missing/");
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(AskSaveQuestion({}), SaveQuestionAnswer::Stop);
    EXPECT_EQ(Boxes().Shown().back().title, "Error");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // The backup step comes after the write. If a failed save made a backup too, repeated failures
    // would rotate good copies out.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "backup" / "kv_archive_1.prm"));
}

TEST_F(FileCommandsTest, OpenWithAFailingSaveOpensNothing) {
    ChangedProject();
    Shared().ProjectFile.Folder = InFolder("missing/");
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);
    kv::OpenProject();
    // No dialog was asked for: the Stop from the failed save ends the open before the user can
    // choose a file, and the changed project stays.
    EXPECT_TRUE(Dialogs().Requests().empty());
    EXPECT_EQ(Shared().ProjectName, "Current");
}

// ---- Open ---------------------------------------------------------------------------------

TEST_F(FileCommandsTest, OpenReadsTheProjectFileWhateverTheLetterCaseOfItsExtension) {
    // Four spellings of one file, with other letter cases, a garbled ending and no ending at all.
    // Each has to reach Plan.prm and its two tasks instead of leaving the one-task project "Other"
    // open, and each must leave the extension as prm.
    for (const char* chosen : {"Plan.PRM", "plan.prm", "Plan.prm..pr", "Plan"}) {
        SCOPED_TRACE(chosen);
        SaveProjectFile("Plan");
        MakeProject("Other", {{"Other", {Task("Else")}, {"Row"}}});
        Dialogs().QueueChoice(InFolder(chosen));
        kv::OpenProject();
        EXPECT_EQ(Shared().TaskCount, 2);
        EXPECT_EQ(Shared().ProjectFile.Extension, "prm");
        EXPECT_EQ(Files().RecentProjects[1].Name, Shared().ProjectName);
    }
    const FileDialogRequest& request = Dialogs().Requests().at(0);
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    EXPECT_EQ(request.fileName, "*.prm");
    EXPECT_EQ(request.filter,
              "Project Files (*.prm)|*.prm|Comma-Delimited Spreadsheet Files "
              "(*.csv)|*.csv|Microsoft Project MPX (*.mpx)|*.mpx|Lattica Project Integration "
              "(*.lpi)|*.lpi");
}

// The old project's lists are never the opened file's: an MPX file brings its own, the others
// none.
TEST_F(FileCommandsTest, OpenOfAnImportedFileStartsFromThatFilesListsUnasked) {
    struct Case {
        const char* name;
        const char* content;
        // Null for a kind of file that brings no resource list.
        const char* resource;
    } const cases[] = {
        {"office-move.mpx",
         "MPX,Other,4.0,ANSI\r\n"
         "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
         "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n"
         "50,1,Electrician,2,40.00/h,0\r\n70,1,Wire,1d,\"\",,\r\n75,1,1\r\n",
         "Electrician"},
        {"office-move.csv", "Description,Start Date,Duration\r\nWire,3/11/2024,1\r\n", nullptr},
        {"office-move.lpi", "Office move\r\nWire\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path chosen = Folder() / c.name;
        ASSERT_TRUE(WriteFileAtomically(chosen, c.content).ok());
        // Unchanged, as the import before it is not.
        MakeProject("Before", {{"Main", {Task("Plan"), Task("Build", 0, 1)}, {"Row"}}});
        Shared().ProjectChanged = 0;
        Shared().ResourceCount = 1;
        // The old list has the same name as the MPX file's resource, but a rate of 10 where the
        // file says 40.00/h. Only the rate of 40 below shows that the entry came from the file and
        // is not a leftover.
        Shared().ProjectResources[1] = {1, FixedText("Electrician", 30), {10, 0}, 0};
        Shared().CommonExpenditureCount = 1;
        Shared().CommonExpenditures[1].Name = FixedText("Permit", 30);
        // Counted before the open because no answer is queued: the import must neither ask about
        // the old lists nor report anything.
        const size_t shownBefore = Boxes().Shown().size();
        Dialogs().QueueChoice(chosen.string());
        kv::OpenProject();
        EXPECT_EQ(Boxes().Shown().size(), shownBefore);
        EXPECT_EQ(Shared().CommonExpenditureCount, 0);
        if (c.resource == nullptr) {
            EXPECT_EQ(Shared().ResourceCount, 0);
            continue;
        }
        ASSERT_EQ(Shared().ResourceCount, 1);
        EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), c.resource);
        EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{40, 0}));
    }
}

TEST_F(FileCommandsTest, OpeningAListedFileAgainMovesItToTheTopOfTheRecentFiles) {
    // Three opens of two files. A list that just added each open would hold three entries; this
    // one holds two, with Plan back at index 1 and Shed moved to index 2.
    for (const char* name : {"Plan", "Shed", "Plan"}) {
        SaveProjectFile(name);
        MakeProject("Other", {{"Other", {Task("Else")}, {"Row"}}});
        Dialogs().QueueChoice(InFolder(std::string(name) + ".prm"));
        kv::OpenProject();
    }
    ASSERT_EQ(Files().RecentProjectCount, 2);
    EXPECT_EQ(Files().RecentProjects[1].Name, "Plan");
    EXPECT_EQ(Files().RecentProjects[2].Name, "Shed");
}

TEST_F(FileCommandsTest, OpenRefusesAFileOfAKindItDoesNotReadAndNamesTheChosenFile) {
    // A readable notes.prm lies beside the chosen notes.txt. An open that swapped the ending for
    // prm, as it does for a garbled one, would succeed here with the wrong file, or name the wrong
    // file in its message.
    SaveProjectFile("notes");
    const std::filesystem::path chosen = Folder() / "notes.txt";
    ASSERT_TRUE(WriteFileAtomically(chosen, "shopping list\r\n").ok());
    MakeProject("Other", {{"Other", {Task("Else")}, {"Row"}}});
    const std::string before = Snapshot();
    Dialogs().QueueChoice(chosen.string());
    Boxes().QueueAnswer(answer::kOk);
    kv::OpenProject();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shared().ProjectName, "Other");
    EXPECT_EQ(Files().RecentProjectCount, 0);
    const ShownMessage& shown = Boxes().Shown().back();
    EXPECT_EQ(shown.title, "Error");
    EXPECT_NE(shown.prompt.find(chosen.string()), std::string::npos) << shown.prompt;
    EXPECT_EQ(shown.prompt.find("notes.prm"), std::string::npos) << shown.prompt;
}

TEST_F(FileCommandsTest, OpenAndSaveAsOfAProjectAmongTheProgramsOwnFilesStartInTheDocuments) {
    // This project lies in the program folder under the name of the program's own new-project
    // file. Both dialogs then have to start in the documents folder, so the user is not led to
    // save among the program's files.
    MakeProject("new_proj", {{"Project 1", {Task("First Task")}, {"Start Project"}}});
    Dialogs().QueueCancel();
    kv::OpenProject();
    Dialogs().QueueCancel();
    SaveProjectAs();
    ASSERT_EQ(Dialogs().Requests().size(), 2u);
    for (const FileDialogRequest& request : Dialogs().Requests()) {
        EXPECT_EQ(request.initialFolder, Shared().DocumentsFolder.string() + "/");
    }
}

TEST_F(FileCommandsTest, OpenAndSaveAsOfASavedProjectStartInItsFolder) {
    const TempFolder projects;
    MakeProject("Plan", {{"Plan", {Task("Dig")}, {"Row"}}});
    // Only the folder in the state is changed. Both dialogs are cancelled, so nothing is written
    // there and the temporary folder just has to exist as a starting point.
    Shared().ProjectFile.Folder = projects.path().string() + "/";
    Dialogs().QueueCancel();
    kv::OpenProject();
    Dialogs().QueueCancel();
    SaveProjectAs();
    ASSERT_EQ(Dialogs().Requests().size(), 2u);
    for (const FileDialogRequest& request : Dialogs().Requests()) {
        EXPECT_EQ(request.initialFolder, projects.path().string() + "/");
    }
}

TEST_F(FileCommandsTest, OpenSetsTheCaptionsWithThePaddedSubprojectName) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}, {"Beta", {Task("B")}, {"Row"}}});
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    MakeProject("Other", {{"Other", {Task("Else")}, {"Row"}}});
    Dialogs().QueueChoice(InFolder("Plan.prm"));
    kv::OpenProject();
    // The name is a field of 20 characters, and the caption shows it with its blanks: 5 letters of
    // Alpha and 15 blanks.
    const std::string caption = "Plan\\Alpha" + std::string(15, ' ');
    EXPECT_EQ(F_MAIN1().Caption(), caption);
    EXPECT_EQ(F_Timeline2().Caption(), caption);
    EXPECT_EQ(Shared().FirstVisibleRow, 0);
}

TEST_F(FileCommandsTest, OpenOfADamagedFileShowsTheReasonAndChangesNothing) {
    std::filesystem::path damaged = Folder() / "Broken.prm";
    TextWriter text;
    // A proper first line followed by nonsense, so the file looks like a project at first and
    // fails only when its content is read.
    text.Line("-- Project Environment Data --");
    text.Line("garbage");
    ASSERT_TRUE(text.WriteTo(damaged).ok());
    ChangedProject("Plan");
    Files().IndicateFileInUse = -1;
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    ASSERT_TRUE(SetFileInUseMark(ProjectPath(), -1).ok());
    // Taken after the file was written and marked, so it holds the state the failed open has to
    // leave untouched. The answers below follow the order of the boxes: No to the save question,
    // then the OK for the error.
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kNo);
    Dialogs().QueueChoice(damaged.string());
    Boxes().QueueAnswer(answer::kOk);
    kv::OpenProject();
    EXPECT_NE(Boxes().Shown().back().prompt.find("Broken.prm"), std::string::npos);
    EXPECT_EQ(Snapshot(), before);
    // Opening another plan takes the mark off the old one. Here the old project stays open because
    // the new file could not be read, so its mark has to stay as well.
    EXPECT_TRUE(MarkedInUse(ProjectPath()));
    EXPECT_EQ(Files().RecentProjectCount, 0);
}

TEST_F(FileCommandsTest, OpenOfACommaSeparatedFileImportsItWithoutARecentEntry) {
    ChangedProject();
    Boxes().QueueAnswer(answer::kNo);
    // Chosen as DATA.CSV: the file on disk is DATA.csv.
    std::ofstream(InFolder("DATA.csv"), std::ios::binary)
        << "Description,Start Date,Duration\r\nSurvey,3/9/2026,2\r\n";
    Dialogs().QueueChoice(InFolder("DATA.CSV"));
    kv::OpenProject();
    EXPECT_EQ(Shared().TaskCount, 1);
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "Survey");
    EXPECT_EQ(Shared().ProjectName, "DATA");
    // The name comes from the imported file, but the ending is already prm, so a later Save does
    // not aim at the CSV file.
    EXPECT_EQ(Shared().ProjectFile.Extension, "prm");
    EXPECT_EQ(Files().RecentProjectCount, 0);
}

TEST_F(FileCommandsTest, CommandLineFileOpensWithoutQuestionOrDialogAndIsEmptiedAfter) {
    SaveProjectFile("Plan");
    // The open project is changed, yet no answer and no file choice is queued: a file from the
    // command line opens without either.
    ChangedProject();
    Shared().CommandLineFile = InFolder("Plan.prm");
    kv::OpenProject();
    EXPECT_EQ(Shared().ProjectName, "Plan");
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_TRUE(Shared().CommandLineFile.empty());
    Shared().CommandLineFile = InFolder("Gone.prm");
    Boxes().QueueAnswer(answer::kOk);
    kv::OpenProject();
    EXPECT_EQ(Shared().ProjectName, "Plan");
    // The path is emptied after a failure as well. If it stayed, the next Open would try the
    // missing file again instead of showing the dialog.
    EXPECT_TRUE(Shared().CommandLineFile.empty());
}

TEST_F(FileCommandsTest, CancelInTheOpenDialogKeepsTheProject) {
    ChangedProject();
    // No to the question drops nothing by itself. The project and its changed mark must last until
    // another file has really been read, and the cancelled dialog means none was.
    Boxes().QueueAnswer(answer::kNo);
    Dialogs().QueueCancel();
    kv::OpenProject();
    EXPECT_EQ(Shared().ProjectName, "Current");
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(FileCommandsTest, RecentProjectOpensWithoutDialogAndAMissingOneIsReportedUnasked) {
    SaveProjectFile("Plan");
    const FilePathParts plan = Shared().ProjectFile;
    ChangedProject();
    FilePathParts gone = plan;
    gone.Name = "Gone";
    Boxes().QueueAnswer(answer::kOk);
    kv::OpenHistoryProject(gone);
    // The missing file is reported before the save question is reached: the one queued OK is
    // enough, and no question appears although the open project is changed.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"File Cannot Be Found"}));
    EXPECT_EQ(Shared().ProjectName, "Current");
    FilePathParts entry = plan;
    Boxes().QueueAnswer(answer::kNo);
    kv::OpenHistoryProject(entry);
    EXPECT_EQ(Shared().ProjectName, "Plan");
    EXPECT_EQ(F_Summary().Caption(), "Plan");
    EXPECT_EQ(Files().RecentProjects[1].Name, "Plan");
}

// ---- Save and Save As ---------------------------------------------------------------------

TEST_F(FileCommandsTest, SaveWritesThenRotatesBackupsAndAFailureKeepsTheProjectChanged) {
    ChangedProject("Plan");
    Shared().ProjectFile.Folder = InFolder("missing/");
    Boxes().QueueAnswer(answer::kOk);
    SaveProject();
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "backup" / "kv_archive_1.prm"));
    // The same project is saved again, now to a folder that exists. The mark is not set anew: the
    // failed save left it at -1, and this one clears it and makes the first backup. InFolder with
    // an empty name supplies the slash that the stored folder ends in.
    Shared().ProjectFile.Folder = InFolder("");
    SaveProject();
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_TRUE(std::filesystem::exists(ProjectPath()));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "backup" / "kv_archive_1.prm"));
}

TEST_F(FileCommandsTest, SaveOfTheNewProjectAsksForANameAndSetsTheSummaryCaption) {
    ChangedUntitledProject();
    // Save finds no file name for the new project and goes on as Save As, so a file choice is
    // queued for a command that otherwise opens no dialog.
    Dialogs().QueueChoice(InFolder("House.prm"));
    SaveProject();
    EXPECT_EQ(Shared().ProjectName, "House");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "House.prm"));
    EXPECT_EQ(F_Summary().Caption().substr(0, 10), "House  /  ");
    // Named now: the next Save writes the file unasked.
    const size_t asked = Dialogs().Requests().size();
    Shared().ProjectChanged = -1;
    SaveProject();
    EXPECT_EQ(Dialogs().Requests().size(), asked);
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(FileCommandsTest, SaveAsMovesTheInUseMarkHeadsTheRecentListAndSetsCaptions) {
    ChangedProject("Plan");
    // With this switch on, an open plan carries the mark in its file. Writing the file and marking
    // it by hand gives the same starting point without going through a dialog.
    Files().IndicateFileInUse = -1;
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    ASSERT_TRUE(SetFileInUseMark(ProjectPath(), -1).ok());
    F_MAIN1().SetEnabled(true);
    Dialogs().QueueChoice(InFolder("Copy.prm"));
    SaveProjectAs();
    // Both halves matter: a mark left on Plan.prm would show a plan nobody has open as in use, and
    // Copy.prm without one would look free while it is open.
    EXPECT_FALSE(MarkedInUse(Folder() / "Plan.prm"));
    EXPECT_TRUE(MarkedInUse(Folder() / "Copy.prm"));
    EXPECT_EQ(Files().RecentProjects[1].Name, "Copy");
    EXPECT_EQ(Files().SaveAsCompleted, -1);
    EXPECT_EQ(Files().SaveAsPath, InFolder("Copy.prm"));
    EXPECT_EQ(F_MAIN1().Caption(), "Copy");
    EXPECT_EQ(Shared().ProjectChanged, 0);
    // The program's own question names the list too.
    EXPECT_FALSE(Dialogs().Requests().at(0).overwritePrompt);
    EXPECT_EQ(Dialogs().Requests().at(0).fileName, "Plan.prm");
}

// The files of the pair that Save As would replace under another letter case are asked about in
// one question, and No keeps them all.
TEST_F(FileCommandsTest, SaveAsOverAProjectFileNamedInOtherLetterCaseAsksFirst) {
    // The names are chosen so that neither file matches the chosen Plan.prm and its list in full:
    // the project file differs in case throughout, the list matches but stands beside a
    // differently spelled project file.
    const std::filesystem::path project = Folder() / "PLAN.PRM";
    const std::filesystem::path list = Folder() / "Plan.rsc";
    struct Case {
        bool listThere;
        std::string question;
    };
    const Case cases[] = {
        {false, project.string() + " already exists.\r\nDo you want to replace it?"},
        {true, project.string() + " and " + list.string() +
                   " already exist.\r\nDo you want to replace them?"},
    };
    for (const Case& c : cases) {
        for (const int given : {answer::kNo, answer::kYes}) {
            SCOPED_TRACE(std::string(c.listThere ? "with" : "without") + " the list, " +
                         (given == answer::kYes ? "Yes" : "No"));
            // Each round starts with exactly the files its case names, since a Yes in the round
            // before has replaced or added some.
            std::filesystem::remove(list);
            // The list an earlier Yes made, named as the project file.
            std::filesystem::remove(Folder() / "PLAN.RSC");
            ASSERT_TRUE(WriteFileAtomically(project, "the user's own plan").ok());
            if (c.listThere) {
                ASSERT_TRUE(WriteFileAtomically(list, "the user's own list").ok());
            }
            ChangedProject();
            const size_t shown = Prompts().size();
            Dialogs().QueueChoice(InFolder("Plan.prm"));
            // One answer is enough: both files go into one question, and no other box follows
            // either reply.
            Boxes().QueueAnswer(given);
            SaveProjectAs();
            EXPECT_EQ(Prompts().size(), shown + 1);
            EXPECT_EQ(Prompts().back(), c.question);
            // After Yes the plan has to be in PLAN.PRM itself. A new Plan.prm beside it would
            // leave two files that differ only in letter case.
            EXPECT_FALSE(std::filesystem::exists(Folder() / "Plan.prm"));
            const bool kept = given == answer::kNo;
            // The old text must still be there exactly when the answer was No, so one comparison
            // covers both replies: kept after No, replaced after Yes.
            EXPECT_EQ(*ReadWholeFile(project) == "the user's own plan", kept);
            if (c.listThere) {
                EXPECT_EQ(*ReadWholeFile(list) == "the user's own list", kept);
            }
            EXPECT_EQ(Shared().ProjectChanged, kept ? -1 : 0);
        }
    }
}

TEST_F(FileCommandsTest, SaveAsWithoutDialogWritesTheScratchFileAndKeepsTheName) {
    ChangedProject("Plan");
    // With 0, this one Save As writes to the scratch name without asking. The command sets the
    // switch back to -1 itself, so the next Save As shows its dialog again, and the scratch file
    // enters neither the project's name nor the recent list.
    Files().SaveAsShowsDialog = 0;
    SaveProjectAs();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "xtdel.prm"));
    EXPECT_EQ(Shared().ProjectName, "Plan");
    EXPECT_EQ(Shared().ProjectFile.Name, "Plan");
    EXPECT_EQ(Files().SaveAsPath, InFolder("xtdel.prm"));
    EXPECT_EQ(Files().SaveAsShowsDialog, -1);
    EXPECT_EQ(Files().RecentProjectCount, 0);
}

TEST_F(FileCommandsTest, SaveAsRefusesAnInvalidNameAndAFailedWriteRestoresTheName) {
    ChangedProject("Plan");
    // The dot inside the name, before the ending, is what makes it invalid.
    Dialogs().QueueChoice(InFolder("a.b.prm"));
    Boxes().QueueAnswer(answer::kOk);
    SaveProjectAs();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Invalid Filename"}));
    Dialogs().QueueChoice(InFolder("missing/New.prm"));
    Boxes().QueueAnswer(answer::kOk);
    SaveProjectAs();
    // Name and folder must both go back to the old ones. If the failed target stayed in the state,
    // the next plain Save would aim at the missing folder.
    EXPECT_EQ(Shared().ProjectName, "Plan");
    EXPECT_EQ(Shared().ProjectFile.Folder, InFolder(""));
    EXPECT_EQ(Files().SaveAsCompleted, 0);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(Files().RecentProjectCount, 0);
}

// The message names the file as it was chosen, in any script, a Windows-1252 letter included.
TEST_F(FileCommandsTest, AFailedSaveAsNamesTheChosenFileWithEveryLetter) {
    std::vector<ScriptName> scripts(std::begin(kScriptNames), std::end(kScriptNames));
    // The first literal is split because a hex escape takes in every hex digit that follows:
    // without the break, the b and e of the next letters would become part of \x9C. The second
    // needs no split, since l is not a hex digit.
    scripts.push_back({"Windows-1252",
                       "\xC3\x9C"
                       "bersicht",
                       "K\xC3\xB6ln"});
    for (const ScriptName& script : scripts) {
        SCOPED_TRACE(script.script);
        ChangedProject("Plan");
        // The folder "missing" is never created, so the write fails for every script and the
        // message has to name the path.
        const std::filesystem::path chosen =
            Folder() / script.folder / "missing" / (std::string(script.name) + ".prm");
        Dialogs().QueueChoice(PathTextFromUtf8(chosen.string()));
        Boxes().QueueAnswer(answer::kOk);
        SaveProjectAs();
        EXPECT_EQ(Files().SaveAsCompleted, 0);
        ASSERT_FALSE(Boxes().Shown().empty());
        // The prompt is in the program's own text form; it is turned back to UTF-8 before the
        // search, because the path it is compared with is UTF-8.
        const std::string shown = Utf8FromCp1252(Boxes().Shown().back().prompt);
        EXPECT_NE(shown.find(chosen.string()), std::string::npos) << shown;
    }
}

// ---- New and Exit -------------------------------------------------------------------------

TEST_F(FileCommandsTest, NewAfterAChangedProjectStartsTheDefaultAndKeepsTheViewKey) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}, {"Two", {Task("B")}, {"Row"}}});
    F_MAIN1().SetCaption("Plan");
    F_Timeline2().SetCaption("Plan");
    Shared().ProjectChanged = -1;
    Shared().ViewKey = ViewKeys::Gantt;
    // An entry of the old schedule, left for New to clear: it must not point at a task of the
    // project that is gone.
    Schedule().ScheduleOrder[1] = {1, 1};
    // The first New is cancelled and must leave both subprojects in place. The second, answered
    // No, then replaces them.
    Boxes().QueueAnswer(answer::kCancel);
    NewProject();
    EXPECT_EQ(Shared().SubprojectCount, 2);
    Boxes().QueueAnswer(answer::kNo);
    NewProject();
    EXPECT_EQ(Shared().SubprojectCount, 1);
    // The field is 20 wide: the 9 characters of "Project 1" and 11 blanks.
    EXPECT_EQ(Shared().SubprojectTable[1].Name, "Project 1" + std::string(11, ' '));
    EXPECT_EQ(Schedule().ScheduleOrder[1].Task, 0);
    EXPECT_EQ(Shared().ViewKey, ViewKeys::Gantt);
    EXPECT_EQ(F_MAIN1().Caption(), "new_proj");
    EXPECT_EQ(F_Timeline2().Caption(), "new_proj");
    ExpectTheDefaultProjectWithItsWindowsPlaced();
}

TEST_F(FileCommandsTest, NewOnAChangedUntouchedProjectStillAsks) {
    NewProject();
    // Only the mark is set and nothing is edited. AskSaveQuestion called with {} passes over such
    // a project, but New does ask about it.
    Shared().ProjectChanged = -1;
    Boxes().QueueAnswer(answer::kNo);
    NewProject();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Save Changes to new_proj ?"}));
}

TEST_F(FileCommandsTest, ExitCancelRefreshesTheTimelineAndNoClearsTheMarkAndExits) {
    ChangedProject("Plan");
    Files().IndicateFileInUse = -1;
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    ASSERT_TRUE(SetFileInUseMark(ProjectPath(), -1).ok());
    // Shown before the exit, so the test can see that a cancelled exit leaves the timeline window
    // up and refreshes it.
    F_Timeline2().Show();
    Boxes().QueueAnswer(answer::kCancel);
    ExitFromDetailView();
    EXPECT_EQ(Files().ExitCancelled, -1);
    EXPECT_TRUE(F_Timeline2().Visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"RefreshTimeline"}));
    EXPECT_FALSE(ProgramEnded(program_));
    EXPECT_TRUE(MarkedInUse(ProjectPath()));
    // The cancelled exit left project, mark and windows as they were, so the same command can run
    // again. This time it must also set ExitCancelled back to 0, or the earlier cancel would still
    // seem to hold.
    Boxes().QueueAnswer(answer::kNo);
    ExitFromDetailView();
    EXPECT_EQ(Files().ExitCancelled, 0);
    EXPECT_FALSE(MarkedInUse(ProjectPath()));
    EXPECT_TRUE(ProgramEnded(program_));
}

TEST_F(FileCommandsTest, ExitYesSavesTheFileWithoutTheMark) {
    ChangedProject("Plan");
    Files().IndicateFileInUse = -1;
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    ASSERT_TRUE(SetFileInUseMark(ProjectPath(), -1).ok());
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);
    ExitFromDetailView();
    // Saving and unmarking both concern the first line of the same file. The save must not bring
    // the mark back, so what counts is the file as the ended program leaves it.
    EXPECT_FALSE(MarkedInUse(ProjectPath()));
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_TRUE(ProgramEnded(program_));
}

// ---- The program's own new-project files ------------------------------------------------

// Save As to new_proj.prm in the program folder, however spelled, is refused with a word and writes
// nothing; in any other folder that name is a name like any other.
struct NewProjectFileChoice {
    const char* name;
    const char* chosen;  // under the test's folder, where "program" is the program folder
    bool refused;
};

class SaveAsNewProjectFileTest : public FileCommandsTest,
                                 public ::testing::WithParamInterface<NewProjectFileChoice> {};

TEST_P(SaveAsNewProjectFileTest, IsRefusedInTheProgramFolderAlone) {
    const NewProjectFileChoice& row = GetParam();
    std::filesystem::create_directory(Folder() / "plans");
    // The program folder by another way to it.
    std::filesystem::create_directory_symlink(Folder(), Folder() / "plans" / "program");
    const std::string programsList = "the program's lists\r\n";
    // The program's own list is there from the start, so a Save As that writes its list over it is
    // caught in every row, also in those that are allowed.
    ASSERT_TRUE(WriteFileAtomically(Folder() / "new_proj.rsc", programsList).ok());
    ChangedProject("Mine");
    const std::filesystem::path chosen = Folder() / "plans" / row.chosen;
    Dialogs().QueueChoice(chosen.string());
    if (row.refused) {
        Boxes().QueueAnswer(answer::kOk);
    }
    SaveProjectAs();
    EXPECT_EQ(*ReadWholeFile(Folder() / "new_proj.rsc"), programsList);
    if (!row.refused) {
        EXPECT_EQ(Files().SaveAsCompleted, -1);
        EXPECT_EQ(Shared().ProjectName, chosen.stem().string());
        // The first task's description, padded to its field of 75, shows that the plan itself was
        // written and not just an empty file created.
        EXPECT_NE(ReadWholeFile(chosen)->find(FixedText("Plan", 75)), std::string::npos);
        return;
    }
    ASSERT_EQ(Prompts().size(), 1u);
    const std::string told = Prompts()[0];
    // The message gives the path as the user chose it, through the link, and not the folder it
    // leads to.
    EXPECT_TRUE(told.starts_with((Folder() / "plans" / "program").string())) << told;
    EXPECT_NE(told.find(" cannot be saved: new_proj.prm and new_proj.rsc in the program folder are "
                        "the program's own new-project files"),
              std::string::npos)
        << told;
    EXPECT_EQ(Files().SaveAsCompleted, 0);
    EXPECT_EQ(Shared().ProjectName, "Mine");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // Checked in both spellings, because a file system that tells letter cases apart would keep
    // them as two files.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "new_proj.prm"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "NEW_PROJ.PRM"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveAsNewProjectFileTest,
    ::testing::Values(NewProjectFileChoice{"ProgramFolder", "program/new_proj.prm", true},
                      NewProjectFileChoice{"ProgramFolderInCapitals", "program/NEW_PROJ.PRM", true},
                      NewProjectFileChoice{"AnotherFolder", "new_proj.prm", false},
                      NewProjectFileChoice{"AnotherNameInTheProgramFolder", "program/new_proj2.prm",
                                           false}),
    [](const ::testing::TestParamInfo<NewProjectFileChoice>& info) { return info.param.name; });

// A plan saved as new_proj.prm with its list, as the user could save one in the program folder
// before the program kept those names for its own files: written elsewhere and moved there.
void PlacePlanNamedAsTheNewProject(const std::filesystem::path& folder, const std::string& crew) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // Leaves this plan open with a folder that is removed below, so a caller has to go on with
    // NewProject or another project before it saves anything.
    MakeOpenProject(elsewhere, OpenProject::Today(), "new_proj",
                    {{"Main", {Task("Plan"), Task("Build", 0, 1)}, {"Row"}}});
    Shared().ResourceCount = 1;
    Shared().ProjectResources[1] = {1, FixedText(crew, 30), {20, 0}, 0};
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    // Both files of the pair have to move: the remove below throws if the folder is not empty.
    for (const char* file : {"new_proj.prm", "new_proj.rsc"}) {
        std::filesystem::rename(elsewhere / file, folder / file);
    }
    std::filesystem::remove(elsewhere);
}

// A plan under the new project's name is opened and left as any other: leaving it by New, by the
// open of another plan or by Exit takes its in-use mark off. Save writes it in place without
// asking for a name, except in the program folder, where it lies among the program's own files:
// there Save and the save question's Yes refuse with a word and write nothing.
class PlanNamedAsTheNewProjectTest : public FileCommandsTest,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(PlanNamedAsTheNewProjectTest, IsSavedOutsideTheProgramFolderAndUnmarkedAsAnyOther) {
    const std::filesystem::path plans = Folder() / "plans";
    std::filesystem::create_directory(plans);
    const bool inProgramFolder = *GetParam() == '\0';
    const std::filesystem::path folder = inProgramFolder ? Folder() : Folder() / GetParam();
    MakeOpenProject(plans, Today(), "Other", {{"Other", {Task("Else")}, {"Row"}}});
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    PlacePlanNamedAsTheNewProject(folder, "Plan crew");
    Files().IndicateFileInUse = -1;
    const std::filesystem::path plan = folder / "new_proj.prm";
    // Queues the choice and opens it in one step. No answer is queued for a save question, so the
    // project open at that moment must be unchanged.
    const auto open = [&](const std::filesystem::path& file) {
        Dialogs().QueueChoice(file.string());
        kv::OpenProject();
    };
    // The start's untitled project.
    NewProject();

    open(plan);
    // Read after the open, so the text includes the in-use mark the open has set. The refused
    // saves below are compared with exactly this.
    const std::string opened = *ReadWholeFile(plan);
    TaskRecord task = Work().current.tasks.Read(1);
    task.Description = FixedText("Saved", 75);
    Work().current.tasks.Write(1, task);
    Shared().ProjectChanged = -1;
    const size_t asked = Dialogs().Requests().size();
    if (inProgramFolder) {
        Boxes().QueueAnswer(answer::kOk);
    }
    SaveProject();
    // The name new_proj must not send Save to the Save As dialog here: this plan has a file of its
    // own, unlike the untitled project.
    EXPECT_EQ(Dialogs().Requests().size(), asked);
    if (inProgramFolder) {
        ASSERT_FALSE(Prompts().empty());
        EXPECT_NE(Prompts().back().find("the program's own new-project files"), std::string::npos)
            << Prompts().back();
        EXPECT_EQ(*ReadWholeFile(plan), opened);
        EXPECT_EQ(Shared().ProjectChanged, -1);
        // The save question's Yes saves as Save does: the exit stops.
        Boxes().QueueAnswer(answer::kYes);
        Boxes().QueueAnswer(answer::kOk);
        ExitFromDetailView();
        EXPECT_FALSE(ProgramEnded(program_));
        EXPECT_EQ(*ReadWholeFile(plan), opened);
        // The refused saves left the plan changed. Clearing the mark by hand lets the plan be left
        // below without a save question, for which no answer is queued.
        Shared().ProjectChanged = 0;
    } else {
        EXPECT_EQ(Shared().ProjectChanged, 0);
        EXPECT_NE(ReadWholeFile(plan)->find(FixedText("Saved", 75)), std::string::npos);
    }

    // Exit stands last because it ends the program; the other two leave it running for the next
    // round.
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"New", [] { NewProject(); }},
        {"the open of another plan", [&] { open(plans / "Other.prm"); }},
        {"Exit", [] { ExitFromDetailView(); }},
    };
    for (const auto& [leaving, leave] : leaves) {
        SCOPED_TRACE(leaving);
        open(plan);
        ASSERT_EQ(Shared().ProjectName, "new_proj");
        // Made sure of before leaving, so that the missing mark afterwards is the work of this way
        // of leaving and was not missing all along.
        ASSERT_TRUE(MarkedInUse(plan));
        leave();
        EXPECT_FALSE(MarkedInUse(plan));
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, PlanNamedAsTheNewProjectTest, ::testing::Values("plans", ""),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return *info.param == '\0' ? "InTheProgramFolder" : "InAPlansFolder";
                         });

// Exit keeps the open project's lists in new_proj.rsc for the next start, but never over the list
// of a plan saved as new_proj.prm in the program folder, whatever project is open at Exit.
class ExitListsTest : public FileCommandsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExitListsTest, KeepTheListsForTheNextStartOnlyWhereNoPlanOwnsThatFile) {
    const bool planThere = GetParam();
    std::filesystem::create_directory(Folder() / "plans");
    if (planThere) {
        PlacePlanNamedAsTheNewProject(Folder(), "Plan crew");
    }
    // Without a plan there this file may not exist yet, so the result is used below only in the
    // case where the plan was placed.
    const Result<std::string> before = ReadWholeFile(Folder() / "new_proj.rsc");
    MakeOpenProject(Folder() / "plans", Today(), "Other", {{"Other", {Task("Else")}, {"Row"}}});
    Shared().ResourceCount = 1;
    // Another crew than the plan's, so the list file shows whose list it holds: the plan's must
    // stay as it was byte for byte, and without a plan "Other crew" has to appear in it.
    Shared().ProjectResources[1] = {1, FixedText("Other crew", 30), {30, 0}, 0};
    // Unchanged, so Exit asks nothing and no answer is needed.
    Shared().ProjectChanged = 0;
    ExitFromDetailView();
    ASSERT_TRUE(ProgramEnded(program_));
    const Result<std::string> after = ReadWholeFile(Folder() / "new_proj.rsc");
    ASSERT_TRUE(after);
    if (planThere) {
        EXPECT_EQ(*after, *before);
    } else {
        EXPECT_NE(after->find("Other crew"), std::string::npos) << *after;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExitListsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "APlanNamedAsTheNewProjectThere" : "NoPlanThere";
                         });

// The untitled project has no file: leaving it leaves the mark of a plan at its name and folder.
TEST_F(FileCommandsTest, LeavingTheUntitledProjectLeavesTheMarkOfAPlanAtItsPath) {
    const std::filesystem::path plan = Folder() / "new_proj.prm";
    PlacePlanNamedAsTheNewProject(Folder(), "Plan crew");
    Files().IndicateFileInUse = -1;
    // The untitled project now has the same name and folder as the plan on disk, though it was not
    // read from it. The mark set next is therefore not its own, and neither New nor Exit may take
    // it off.
    NewProject();
    ASSERT_TRUE(SetFileInUseMark(plan, -1).ok());
    NewProject();
    EXPECT_TRUE(MarkedInUse(plan));
    ExitFromDetailView();
    EXPECT_TRUE(MarkedInUse(plan));
}

// ---- The summary window's commands --------------------------------------------------------

TEST_F(FileCommandsTest, SummaryOpenEndsInTheSummaryViewWithoutCaptions) {
    SaveProjectFile("Plan");
    ChangedProject();
    F_MAIN1().SetCaption("Before");
    Boxes().QueueAnswer(answer::kNo);
    // The 2 is the file type the dialog reports back along with the path; it has to reach the
    // dialog control's FilterIndex.
    Dialogs().QueueChoice(FileChoice{InFolder("Plan.prm"), 2});
    OpenProjectInSummaryView([this] { calls.push_back("ShowSummaryView"); });
    EXPECT_EQ(Shared().ProjectName, "Plan");
    // The detail view's caption stays as it was and its window ends hidden, since this command
    // finishes in the summary view, shown once through the callback.
    EXPECT_EQ(F_MAIN1().Caption(), "Before");
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowSummaryView"}));
    EXPECT_EQ(F_MAIN1().CommonDialog1.FilterIndex, 2);
}

TEST_F(FileCommandsTest, SummaryExitAsksForTwoSubprojectsAndItsCancelOnlyReturns) {
    MakeProject("new_proj", {{"One", {Task("A")}, {"Row"}}, {"Two", {Task("B")}, {"Row"}}});
    // Name and task count are those of a new project as made, so only the second subproject shows
    // that there is something to ask about.
    Shared().TaskCount = 1;
    Shared().ProjectChanged = -1;
    Boxes().QueueAnswer(answer::kCancel);
    ExitFromSummary();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ProgramEnded(program_));
    EXPECT_FALSE(F_Timeline2().Visible());
    // Unlike the detail view's cancelled exit, this one sets no flag and refreshes no timeline; it
    // just returns to the summary.
    EXPECT_EQ(Files().ExitCancelled, 0);
}

TEST_F(FileCommandsTest, SummaryNewStartsTheDefaultProjectAndShowsTheSummary) {
    ChangedProject();
    Boxes().QueueAnswer(answer::kNo);
    // The callback is the only call recorded, which shows that the summary comes up once and that
    // no other view or service is called on the way.
    NewProjectInSummaryView([this] { calls.push_back("ShowSummaryView"); });
    ExpectTheDefaultProjectWithItsWindowsPlaced();
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowSummaryView"}));
    EXPECT_EQ(Shared().SubprojectCount, 1);
}

}  // namespace
}  // namespace kv::test
