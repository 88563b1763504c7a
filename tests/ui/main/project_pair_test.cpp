// A plan's project file and resource list are found as one pair, whatever the letter case of their
// names: every open, save, question, in-use mark and recent entry takes the same two files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/file_names.h"
#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "forms/f_main1.h"
#include "platform/message_box.h"
#include "tests/support/open_project.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_main_run.h"
#include "ui/main/file_commands.h"

namespace kv::test {
namespace {

// A folder as a user may find it: a project file, the resource lists beside it, and which of them
// is the plan's.
struct PairFolder {
    const char* label;
    std::string project;                // the project file on the disk
    std::vector<std::string> lists;     // the resource lists beside it
    std::string listOfPlan;             // the list the plan's pair takes
    std::string openedAs;               // the name chosen in the Open dialog
    std::string savedAs;                // the name chosen in the Save As dialog
    std::vector<std::string> replaced;  // the files Save As replaces or makes
    bool asked;                         // whether Save As asks about files there
};

const std::string kPlanCyrillic = "\xD0\x9F\xD0\x9B\xD0\x90\xD0\x9D";       // ПЛАН
const std::string kPlanCyrillicLower = "\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD";  // план
const std::string kPlanCyrillicTitle = "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD";  // План

const PairFolder kFolders[] = {
    {"upper case pair",
     "PLAN.PRM",
     {"PLAN.RSC"},
     "PLAN.RSC",
     "Plan.prm",
     "Plan.prm",
     {"PLAN.PRM", "PLAN.RSC"},
     true},
    {"list in lower case",
     "Plan.PRM",
     {"plan.rsc"},
     "plan.rsc",
     "plan.prm",
     "plan.prm",
     {"Plan.PRM", "plan.rsc"},
     true},
    {"project file alone",
     "PLAN.PRM",
     {},
     "PLAN.RSC",
     "Plan.prm",
     "Plan.prm",
     {"PLAN.PRM", "PLAN.RSC"},
     true},
    {"two lists differing in case",
     "PLAN.PRM",
     {"Plan.rsc", "PLAN.RSC"},
     "PLAN.RSC",
     "Plan.prm",
     "Plan.prm",
     {"PLAN.PRM", "PLAN.RSC"},
     true},
    // The exact name typed: the one question names the list too.
    {"exact name typed with its list in another case",
     "PLAN.PRM",
     {"Plan.rsc"},
     "Plan.rsc",
     "PLAN.PRM",
     "PLAN.PRM",
     {"PLAN.PRM", "Plan.rsc"},
     true},
    {"exact pair typed",
     "Plan.prm",
     {"Plan.rsc"},
     "Plan.rsc",
     "Plan.prm",
     "Plan.prm",
     {"Plan.prm", "Plan.rsc"},
     true},
    // The look-up folds the case of ASCII letters alone.
    {"Cyrillic names",
     kPlanCyrillic + ".PRM",
     {kPlanCyrillic + ".RSC", kPlanCyrillicLower + ".rsc"},
     kPlanCyrillic + ".RSC",
     kPlanCyrillic + ".prm",
     kPlanCyrillicTitle + ".prm",
     {kPlanCyrillicTitle + ".prm", kPlanCyrillicTitle + ".rsc"},
     false},
};

void PrintTo(const PairFolder& folder, std::ostream* out) {
    *out << folder.label;
}

std::string NameOf(const std::string& file) {
    return file.substr(0, file.size() - 4);
}

// A folder of plans, and what the user's steps change in it.
class PlansFolderTest : public OpenProjectTest<UiMainRun> {
  protected:
    PlansFolderTest() : plans_(Folder() / "plans") {
        std::filesystem::create_directory(plans_);
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
    }

    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    std::string Chosen(const std::string& name) {
        return PathTextFromUtf8((plans_ / name).string());
    }

    // A project of two tasks, or of three, written as `name`, with no list of its own.
    void PutProjectFile(const std::string& name, bool threeTasks = false) {
        std::vector<TaskPlan> tasks{Task("Dig"), Task("Pour", 0, 1)};
        if (threeTasks) {
            tasks.push_back(Task("Cure", 0, 2));
        }
        MakeProject("Made", {{"Main", tasks, {"Row"}}});
        ASSERT_TRUE(WriteProjectFile({plans_ / name, plans_ / "made.rsc"}).ok());
        std::filesystem::remove(plans_ / "made.rsc");
    }
    // A list whose one resource tells it from the others.
    void PutList(const std::string& name, const std::string& resource) {
        SetResource(resource);
        ASSERT_TRUE(WriteResourceListFile(plans_ / name).ok());
        Shared().ResourceCount = 0;
    }
    void SetResource(const std::string& resource) {
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText(resource, CostItem::kNameWidth), {12, 0}, 0};
    }
    std::string Resource() {
        return Shared().ResourceCount == 1 ? TrimBlanks(Shared().ProjectResources[1].Name) : "";
    }
    std::map<std::string, std::string> FolderFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(plans_)) {
            files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
        }
        return files;
    }
    // The files that differ from what the folder held at the start, made ones included.
    std::vector<std::string> ChangedFiles() {
        std::vector<std::string> changed;
        for (const auto& [name, content] : FolderFiles()) {
            const auto was = before_.find(name);
            if (was == before_.end() || was->second != content) {
                changed.push_back(name);
            }
        }
        for (const auto& [name, content] : before_) {
            if (!std::filesystem::exists(plans_ / name)) {
                changed.push_back(name + " (gone)");
            }
        }
        std::ranges::sort(changed);
        return changed;
    }
    // The folder as it was at the start.
    void PutFolderBack() {
        for (const auto& entry : std::filesystem::directory_iterator(plans_)) {
            std::filesystem::remove(entry.path());
        }
        for (const auto& [name, content] : before_) {
            ASSERT_TRUE(WriteFileAtomically(plans_ / name, content).ok());
        }
    }
    void OpenPlan(const std::string& chosen, int16_t tasks = 2) {
        Dialogs().QueueChoice(Chosen(chosen));
        kv::OpenProject();
        ASSERT_EQ(Shared().TaskCount, tasks);
    }

    std::filesystem::path plans_;
    std::map<std::string, std::string> before_;
};

class ProjectPairTest : public PlansFolderTest, public ::testing::WithParamInterface<PairFolder> {
  protected:
    ProjectPairTest() {
        const PairFolder& row = GetParam();
        PutProjectFile(row.project);
        for (const std::string& list : row.lists) {
            PutList(list, "Owner of " + std::to_string(&list - row.lists.data() + 1));
        }
        before_ = FolderFiles();
    }

    // The resource of the list of the plan as it stood, "" where it had none.
    std::string ResourceOfPlan() {
        const PairFolder& row = GetParam();
        const auto at = std::ranges::find(row.lists, row.listOfPlan);
        return at == row.lists.end() ? ""
                                     : "Owner of " + std::to_string(at - row.lists.begin() + 1);
    }
    std::vector<std::string> PairOfPlan() {
        std::vector<std::string> pair{GetParam().project, GetParam().listOfPlan};
        std::ranges::sort(pair);
        return pair;
    }
    bool MarkedInUse(const std::string& name) {
        const std::string text = *ReadWholeFile(plans_ / name);
        return text.substr(0, text.find('\r')).find("--FILE_IN_USE") != std::string::npos;
    }
    std::string Question(const std::vector<std::string>& files) {
        std::string names;
        for (size_t i = 0; i < files.size(); ++i) {
            names += (i == 0                  ? ""
                      : i + 1 == files.size() ? " and "
                                              : ", ") +
                     PathTextFromUtf8((plans_ / files[i]).string());
        }
        return files.size() == 1 ? names + " already exists.\r\nDo you want to replace it?"
                                 : names + " already exist.\r\nDo you want to replace them?";
    }
    // The files of the plan that are there, in the order the question names them.
    std::vector<std::string> FilesOfPlanThere() {
        std::vector<std::string> there{GetParam().project};
        if (std::filesystem::exists(plans_ / GetParam().listOfPlan)) {
            there.push_back(GetParam().listOfPlan);
        }
        return there;
    }

    // A save of a project whose name holds a letter the project file cannot keep says so.
    void QueueNoticeOfName(const std::string& file) {
        if (PathTextFromUtf8(file).find('\x81') != std::string::npos) {
            Boxes().QueueAnswer(answer::kOk);
        }
    }
    // The questions about replacing files shown since the first `from` boxes.
    std::vector<std::string> ReplaceQuestions(size_t from) {
        std::vector<std::string> questions;
        for (size_t i = from; i < Boxes().Shown().size(); ++i) {
            if (Boxes().Shown()[i].prompt.find("already exist") != std::string::npos) {
                questions.push_back(Boxes().Shown()[i].prompt);
            }
        }
        return questions;
    }
};

TEST_P(ProjectPairTest, OpenReadsTheListOfTheProjectFileFoundAndListsItOnce) {
    const PairFolder& row = GetParam();
    OpenPlan(row.openedAs);
    EXPECT_EQ(Resource(), ResourceOfPlan());
    EXPECT_EQ(Utf8FromCp1252(Shared().ProjectName), NameOf(row.project));
    OpenPlan(row.project);
    EXPECT_EQ(Utf8FromCp1252(Files().RecentProjects[1].Name), NameOf(row.project));
    for (size_t i = 2; i < Files().RecentProjects.size(); ++i) {
        EXPECT_NE(ToLowerAscii(Files().RecentProjects[i].Name),
                  ToLowerAscii(Files().RecentProjects[1].Name));
    }
    EXPECT_EQ(ChangedFiles(), std::vector<std::string>{});
}

TEST_P(ProjectPairTest, SaveAfterOpenReplacesThePairFoundAndNoOtherFile) {
    const PairFolder& row = GetParam();
    OpenPlan(row.openedAs);
    SetResource("Saved");
    Shared().ProjectChanged = -1;
    QueueNoticeOfName(row.project);
    SaveProject();
    EXPECT_EQ(ChangedFiles(), PairOfPlan());
    MakeProject("Other", {{"Other", {Task("Else")}, {"Row"}}});
    Shared().ResourceCount = 0;
    OpenPlan(row.project);
    EXPECT_EQ(Resource(), "Saved");
}

TEST_P(ProjectPairTest, SaveAsNamesThePairFoundAndNoKeepsItYesReplacesExactlyIt) {
    const PairFolder& row = GetParam();
    for (const int given : {answer::kNo, answer::kYes}) {
        SCOPED_TRACE(given == answer::kYes ? "Yes" : "No");
        MakeProject("Current", {{"Main", {Task("Plan"), Task("Build", 0, 1)}, {"Row"}}});
        SetResource("Saved");
        Shared().ProjectChanged = -1;
        const size_t shown = Boxes().Shown().size();
        const std::string question = Question(FilesOfPlanThere());
        Dialogs().QueueChoice(Chosen(row.savedAs));
        if (row.asked) {
            Boxes().QueueAnswer(given);
        }
        if (!row.asked || given == answer::kYes) {
            QueueNoticeOfName(row.replaced[0]);
        }
        SaveProjectAs();
        EXPECT_EQ(ReplaceQuestions(shown),
                  row.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
        if (row.asked && given == answer::kNo) {
            EXPECT_EQ(ChangedFiles(), std::vector<std::string>{});
            EXPECT_EQ(Shared().ProjectChanged, -1);
            continue;
        }
        std::vector<std::string> replaced = row.replaced;
        std::ranges::sort(replaced);
        EXPECT_EQ(ChangedFiles(), replaced);
        EXPECT_EQ(Utf8FromCp1252(Files().RecentProjects[1].Name), NameOf(row.replaced[0]));
        OpenPlan(row.replaced[0]);
        EXPECT_EQ(Resource(), "Saved");
        return;
    }
}

// A project imported from another planner's file of the plan's name is written, on every road,
// over the plan's pair as found, once the user agrees to replace those files.
TEST_P(ProjectPairTest, EverySaveAfterAnImportAsksForThePairFoundAndWritesIt) {
    const PairFolder& row = GetParam();
    const std::string csv = NameOf(row.openedAs) + ".csv";
    ASSERT_TRUE(
        WriteFileAtomically(plans_ / csv, "Description,Start Date,Duration\r\nWire,3/11/2024,1\r\n")
            .ok());
    before_ = FolderFiles();
    enum class Road { Save, SaveQuestion, Exit };
    for (const Road road : {Road::Save, Road::SaveQuestion, Road::Exit}) {
        SCOPED_TRACE(static_cast<int>(road));
        SaveQuestionRules rules;
        rules.clearMarkBeforeSaving = road == Road::Exit;
        Dialogs().QueueChoice(Chosen(csv));
        kv::OpenProject();
        ASSERT_EQ(Shared().TaskCount, 1);
        const std::string imported = "Imported " + std::to_string(static_cast<int>(road));
        SetResource(imported);
        Shared().ProjectChanged = -1;
        const size_t shown = Boxes().Shown().size();
        if (road != Road::Save) {
            Boxes().QueueAnswer(answer::kYes);  // Save changes?
        }
        Boxes().QueueAnswer(answer::kNo);  // replace the plan's files?
        if (road == Road::Save) {
            SaveProject();
        } else {
            (void)AskSaveQuestion(rules);
        }
        EXPECT_EQ(ReplaceQuestions(shown), std::vector<std::string>{Question(FilesOfPlanThere())});
        EXPECT_EQ(ChangedFiles(), std::vector<std::string>{});

        if (road != Road::Save) {
            Boxes().QueueAnswer(answer::kYes);
        }
        Boxes().QueueAnswer(answer::kYes);
        QueueNoticeOfName(csv);
        if (road == Road::Save) {
            SaveProject();
        } else {
            Boxes().QueueAnswer(answer::kOk);  // Project Saved to File
            (void)AskSaveQuestion(rules);
        }
        // The name's notice comes only where the import had not named the subproject so already.
        Boxes().DiscardQueuedAnswers();
        EXPECT_EQ(ChangedFiles(), PairOfPlan());
        OpenPlan(row.project, 1);
        EXPECT_EQ(Resource(), imported);
        PutFolderBack();
    }
}

// The mark goes on the project file found and comes off it when the project is left, here for a
// new one.
TEST_P(ProjectPairTest, TheInUseMarkIsSetAndClearedOnTheFileFound) {
    const PairFolder& row = GetParam();
    Files().IndicateFileInUse = -1;
    OpenPlan(row.openedAs);
    EXPECT_TRUE(MarkedInUse(row.project));
    kv::NewProject();
    EXPECT_FALSE(MarkedInUse(row.project));

    OpenPlan(row.project);
    Shared().ProjectChanged = -1;
    Dialogs().QueueChoice(Chosen(row.savedAs));
    if (row.asked) {
        Boxes().QueueAnswer(answer::kYes);
    }
    QueueNoticeOfName(row.replaced[0]);
    SaveProjectAs();
    EXPECT_TRUE(MarkedInUse(row.replaced[0]));
    EXPECT_EQ(MarkedInUse(row.project), row.replaced[0] == row.project);
    kv::NewProject();
    for (const auto& [name, content] : FolderFiles()) {
        if (name.ends_with(".prm") || name.ends_with(".PRM")) {
            EXPECT_FALSE(MarkedInUse(name)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ProjectPairTest, ::testing::ValuesIn(kFolders),
                         [](const ::testing::TestParamInfo<PairFolder>& info) {
                             std::string name = info.param.label;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// A folder of plans whose names differ in letter case, and a choice among them: the file chosen is
// the one opened whenever it is there; where it is not and two files differ from it only in letter
// case, none is guessed.
struct ChosenFolder {
    const char* label;
    std::vector<std::string> projects;  // the first of two tasks, any other of three
    std::vector<std::string> lists;     // each with the resource "Owner of <its name>"
    std::string chosen;
    std::string opened;                // "" where the open names two files and opens nothing
    std::string listRead;              // the list of the file opened
    std::vector<std::string> refused;  // the two files that the refusal names
};

void PrintTo(const ChosenFolder& folder, std::ostream* out) {
    *out << folder.label;
}

const ChosenFolder kChosenFolders[] = {
    {"two plans, the lower one chosen",
     {"plan.PRM", "Plan.prm"},
     {"plan.RSC", "Plan.rsc"},
     "plan.PRM",
     "plan.PRM",
     "plan.RSC",
     {}},
    {"two plans, the other one chosen",
     {"plan.PRM", "Plan.prm"},
     {"plan.RSC", "Plan.rsc"},
     "Plan.prm",
     "Plan.prm",
     "Plan.rsc",
     {}},
    {"two plans, neither chosen exactly",
     {"plan.PRM", "Plan.prm"},
     {"plan.RSC", "Plan.rsc"},
     "PLAN.prm",
     "",
     "",
     {"Plan.prm", "plan.PRM"}},
    // The exact name sorts after the other spelling: only the rule takes it.
    {"two lists, one named as the file",
     {"Plan.PRM"},
     {"PLAN.RSC", "Plan.RSC"},
     "Plan.PRM",
     "Plan.PRM",
     "Plan.RSC",
     {}},
    {"two lists, neither named as the file",
     {"Plan.PRM"},
     {"PLAN.RSC", "plan.rsc"},
     "Plan.PRM",
     "",
     "",
     {"PLAN.RSC", "plan.rsc"}},
};

class ChosenFileTest : public PlansFolderTest, public ::testing::WithParamInterface<ChosenFolder> {
  protected:
    ChosenFileTest() {
        const ChosenFolder& row = GetParam();
        for (const std::string& project : row.projects) {
            PutProjectFile(project, &project != row.projects.data());
        }
        for (const std::string& list : row.lists) {
            PutList(list, "Owner of " + list);
        }
        before_ = FolderFiles();
    }
    int16_t TasksOf(const std::string& project) {
        return GetParam().projects.front() == project ? 2 : 3;
    }
};

enum class Road { OpenDialog, CommandLine, RecentEntry };

// Each road to a file: the chosen one opens with its own list, names the project, and a save
// writes that pair alone; two spellings of a name not there exactly open nothing and are named.
TEST_P(ChosenFileTest, EveryRoadOpensTheFileChosenOrNamesTheTwoItCannotTellApart) {
    const ChosenFolder& row = GetParam();
    for (const Road road : {Road::OpenDialog, Road::CommandLine, Road::RecentEntry}) {
        SCOPED_TRACE(static_cast<int>(road));
        MakeProject("Current", {{"Main", {Task("Plan")}, {"Row"}}});
        const size_t shown = Boxes().Shown().size();
        if (row.opened.empty()) {
            Boxes().QueueAnswer(answer::kOk);
        }
        if (road == Road::OpenDialog) {
            Dialogs().QueueChoice(Chosen(row.chosen));
            kv::OpenProject();
        } else if (road == Road::CommandLine) {
            Shared().CommandLineFile = Chosen(row.chosen);
            kv::OpenProject();
        } else {
            FilePathParts entry = ValidateFileName(Chosen(row.chosen));
            OpenHistoryProject(entry);
        }
        if (row.opened.empty()) {
            ASSERT_EQ(Boxes().Shown().size(), shown + 1);
            const std::string& refusal = Boxes().Shown().back().prompt;
            for (const std::string& named : row.refused) {
                EXPECT_NE(refusal.find(Chosen(named)), std::string::npos) << refusal;
            }
            EXPECT_EQ(Shared().TaskCount, 1);
            EXPECT_EQ(Shared().ProjectName, "Current");
            EXPECT_EQ(ChangedFiles(), std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(Shared().TaskCount, TasksOf(row.opened));
        EXPECT_EQ(Resource(), "Owner of " + row.listRead);
        EXPECT_EQ(Shared().ProjectName, NameOf(row.opened));
        SetResource("Saved");
        Shared().ProjectChanged = -1;
        SaveProject();
        std::vector<std::string> pair{row.opened, row.listRead};
        std::ranges::sort(pair);
        EXPECT_EQ(ChangedFiles(), pair);
        PutFolderBack();
    }
}

// Another planner's file of each kind the program imports, with one task or two.
struct ImportKind {
    const char* ending;
    std::string (*fileOf)(int tasks);
};

const ImportKind kImportKinds[] = {
    {"csv",
     [](int tasks) {
         std::string file = "Description,Start Date,Duration\r\n";
         for (int i = 1; i <= tasks; ++i) {
             file += "Task " + std::to_string(i) + ",3/11/2024,1\r\n";
         }
         return file;
     }},
    {"mpx",
     [](int tasks) {
         std::string file = "MPX,Test,4.0,ANSI\r\n60,ID,Name,Duration\r\n";
         for (int i = 1; i <= tasks; ++i) {
             file += "70," + std::to_string(i) + ",Task " + std::to_string(i) + ",1d\r\n";
         }
         return file;
     }},
    {"lpi",
     [](int tasks) {
         std::string file = "Title\r\nRow\r\n";
         for (int i = 1; i <= tasks; ++i) {
             file += "\tTask " + std::to_string(i) + "\r\n";
         }
         return file;
     }},
};

// A folder of files to import; "XXX" stands for the kind's ending in capitals, "xxx" in small
// letters.
struct ImportFolder {
    const char* label;
    std::vector<std::string> files;
    std::string chosen;
    std::string imported;  // the file of two tasks; "" where the import is refused
};

const ImportFolder kImportFolders[] = {
    {"the file chosen beside its name with a small ending",
     {"Data.XXX", "Data.xxx"},
     "Data.XXX",
     "Data.XXX"},
    {"the file chosen beside its name in small letters",
     {"Data.XXX", "data.xxx"},
     "Data.XXX",
     "Data.XXX"},
    {"the file chosen in another letter case", {"Data.XXX"}, "DATA.xxx", "Data.XXX"},
    {"two files in other letter cases", {"Data.XXX", "data.xxx"}, "DATA.xxx", ""},
};

std::string WithEnding(std::string name, const std::string& ending) {
    const size_t at = name.size() - 3;
    const bool capitals = name.substr(at) == "XXX";
    return name.replace(at, 3, capitals ? ToUpperAscii(ending) : ending);
}

// Both roads of an import, from the Open dialog and from the command line, read exactly the file
// chosen where it is there, and else the one file of its name in another letter case.
TEST_F(PlansFolderTest, EveryImportReadsTheFileChosen) {
    for (const ImportKind& kind : kImportKinds) {
        for (const ImportFolder& folder : kImportFolders) {
            for (const Road road : {Road::OpenDialog, Road::CommandLine}) {
                SCOPED_TRACE(std::string(kind.ending) + ", " + folder.label + ", " +
                             (road == Road::OpenDialog ? "Open dialog" : "command line"));
                for (const auto& entry : std::filesystem::directory_iterator(plans_)) {
                    std::filesystem::remove(entry.path());
                }
                for (const std::string& name : folder.files) {
                    const int tasks = name == folder.imported ? 2 : 1;
                    ASSERT_TRUE(WriteFileAtomically(plans_ / WithEnding(name, kind.ending),
                                                    kind.fileOf(tasks))
                                    .ok());
                }
                before_ = FolderFiles();
                // Unchanged, as the import before it is not.
                MakeProject("Current", {{"Main", {Task("Plan")}, {"Row"}}});
                Shared().ProjectChanged = 0;
                const size_t shown = Boxes().Shown().size();
                if (folder.imported.empty()) {
                    Boxes().QueueAnswer(answer::kOk);
                }
                const std::string chosen = Chosen(WithEnding(folder.chosen, kind.ending));
                if (road == Road::OpenDialog) {
                    Dialogs().QueueChoice(chosen);
                } else {
                    Shared().CommandLineFile = chosen;
                }
                kv::OpenProject();
                EXPECT_EQ(ChangedFiles(), std::vector<std::string>{});
                if (!folder.imported.empty()) {
                    EXPECT_EQ(Boxes().Shown().size(), shown);
                    EXPECT_EQ(Shared().TaskCount, 2);
                    continue;
                }
                ASSERT_EQ(Boxes().Shown().size(), shown + 1);
                const std::string& refusal = Boxes().Shown().back().prompt;
                for (const std::string& name : folder.files) {
                    EXPECT_NE(refusal.find(Chosen(WithEnding(name, kind.ending))),
                              std::string::npos)
                        << refusal;
                }
                EXPECT_EQ(Shared().TaskCount, 1);
                EXPECT_EQ(Shared().ProjectName, "Current");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ChosenFileTest, ::testing::ValuesIn(kChosenFolders),
                         [](const ::testing::TestParamInfo<ChosenFolder>& info) {
                             std::string name = info.param.label;
                             std::ranges::replace(name, ' ', '_');
                             std::erase(name, ',');
                             return name;
                         });

}  // namespace
}  // namespace kv::test
