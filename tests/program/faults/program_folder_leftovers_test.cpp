// What killed writes leave in a program folder whose file system refuses locks: no lock tells
// such a leftover from a running write's temporary, but the folder's own files have no other
// writer, so none blocks a later write of its file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program_files.h"
#include "app/settings_file.h"
#include "base/atomic_write.h"
#include "files/recent_projects.h"
#include "files/save_settings.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "platform/message_box.h"
#include "program/program_folder.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/test_program.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct OwnFileWrite {
    const char* name;
    std::function<fs::path()> file;
    std::function<Status()> write;
};

std::vector<OwnFileWrite> OwnFileWrites(const fs::path& folder) {
    return {
        {"settings", [] { return ProgramFile(kSettingsFileName); },
         [] { return WriteSettingsFile(ProgramFile(kSettingsFileName), CurrentSettings()); }},
        {"recent projects", [] { return ProgramFile("kesvan.hst"); },
         [] { return WriteHistoryFile(); }},
        {"calendar", [folder] { return CalendarFilePath(folder); },
         [folder] { return WriteCalendarFile(Calendar(), CalendarFilePath(folder)); }},
        {"start's write check", [folder] { return folder / ".kestrovan-write-test"; },
         [folder] {
             const Result<PreparedFolder> prepared = PrepareProgramFolder(folder);
             return prepared ? Status::Ok() : Status(Error{prepared.error()});
         }},
    };
}

bool HoldsATemporary(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(".kvtmp")) {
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
        for (const OwnFileWrite& own : OwnFileWrites(Folder())) {
            for (long step = 0;; ++step) {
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
                EXPECT_FALSE(HoldsATemporary(Folder()));
            }
        }
    }
}

// With locks, a temporary that a running write holds is still told from a leftover: the write
// that it stands in the way of is refused and leaves it as it is.
TEST_F(ProgramFolderLeftovers, WithLocksARunningWritesTemporaryIsLeftToIt) {
    for (const OwnFileWrite& own : OwnFileWrites(Folder())) {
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
