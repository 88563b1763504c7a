/*
 * Kills a rewrite of the load file at one file call after another, each time in a child process,
 * and checks from the parent that the file left on disk equals the old rows or the new ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "files/resource_load_file.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// Rows whose every load is the given value.
std::vector<YearLoadRecord> Rows(size_t count, float load) {
    std::vector<YearLoadRecord> rows(count);
    for (YearLoadRecord& row : rows) {
        row.Load.fill(load);
        row.Limit = load;
    }
    return rows;
}

// The whole file is expected to be the encoded rows back to back.
std::string Bytes(const std::vector<YearLoadRecord>& rows) {
    std::string bytes;
    for (const YearLoadRecord& row : rows) {
        bytes += row.Encode();
    }
    return bytes;
}

TEST(KilledLoadFileWrite, KillAtEveryStepLeavesTheOldFileOrTheNewOneWhole) {
    TempFolder folder;
    const std::filesystem::path path = folder / kYearLoadFile;
    // Count and values both differ, so a file cut after four of the five new rows equals neither.
    const std::vector<YearLoadRecord> oldRows = Rows(3, 1);
    const std::vector<YearLoadRecord> newRows = Rows(5, 2);
    long step = 0;
    for (;; ++step) {
        // An earlier kill may have left the new rows in place.
        ASSERT_TRUE(WriteLoadFile(path, oldRows).ok());
        const int exit = ExitOfWorkKilledAtStep(step, [&] { (void)WriteLoadFile(path, newRows); });
        // The write ended before reaching this step, so no later step can kill it.
        if (exit == 0) {
            break;
        }
        ASSERT_EQ(exit, kKilledExitCode);
        const std::string left = *ReadWholeFile(path);
        EXPECT_TRUE(left == Bytes(oldRows) || left == Bytes(newRows))
            << "killed at step " << step << ": " << left.size() << " bytes";
    }
    // Written, synced, closed and renamed into place.
    EXPECT_GE(step, 4);
    EXPECT_EQ(*ReadWholeFile(path), Bytes(newRows));
}

}  // namespace
}  // namespace kv::test
