#include <gtest/gtest.h>

#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace kv {
namespace {

TEST(QueuedMessageBoxes, AnswersInOrderAndRecordsEveryBox) {
    QueuedMessageBoxes boxes;
    boxes.QueueAnswer(answer::kYes);
    boxes.QueueAnswer(answer::kCancel);
    // The answer queued first is used first. Each call is recorded with its prompt, style and
    // title, so the test can compare the boxes afterwards in the order they came.
    EXPECT_EQ(boxes.Show("Save Changes to new_proj?", buttons::kYesNoCancel, "Save?"),
              answer::kYes);
    EXPECT_EQ(boxes.Show("Cannot Move First Row In Project", buttons::kOkCancel, "Note"),
              answer::kCancel);
    EXPECT_EQ(boxes.Shown(),
              (std::vector<ShownMessage>{
                  {"Save Changes to new_proj?", buttons::kYesNoCancel, "Save?"},
                  {"Cannot Move First Row In Project", buttons::kOkCancel, "Note"}}));
    EXPECT_EQ(boxes.QueuedAnswersLeft(), 0u);
    EXPECT_TRUE(boxes.Unanswered().empty());
}

TEST(QueuedMessageBoxes, ABoxWithoutAQueuedAnswerFailsTheTest) {
    QueuedMessageBoxes boxes;
    // Caught by hand because the message is checked too: it has to name the prompt and the title,
    // so that a failing test tells which box it was.
    try {
        boxes.Show("Invalid Duration.", buttons::kOkOnly, "Error");
        FAIL() << "an unanswered box returned";
    } catch (const UnansweredDialog& e) {
        EXPECT_NE(std::string(e.what()).find("\"Invalid Duration.\""), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("\"Error\""), std::string::npos);
    }
    ASSERT_EQ(boxes.Unanswered().size(), 1u);
    EXPECT_EQ(boxes.Unanswered()[0].prompt, "Invalid Duration.");
    // The box counts as shown although nobody answered it.
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(QueuedMessageBoxes, AnAnswerThatIsNoButtonOfTheBoxFailsTheTest) {
    struct Row {
        int style;
        int answer;
        bool fits;
    };
    const Row rows[] = {
        {buttons::kOkOnly, answer::kOk, true},
        {buttons::kOkOnly, answer::kCancel, false},
        {buttons::kOkCancel, answer::kCancel, true},
        {buttons::kOkCancel, answer::kYes, false},
        {buttons::kYesNoCancel, answer::kNo, true},
        {buttons::kYesNoCancel, answer::kOk, false},
        {buttons::kYesNo, answer::kYes, true},
        {buttons::kYesNo, answer::kCancel, false},
        {buttons::kRetryCancel, answer::kRetry, true},
        {buttons::kRetryCancel, answer::kOk, false},
        // Icon bits leave the buttons as they are.
        {buttons::kYesNo + 32, answer::kNo, true},
        {buttons::kOkOnly + 48, answer::kYes, false},
    };
    for (const Row& r : rows) {
        QueuedMessageBoxes boxes;
        // Each row has a fresh queue, so an answer refused in one row cannot be left over for the
        // next.
        boxes.QueueAnswer(r.answer);
        if (r.fits) {
            EXPECT_EQ(boxes.Show("p", r.style, "t"), r.answer) << r.style << " " << r.answer;
        } else {
            // A queued answer is not enough; it has to belong to a button the style shows. Code
            // under test thus never gets a result that a real box of that style could not give.
            EXPECT_THROW(boxes.Show("p", r.style, "t"), UnansweredDialog)
                << r.style << " " << r.answer;
        }
    }
}

class CommonDialogTest : public ::testing::Test {
  protected:
    // Declared before the dialog, which is built with it.
    QueuedFileDialogs dialogs;
    CommonDialog dialog{dialogs};
};

TEST_F(CommonDialogTest, SaveAsksWithTheSetUpAndTakesTheChoice) {
    dialog.CancelError = true;
    dialog.Flags = kOverwritePrompt;
    dialog.FileName = "new_proj.csv";
    dialog.Filter = "Comma-Delimited Spreadsheet Files (.csv)|*.CSV";
    dialog.InitDir = "/home/user/projects/";
    dialogs.QueueChoice("/home/user/out/plan.csv");

    ASSERT_TRUE(dialog.ShowSave().ok());
    // The choice replaces the proposed name, while the recorded request below still has the name
    // from before the dialog.
    EXPECT_EQ(dialog.FileName, "/home/user/out/plan.csv");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    FileDialogRequest expected;
    expected.kind = FileDialogKind::Save;
    expected.fileName = "new_proj.csv";
    expected.filter = "Comma-Delimited Spreadsheet Files (.csv)|*.CSV";
    // The test sets no filter index, so the request has the starting value of 1.
    expected.filterIndex = 1;
    expected.initialFolder = "/home/user/projects/";
    // Comes from the kOverwritePrompt bit in Flags.
    expected.overwritePrompt = true;
    EXPECT_EQ(dialogs.Requests()[0], expected);
}

TEST_F(CommonDialogTest, OpenTakesTheChosenFilter) {
    dialog.FileName = "*.prm";
    dialog.Filter = "Project Files (*.prm)|*.prm|Microsoft Project MPX (*.mpx)|*.mpx";
    dialog.Flags = kOverwritePrompt;  // means nothing to an open dialog
    dialogs.QueueChoice(FileChoice{"/data/plan.mpx", 2});

    ASSERT_TRUE(dialog.ShowOpen().ok());
    EXPECT_EQ(dialog.FileName, "/data/plan.mpx");
    EXPECT_EQ(dialog.FilterIndex, 2);
    EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogKind::Open);
    EXPECT_FALSE(dialogs.Requests()[0].overwritePrompt);

    // The next dialog starts from the filter chosen last, unless the caller resets it.
    dialogs.QueueChoice("/data/other.mpx");
    ASSERT_TRUE(dialog.ShowOpen().ok());
    EXPECT_EQ(dialogs.Requests()[1].filterIndex, 2);
    EXPECT_EQ(dialog.FilterIndex, 2);
}

TEST_F(CommonDialogTest, CancelIsAFailureOnlyWithCancelError) {
    dialog.FileName = "*.rsc";
    dialogs.QueueCancel();
    // Without CancelError a cancelled dialog reports success. The unchanged file name is then the
    // caller's sign that nothing was chosen.
    EXPECT_TRUE(dialog.ShowOpen().ok());
    EXPECT_EQ(dialog.FileName, "*.rsc");

    dialog.CancelError = true;
    dialogs.QueueCancel();
    // Now the same cancel comes back as a failed status, again without touching the name.
    const Status cancelled = dialog.ShowSave();
    EXPECT_FALSE(cancelled.ok());
    EXPECT_EQ(dialog.FileName, "*.rsc");
}

TEST_F(CommonDialogTest, ADialogWithoutAQueuedAnswerFailsTheTest) {
    dialog.FileName = "*.prm";
    // CancelError is off here, yet the call throws: a missing answer is an error of the test and
    // is not taken for a cancel.
    EXPECT_THROW((void)dialog.ShowOpen(), UnansweredDialog);
    ASSERT_EQ(dialogs.Unanswered().size(), 1u);
    EXPECT_EQ(dialogs.Unanswered()[0].fileName, "*.prm");
}

}  // namespace
}  // namespace kv
