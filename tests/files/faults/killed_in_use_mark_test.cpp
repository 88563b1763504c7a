// A program killed with its project marked in use, or at any step of its open and the marking: the
// mark is as the kill left the project file, and every later start asks about it alike.

#include <gtest/gtest.h>

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

namespace {

class KilledInUseMarkTest : public KilledSaveTest {
  protected:
    std::map<fs::path, std::string> FolderFiles() {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(*projectFolder_)) {
            files[entry.path()] = *ReadWholeFile(entry.path());
        }
        return files;
    }
    void PutFiles(const std::map<fs::path, std::string>& files) {
        fs::remove_all(*projectFolder_);
        fs::create_directory(*projectFolder_);
        for (const auto& [path, content] : files) {
            std::ofstream(path, std::ios::binary) << content;
        }
    }
    // A start that opens the project, answering No to the in-use question: whether it asked.
    bool StartAsks() {
        const size_t shown = Boxes().Shown().size();
        Boxes().QueueAnswer(answer::kNo);
        const Status read = ReadProjectFile(ProjectPath(), 0);
        EXPECT_TRUE(read.ok()) << read.error();
        Boxes().DiscardQueuedAnswers();
        return Boxes().Shown().size() > shown;
    }
};

TEST_F(KilledInUseMarkTest, AStartAfterAKillAsksExactlyWhenTheKillLeftTheMarkAndAlwaysAlike) {
    projectFolder_ = Folder() / "plans";
    fs::create_directory(*projectFolder_);
    Files().IndicateFileInUse = -1;
    MakeSave("old");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const std::map<fs::path, std::string> unmarked = FolderFiles();
    bool someAsked = false;
    bool someNotAsked = false;
    for (long step = 0;; ++step) {
        PutFiles(unmarked);
        const int exit = ExitOfWorkKilledAtStep(step, [&] {
            (void)ReadProjectFile(ProjectPath(), 0);  // marks the project in use
        });
        const std::map<fs::path, std::string> left = FolderFiles();
        const bool marked = IsMarked();
        const bool asked = StartAsks();
        EXPECT_EQ(asked, marked) << "killed at step " << step;
        PutFiles(left);
        EXPECT_EQ(StartAsks(), asked) << "killed at step " << step;
        (asked ? someAsked : someNotAsked) = true;
        if (exit != kKilledExitCode) {
            EXPECT_TRUE(asked) << "a program killed once its open ended";
            break;
        }
    }
    EXPECT_TRUE(someAsked && someNotAsked);
}

}  // namespace
}  // namespace kv::test
