/*
 * Checks what closing the main window does to the project file, the message boxes and the running
 * program. The fixture writes a small project file whose first line carries the in-use mark, then
 * enables and shows the window. A test sets the project state and queues the answers before it
 * calls close(), because the boxes take their answers during that call. Afterwards it compares the
 * prompts shown, the bytes on disk, the window's visibility and whether the program ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/busy.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_format.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {
namespace {

// Answers for the queued message boxes. The plain 1 queued after kYes in some tests answers the
// second box, which reports the outcome of the save.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kCancel = 2;

// Content below the marked line, so a test can tell a change of the mark alone from a change to
// the rest of the file.
constexpr const char* kSecondLine = "Revision = 7.4";

class CloseTest : public MainWindowTest<UiMainRun> {
  protected:
    CloseTest() {
        State().ProjectName = "Plan";
        State().ProjectFile = {program.Folder().string() + "/", "Plan", "prm", "OK   "};
        State().SubprojectCount = 1;
        State().CurrentSubproject = 1;
        // Flags in this state use -1 for set.
        Files().IndicateFileInUse = -1;
        // The open file, marked in use by this run.
        std::ofstream(ProjectPath(), std::ios::binary) << ProjectFileFirstLine(true, true) << "\r\n"
                                                       << kSecondLine << "\r\n";
        State().FileInUseMarkSet = -1;
        Main().SetEnabled(true);
        Main().Show();
    }

    std::filesystem::path ProjectPath() const { return program.Folder() / "Plan.prm"; }
    bool MarkedInUse() const { return FirstLine() == ProjectFileFirstLine(true, true); }
    // Cuts at the first carriage return; without one, find gives npos and the whole text is
    // returned. An unreadable file gives an empty string, which MarkedInUse reports as not marked.
    std::string FirstLine() const {
        Result<std::string> text = ReadWholeFile(ProjectPath());
        return text ? text->substr(0, text->find('\r')) : "";
    }
    // The window is still there when the close was cancelled.
    bool Closed() const { return !F_MAIN1().Visible(); }
    // Keeps the order in which the boxes appeared, so index 0 is the question asked first.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ShownMessage& shown : Boxes().Shown()) {
            prompts.push_back(shown.prompt);
        }
        return prompts;
    }
};

TEST_F(CloseTest, ChangedProjectYesClearsTheMarkWritesConfirmsAndExits) {
    State().ProjectChanged = -1;
    Boxes().QueueAnswer(kYes);
    Boxes().QueueAnswer(1);
    Main().close();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Save Changes to Plan ?",
                                                   "Project Saved to File\r\nPlan"}));
    EXPECT_EQ(Boxes().Shown()[0].title, "Save?");
    EXPECT_FALSE(MarkedInUse());
    EXPECT_NE(ReadWholeFile(ProjectPath())->find("Revision"), std::string::npos);
    EXPECT_TRUE(ProgramEnded(program));
    EXPECT_TRUE(Closed());
}

TEST_F(CloseTest, ChangedProjectNoClearsTheMarkWritesNothingAndExits) {
    State().ProjectChanged = -1;
    Boxes().QueueAnswer(kNo);
    Main().close();
    EXPECT_EQ(Prompts().size(), 1u);
    // The whole file is compared: only the first line may differ from what the fixture wrote,
    // going from the marked to the unmarked form, while the second line stays byte for byte.
    EXPECT_EQ(*ReadWholeFile(ProjectPath()),
              ProjectFileFirstLine(true, false) + "\r\n" + kSecondLine + "\r\n");
    EXPECT_TRUE(ProgramEnded(program));
}

TEST_F(CloseTest, ChangedProjectCancelKeepsEverything) {
    State().ProjectChanged = -1;
    // Taken before the close, so the later comparison also proves that the in-use mark is still in
    // the file.
    const std::string before = *ReadWholeFile(ProjectPath());
    Boxes().QueueAnswer(kCancel);
    Main().close();
    EXPECT_FALSE(Closed());
    EXPECT_EQ(*ReadWholeFile(ProjectPath()), before);
    EXPECT_EQ(State().ProjectChanged, -1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ProgramEnded(program));
}

// The default project's folder is the program folder: Yes saves it under a name of the user's
// choice, and a cancelled choice keeps the program running.
TEST_F(CloseTest, ChangedUntitledProjectWithOneTaskIsOfferedTheSaveUnderANewName) {
    State().ProjectName = "new_proj";
    State().ProjectFile.Name = "new_proj";
    State().ProjectUntitled = true;
    State().TaskCount = 1;
    State().ProjectChanged = -1;
    Boxes().QueueAnswer(kYes);
    // Queued ahead of close(), which asks for the file name once the save question is answered
    // with Yes.
    program.Windows().fileDialogs.QueueChoice((program.Folder() / "Named.prm").string());
    Main().close();
    // Stops the test here when no box appeared, since indexing an empty vector below would be
    // undefined.
    ASSERT_FALSE(Prompts().empty());
    EXPECT_EQ(Prompts()[0], "Save Changes to new_proj ?");
    EXPECT_TRUE(std::filesystem::exists(program.Folder() / "Named.prm"));
    EXPECT_FALSE(std::filesystem::exists(program.Folder() / "new_proj.prm"));
    EXPECT_TRUE(Closed());
}

TEST_F(CloseTest, CancelledNameForTheUntitledProjectKeepsTheProgramRunning) {
    State().ProjectName = "new_proj";
    State().ProjectFile.Name = "new_proj";
    State().ProjectUntitled = true;
    State().TaskCount = 1;
    State().ProjectChanged = -1;
    Boxes().QueueAnswer(kYes);
    // Yes alone does not let the program exit: without a file name nothing is saved, so the window
    // stays and the project still counts as changed.
    program.Windows().fileDialogs.QueueCancel();
    Main().close();
    EXPECT_FALSE(std::filesystem::exists(program.Folder() / "new_proj.prm"));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(State().ProjectChanged, -1);
}

TEST_F(CloseTest, FailingSaveShowsTheErrorAndKeepsTheProgramRunning) {
    State().ProjectChanged = -1;
    // This folder is never created, so the save has nowhere to write. The trailing slash matches
    // the form of the folder set in the fixture.
    State().ProjectFile.Folder = (program.Folder() / "missing").string() + "/";
    State().FileInUseMarkSet = -1;
    Boxes().QueueAnswer(kYes);
    Boxes().QueueAnswer(1);
    Main().close();
    // Expects the save question and then the error, and guards the access to index 1 below.
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[1].title, "Error");
    for (const std::string& prompt : Prompts()) {
        EXPECT_EQ(prompt.find("Project Saved"), std::string::npos);
    }
    EXPECT_FALSE(Closed());
    EXPECT_EQ(State().ProjectChanged, -1);
    // The project stays open after the failed save, so its mark must still be recorded as set.
    EXPECT_EQ(State().FileInUseMarkSet, -1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ProgramEnded(program));
}

TEST_F(CloseTest, UnchangedProjectAsksToExit) {
    Boxes().QueueAnswer(kNo);
    Main().close();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Close Project and Exit Program?"});
    EXPECT_EQ(Boxes().Shown()[0].title, "Exit?");
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(MarkedInUse());

    // The same window is closed a second time: the earlier No left it open with its mark, so the
    // question comes again and Yes now clears the mark and exits.
    Boxes().QueueAnswer(kYes);
    Main().close();
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(MarkedInUse());
    EXPECT_TRUE(ProgramEnded(program));
}

TEST_F(CloseTest, CloseIsRefusedWhileAChangeRuns) {
    {
        // Lives only to the end of the inner block, so the first close falls within the operation
        // and the second comes after it.
        RunningOperation running;
        Main().close();
        EXPECT_FALSE(Closed());
        // The refusal is silent, which is why no answer is queued for this close.
        EXPECT_TRUE(Boxes().Shown().empty());
    }
    Boxes().QueueAnswer(kYes);
    Main().close();
    EXPECT_TRUE(Closed());
}

}  // namespace
}  // namespace kv::test
