// The fixture of every test above platform fails a test that leaves a dialog unfinished.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "tests/support/test_program.h"

namespace kv::test {
namespace {

// One way to leave a dialog unfinished. The reported text is matched as a part of the failure
// message, so it may stop before the message ends.
struct Leftover {
    std::string name;
    std::function<void(HeadlessWindowSystem&)> leave;
    std::string reported;
};

class TestProgramLeftoverTest : public testing::TestWithParam<Leftover> {};

TEST_P(TestProgramLeftoverTest, FailsTheTestAndNamesWhatWasLeft) {
    // The program is built and destroyed inside the statement, so the failure raised at its end is
    // caught here instead of failing this test. The macro wants exactly one non-fatal failure
    // holding the text: none at all, or a second one, fails the test.
    EXPECT_NONFATAL_FAILURE(
        {
            TestProgram program;
            GetParam().leave(program.Windows());
        },
        GetParam().reported);
}

// The first three cases queue something that no dialog takes, and the last two open a dialog with
// nothing queued. The answer is reported by its number, so kYes appears as 6.
INSTANTIATE_TEST_SUITE_P(
    Leftovers, TestProgramLeftoverTest,
    testing::Values(
        Leftover{
            "UnusedMessageBoxAnswer",
            [](HeadlessWindowSystem& windows) { windows.messageBoxes.QueueAnswer(answer::kYes); },
            "The answer 6 was queued for a message box that never came"},
        Leftover{
            "UnusedFileChoice",
            [](HeadlessWindowSystem& windows) { windows.fileDialogs.QueueChoice("/tmp/plan.prm"); },
            "The choice \"/tmp/plan.prm\" was queued for a file dialog that never came"},
        Leftover{
            "UnusedPopupChoice",
            [](HeadlessWindowSystem& windows) { windows.popupMenus.choosePopupItem("m_Copy", 2); },
            "The choice of m_Copy(2) was queued for a pop-up menu that never came"},
        // The code under test may swallow the exception of an unanswered box; the end check
        // still fails the test.
        Leftover{"SwallowedUnansweredMessageBox",
                 [](HeadlessWindowSystem& windows) {
                     // Show throws when no answer is queued. Catching it here hides the exception,
                     // so the failure can come only from what the program recorded.
                     try {
                         windows.messageBoxes.Show("Save changes?", buttons::kYesNo, "Plan");
                     } catch (const UnansweredDialog&) {
                     }
                 },
                 "No answer was queued for the message box \"Save changes?\""},
        Leftover{"SwallowedUnansweredFileDialog",
                 [](HeadlessWindowSystem& windows) {
                     try {
                         // The file name is set so that the report can tell which dialog went
                         // unanswered.
                         FileDialogRequest request;
                         request.fileName = "*.rsc";
                         (void)windows.fileDialogs.Show(request);
                     } catch (const UnansweredDialog&) {
                     }
                 },
                 "No answer was queued for the open dialog (file name \"*.rsc\""}),
    [](const testing::TestParamInfo<Leftover>& info) { return info.param.name; });

// The opposite case: one answer queued and one box shown. The queue must already be empty before
// the program ends, and its own end check must then raise no failure.
TEST(TestProgramTest, AnsweredDialogsLeaveNothing) {
    TestProgram program;
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    EXPECT_EQ(program.Windows().messageBoxes.Show("Done.", buttons::kOkOnly, "Plan"), answer::kOk);
    EXPECT_TRUE(program.Windows().messageBoxes.Leftovers().empty());
}

}  // namespace
}  // namespace kv::test
