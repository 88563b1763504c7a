#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_write.h"
#include "base/content_mark.h"
#include "base/cp1252.h"
#include "base/file_version.h"
#include "base/fixed_text.h"
#include "base/pair_journal.h"
#include "base/text_file.h"
#include "files/backup_archives.h"
#include "files/backup_marks.h"
#include "files/csv_export.h"
#include "files/killed_save_finish.h"
#include "files/paired_files.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "files/project_paths.h"
#include "files/unfinished_rotation.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/files_run.h"
#include "tests/support/long_runs.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kGenerations = 10;
// A kill or failure at every step of a rotation takes long: the default run tries about one step
// in this many, the long run each.
constexpr uint32_t kOneStepIn = 20;
// The steps at the end of a rotation that keeps files, which forget what was said.
constexpr long kLastStepsTried = 10;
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

    // The record of the files that rotations kept apart, which goes with the backup folder.
    static constexpr const char* kKeptFilesRecord = "../kv_archive.kept";

    // A link among the files, by what it names.
    static constexpr std::string_view kLinkTo = "link to ";

    // By their ways from the backup folder.
    FolderFiles FilesInBackup() {
        FolderFiles files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Backup())) {
            const std::string name = fs::relative(entry.path(), Backup()).string();
            if (entry.is_symlink()) {
                files[name] = std::string(kLinkTo) + fs::read_symlink(entry.path()).string();
            } else if (!entry.is_directory()) {
                files[name] = *ReadWholeFile(entry.path());
            }
        }
        if (fs::exists(Backup() / kKeptFilesRecord)) {
            files[kKeptFilesRecord] = *ReadWholeFile(Backup() / kKeptFilesRecord);
        }
        return files;
    }

    void PutBack(const FolderFiles& files) {
        fs::remove(Backup() / kKeptFilesRecord);
        fs::remove_all(Backup());
        fs::create_directories(Backup());
        for (const auto& [name, content] : files) {
            fs::create_directories((Backup() / name).parent_path());
            if (content.starts_with(kLinkTo)) {
                fs::create_symlink(content.substr(kLinkTo.size()), Backup() / name);
            } else {
                std::ofstream(Backup() / name, std::ios::binary) << content;
            }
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

    // The first move of the shift, copy 9 to copy 10: its journal, and its files between its two
    // renames.
    fs::path FirstMovesJournal() { return PairJournalFor(Backup() / ArchiveName(10, ".prm")); }
    std::vector<fs::path> FilesOfTheFirstMoveBetweenItsRenames() {
        return {Backup() / ArchiveName(10, ".prm"), Backup() / ArchiveName(9, ".rsc")};
    }

    // The first step whose kill, in a rotation of the files given, leaves a rename made: the one
    // that ends the kill's work is the rename after the step before.
    long FirstStepThatLeaves(const FolderFiles& files, const std::function<bool()>& renamed) {
        long before = 0;
        long step = 0;
        {
            PutBack(files);
            ArmedFilePlan counted{FilePlan{}};
            RotateBackupArchives(2);
            step = Plan().steps;
        }
        while (step - before > 1) {
            const long middle = (before + step) / 2;
            PutBack(files);
            (void)ExitOfWorkKilledAtStep(middle, [&] { RotateBackupArchives(2); });
            (renamed() ? step : before) = middle;
        }
        return step;
    }

    // The step whose kill comes between the renames of the first move: the first that leaves copy
    // 9's project file moved.
    long KillBetweenTheRenamesOfTheFirstMove() {
        return FirstStepThatLeaves(before_, [&] {
            const fs::path copy9 = Backup() / ArchiveName(9, ".prm");
            return !fs::exists(copy9) || *ReadWholeFile(copy9) != Copy(9, ".prm");
        });
    }

    // The step whose kill comes between the renames of the new copy's write, in a rotation of the
    // files given: the first that leaves the staged copy's project file in place.
    long KillBetweenTheRenamesOfTheNewCopysWrite(const FolderFiles& files) {
        return FirstStepThatLeaves(files,
                                   [&] { return fs::exists(Backup() / "kv_archive_new.prm"); });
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

struct RotationJournalDamage {
    const char* what;
    std::function<void(const fs::path& journal, const fs::path& movedCopy)> damage;
    const char* told;  // what the message says of it
};

// The copy that the move took there rewritten in place, its size and times put back, as a user
// may do: what it holds is not what the move recorded.
void RewriteInPlaceKeepingItsTimes(const fs::path& path) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::string text = *ReadWholeFile(path);
    text[0] = text[0] == 'x' ? 'y' : 'x';
    std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << text;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const RotationJournalDamage kRotationJournalDamages[] = {
    {"one byte cut from its journal",
     [](const fs::path& journal, const fs::path&) {
         fs::resize_file(journal, fs::file_size(journal) - 1);
     },
     "cannot be read"},
    {"its journal one zero byte",
     [](const fs::path& journal, const fs::path&) {
         std::ofstream(journal, std::ios::binary | std::ios::trunc) << std::string(1, '\0');
     },
     "cannot be read"},
    {"the moved copy rewritten in place",
     [](const fs::path&, const fs::path& movedCopy) { RewriteInPlaceKeepingItsTimes(movedCopy); },
     "kv_archive_10.prm (copy 9's project file after the move) holds data that rotation did not "
     "write"},
};

// A rotation killed between the two renames of its first move (copy 9 to copy 10) whose move then
// cannot be finished: the next rotation keeps that move's files whole apart, says so once, naming
// them and where each is now, and makes its backup, as does every one after; no copy is lost.
TEST_F(BackupRotationFaultsTest, ARotationThatCannotFinishAKilledMoveKeepsItsFilesAndGoesOn) {
    const fs::path journal = FirstMovesJournal();
    const std::vector<fs::path> filesOfTheMove = FilesOfTheFirstMoveBetweenItsRenames();
    const long step = KillBetweenTheRenamesOfTheFirstMove();
    for (const RotationJournalDamage& damage : kRotationJournalDamages) {
        SCOPED_TRACE(damage.what);
        PutBack(before_);
        ASSERT_EQ(ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); }), kKilledExitCode);
        ASSERT_TRUE(fs::exists(journal) && fs::exists(filesOfTheMove[1]));
        damage.damage(journal, filesOfTheMove[0]);
        const FolderFiles killed = FilesInBackup();

        Boxes().QueueAnswer(answer::kOk);
        const size_t shown = Boxes().Shown().size();
        RotateBackupArchives(2);
        ASSERT_EQ(Boxes().Shown().size(), shown + 1);
        const std::string& told = Boxes().Shown().back().prompt;
        EXPECT_NE(told.find("The backup copies' rotation"), std::string::npos) << told;
        EXPECT_NE(told.find(damage.told), std::string::npos) << told;
        EXPECT_EQ(told.find("save"), std::string::npos) << told;
        EXPECT_EQ(told.find(".kvtmp"), std::string::npos) << told;
        EXPECT_EQ(told.find("changed since the"), std::string::npos) << told;
        const fs::path kept = Backup() / "kv_archive_kept_1";
        for (const fs::path& file : filesOfTheMove) {
            EXPECT_NE(told.find(file.string() + " "), std::string::npos) << file << told;
            EXPECT_NE(told.find((kept / file.filename()).string()), std::string::npos)
                << file << told;
        }

        RotateBackupArchives(2);
        EXPECT_EQ(Boxes().Shown().size(), shown + 1) << Boxes().Shown().back().prompt;
        const FolderFiles next = FilesInBackup();
        // Each kept whole, under a name of its own.
        for (const fs::path& file : filesOfTheMove) {
            EXPECT_EQ(next.at("kv_archive_kept_1/" + file.filename().string()),
                      killed.at(file.filename().string()));
        }
        // Two backups made, every older copy one place further down for each.
        for (int g = 1; g <= 2; ++g) {
            for (const char* extension : kExtensions) {
                EXPECT_EQ(next.at(ArchiveName(g, extension)), Copy(0, extension));
            }
        }
        for (int g = 1; g <= 8; ++g) {
            for (const char* extension : kExtensions) {
                EXPECT_EQ(next.at(ArchiveName(g + 2, extension)), Copy(g, extension));
            }
        }
        for (const auto& [name, content] : next) {
            EXPECT_FALSE(name.ends_with(".kvtmp") || name.ends_with(".kvpair") ||
                         name.starts_with("kv_archive_new"))
                << name;
        }
    }
}

// What a user may find of a journal after a kill: cut, one zero byte, garbage, emptied.
struct JournalDamage {
    const char* what;
    void (*damage)(const fs::path& journal);
};

const JournalDamage kJournalDamages[] = {
    {"cut to half",
     [](const fs::path& journal) { fs::resize_file(journal, fs::file_size(journal) / 2); }},
    {"one zero byte",
     [](const fs::path& journal) {
         std::ofstream(journal, std::ios::binary | std::ios::trunc) << std::string(1, '\0');
     }},
    {"garbage",
     [](const fs::path& journal) {
         std::ofstream(journal, std::ios::binary | std::ios::trunc) << "garbage\r\n";
     }},
    {"emptied", [](const fs::path& journal) { fs::resize_file(journal, 0); }},
};

// A rotation killed between the renames of a step, with that step's journal then damaged.
struct UnfinishedStep {
    std::string what;
    bool newCopysWrite;  // else copy 9's move to copy 10
    const JournalDamage* damage;
    bool namesInTheWay;  // a user's file and folder at the first names of kept folders
};

std::vector<UnfinishedStep> UnfinishedSteps() {
    std::vector<UnfinishedStep> steps;
    for (const JournalDamage& damage : kJournalDamages) {
        steps.push_back({std::string("the new copy's write, its journal ") + damage.what, true,
                         &damage, false});
    }
    steps.push_back({"copy 9's move, its journal cut to half", false, &kJournalDamages[0], false});
    steps.push_back({"copy 9's move, its journal garbage, the first kept folders' names taken",
                     false, &kJournalDamages[2], true});
    return steps;
}

// The user's things at the names of the first kept folders: a file, a folder with a file, and a
// link that leads nowhere.
const FolderFiles kUsersKeptNames = {{"kv_archive_kept_1", "the user's file\r\n"},
                                     {"kv_archive_kept_2/notes.txt", "the user's notes\r\n"},
                                     {"kv_archive_kept_3", "link to nowhere"}};

// The prompts of the message boxes that a child process showed before it ended, in memory it
// shares with its parent: what the user saw of a rotation that a kill ended.
class BoxesOfAChild {
  public:
    BoxesOfAChild()
        : shared_(static_cast<Shared*>(::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE,
                                              MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
    ~BoxesOfAChild() {
        if (shared_ != MAP_FAILED) {
            ::munmap(shared_, sizeof(Shared));
        }
    }
    BoxesOfAChild(const BoxesOfAChild&) = delete;
    BoxesOfAChild& operator=(const BoxesOfAChild&) = delete;

    // Runs work in a child killed at the step, as ExitOfWorkKilledAtStep, its boxes noted.
    int ExitOfWorkKilledAtStep(long step, const std::function<void()>& work) {
        if (shared_ == MAP_FAILED) {
            return -1;
        }
        shared_->used = 0;
        shared_->count = 0;
        return ExitOfWorkInAChild([&] {
            Noting noting(*shared_, *Platform().messageBox);
            Platform().messageBox = &noting;
            ArmedFilePlan plan(KillAtStep(step));
            work();
        });
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (size_t at = 0, i = 0; i < shared_->count; ++i) {
            prompts.emplace_back(shared_->text + at);
            at += prompts.back().size() + 1;
        }
        return prompts;
    }

  private:
    struct Shared {
        size_t count;
        size_t used;
        char text[1 << 16];
    };

    class Noting : public MessageBoxService {
      public:
        Noting(Shared& shared, MessageBoxService& boxes) : shared_(shared), boxes_(boxes) {}
        int Show(std::string_view prompt, int style, std::string_view title) override {
            if (const size_t room = sizeof(shared_.text) - shared_.used; room > 0) {
                const size_t length = std::min(prompt.size(), room - 1);
                std::memcpy(shared_.text + shared_.used, prompt.data(), length);
                shared_.text[shared_.used + length] = '\0';
                shared_.used += length + 1;
                ++shared_.count;
            }
            return boxes_.Show(prompt, style, title);
        }

      private:
        Shared& shared_;
        MessageBoxService& boxes_;
    };

    Shared* shared_;
};

class UnfinishedStepTest : public BackupRotationFaultsTest {
  protected:
    // What an open asks of the windows is recorded, not checked here.
    UnfinishedStepTest() { RecordServicesAbove(FilesRun::kLevel, windowCalls_); }

    // The backup folder as the kill and the damage leave it, from the files given.
    FolderFiles LeftByTheKill(const UnfinishedStep& unfinished, const FolderFiles& from) {
        const long step = unfinished.newCopysWrite ? KillBetweenTheRenamesOfTheNewCopysWrite(from)
                                                   : KillBetweenTheRenamesOfTheFirstMove();
        PutBack(from);
        EXPECT_EQ(ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); }), kKilledExitCode);
        const fs::path journal = PairJournalFor(
            Backup() / (unfinished.newCopysWrite ? "kv_archive_new.prm" : ArchiveName(10, ".prm")));
        EXPECT_TRUE(fs::exists(journal));
        unfinished.damage->damage(journal);
        FolderFiles left = FilesInBackup();
        if (unfinished.namesInTheWay) {
            left.insert(kUsersKeptNames.begin(), kUsersKeptNames.end());
        }
        return left;
    }

    // The files of the step: the staged copy's with its write's temporaries, or copy 9's project
    // file moved and its list left, each with the journal.
    static bool IsOfTheStep(const UnfinishedStep& unfinished, const std::string& name) {
        return unfinished.newCopysWrite
                   ? name.starts_with("kv_archive_new.")
                   : name == ArchiveName(9, ".rsc") || name.starts_with(ArchiveName(10, ".prm"));
    }

    // Each file of the step whole in one folder of kept files; no copy lost, the newest made.
    void ExpectTheStepsFilesKeptTogether(const UnfinishedStep& unfinished, const FolderFiles& left,
                                         const std::string& keptFolder) {
        const FolderFiles next = FilesInBackup();
        int kept = 0;
        for (const auto& [name, content] : left) {
            if (IsOfTheStep(unfinished, name)) {
                ++kept;
                const std::string keptName = KeptName(keptFolder, name);
                ASSERT_TRUE(next.contains(keptName)) << keptName;
                EXPECT_EQ(next.at(keptName), content) << keptName;
            }
        }
        EXPECT_EQ(kept, 3);
        ExpectNoGenerationSplit(next);
        for (const char* extension : kExtensions) {
            EXPECT_EQ(next.at(ArchiveName(1, extension)), Copy(0, extension));
        }
        if (unfinished.namesInTheWay) {
            for (const auto& [name, content] : kUsersKeptNames) {
                EXPECT_EQ(next.at(name), content);
            }
        }
    }

    // Nothing of a step's files left among the copies: no journal, temporary or staged copy.
    static void ExpectNoGenerationSplit(const FolderFiles& files) {
        for (const auto& [name, content] : files) {
            EXPECT_TRUE(name.starts_with("kv_archive_kept_") ||
                        !(name.ends_with(".kvtmp") || name.ends_with(".kvpair") ||
                          name.starts_with("kv_archive_new")))
                << name;
        }
    }

    // Under a name that no clean-up or open takes.
    static std::string KeptName(const std::string& keptFolder, const std::string& name) {
        return keptFolder + "/" + name +
               (name.ends_with(".kvpair")  ? ".journal"
                : name.ends_with(".kvtmp") ? ".kept"
                                           : "");
    }

    // The message names each file of the step and where it is now, in the rotation's own words,
    // and every folder of kept files there is, no user's.
    void ExpectTheMessageNamesThem(const UnfinishedStep& unfinished, const FolderFiles& left,
                                   const std::string& told, const std::string& keptFolder,
                                   const std::vector<std::string>& keptFolders) {
        EXPECT_NE(told.find("The backup copies' rotation that was " +
                            std::string(unfinished.newCopysWrite ? "writing the new copy"
                                                                 : "moving copy 9") +
                            " cannot be finished"),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find(" save"), std::string::npos) << told;
        for (const auto& [name, content] : left) {
            if (!IsOfTheStep(unfinished, name)) {
                continue;
            }
            const std::string where = (Backup() / name).string();
            EXPECT_TRUE(told.find(where + " (") != std::string::npos ||
                        told.find(where + ", its journal") != std::string::npos)
                << name << "\n"
                << told;
            EXPECT_NE(told.find((Backup() / KeptName(keptFolder, name)).string() + "."),
                      std::string::npos)
                << name << "\n"
                << told;
        }
        const size_t listed = told.find("The backup folder holds");
        ASSERT_NE(listed, std::string::npos) << told;
        const std::string list = told.substr(listed) + "\r\n";
        for (const std::string& folder : keptFolders) {
            EXPECT_NE(list.find((Backup() / folder).string() + "\r\n"), std::string::npos)
                << folder << "\n"
                << list;
        }
        if (unfinished.namesInTheWay) {
            for (const auto& [name, content] : kUsersKeptNames) {
                const std::string folder = fs::path(name).begin()->string();
                EXPECT_EQ(list.find((Backup() / folder).string() + "\r\n"), std::string::npos)
                    << list;
            }
        }
    }

    // Where the first free name of a kept folder is, beside the user's things.
    static std::string KeptFolderOf(const UnfinishedStep& unfinished) {
        return unfinished.namesInTheWay ? "kv_archive_kept_4" : "kv_archive_kept_1";
    }

    std::vector<std::string> windowCalls_;
};

// A rotation that cannot finish the killed write of the new copy or a killed move keeps that
// step's files whole in one folder of its own, whatever step of it a kill falls on, and the one
// message that says so is shown to the user once, by the killed rotation, the next start or the
// next rotation (both are tried after every step): the backups go on.
TEST_F(UnfinishedStepTest, KeptTogetherAndSaidOnceWhateverStepAKillFallsOn) {
    enum class Road { kNextRotation, kNextStart };
    const std::vector<UnfinishedStep> steps = UnfinishedSteps();
    for (const UnfinishedStep& unfinished : steps) {
        SCOPED_TRACE(unfinished.what);
        const FolderFiles left = LeftByTheKill(unfinished, before_);
        const std::string keptFolder = KeptFolderOf(unfinished);
        BoxesOfAChild killed;
        bool ended = false;  // the rotation came to its end before the step
        auto tryAKill = [&](long step, Road road) {
            SCOPED_TRACE("killed at step " + std::to_string(step) +
                         (road == Road::kNextStart ? ", then the next start" : ""));
            PutBack(left);
            // For the killed rotation's message, where it comes before the kill.
            Boxes().QueueAnswer(answer::kOk);
            const int exit = killed.ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); });
            Boxes().DiscardQueuedAnswers();
            ended = exit == 0;
            if (ended) {
                return;
            }
            ASSERT_EQ(exit, kKilledExitCode);
            const std::vector<std::string> shownBeforeTheKill = killed.Prompts();
            ASSERT_LE(shownBeforeTheKill.size(), 1u);
            for (const std::string& told : shownBeforeTheKill) {
                ExpectTheMessageNamesThem(unfinished, left, told, keptFolder, {keptFolder});
            }

            Boxes().QueueAnswer(answer::kOk);
            const size_t shown = Boxes().Shown().size();
            if (road == Road::kNextStart) {
                SayWhatAKilledRotationLeftToSay();
            }
            RotateBackupArchives(2);
            Boxes().DiscardQueuedAnswers();
            const size_t shownAfter = Boxes().Shown().size() - shown;
            // Never lost; said again only where the kill came before it was forgotten.
            if (shownBeforeTheKill.empty()) {
                ASSERT_EQ(shownAfter, 1u);
            } else {
                ASSERT_LE(shownAfter, 1u);
            }
            ExpectTheStepsFilesKeptTogether(unfinished, left, keptFolder);
            if (shownAfter == 1) {
                ExpectTheMessageNamesThem(unfinished, left, Boxes().Shown().back().prompt,
                                          keptFolder, {keptFolder});
            }
            const size_t said = Boxes().Shown().size();
            RotateBackupArchives(2);
            EXPECT_EQ(Boxes().Shown().size(), said) << Boxes().Shown().back().prompt;
        };
        // Each step on both roads: the pairs of them are what the default run picks from and the
        // long run's shards share out.
        long step = 0;
        for (long tried = 0; !ended && !HasFatalFailure(); ++tried) {
            step = tried / 2;
            if (TriesStep(tried, 2 * kOneStepIn)) {
                tryAKill(step, tried % 2 == 0 ? Road::kNextRotation : Road::kNextStart);
            }
        }
        // The record, the keeping's moves, the message, the write and the shift.
        EXPECT_GT(step, 40);
        // The default run also tries the last steps, which it would mostly miss: the forgetting
        // of what was said, the same whatever step was left unfinished.
        if (!IsLongRun() && &unfinished == &steps.front()) {
            PutBack(left);
            Boxes().QueueAnswer(answer::kOk);
            const long all = StepsPausedAt(
                -1, [] {}, [&] { RotateBackupArchives(2); });
            Boxes().DiscardQueuedAnswers();
            for (long last = all - kLastStepsTried; last < all && !HasFatalFailure(); ++last) {
                tryAKill(last, Road::kNextRotation);
                tryAKill(last, Road::kNextStart);
            }
        }
    }
}

// An open of a kept project file and a write in its folder (an export) take no kept file for a
// leftover: the new copy's list, kept from its write's temporary, stays byte for byte.
TEST_F(UnfinishedStepTest, AnOpenAndAWriteInAKeptFolderLeaveEveryKeptFile) {
    for (const UnfinishedStep& unfinished : UnfinishedSteps()) {
        if (!unfinished.newCopysWrite) {
            continue;
        }
        SCOPED_TRACE(unfinished.what);
        PutBack(LeftByTheKill(unfinished, before_));
        Boxes().QueueAnswer(answer::kOk);
        RotateBackupArchives(2);
        const fs::path kept = Backup() / KeptFolderOf(unfinished);
        const FolderFiles keeping = FilesInBackup();

        const Status read = ReadProjectFile(kept / "kv_archive_new.prm", 0);
        EXPECT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(WriteCsvExportFile({kept.string() + "/", "tasks", "csv", "OK   "}), -1);

        FolderFiles after = FilesInBackup();
        EXPECT_EQ(after.erase(fs::relative(kept / "tasks.csv", Backup()).string()), 1u);
        for (const auto& [name, content] : keeping) {
            EXPECT_TRUE(after.contains(name) && after.at(name) == content) << name;
        }
        EXPECT_EQ(after.size(), keeping.size());
    }
}

// A record of the kept files that cannot be written stops no backup: the rotation keeps the files
// all the same and says so at once, why the record cannot be written with it; every rotation makes
// its copy, and the record is written once it can be.
TEST_F(UnfinishedStepTest, TheBackupsGoOnWhereTheRecordOfKeptFilesCannotBeWritten) {
    struct Case {
        const char* what;
        bool readOnly;  // else the disk has no room for it
        const char* why;
    };
    const std::vector<UnfinishedStep> steps = UnfinishedSteps();
    const UnfinishedStep& newCopysWrite = steps[0];
    const fs::path record = Backup() / kKeptFilesRecord;
    for (const Case& unwritable : {Case{"a read-only record", true, "the file is read-only"},
                                   Case{"no room for the record", false, "No space left"}}) {
        SCOPED_TRACE(unwritable.what);
        FolderFiles left = LeftByTheKill(newCopysWrite, before_);
        // An earlier keeping's.
        left[kKeptFilesRecord] = "kept files 1\nfolder\tkv_archive_kept_1\n";
        left["kv_archive_kept_1/kv_archive_4.prm"] = "kept earlier\r\n";
        PutBack(left);
        if (unwritable.readOnly) {
            fs::permissions(record, fs::perms::owner_read | fs::perms::group_read);
        }
        FilePlan noRoom;
        if (!unwritable.readOnly) {
            noRoom.noRoomFor = fs::path(kKeptFilesRecord).filename().string();
        }
        const size_t shown = Boxes().Shown().size();
        {
            ArmedFilePlan plan(noRoom);
            Boxes().QueueAnswer(answer::kOk);
            for (int rotation = 1; rotation <= 3; ++rotation) {
                RotateBackupArchives(2);
                ASSERT_EQ(Boxes().Shown().size(), shown + 1) << Boxes().Shown().back().prompt;
                const FolderFiles next = FilesInBackup();
                ExpectNoGenerationSplit(next);
                ExpectEveryCopyBesideItsOwnList(next);
                for (int g = 1; g <= kGenerations; ++g) {
                    for (const char* extension : kExtensions) {
                        EXPECT_EQ(next.at(ArchiveName(g, extension)),
                                  Copy(std::max(0, g - rotation), extension))
                            << ArchiveName(g, extension) << " after rotation " << rotation;
                    }
                }
            }
        }
        ExpectTheStepsFilesKeptTogether(newCopysWrite, left, "kv_archive_kept_2");
        const std::string& told = Boxes().Shown()[shown].prompt;
        ExpectTheMessageNamesThem(newCopysWrite, left, told, "kv_archive_kept_2",
                                  {"kv_archive_kept_1", "kv_archive_kept_2"});
        EXPECT_NE(told.find("The record of the files kept apart cannot be written"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find(unwritable.why), std::string::npos) << told;
        EXPECT_EQ(*ReadWholeFile(record), left.at(kKeptFilesRecord));

        fs::permissions(record, fs::perms::owner_read | fs::perms::owner_write);
        RotateBackupArchives(2);
        EXPECT_EQ(Boxes().Shown().size(), shown + 1) << Boxes().Shown().back().prompt;
        EXPECT_EQ(*ReadWholeFile(record),
                  "kept files 2\nfolder\tkv_archive_kept_1\nfolder\tkv_archive_kept_2\n"
                  "own\tkv_archive_kept_2/kv_archive_new.rsc\t\n");
    }
}

// Each rotation that keeps files names every folder of kept files there is, the earlier ones
// with its own, and none is removed.
TEST_F(UnfinishedStepTest, TheMessageNamesEveryKeptFolderAndNoneIsRemoved) {
    const std::vector<UnfinishedStep> steps = UnfinishedSteps();
    const UnfinishedStep& firstMove = steps[4];
    const UnfinishedStep& newCopysWrite = steps[0];
    PutBack(LeftByTheKill(firstMove, before_));
    Boxes().QueueAnswer(answer::kOk);
    RotateBackupArchives(2);
    const FolderFiles once = FilesInBackup();

    const FolderFiles left = LeftByTheKill(newCopysWrite, once);
    PutBack(left);
    Boxes().QueueAnswer(answer::kOk);
    const size_t shown = Boxes().Shown().size();
    RotateBackupArchives(2);
    ASSERT_EQ(Boxes().Shown().size(), shown + 1);
    ExpectTheStepsFilesKeptTogether(newCopysWrite, left, "kv_archive_kept_2");
    ExpectTheMessageNamesThem(newCopysWrite, left, Boxes().Shown().back().prompt,
                              "kv_archive_kept_2", {"kv_archive_kept_1", "kv_archive_kept_2"});
    const FolderFiles twice = FilesInBackup();
    for (const auto& [name, content] : once) {
        if (name.starts_with("kv_archive_kept_1/")) {
            EXPECT_EQ(twice.at(name), content);
        }
    }
}

// Copies of the open project, each of its own task and list: copy g's task is "copy g" and its
// list holds "Crew g"; the newest copy's are of 0.
class KeptProjectFileTest : public UnfinishedStepTest {
  protected:
    static std::string Crew(int g) { return FixedText("Crew " + std::to_string(g), 30); }
    void MakeCopy(int g) {
        TaskRecord task = Work().current.tasks.Read(1);
        task.Description = FixedText("copy " + std::to_string(g), 75);
        Work().current.tasks.Write(1, task);
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {2, Crew(g), {21, 50}, 0};
    }
    FolderFiles CopiesOfTheirOwnLists() {
        PutBack({});
        for (int g = 1; g <= kGenerations; ++g) {
            MakeCopy(g);
            const fs::path first = Backup() / ArchiveName(g, ".prm");
            EXPECT_TRUE(WriteProjectFile({first, Backup() / ArchiveName(g, ".rsc")}).ok());
        }
        MakeCopy(0);
        return FilesInBackup();
    }
    // The list an open of the file reads; the open's failure where it reads none.
    std::string ListReadWith(const fs::path& projectFile) {
        Shared().ResourceCount = 0;
        const Result<ProjectFiles> found = FindProjectFiles(ValidateFileName(projectFile.string()));
        if (!found) {
            return found.error();
        }
        const Status read = ReadProjectFile(*found, 0);
        if (!read) {
            return read.error();
        }
        return Shared().ResourceCount == 1 ? Shared().ProjectResources[1].Name : "no list";
    }

    // The open project saved as Save saves it, where its file is.
    void SaveWhereItIs(const fs::path& projectFile) {
        const Result<ProjectFiles> found = FindProjectFiles(ValidateFileName(projectFile.string()));
        ASSERT_TRUE(found) << found.error();
        const Status written = WriteProjectFile(*found);
        ASSERT_TRUE(written.ok()) << written.error();
    }

    // A step of a rotation of the copies killed between its two renames, its journal then damaged,
    // and its files kept by the next rotation: the move into copy g, or the new copy's write (g 0).
    // Where staleList is given, a list of that content is found at the step's list after it, as
    // the target held it, and kept with the others.
    struct KeptStep {
        fs::path project;  // kept under the name its step puts it in place by
        fs::path list;     // the list of its save, kept beside it under its name before the step
        std::string crew;  // what that list holds
    };
    KeptStep KeepTheStep(const FolderFiles& copies, int g,
                         const std::optional<std::string>& staleList = std::nullopt) {
        // The open project that the rotation writes as the new copy.
        MakeCopy(0);
        const std::string moved = g == 0 ? "kv_archive_new.prm" : ArchiveName(g, ".prm");
        const long step = g == 0 ? KillBetweenTheRenamesOfTheNewCopysWrite(copies)
                                 : FirstStepThatLeaves(copies, [&] {
                                       const Result<std::string> there =
                                           ReadWholeFile(Backup() / moved);
                                       return there && *there != copies.at(moved);
                                   });
        PutBack(copies);
        EXPECT_EQ(ExitOfWorkKilledAtStep(step, [&] { RotateBackupArchives(2); }), kKilledExitCode);
        const fs::path listBefore = g == 0   ? TemporaryFileFor(Backup() / "kv_archive_new.rsc")
                                    : g == 1 ? Backup() / "kv_archive_new.rsc"
                                             : Backup() / ArchiveName(g - 1, ".rsc");
        EXPECT_TRUE(fs::exists(listBefore));
        const fs::path listAfter = Backup() / fs::path(moved).replace_extension(".rsc");
        EXPECT_FALSE(fs::exists(listAfter));
        if (staleList) {
            std::ofstream(listAfter, std::ios::binary) << *staleList;
        }
        std::ofstream(PairJournalFor(Backup() / moved), std::ios::trunc) << "garbage\r\n";
        Boxes().QueueAnswer(answer::kOk);
        RotateBackupArchives(2);
        const fs::path kept = Backup() / "kv_archive_kept_1";
        KeptStep keptStep{
            kept / moved,
            kept / (g == 0 ? KeptTemporaryOf(Backup() / "kv_archive_new.rsc").filename()
                           : listBefore.filename()),
            Crew(g == 0 ? 0 : g - 1)};
        EXPECT_TRUE(fs::exists(keptStep.project));
        EXPECT_TRUE(fs::exists(keptStep.list));
        return keptStep;
    }
};

// A rotation killed between the two renames of a copy's move (its project file moved, its list
// not), the move's journal then damaged, has the move's files kept by the next rotation: the
// project file kept under its new name opens with its own copy's list, kept beside it under the
// old name, and the kept folder stays as it was. Where that list is gone, the open names both.
TEST_F(KeptProjectFileTest, OpensWithTheListKeptBesideItUnderItsOldName) {
    const FolderFiles copies = CopiesOfTheirOwnLists();
    for (const int g : {1, 6, kGenerations}) {
        SCOPED_TRACE("the move into copy " + std::to_string(g));
        const KeptStep kept = KeepTheStep(copies, g);
        const FolderFiles keeping = FilesInBackup();

        EXPECT_EQ(ListReadWith(kept.project), kept.crew);
        EXPECT_EQ(FilesInBackup(), keeping);

        fs::rename(kept.list, Backup() / "moved away.rsc");
        const std::string told = ListReadWith(kept.project);
        EXPECT_NE(told.find(PathText(kept.project)), std::string::npos) << told;
        EXPECT_NE(told.find(PathText(kept.list)), std::string::npos) << told;
    }
}

// A kept project file saved where it is writes its own list beside it: from then on it opens with
// the list saved with it, which its content tells from what the keeping left at that name (nothing,
// or a list the target held), and the next save writes that list again. The save changed the lists
// alone, so the project file may hold what it held. The list kept under the old name stays as it
// was. Where the record of the keeping is gone, which list goes with it cannot be told: the open
// names both.
TEST_F(KeptProjectFileTest, SavedWhereItIsOpensWithTheListSavedWithIt) {
    struct Keeping {
        int g;  // the move into copy g, or the new copy's write (0)
        std::optional<std::string> staleList;
    };
    const std::string stale = "Number= 1 \r\n" + Crew(77) + "1\r\n 5 \r\n 0 \r\nNumber= 0 \r\n";
    const FolderFiles copies = CopiesOfTheirOwnLists();
    for (const Keeping& keeping : {Keeping{1, {}}, Keeping{6, {}}, Keeping{kGenerations, {}},
                                   Keeping{0, {}}, Keeping{6, stale}}) {
        SCOPED_TRACE((keeping.g == 0 ? std::string("the new copy's write")
                                     : "the move into copy " + std::to_string(keeping.g)) +
                     (keeping.staleList ? ", a list at its place" : ""));
        const KeptStep kept = KeepTheStep(copies, keeping.g, keeping.staleList);
        const std::string keptList = *ReadWholeFile(kept.list);
        ASSERT_EQ(ListReadWith(kept.project), kept.crew);

        Shared().ProjectResources[1].Name = Crew(99);
        SaveWhereItIs(kept.project);
        EXPECT_EQ(ListReadWith(kept.project), Crew(99));
        SaveWhereItIs(kept.project);
        EXPECT_EQ(ListReadWith(kept.project), Crew(99));
        EXPECT_EQ(*ReadWholeFile(kept.list), keptList);

        fs::remove(Backup() / kKeptFilesRecord);
        const std::string told = ListReadWith(kept.project);
        EXPECT_NE(told.find(PathText(kept.list)), std::string::npos) << told;
        EXPECT_NE(told.find(PathText(fs::path(kept.project).replace_extension(".rsc"))),
                  std::string::npos)
            << told;
    }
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
