// Files whose names hold a byte that is not UTF-8, as an older system wrote them in Latin-1,
// beside the files named with the letter that byte would be: each name opens, imports and saves
// its own file on every road, and a message names the file by its bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "platform/typed_text.h"
#include "program/command_line.h"
#include "tests/program/startup_fixture.h"
#include "tests/support/open_project.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

const std::string kLatin1Plan = "plan\xFF";      // "planÿ" as Latin-1 wrote it
const std::string kLetterPlan = "plan\xC3\xBF";  // "planÿ" in UTF-8
const std::string kLatin1House = "house\xFF";
const std::string kLetterHouse = "house\xC3\xBF";

enum class Road { kCommandLine, kOpenDialog };

class ByteNames : public test::StartupTest, public ::testing::WithParamInterface<Road> {
  protected:
    ByteNames() : plans_(fs::canonical(program.Folder()) / "plans") {
        fs::create_directory(plans_);
        test::TestProgram writer;
        EXPECT_TRUE(writer.RunMain({}));
        WritePlan(kLatin1Plan, {"Dig", "Pour"}, "Own list");
        WritePlan(kLetterPlan, {"Wire", "Roof", "Paint"}, "Other list");
        WritePlan(kLetterHouse, {"Frame"}, "House list");
        WriteCsv(kLatin1House, "Own wire");
        WriteCsv(kLetterHouse, "Other wire");
        before_ = FolderFiles();
    }

    void WritePlan(const std::string& name, const std::vector<std::string>& tasks,
                   const std::string& resource) {
        std::vector<test::TaskPlan> planned;
        for (const std::string& task : tasks) {
            planned.push_back(test::Task(task, 0, static_cast<int16_t>(planned.size())));
        }
        test::MakeOpenProject(plans_, test::OpenProject::Today(), "made",
                              {{"Main", planned, {"Row"}}});
        SetResource(resource);
        const Status written =
            WriteProjectFile({plans_ / (name + ".prm"), plans_ / (name + ".rsc")});
        ASSERT_TRUE(written) << written.error();
    }
    void WriteCsv(const std::string& name, const std::string& task) {
        ASSERT_TRUE(
            WriteFileAtomically(plans_ / (name + ".csv"),
                                "Description,Start Date,Duration\r\n" + task + ",3/11/2024,1\r\n")
                .ok());
    }
    static void SetResource(const std::string& resource) {
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText(resource, 30), {12, 0}, 0};
    }

    // The program started, and the file opened by the road of the test.
    void StartAndOpen(const std::string& name) {
        const std::string argument = (plans_ / name).string();
        if (GetParam() == Road::kCommandLine) {
            const char* argv[] = {"kestrovan", argument.c_str()};
            Start(ReadCommandLine(2, argv).projectFile);
            return;
        }
        Start();
        OpenInTheDialog(name);
    }
    void OpenInTheDialog(const std::string& name) {
        program.Windows().fileDialogs.QueueChoice(PathText(plans_ / name));
        ASSERT_TRUE(F_MAIN1().M1_Open.click());
    }
    void ClickTheToolStripsSave() { ASSERT_TRUE(F_MAIN1().Picture10(1).click()); }

    std::vector<std::string> Tasks() {
        std::vector<std::string> tasks;
        for (int16_t i = 1; i <= Shared().TaskCount; ++i) {
            tasks.push_back(TrimBlanks(Work().current.tasks.Read(i).Description));
        }
        return tasks;
    }
    static std::string Resource() {
        return Shared().ResourceCount == 1 ? TrimBlanks(Shared().ProjectResources[1].Name) : "";
    }
    // The prompts of the boxes shown, as the window shows them.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& box : program.Windows().messageBoxes.Shown()) {
            prompts.push_back(ShownUtf8FromCp1252(box.prompt));
        }
        return prompts;
    }

    std::map<std::string, std::string> FolderFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(plans_)) {
            files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
        }
        return files;
    }
    // The files made or changed since the start, and those gone.
    std::vector<std::string> ChangedFiles() {
        std::vector<std::string> changed;
        const std::map<std::string, std::string> now = FolderFiles();
        for (const auto& [name, content] : now) {
            const auto was = before_.find(name);
            if (was == before_.end() || was->second != content) {
                changed.push_back(name);
            }
        }
        for (const auto& [name, content] : before_) {
            if (!now.contains(name)) {
                changed.push_back(name + " (gone)");
            }
        }
        return changed;
    }

    fs::path plans_;
    std::map<std::string, std::string> before_;
};

TEST_P(ByteNames, APlanOpensItsOwnPairAndTheSaveReplacesItAlone) {
    StartAndOpen(kLatin1Plan + ".prm");
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"Dig", "Pour"}));
    EXPECT_EQ(Resource(), "Own list");
    EXPECT_EQ(Shared().ProjectName, PathTextFromUtf8(kLatin1Plan));
    const FilePathParts& listed = Files().RecentProjects[1];
    EXPECT_EQ(Utf8FromCp1252(listed.Folder + listed.Name + "." + listed.Extension),
              (plans_ / (kLatin1Plan + ".prm")).string());

    SetResource("Saved");
    Shared().ProjectChanged = -1;
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    ClickTheToolStripsSave();
    // The one subproject takes the file's name, the byte as "?", and the word names the byte.
    EXPECT_EQ(Prompts(), std::vector<std::string>{RefusedLetterWord(std::string_view("\\xFF"))});
    EXPECT_EQ(TrimBlanks(Shared().SubprojectTable[1].Name), "plan?");
    EXPECT_EQ(ChangedFiles(),
              (std::vector<std::string>{kLatin1Plan + ".prm", kLatin1Plan + ".rsc"}));

    // The plan of the letter's name, opened by its own name, is as it was; the recent list's
    // entry then opens the plan saved.
    OpenInTheDialog(kLetterPlan + ".prm");
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"Wire", "Roof", "Paint"}));
    EXPECT_EQ(Resource(), "Other list");
    EXPECT_EQ(ShownUtf8FromCp1252(F_MAIN1().m1_History2.Caption()),
              ShownUtf8FromCp1252(PathText(plans_)) + "/plan\\xFF");
    ASSERT_TRUE(F_MAIN1().m1_History2.click());
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"Dig", "Pour"}));
    EXPECT_EQ(Resource(), "Saved");
}

// The save after the import makes the pair of the import's own name: no question about the
// letter's plan, which stays as it was.
TEST_P(ByteNames, AnImportReadsItsOwnFileAndIsSavedUnderItsOwnName) {
    StartAndOpen(kLatin1House + ".csv");
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
    EXPECT_EQ(Tasks(), std::vector<std::string>{"Own wire"});
    EXPECT_EQ(Shared().ProjectName, PathTextFromUtf8(kLatin1House));

    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    ClickTheToolStripsSave();
    EXPECT_EQ(Prompts(), std::vector<std::string>{RefusedLetterWord(std::string_view("\\xFF"))});
    EXPECT_EQ(ChangedFiles(),
              (std::vector<std::string>{kLatin1House + ".prm", kLatin1House + ".rsc"}));

    OpenInTheDialog(kLetterHouse + ".csv");
    EXPECT_EQ(Tasks(), std::vector<std::string>{"Other wire"});
}

// A file that is not there is named by its bytes, not by the letter's file, which is there.
TEST_P(ByteNames, AMissingFileIsNamedByItsBytes) {
    fs::remove(plans_ / (kLatin1Plan + ".prm"));
    fs::remove(plans_ / (kLatin1House + ".csv"));
    before_ = FolderFiles();
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    StartAndOpen(kLatin1Plan + ".prm");
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    OpenInTheDialog(kLatin1House + ".csv");
    const std::vector<std::string> prompts = Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    const std::string shownFolder = ShownUtf8FromCp1252(PathText(plans_));
    EXPECT_NE(prompts[0].find(shownFolder + "/plan\\xFF.prm"), std::string::npos) << prompts[0];
    EXPECT_NE(prompts[1].find(shownFolder + "/house\\xFF.csv: No such file"), std::string::npos)
        << prompts[1];
    EXPECT_EQ(Shared().ProjectName, "new_proj");
    EXPECT_EQ(ChangedFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Roads, ByteNames, ::testing::Values(Road::kCommandLine, Road::kOpenDialog),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return info.param == Road::kCommandLine ? "CommandLine" : "OpenDialog";
                         });

}  // namespace
}  // namespace kv
