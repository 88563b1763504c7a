#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "base/text_file.h"
#include "files/backup_archives.h"
#include "platform/message_box.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kGenerations = 10;
constexpr const char* kExtensions[] = {".prm", ".rsc"};

using FolderFiles = std::map<std::string, std::string>;  // name, content

std::string ArchiveName(int generation, const char* extension) {
    return "kv_archive_" + std::to_string(generation) + extension;
}

class BackupRotationFaultsTest : public OpenProjectTest {
  protected:
    void SetUp() override {
        MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
        for (int g = 1; g <= kGenerations; ++g) {
            for (const char* extension : kExtensions) {
                before_[ArchiveName(g, extension)] =
                    std::string(extension) + " of the save " + std::to_string(g) + " back\r\n";
            }
        }
        PutBack(before_);
        RotateBackupArchives(2);
        after_ = FilesInBackup();
    }

    fs::path Backup() { return Folder() / "backup"; }

    FolderFiles FilesInBackup() {
        FolderFiles files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Backup())) {
            files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
        }
        return files;
    }

    void PutBack(const FolderFiles& files) {
        fs::remove_all(Backup());
        fs::create_directories(Backup());
        for (const auto& [name, content] : files) {
            std::ofstream(Backup() / name, std::ios::binary) << content;
        }
    }

    // The file of generation g before the rotation; generation 0 is the newest copy.
    const std::string& Copy(int g, const char* extension) {
        return g == 0 ? after_.at(ArchiveName(1, extension))
                      : before_.at(ArchiveName(g, extension));
    }

    // Each file whole, in its old place or one place down, never beside another save's file,
    // none lost but the oldest; besides them only the staged newest copy and temporaries.
    void ExpectEveryGenerationWhole(const FolderFiles& files) {
        for (int g = 1; g <= kGenerations; ++g) {
            std::optional<int> pairedWith;
            for (const char* extension : kExtensions) {
                auto found = files.find(ArchiveName(g, extension));
                if (found == files.end()) {
                    continue;
                }
                const int from = found->second == Copy(g, extension)       ? g
                                 : found->second == Copy(g - 1, extension) ? g - 1
                                                                           : -1;
                EXPECT_NE(from, -1) << found->first << " is no whole copy";
                if (pairedWith) {
                    EXPECT_EQ(from, *pairedWith) << "generation " << g << " mixes two saves";
                }
                pairedWith = from;
            }
        }
        for (int g = 1; g < kGenerations; ++g) {
            for (const char* extension : kExtensions) {
                auto holds = [&](int place) {
                    auto found = files.find(ArchiveName(place, extension));
                    return found != files.end() && found->second == Copy(g, extension);
                };
                EXPECT_TRUE(holds(g) || holds(g + 1)) << ArchiveName(g, extension) << " lost";
            }
        }
        for (const auto& [name, content] : files) {
            if (name.ends_with(".kvtmp")) {
                continue;
            }
            if (name.starts_with("kv_archive_new.")) {
                EXPECT_EQ(content, Copy(0, name.ends_with(".prm") ? ".prm" : ".rsc"));
            } else {
                bool known = false;
                for (int g = 1; g <= kGenerations; ++g) {
                    known =
                        known || name == ArchiveName(g, ".prm") || name == ArchiveName(g, ".rsc");
                }
                EXPECT_TRUE(known) << name;
            }
        }
    }

    FolderFiles before_;
    FolderFiles after_;
};

TEST_F(BackupRotationFaultsTest, UndisturbedRotationShiftsEveryGeneration) {
    ASSERT_EQ(after_.size(), 2u * kGenerations);
    for (int g = 2; g <= kGenerations; ++g) {
        for (const char* extension : kExtensions) {
            EXPECT_EQ(after_[ArchiveName(g, extension)], Copy(g - 1, extension));
        }
    }
    EXPECT_TRUE(after_[ArchiveName(1, ".prm")].starts_with("-- Project Environment Data --"));
}

TEST_F(BackupRotationFaultsTest, KillAtEveryStepLeavesEveryGenerationWhole) {
    long step = 0;
    for (;; ++step) {
        PutBack(before_);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ArmedFilePlan plan(KillAtStep(step));
            RotateBackupArchives(2);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) {
            break;
        }
        ASSERT_EQ(WEXITSTATUS(status), kKilledExitCode);
        SCOPED_TRACE("killed at step " + std::to_string(step));
        ExpectEveryGenerationWhole(FilesInBackup());

        // The next save completes the chain and leaves nothing of the killed one behind.
        RotateBackupArchives(2);
        for (const auto& [name, content] : FilesInBackup()) {
            EXPECT_FALSE(name.ends_with(".kvtmp") || name.starts_with("kv_archive_new")) << name;
        }
        EXPECT_EQ(FilesInBackup()[ArchiveName(1, ".prm")], Copy(0, ".prm"));
    }
    // Two copies written, twenty files moved: a kill has met every kind of step.
    EXPECT_GT(step, 30);
    EXPECT_EQ(FilesInBackup(), after_);
}

TEST_F(BackupRotationFaultsTest, FailureAtAnyStepStopsWithOneMessageOrIsPassedOver) {
    for (long step = 0;; ++step) {
        PutBack(before_);
        if (Boxes().QueuedAnswersLeft() == 0) {
            Boxes().QueueAnswer(answer::kOk);
        }
        const size_t shown = Boxes().Shown().size();
        long steps = 0;
        {
            ArmedFilePlan plan(FailAtStep(step));
            RotateBackupArchives(2);
            steps = Plan().steps;
        }
        if (step >= steps) {
            EXPECT_GT(step, 30);
            Boxes().DiscardQueuedAnswers();
            break;
        }
        SCOPED_TRACE("failed at step " + std::to_string(step));
        const size_t messages = Boxes().Shown().size() - shown;
        ASSERT_LE(messages, 1u);
        if (messages == 0) {
            EXPECT_EQ(FilesInBackup(), after_);
        } else {
            EXPECT_EQ(Boxes().Shown().back().title, "Warning");
            ExpectEveryGenerationWhole(FilesInBackup());
        }
    }
}

TEST_F(BackupRotationFaultsTest, FullDiskStopsWithOneMessageAndMovesNoCopy) {
    const size_t project = Copy(0, ".prm").size();
    const size_t resources = Copy(0, ".rsc").size();
    for (size_t freeBytes : {size_t{0}, project / 2, project + resources / 2}) {
        SCOPED_TRACE("free bytes " + std::to_string(freeBytes));
        PutBack(before_);
        Boxes().QueueAnswer(answer::kOk);
        const size_t shown = Boxes().Shown().size();
        {
            ArmedFilePlan plan(DiskWithFreeBytes(freeBytes));
            RotateBackupArchives(2);
        }
        ASSERT_EQ(Boxes().Shown().size(), shown + 1);
        EXPECT_EQ(Boxes().Shown().back().title, "Warning");
        EXPECT_NE(Boxes().Shown().back().prompt.find("No space left on device"), std::string::npos)
            << Boxes().Shown().back().prompt;
        EXPECT_EQ(FilesInBackup(), before_);
    }
    RotateBackupArchives(2);
    EXPECT_EQ(FilesInBackup(), after_);
}

}  // namespace
}  // namespace kv::test
