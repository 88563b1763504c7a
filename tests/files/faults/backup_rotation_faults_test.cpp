#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/content_mark.h"
#include "base/file_version.h"
#include "base/text_file.h"
#include "files/backup_archives.h"
#include "files/backup_marks.h"
#include "files/paired_files.h"
#include "platform/message_box.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/files_run.h"
#include "tests/support/long_runs.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kGenerations = 10;
// A kill or failure at every step of a rotation takes long: the default run tries about one step
// in this many, the long run each.
constexpr uint32_t kOneStepIn = 20;
constexpr const char* kExtensions[] = {".prm", ".rsc"};

using FolderFiles = std::map<std::string, std::string>;  // name, content

std::string ArchiveName(int generation, const char* extension) {
    return "kv_archive_" + std::to_string(generation) + extension;
}

class BackupRotationFaultsTest : public OpenProjectTest<FilesRun> {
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
            if (name.ends_with(".kvtmp") || name.ends_with(".kvpair")) {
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

    // Each copy's journal completed, as an open of the copy does before it reads.
    void OpenEveryCopy() {
        for (int g = 1; g <= kGenerations; ++g) {
            ASSERT_TRUE(FinishInterruptedPair(Backup() / ArchiveName(g, ".prm"),
                                              Backup() / ArchiveName(g, ".rsc"))
                            .ok());
        }
    }

    // The save a copy's file comes from: 0 the newest, g the copy g before the rotation.
    std::optional<int> SaveOf(const std::string& content, const char* extension) {
        for (int g = 0; g <= kGenerations; ++g) {
            if (content == Copy(g, extension)) {
                return g;
            }
        }
        return std::nullopt;
    }

    // Every project file beside its own save's resource list; a list alone only where its
    // project file went with the dropped oldest copy.
    void ExpectEveryCopyBesideItsOwnList(const FolderFiles& files) {
        for (int g = 1; g <= kGenerations; ++g) {
            auto project = files.find(ArchiveName(g, ".prm"));
            auto list = files.find(ArchiveName(g, ".rsc"));
            if (project != files.end()) {
                ASSERT_NE(list, files.end()) << project->first << " without its resource list";
                EXPECT_EQ(SaveOf(project->second, ".prm"), SaveOf(list->second, ".rsc"))
                    << "copy " << g << " mixes two saves";
            } else if (list != files.end()) {
                const std::optional<int> save = SaveOf(list->second, ".rsc");
                ASSERT_TRUE(save) << list->first;
                for (const auto& [name, content] : files) {
                    EXPECT_FALSE(name.ends_with(".prm") && SaveOf(content, ".prm") == save)
                        << list->first << " is apart from its project file " << name;
                }
            }
        }
    }

    // After the rotation that follows a killed one: every copy beside its own list, the newest
    // first, and no journal, temporary or staged copy left.
    void ExpectNothingLeftOfTheKilledRotation() {
        const FolderFiles next = FilesInBackup();
        for (const auto& [name, content] : next) {
            EXPECT_FALSE(name.ends_with(".kvtmp") || name.ends_with(".kvpair") ||
                         name.starts_with("kv_archive_new"))
                << name;
        }
        ExpectEveryCopyBesideItsOwnList(next);
        EXPECT_EQ(next.at(ArchiveName(1, ".prm")), Copy(0, ".prm"));
        EXPECT_EQ(next.at(ArchiveName(1, ".rsc")), Copy(0, ".rsc"));
    }

    // Every file of the backup folder given another time, as a copy of the folder does.
    void GiveEveryFileAnotherTime() {
        for (const fs::directory_entry& entry : fs::directory_iterator(Backup())) {
            fs::last_write_time(entry.path(),
                                fs::last_write_time(entry.path()) - std::chrono::seconds(90));
        }
    }

    // The record of the copies' marks, as the rotations that wrote them leave it.
    void RecordTheMarksOfEveryCopy() {
        std::vector<MarkedVersion> marks;
        for (const fs::directory_entry& entry : fs::directory_iterator(Backup())) {
            marks.push_back({*VersionOf(entry.path()), *ContentMarkOf(entry.path())});
        }
        ASSERT_TRUE(WriteBackupMarks(marks).ok());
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
        if (!TriesStep(step, kOneStepIn)) {
            continue;
        }
        PutBack(before_);
        const int exit = ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); });
        if (exit == 0) {
            break;
        }
        ASSERT_EQ(exit, kKilledExitCode);
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const FolderFiles killed = FilesInBackup();
        ExpectEveryGenerationWhole(killed);

        // Opening a copy completes a pair that the kill left apart.
        OpenEveryCopy();
        ExpectEveryCopyBesideItsOwnList(FilesInBackup());

        // So does the next rotation, which leaves nothing of the killed one behind. The kill is
        // made again: a journal completes only the files it was written for, not copies.
        PutBack(before_);
        ASSERT_EQ(ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); }), kKilledExitCode);
        RotateBackupArchives(2);
        ExpectNothingLeftOfTheKilledRotation();
    }
    // Two copies written, twenty files moved: a kill has met every kind of step.
    EXPECT_GT(step, 30);
    EXPECT_EQ(FilesInBackup(), after_);
}

// No other program rotates the copies, so a killed rotation ends by itself at the next save: where
// the file system refuses locks, which cannot tell its journal from a running rotation's, and
// where the files lost their times, which cannot tell its moves made (their marks can).
TEST_F(BackupRotationFaultsTest, TheNextRotationFinishesAKilledOneWithoutAWord) {
    struct Case {
        const char* name;
        bool locksRefused;
        bool timesLost;
    };
    for (const Case& next : {Case{"locks refused", true, false}, Case{"times lost", false, true}}) {
        long step = 0;
        for (;; ++step) {
            if (!TriesStep(step, kOneStepIn)) {
                continue;
            }
            SCOPED_TRACE(std::string(next.name) + ", killed at step " + std::to_string(step));
            PutBack(before_);
            const int exit = ExitOfWorkInAChild([&] {
                FilePlan killed = KillAtStep(step);
                killed.locksRefused = next.locksRefused;
                ArmedFilePlan armed(killed);
                RotateBackupArchives(2);
            });
            if (exit == 0) {
                break;
            }
            ASSERT_EQ(exit, kKilledExitCode);
            if (next.timesLost) {
                GiveEveryFileAnotherTime();
            }
            FilePlan plan;
            plan.locksRefused = next.locksRefused;
            ArmedFilePlan armed(plan);
            const size_t shown = Boxes().Shown().size();
            RotateBackupArchives(2);
            ASSERT_EQ(Boxes().Shown().size(), shown) << Boxes().Shown().back().prompt;
            ExpectNothingLeftOfTheKilledRotation();
        }
        EXPECT_GT(step, 30);
    }
}

// The marks of the copies that the journals of the moves record come from the record: what the
// copies hold tells the next rotation every move made, so it finishes a killed one all the same.
TEST_F(BackupRotationFaultsTest, AKilledRotationThatTookItsMarksFromTheRecordEndsWithoutAWord) {
    long step = 0;
    for (;; ++step) {
        if (!TriesStep(step, kOneStepIn)) {
            continue;
        }
        SCOPED_TRACE("killed at step " + std::to_string(step));
        PutBack(before_);
        RecordTheMarksOfEveryCopy();
        const int exit = ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); });
        if (exit == 0) {
            break;
        }
        ASSERT_EQ(exit, kKilledExitCode);
        const size_t shown = Boxes().Shown().size();
        RotateBackupArchives(2);
        ASSERT_EQ(Boxes().Shown().size(), shown) << Boxes().Shown().back().prompt;
        ExpectNothingLeftOfTheKilledRotation();
    }
    EXPECT_GT(step, 30);
}

TEST_F(BackupRotationFaultsTest, FailureAtAnyStepStopsWithOneMessageOrIsPassedOver) {
    for (long step = 0;; ++step) {
        if (!TriesStep(step, kOneStepIn)) {
            continue;
        }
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
            OpenEveryCopy();
            ExpectEveryCopyBesideItsOwnList(FilesInBackup());
        }
    }
}

TEST_F(BackupRotationFaultsTest, FullDiskStopsWithOneMessageAndMovesNoCopy) {
    const size_t project = Copy(0, ".prm").size();
    const size_t resources = Copy(0, ".rsc").size();
    // The last leaves no room for the journal of the new copy's pair.
    for (size_t freeBytes :
         {size_t{0}, project / 2, project + resources / 2, project + resources}) {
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
