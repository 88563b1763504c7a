// A project opened from another planner's file is saved under that file's name with ".prm":
// its first save asks before it replaces a project of that name, which the user never opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/file_in_use_mark.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "forms/f_main1.h"
#include "forms/f_proj_resources.h"
#include "forms/f_task_resources.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "tests/support/ui_main_run.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

struct ImportedFile {
    const char* name;
    const char* content;
};

const ImportedFile kImportedFiles[] = {
    {"house.csv", "Description,Start Date,Duration\r\nWire,3/11/2024,1\r\n"},
    {"house.mpx",
     "MPX,Other,4.0,ANSI\r\n60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
     "70,1,Wire,1d,\"\",,\r\n"},
    {"house.lpi", "House\r\nWire\r\n"},
};

class SaveAfterImportTest : public OpenProjectTest<TestProgram> {
  protected:
    SaveAfterImportTest() {
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
    }

    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    fs::path House(const char* extension) { return Folder() / (std::string("house") + extension); }

    // house.prm and house.rsc of two tasks and a resource, open in the planning view.
    void SaveTheHouse() {
        MakeProject("house", {{"Shell", {Task("Dig"), Task("Pour", 0, 1)}, {"Footings"}}});
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText("Mason", 30), {20, 0}, 0};
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        ShowEntryView(-1);
        Shared().ProjectChanged = 0;
    }

    // The plan's house.prm and house.rsc: four resources, the last two on no task, and two
    // expenditures.
    void SaveTheHouseWithItsLists() {
        TaskPlan dig = Task("Dig");
        dig.resources = 2;
        MakeProject("house", {{"Shell", {dig, Task("Pour", 0, 1)}, {"Footings"}}});
        SharedState& shared = Shared();
        shared.ResourceCount = 4;
        shared.ProjectResources[1] = {2, FixedText("Crew 1", 30), {21, 50}, 0};
        shared.ProjectResources[2] = {2, FixedText("Crew 2", 30), {22, 50}, 0};
        shared.ProjectResources[3] = {1, FixedText("Roofer", 30), {30, 0}, 0};
        shared.ProjectResources[4] = {1, FixedText("Painter", 30), {25, 0}, 0};
        shared.CommonExpenditureCount = 2;
        shared.CommonExpenditures[1] = {1, FixedText("Permit", 30), {80, 0}, 0};
        shared.CommonExpenditures[2] = {1, FixedText("Skip hire", 30), {150, 0}, 0};
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        ShowEntryView(-1);
        shared.ProjectChanged = 0;
    }

    // File > Open of the file, as the user chooses it.
    void OpenThroughTheFileMenu(const ImportedFile& file) {
        ASSERT_TRUE(WriteFileAtomically(Folder() / file.name, file.content).ok());
        Dialogs().QueueChoice((Folder() / file.name).string());
        F_MAIN1().M1_Open.onClick();
        ASSERT_EQ(Shared().ProjectName, "house");
        Forget();
    }

    void ClickTheToolbarsSave() { F_MAIN1().Picture10(1).click(); }

    // The Costs button of the current task, then Define in the Task Costs dialog; nothing
    // while the dialog is open.
    void OpenProjectResources() {
        if (F_ProjResources().Visible()) {
            return;
        }
        ASSERT_TRUE(F_TaskResources().Visible() || F_MAIN1().Command4(2).click());
        ASSERT_TRUE(F_TaskResources().Command1(2).click());
        ASSERT_TRUE(F_ProjResources().Visible());
    }

    // A resource typed into the dialog's editor and entered.
    void AddResource(const std::string& name) {
        F_ProjResourcesForm& dialog = F_ProjResources();
        ASSERT_TRUE(dialog.Text1.click());
        ASSERT_TRUE(dialog.Text1.typeText(name));
        ASSERT_TRUE(dialog.Text2.click());
        ASSERT_TRUE(dialog.Text2.typeText("12"));
        ASSERT_TRUE(dialog.Text2.typeKey(Key::Return));
    }

    bool ListsHold(const std::string& name) {
        const SharedState& shared = Shared();
        for (int16_t k = 1; k <= shared.ResourceCount; ++k) {
            if (TrimBlanks(shared.ProjectResources[static_cast<size_t>(k)].Name) == name) {
                return true;
            }
        }
        return false;
    }

    // The prompts of the boxes shown since the last Forget.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (size_t i = forgotten_; i < Boxes().Shown().size(); ++i) {
            prompts.push_back(Boxes().Shown()[i].prompt);
        }
        return prompts;
    }
    void Forget() { forgotten_ = Boxes().Shown().size(); }
    size_t forgotten_ = 0;
};

TEST_F(SaveAfterImportTest, TheFirstSaveAsksBeforeItReplacesTheProjectOfTheImportsName) {
    for (const ImportedFile& file : kImportedFiles) {
        SCOPED_TRACE(file.name);
        SaveTheHouse();
        const std::string project = *ReadWholeFile(House(".prm"));
        const std::string resources = *ReadWholeFile(House(".rsc"));
        OpenThroughTheFileMenu(file);

        Boxes().QueueAnswer(answer::kNo);
        ClickTheToolbarsSave();
        EXPECT_EQ(Prompts(), std::vector<std::string>{House(".prm").string() + " and " +
                                                      House(".rsc").string() +
                                                      " already exist.\r\nDo you want to "
                                                      "replace them?"});
        EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
        EXPECT_EQ(*ReadWholeFile(House(".rsc")), resources);

        Forget();
        Boxes().QueueAnswer(answer::kYes);
        ClickTheToolbarsSave();
        EXPECT_NE(ReadWholeFile(House(".prm"))->find("Wire"), std::string::npos);
        EXPECT_EQ(Prompts().size(), 1u);
        // Saved once, the file is the project's own.
        Forget();
        ClickTheToolbarsSave();
        EXPECT_TRUE(Prompts().empty());
    }
}

TEST_F(SaveAfterImportTest, AResourceListOfTheImportsNameIsNotReplacedUnaskedEither) {
    SaveTheHouse();
    fs::remove(House(".prm"));
    const std::string resources = *ReadWholeFile(House(".rsc"));
    OpenThroughTheFileMenu(kImportedFiles[0]);
    Boxes().QueueAnswer(answer::kNo);
    ClickTheToolbarsSave();
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{House(".rsc").string() +
                                       " already exists.\r\nDo you want to replace it?"});
    EXPECT_FALSE(fs::exists(House(".prm")));
    EXPECT_EQ(*ReadWholeFile(House(".rsc")), resources);
}

TEST_F(SaveAfterImportTest, AnImportWithNoProjectOfItsNameIsSavedUnasked) {
    MakeProject("other", {{"Other", {Task("Else")}, {"Row"}}});
    ShowEntryView(-1);
    Shared().ProjectChanged = 0;
    OpenThroughTheFileMenu(kImportedFiles[0]);
    ClickTheToolbarsSave();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_NE(ReadWholeFile(House(".prm"))->find("Wire"), std::string::npos);
}

// The save question of the next open saves the same way: No keeps the old project and the
// imported one open.
TEST_F(SaveAfterImportTest, TheSaveQuestionsSaveAsksTooAndNoStopsTheCommand) {
    SaveTheHouse();
    const std::string project = *ReadWholeFile(House(".prm"));
    OpenThroughTheFileMenu(kImportedFiles[0]);
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kNo);
    F_MAIN1().M1_Open.onClick();
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Prompts()[0], "Save Changes to house ?");
    EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
    EXPECT_TRUE(Dialogs().Requests().size() == 1u);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

// A command that leaves the project after an import, and the answer to its save question.
struct ImportLeavingCase {
    const ImportedFile* file;
    const char* command;  // "Exit", "New", "Open" or "Recent"
    int answer;
};

std::vector<ImportLeavingCase> ImportLeavingCases() {
    std::vector<ImportLeavingCase> cases;
    for (const ImportedFile& file : kImportedFiles) {
        for (const char* command : {"Exit", "New", "Open", "Recent"}) {
            for (const int answer : {answer::kYes, answer::kNo, answer::kCancel}) {
                cases.push_back({&file, command, answer});
            }
        }
    }
    return cases;
}

class LeavingAnImportTest : public SaveAfterImportTest,
                            public ::testing::WithParamInterface<ImportLeavingCase> {
  protected:
    // The plan's file, opened through the menu so that it heads the recent list, then the import
    // opened over it.
    void OpenThePlanThenTheImport(const ImportedFile& file) {
        MakeProject("plan", {{"Plan", {Task("Survey")}, {"Row"}}});
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        Dialogs().QueueChoice((Folder() / "plan.prm").string());
        F_MAIN1().M1_Open.onClick();
        ASSERT_EQ(Shared().ProjectName, "plan");
        ASSERT_EQ(Shared().ProjectChanged, 0);
        OpenThroughTheFileMenu(file);
        ASSERT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "Wire");
    }

    void Leave(const std::string& command, bool asksForAFile) {
        if (command == "Exit") {
            F_MAIN1().m1_Exit2.click();
        } else if (command == "New") {
            F_MAIN1().m1_New.click();
        } else if (command == "Open") {
            if (asksForAFile) {
                Dialogs().QueueChoice((Folder() / "plan.prm").string());
            }
            F_MAIN1().M1_Open.click();
        } else {
            F_MAIN1().m1_History1.click();
        }
    }

    // Where the command went, had it gone on.
    bool WentOn(const std::string& command) {
        if (command == "Exit") {
            return ProgramEnded(program_);
        }
        return Shared().ProjectName == (command == "New" ? "new_proj" : "plan");
    }
};

// An import is a plan that no file holds: leaving it asks, as leaving any changed project does.
// Yes saves it as Save does, beside the imported file under its name, and goes on; No goes on;
// Cancel keeps the import open, changed, and nothing written.
TEST_P(LeavingAnImportTest, AsksTheSaveQuestion) {
    const ImportLeavingCase& row = GetParam();
    const std::string command = row.command;
    OpenThePlanThenTheImport(*row.file);
    const std::string imported = *ReadWholeFile(Folder() / row.file->name);
    Boxes().QueueAnswer(row.answer);
    if (row.answer == answer::kYes) {
        Boxes().QueueAnswer(answer::kOk);
    }
    Leave(command, row.answer != answer::kCancel);

    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts().front(), "Save Changes to house ?");
    EXPECT_EQ(Boxes().QueuedAnswersLeft(), 0u);
    EXPECT_EQ(*ReadWholeFile(Folder() / row.file->name), imported);
    if (row.answer == answer::kYes) {
        EXPECT_EQ(Prompts()[1], "Project Saved to File\r\nhouse");
        const Result<std::string> saved = ReadWholeFile(House(".prm"));
        ASSERT_TRUE(saved) << saved.error();
        EXPECT_NE(saved->find(FixedText("Wire", 75)), std::string::npos);
        EXPECT_TRUE(fs::exists(House(".rsc")));
    } else {
        EXPECT_FALSE(fs::exists(House(".prm")));
    }
    if (row.answer == answer::kCancel) {
        EXPECT_FALSE(WentOn(command));
        EXPECT_EQ(Shared().ProjectName, "house");
        EXPECT_EQ(Shared().ProjectChanged, -1);
        EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "Wire");
    } else {
        EXPECT_TRUE(WentOn(command));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LeavingAnImportTest, ::testing::ValuesIn(ImportLeavingCases()),
                         [](const ::testing::TestParamInfo<ImportLeavingCase>& info) {
                             std::string name = info.param.file->name;
                             name[name.find('.')] = '_';
                             return name + "_" + info.param.command + "_" +
                                    (info.param.answer == answer::kYes  ? "Yes"
                                     : info.param.answer == answer::kNo ? "No"
                                                                        : "Cancel");
                         });

// The Project Resources dialog writes the resource list beside the project file: its Done and
// its Save ask as Save does, and No keeps the plan's list and the edit in the open project.
TEST_F(SaveAfterImportTest, TheProjectResourcesDialogAsksBeforeItReplacesThePlansList) {
    struct Button {
        const char* name;
        int index;
        bool closes;
    };
    const std::string question =
        House(".rsc").string() + " already exists.\r\nDo you want to replace it?";
    // Save tells that it saved.
    const auto QueueTheSavedNotice = [this](const Button& button) {
        if (!button.closes) {
            Boxes().QueueAnswer(answer::kOk);
        }
    };
    for (const ImportedFile& file : kImportedFiles) {
        for (const Button& button : {Button{"Done", 3, true}, Button{"Save", 4, false}}) {
            SCOPED_TRACE(std::string(file.name) + " " + button.name);
            SaveTheHouseWithItsLists();
            const std::string project = *ReadWholeFile(House(".prm"));
            const std::string resources = *ReadWholeFile(House(".rsc"));
            OpenThroughTheFileMenu(file);
            OpenProjectResources();
            // Save lies below the dialog's edge until the user enlarges the window.
            F_ProjResources().SetHeight(7000);
            AddResource("Scaffold");

            Boxes().QueueAnswer(answer::kNo);
            ASSERT_TRUE(F_ProjResources().Command1(button.index).click());
            EXPECT_EQ(Prompts(), std::vector<std::string>{question});
            EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
            EXPECT_EQ(*ReadWholeFile(House(".rsc")), resources);
            EXPECT_TRUE(ListsHold("Scaffold"));
            EXPECT_EQ(F_ProjResources().Visible(), !button.closes);

            Forget();
            OpenProjectResources();
            Boxes().QueueAnswer(answer::kYes);
            QueueTheSavedNotice(button);
            ASSERT_TRUE(F_ProjResources().Command1(button.index).click());
            EXPECT_EQ(Prompts().front(), question);
            EXPECT_NE(ReadWholeFile(House(".rsc"))->find("Scaffold"), std::string::npos);
            EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
            // Once replaced, the list is the open project's own.
            Forget();
            OpenProjectResources();
            QueueTheSavedNotice(button);
            ASSERT_TRUE(F_ProjResources().Command1(button.index).click());
            for (const std::string& prompt : Prompts()) {
                EXPECT_NE(prompt, question);
            }
            if (F_ProjResources().Visible()) {
                ASSERT_TRUE(F_ProjResources().Command1(3).click());
            }
            ASSERT_TRUE(F_TaskResources().Command2(1).click());
        }
    }
}

// A Yes in Project Resources covers the list it names, not the plan's project file: every writer
// of the project asks about house.prm after it, and No keeps that file as it was.
TEST_F(SaveAfterImportTest, AYesToTheListsLeavesEveryWriterOfTheProjectAskingAboutThePlan) {
    struct Writer {
        const char* name;
        std::function<void()> write;
        bool exits;
    };
    const Writer writers[] = {
        {"FileSave", [] { F_MAIN1().M1_Save.click(); }, false},
        {"CtrlS", [] { F_MAIN1().Text4.typeKey('S', ShiftFlag::Ctrl); }, false},
        {"ToolStripSave", [this] { ClickTheToolbarsSave(); }, false},
        {"ExitAnsweredYes", [] { F_MAIN1().m1_Exit2.click(); }, true},
    };
    const std::string projectQuestion =
        House(".prm").string() + " already exists.\r\nDo you want to replace it?";
    for (const ImportedFile& file : {kImportedFiles[0], kImportedFiles[1]}) {
        for (const int button : {3, 4}) {
            for (const Writer& writer : writers) {
                SCOPED_TRACE(std::string(file.name) + (button == 3 ? " Done " : " Save ") +
                             writer.name);
                SaveTheHouseWithItsLists();
                const std::string project = *ReadWholeFile(House(".prm"));
                OpenThroughTheFileMenu(file);
                OpenProjectResources();
                F_ProjResources().SetHeight(7000);
                AddResource("Scaffold");
                Boxes().QueueAnswer(answer::kYes);
                if (button == 4) {
                    Boxes().QueueAnswer(answer::kOk);
                }
                ASSERT_TRUE(F_ProjResources().Command1(button).click());
                ASSERT_NE(ReadWholeFile(House(".rsc"))->find("Scaffold"), std::string::npos);
                if (F_ProjResources().Visible()) {
                    ASSERT_TRUE(F_ProjResources().Command1(3).click());
                }
                ASSERT_TRUE(F_TaskResources().Command2(1).click());

                Forget();
                if (writer.exits) {
                    ASSERT_EQ(Shared().ProjectChanged, -1);
                    Boxes().QueueAnswer(answer::kYes);
                }
                Boxes().QueueAnswer(answer::kNo);
                writer.write();
                ASSERT_FALSE(Prompts().empty());
                EXPECT_EQ(Prompts().back(), projectQuestion);
                EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
                EXPECT_EQ(Boxes().QueuedAnswersLeft(), 0u);
            }
        }
    }
}

// The file dialog asks about the project file it shows; a resource list of the chosen name
// without its project file is asked about before Save As replaces it.
TEST_F(SaveAfterImportTest, SaveAsAsksAboutAResourceListWithoutItsProjectFile) {
    SaveTheHouseWithItsLists();
    const std::string resources = *ReadWholeFile(House(".rsc"));
    fs::remove(House(".prm"));
    MakeProject("other", {{"Other", {Task("Else")}, {"Row"}}});
    // The other project's lists are its own.
    Shared().ResourceCount = 5;
    Shared().ProjectResources[5] = {1, FixedText("Glazier", 30), {40, 0}, 0};
    ShowEntryView(-1);
    const std::vector<std::string> question{House(".rsc").string() +
                                            " already exists.\r\nDo you want to replace it?"};
    Forget();
    Dialogs().QueueChoice(House(".prm").string());
    Boxes().QueueAnswer(answer::kNo);
    F_MAIN1().M1_SaveAs.click();
    EXPECT_EQ(Prompts(), question);
    EXPECT_EQ(*ReadWholeFile(House(".rsc")), resources);
    EXPECT_FALSE(fs::exists(House(".prm")));
    EXPECT_EQ(Shared().ProjectName, "other");

    Forget();
    Dialogs().QueueChoice(House(".prm").string());
    Boxes().QueueAnswer(answer::kYes);
    F_MAIN1().M1_SaveAs.click();
    EXPECT_EQ(Prompts(), question);
    EXPECT_NE(ReadWholeFile(House(".rsc"))->find("Glazier"), std::string::npos);
    EXPECT_NE(ReadWholeFile(House(".prm"))->find("Else"), std::string::npos);
}

// An imported project was read from no project file: the plan of its name keeps its first line,
// in-use marker and all, when the user leaves the import or saves it under another name.
TEST_F(SaveAfterImportTest, ThePlanOfTheImportsNameKeepsItsInUseMarker) {
    Files().IndicateFileInUse = -1;
    SaveTheHouseWithItsLists();
    ASSERT_TRUE(SetFileInUseMark(House(".prm"), -1).ok());
    const std::string project = *ReadWholeFile(House(".prm"));
    ASSERT_NE(project.find("FILE_IN_USE"), std::string::npos);
    // The user of this copy works on another project.
    MakeProject("other", {{"Other", {Task("Else")}, {"Row"}}});
    ShowEntryView(-1);
    Shared().ProjectChanged = 0;
    OpenThroughTheFileMenu(kImportedFiles[0]);

    Boxes().QueueAnswer(answer::kNo);
    Dialogs().QueueCancel();
    F_MAIN1().M1_Open.click();
    EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
    Dialogs().QueueChoice((Folder() / "moved.prm").string());
    F_MAIN1().M1_SaveAs.click();
    EXPECT_TRUE(fs::exists(Folder() / "moved.prm"));
    EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
}

}  // namespace
}  // namespace kv::test
