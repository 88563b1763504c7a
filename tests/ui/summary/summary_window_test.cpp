/*
 * Exercises the summary window as its user would: resizing it, typing keys, moving the mouse and
 * closing it. The fixture opens the window before each case, and the cases then look at control
 * positions, focus, status text, message boxes and files in the test folder. Message boxes take
 * their answers from a queue, so a case queues one answer for each box it expects before it acts.
 * Saving is seen from outside, by the project file and the numbered archives in the backup folder.
 */
#include "ui/summary/summary_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/busy.h"
#include "base/fixed_text.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

class SummaryWindowTest : public SummaryTest {
  protected:
    SummaryWindowTest() {
        MakeSubprojects({1, 1});
        ShowSummaryView();
    }
};

TEST_F(SummaryWindowTest, TheLayoutGivesExtraSizeToTheListAndFramesButNeverShrinks) {
    struct Case {
        int width;
        int height;
        double listFrameWidth;
        double informationLeft;
        double gridWidth;
        double framesHeight;
    };
    // Frames are 5235 high at the design size, less the 300 of the status bar.
    const Case cases[] = {{8000, 6000, 3675, 3780, 3435, 4935},
                          {9600, 7200, 3675, 3780, 3435, 4935},
                          {10600, 8200, 4675, 4780, 4435, 5935}};
    F_SummaryForm& form = Window();
    // No extra size is given up to 9600 by 7200, so the first two rows agree. At 10600 by 8200 the
    // extra is 1000 each way: the list frame grows from 3675 to 4675, the information frame moves
    // from 3780 to 4780, and both frames grow from 4935 to 5935 in height.
    for (const Case& row : cases) {
        form.Move(0, 0, row.width, row.height);
        LayoutSummaryForm();
        EXPECT_EQ(form.Frame1.Width(), row.listFrameWidth) << row.width;
        EXPECT_EQ(form.Frame2.Left(), row.informationLeft) << row.width;
        EXPECT_EQ(form.MSFlexGrid1.Width(), row.gridWidth) << row.width;
        EXPECT_EQ(form.MSFlexGrid1.ColWidth(1), row.gridWidth - 300) << row.width;
        EXPECT_EQ(form.Frame1.Height(), row.framesHeight) << row.width;
        EXPECT_EQ(form.Frame2.Height(), row.framesHeight) << row.width;
        EXPECT_EQ(form.Text2.Height(), row.framesHeight - 2640) << row.width;
        EXPECT_EQ(form.MSFlexGrid1.Height(), row.framesHeight - 255 - 300 - 100) << row.width;
        EXPECT_EQ(form.Text3(2).Left(), 100 + form.Text4(2).Width() + 50);
    }
}

TEST_F(SummaryWindowTest, ResizingKeepsTheMaximizedPreferenceInStep) {
    F_SummaryForm& form = Window();
    Shared().WindowsMaximized = 0;
    form.SetWindowState(WindowState::Maximized);
    EXPECT_EQ(Shared().WindowsMaximized, -1);
    // Minimizing leaves the preference at -1, so a window that was maximized is still remembered
    // as such.
    form.SetWindowState(WindowState::Minimized);
    EXPECT_EQ(Shared().WindowsMaximized, -1);
    form.SetWindowState(WindowState::Normal);
    EXPECT_EQ(Shared().WindowsMaximized, 0);
}

TEST_F(SummaryWindowTest, TabGoesOnlyThroughTheFourValuesAndTheComments) {
    F_SummaryForm& form = Window();
    form.Text3(0).SetFocus();
    TextBox* expected[] = {&form.Text3(1), &form.Text3(2), &form.Text3(3), &form.Text2,
                           &form.Text3(0)};
    for (TextBox* next : expected) {
        // The key goes to whichever control has the focus now, looked up afresh for each Tab, so
        // the test follows the real focus and not the expected one.
        Control* focused = nullptr;
        for (Control* control : form.Controls()) {
            if (control->HasFocus()) {
                focused = control;
            }
        }
        ASSERT_NE(focused, nullptr);
        ASSERT_TRUE(focused->typeKey(Key::Tab));
        EXPECT_TRUE(next->HasFocus()) << next->Name() << next->Index();
    }
}

TEST_F(SummaryWindowTest, HintsNameWhatTheControlUnderTheMouseDoes) {
    F_SummaryForm& form = Window();
    form.StatusBar1.SetVisible(true);
    struct Case {
        Control* control;
        std::string hint;
    };
    // The blanks around the caption show how each hint uses it: the label's hint keeps both, while
    // the value's hint drops the trailing one and keeps the leading one, hence two blanks before
    // Account.
    form.Label9(0).SetCaption(" Account ");
    const Case cases[] = {
        {&form.Label3, "Click to indicate project as 'Important'."},
        {&form.Label9(0), "To edit label [ Account ], click it."},
        {&form.Text3(0), "Information for  Account"},
        {&form.Text7, "Enter duration in days (fractions are OK.)"},
        {&form.Text5, "Enter project title here or double-click for detail schedule."},
        {&form.Frame2, ""}};
    for (const Case& row : cases) {
        // A known text goes in first, so the empty hint of Frame2 proves that the panel is cleared
        // and not merely untouched.
        form.StatusBar1.SetPanelText(1, "before");
        ASSERT_TRUE(row.control->mouseMove(0, 0, 10, 10));
        EXPECT_EQ(form.StatusBar1.PanelText(1), row.hint) << row.control->Name();
    }
}

TEST_F(SummaryWindowTest, ClosingAsksAsTheMainWindowDoes) {
    struct Case {
        const char* name;
        int16_t changed;
        int answer;
        bool closes;
        const char* title;
    };
    // No closes a changed project but keeps an unchanged one open, since there the question is
    // whether to exit.
    const Case cases[] = {{"ChangedYes", -1, answer::kYes, true, "Save?"},
                          {"ChangedNo", -1, answer::kNo, true, "Save?"},
                          {"ChangedCancel", -1, answer::kCancel, false, "Save?"},
                          {"UnchangedYes", 0, answer::kYes, true, "Exit?"},
                          {"UnchangedNo", 0, answer::kNo, false, "Exit?"}};
    for (const Case& row : cases) {
        calls.clear();
        // Each row's end is told by the resource lists it keeps.
        std::filesystem::remove(Folder() / "new_proj.rsc");
        const size_t shownBefore = Boxes().Shown().size();
        Shared().ProjectChanged = row.changed;
        Boxes().QueueAnswer(row.answer);
        if (row.changed == -1 && row.answer == answer::kYes) {
            Boxes().QueueAnswer(answer::kOk);  // "Project Saved to File"
        }
        // The handler answers through this argument: 0 lets the window close, another value keeps
        // it open.
        int cancel = 0;
        Window().onUnload(cancel);
        EXPECT_EQ(cancel == 0, row.closes) << row.name;
        ASSERT_GT(Boxes().Shown().size(), shownBefore) << row.name;
        // The list of shown boxes grows over the rows, so the count taken before the call is the
        // index of this row's first box.
        EXPECT_EQ(Boxes().Shown()[shownBefore].title, row.title) << row.name;
        EXPECT_TRUE(calls.empty()) << row.name;
        EXPECT_EQ(ProgramEnded(program_), row.closes) << row.name;
    }
    EXPECT_TRUE(std::filesystem::exists(ProjectPath()));
}

TEST_F(SummaryWindowTest, ASaveThatFailsKeepsTheWindowOpen) {
    Shared().ProjectChanged = -1;
    // A folder that does not exist makes the save fail; joining an empty last part leaves a
    // separator at the end of the path.
    Shared().ProjectFile.Folder = (Folder() / "missing" / "").string();
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);  // the failure
    int cancel = 0;
    Window().onUnload(cancel);
    EXPECT_EQ(cancel, -1);
    EXPECT_EQ(Boxes().Shown().back().title, "Error");
    EXPECT_TRUE(calls.empty());
}

TEST_F(SummaryWindowTest, CtrlSSavesOnceAndKeepsTheFocusInItsControl) {
    F_SummaryForm& form = Window();
    form.Text3(1).SetFocus();
    ASSERT_TRUE(form.Text3(1).typeKey(83, ShiftFlag::Ctrl));
    const std::filesystem::path backups = Folder() / "backup";
    EXPECT_TRUE(std::filesystem::exists(ProjectPath()));
    EXPECT_TRUE(std::filesystem::exists(backups / "kv_archive_1.prm"));
    // A save adds a numbered archive, so a first without a second means that one key press saved
    // once.
    EXPECT_FALSE(std::filesystem::exists(backups / "kv_archive_2.prm"));
    EXPECT_TRUE(form.Text3(1).HasFocus());
    EXPECT_EQ(Shared().CallingFormName, "F_Summary");
}

TEST_F(SummaryWindowTest, CtrlSInTheTitleEditorSavesAfterTheTitleIsStored) {
    F_SummaryForm& form = Window();
    ASSERT_TRUE(form.Text5.typeText("!"));
    ASSERT_TRUE(form.Text5.typeKey(83, ShiftFlag::Ctrl));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "backup" / "kv_archive_2.prm"));
    // 0 fits only a title stored before the save cleared the flag; stored later, it would count as
    // a new change.
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_TRUE(form.Text5.HasFocus());
}

TEST_F(SummaryWindowTest, CtrlSWhileAChangeRunsSavesNothingAndLeavesTheBusyFlag) {
    SetBusy();
    ASSERT_TRUE(Window().Text5.typeKey(83, ShiftFlag::Ctrl));
    EXPECT_FALSE(std::filesystem::exists(ProjectPath()));
    // The flag belongs to the change that is running, so the refused save must not lower it.
    EXPECT_TRUE(IsBusy());
    ClearBusy();
}

}  // namespace
}  // namespace kv::test
