// The Program on a folder whose file system refuses locks: nothing keeps a second program out of
// it, so each start goes on and tells its user so.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "platform/message_box.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/test_program.h"

namespace kv {
namespace {

// Plays main's start-up on the program: it shows its main window and tells its user once that
// nothing keeps another program out of its folder.
void ExpectStartTellingOfTheUnlockedFolder(test::TestProgram& program) {
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    ASSERT_TRUE(program.RunMain());
    EXPECT_TRUE(F_MAIN1().Visible());
    const std::vector<ShownMessage> notice = {
        {"The program folder " + program.Folder().string() +
             " is on a file system that refuses locks, so another Kestrovan started with this "
             "folder is not kept out of it. Run only one Kestrovan at a time with this folder.",
         buttons::kOkOnly, "Program Folder Not Locked"}};
    EXPECT_EQ(program.Windows().messageBoxes.Shown(), notice);
}

TEST(UnlockedProgramFolder, EachStartGoesOnAndTellsOnceThatNothingKeepsAnotherProgramOut) {
    test::FilePlan plan;
    plan.locksRefused = true;
    test::ArmedFilePlan locksRefused(plan);
    test::TestProgram first;
    ExpectStartTellingOfTheUnlockedFolder(first);
    test::TestProgram second(first.Folder());
    ExpectStartTellingOfTheUnlockedFolder(second);
}

}  // namespace
}  // namespace kv
