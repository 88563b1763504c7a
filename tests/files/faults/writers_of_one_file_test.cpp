#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/atomic_write.h"
#include "base/held_file.h"
#include "base/pair_journal.h"
#include "base/text_file.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

std::string AnotherWriterAt(const fs::path& temporary) {
    return "another program is writing it (" + temporary.string() + "). Try again in a moment.";
}

// Another writer of the same file that puts its file in place at any step of a write: the write
// finds its temporary gone, or never finds it, and makes its own. It gives way only to a writer
// still at work when it looks, which a pause after that look alone (at the look's close) shows.
TEST(WritersOfOneFile, AWriteBesideAnotherWriterThatEndsAtAnyStepWritesItsFile) {
    TempFolder dir;
    const fs::path file = dir / "export.csv";
    const std::string givesWay =
        "Cannot write " + file.string() + ": " + AnotherWriterAt(TemporaryFileFor(file));
    int gaveWay = 0;
    for (long step = 0;; ++step) {
        Result<HeldFile> other = WriteTemporaryFile(file, "theirs");
        ASSERT_TRUE(other);
        Status written = Status::Ok();
        const long steps = StepsPausedAt(
            step, [&] { ASSERT_TRUE(PutInPlace(file, file, *other)); },
            [&] { written = WriteFileAtomically(file, "ours"); });
        if (step >= steps) {
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error(), givesWay);
            break;
        }
        SCOPED_TRACE("paused at step " + std::to_string(step));
        if (!written) {
            ++gaveWay;
            EXPECT_EQ(written.error(), givesWay);
            EXPECT_EQ(*ReadWholeFile(file), "theirs");
            continue;
        }
        EXPECT_EQ(*ReadWholeFile(file), "ours");
        EXPECT_FALSE(fs::exists(TemporaryFileFor(file)));
    }
    EXPECT_LE(gaveWay, 1);
}

// A look at a leftover in the way that fails, at every try after, is told as it is: no other
// program is writing it, and a pair's journal that needs it still sends the user to its project.
TEST(WritersOfOneFile, ALeftoverThatCannotBeLookedAtIsNotTakenForAnotherWriters) {
    TempFolder dir;
    const fs::path list = dir / "plan.rsc";
    const fs::path leftover = TemporaryFileFor(list);
    const fs::path journal = PairJournalFor(dir / "plan.prm");
    std::ofstream(leftover, std::ios::binary) << "list to move";
    std::ofstream(journal, std::ios::binary)
        << PairJournalText(journal, {{TemporaryFileFor(dir / "plan.prm"), dir / "plan.prm", {}},
                                     {leftover, list, {}}});
    for (long step = 0;; ++step) {
        Status written = Status::Ok();
        long steps = 0;
        {
            ArmedFilePlan armed(FailForGoodAtStep(step));
            written = WriteFileAtomically(list, "another list");
            steps = Plan().steps;
        }
        if (step >= steps) {
            break;
        }
        SCOPED_TRACE("failed at step " + std::to_string(step));
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().find("another program is writing it"), std::string::npos)
            << written.error();
        EXPECT_EQ(*ReadWholeFile(leftover), "list to move");
        EXPECT_FALSE(fs::exists(list));
    }
}

}  // namespace
}  // namespace kv::test
