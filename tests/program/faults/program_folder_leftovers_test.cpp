// What killed writes leave in a program folder whose file system refuses locks: no lock tells
// such a leftover from a running write's temporary, but the folder's own files have no other
// writer, so none blocks a later write of its file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/page_setup.h"
#include "app/program_files.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/whole_file.h"
#include "files/backup_archives.h"
#include "files/recent_projects.h"
#include "files/resource_load_file.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "model/schedule/removal_log.h"
#include "model/tasks/schedule_backup.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "platform/picture_file.h"
#include "program/program_folder.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/test_program.h"
#include "ui/main/shut_down.h"
#include "ui/summary/summary_commands.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct OwnFileWrite {
    const char* name;
    std::function<fs::path()> file;
    std::function<Status()> write;
};

// A write that tells its failure in a message box rather than in a result: the message with the
// title is the failure.
std::function<Status()> ToldWrite(test::TestProgram& program, std::function<void()> write,
                                  std::string failureTitle) {
    return [&program, write = std::move(write), failureTitle = std::move(failureTitle)] {
        QueuedMessageBoxes& boxes = program.Windows().messageBoxes;
        const size_t before = boxes.Shown().size();
        for (int answers = 0; answers < 3; ++answers) {
            boxes.QueueAnswer(answer::kOk);
        }
        write();
        boxes.DiscardQueuedAnswers();
        for (size_t shown = before; shown < boxes.Shown().size(); ++shown) {
            if (boxes.Shown()[shown].title == failureTitle) {
                return Status(Error{boxes.Shown()[shown].prompt});
            }
        }
        return Status::Ok();
    };
}

// Another first record each time, so that each flush has something to write.
Status FlushChangedRecord(RecordFile& file) {
    std::string record = file.Get(1);
    ++record[0];
    file.Put(1, record);
    return file.Flush();
}

std::vector<OwnFileWrite> OwnFileWrites(test::TestProgram& program) {
    const fs::path folder = program.Folder();
    return {
        {"settings", [] { return ProgramFile(kSettingsFileName); },
         ToldWrite(program, SaveSettings, "Warning")},
        {"recent projects", [] { return ProgramFile("kesvan.hst"); },
         [] { return WriteHistoryFile(); }},
        {"calendar", [folder] { return CalendarFilePath(folder); },
         [folder] { return WriteCalendarFile(Calendar(), CalendarFilePath(folder)); }},
        {"start's write check", [folder] { return folder / ".kestrovan-write-test"; },
         [folder] {
             const Result<PreparedFolder> prepared = PrepareProgramFolder(folder);
             return prepared ? Status::Ok() : Status(Error{prepared.error()});
         }},
        {"work file", [folder] { return folder / kCurrentTaskFile; },
         [] { return FlushChangedRecord(Work().current.tasks.file()); }},
        {"schedule backup", [folder] { return folder / kTaskBackupFile; },
         [] {
             RecordFile& tasks = Work().all.tasks.file();
             std::string task = tasks.Get(1);
             ++task[0];
             tasks.Put(1, task);
             if (Status backedUp = BackupTasks(); !backedUp) {
                 return backedUp;
             }
             return Work().taskBackup.file().Flush();
         }},
        {"load file", [folder] { return folder / kYearLoadFile; },
         [folder] {
             return WriteLoadFile(folder / kYearLoadFile, std::vector<YearLoadRecord>(2));
         }},
        {"log of removed predecessors", [folder] { return folder / "TASKERR.TXT"; },
         ToldWrite(
             program, [] { ReportRemovedPredecessors({"Task 1"}); }, "Error")},
        {"summary", [folder] { return folder / "summary.txt"; },
         ToldWrite(program, FileCurrentSummary, "Error")},
        // The preview makes its folder, where a running write of a page would be.
        {"preview page",
         [folder] {
             fs::create_directories(folder / "graphics");
             return folder / "graphics" / "outl1.bmp";
         },
         [] {
             const PageImageDestination preview = PreparePreviewDestination("outl");
             return SavePicture(F_MAIN1().Picture1, PageImageFile(preview, 1), preview.Others);
         }},
        // The rotation makes its folder, where a running write of the new copy would be.
        {"backup copies",
         [] {
             fs::create_directories(BackupFolder());
             return BackupFolder() / "kv_archive_new.prm";
         },
         ToldWrite(
             program, [] { RotateBackupArchives(2); }, "Warning")},
    };
}

// A temporary or a pair's journal anywhere in the folder.
bool HoldsALeftover(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".kvtmp") || name.ends_with(".kvpair")) {
            return true;
        }
    }
    return false;
}

class ProgramFolderLeftovers : public ::testing::Test {
  protected:
    // Started where locks are refused, as its user was told.
    void SetUp() override {
        test::FilePlan plan;
        plan.locksRefused = true;
        test::ArmedFilePlan locksRefused(plan);
        program_.emplace();
        program_->Windows().messageBoxes.QueueAnswer(answer::kOk);
        ASSERT_TRUE(program_->RunMain());
        ASSERT_EQ(program_->Windows().messageBoxes.Shown().size(), 1u);
    }
    const fs::path& Folder() const { return program_->Folder(); }

    std::optional<test::TestProgram> program_;
};

// A kill at every step of each write, the next write of the same file goes through.
TEST_F(ProgramFolderLeftovers, AKilledWriteOfAnOwnFileNeverBlocksItsNextWrite) {
    for (const bool locksRefused : {true, false}) {
        for (const OwnFileWrite& own : OwnFileWrites(*program_)) {
            long step = 0;
            for (;; ++step) {
                SCOPED_TRACE(std::string(own.name) + (locksRefused ? ", locks refused" : "") +
                             ", killed at step " + std::to_string(step));
                test::FilePlan killed = test::KillAtStep(step);
                killed.killKeepsProcess = true;
                killed.locksRefused = locksRefused;
                bool wasKilled = false;
                {
                    test::ArmedFilePlan armed(killed);
                    (void)own.write();
                    wasKilled = test::Plan().killed;
                }
                if (!wasKilled) {
                    break;
                }
                test::FilePlan next;
                next.locksRefused = locksRefused;
                test::ArmedFilePlan armed(next);
                const Status written = own.write();
                ASSERT_TRUE(written.ok()) << written.error();
                EXPECT_FALSE(HoldsALeftover(Folder()));
            }
            // Made, written, synced and renamed into place: a kill has met each step.
            EXPECT_GE(step, 4) << own.name;
        }
    }
}

// Killed at any step of an exit, the next exit keeps the resource lists for new projects and the
// settings, and says nothing: no leftover of the killed one is in the way.
TEST_F(ProgramFolderLeftovers, AnExitAfterAKilledExitKeepsTheListsForNewProjectsAndTheSettings) {
    long step = 0;
    for (;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1].Name = "Crane " + std::to_string(step);
        test::FilePlan killed = test::KillAtStep(step);
        killed.killKeepsProcess = true;
        killed.locksRefused = true;
        bool wasKilled = false;
        {
            // The calls after a kill that kept the process fail, and what tells their failures
            // would not run in a killed program.
            QueuedMessageBoxes& boxes = program_->Windows().messageBoxes;
            boxes.QueueAnswer(answer::kOk);
            boxes.QueueAnswer(answer::kOk);
            test::ArmedFilePlan armed(killed);
            ExitProgram();
            wasKilled = test::Plan().killed;
            boxes.DiscardQueuedAnswers();
        }
        if (!wasKilled) {
            break;
        }
        Shared().ProjectResources[1].Name = "Hoist " + std::to_string(step);
        Shared().ViewKey = ViewKeys::Pert;
        test::FilePlan next;
        next.locksRefused = true;
        test::ArmedFilePlan armed(next);
        const size_t shown = program_->Windows().messageBoxes.Shown().size();
        ExitProgram();
        EXPECT_EQ(program_->Windows().messageBoxes.Shown().size(), shown);
        EXPECT_NE(ReadWholeFile(Folder() / "new_proj.rsc")->find("Hoist " + std::to_string(step)),
                  std::string::npos);
        EXPECT_NE(ReadWholeFile(ProgramFile(kSettingsFileName))->find("VIEW_START:pert"),
                  std::string::npos);
        EXPECT_FALSE(HoldsALeftover(Folder()));
        Shared().ViewKey = ViewKeys::Entry;
    }
    // Both writes, each made, written, synced and renamed into place: a kill has met each step.
    EXPECT_GE(step, 8);
}

// With locks, a temporary that a running write holds is still told from a leftover: the write
// that it stands in the way of is refused and leaves it as it is.
TEST_F(ProgramFolderLeftovers, WithLocksARunningWritesTemporaryIsLeftToIt) {
    for (const OwnFileWrite& own : OwnFileWrites(*program_)) {
        SCOPED_TRACE(own.name);
        Result<HeldFile> running = WriteTemporaryFile(own.file(), "running");
        ASSERT_TRUE(running.ok());
        const Status written = own.write();
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.error().find("another program is writing it"), std::string::npos)
            << written.error();
        EXPECT_TRUE(running->IsAtItsPath());
        running->Remove();
    }
}

}  // namespace
}  // namespace kv
