/*
 * Checks the help window on data recovery: the wording it shows, which main windows come back
 * enabled and focused when it goes away, and when its text is built. The tests open it through
 * ShowRecoveryWindow and leave it by the Command1 button or by close(), because the two ways
 * differ in what survives. The main windows are shared form instances, so their visible and
 * enabled state has to be set before the help opens.
 */
#include "ui/dialogs/recovery_help.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/f_main1.h"
#include "forms/f_recover.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_dialogs_run.h"

namespace kv::test {
namespace {

class RecoveryHelp : public PanelTest<UiDialogsRun> {
  protected:
    // Only this main window is shown, disabled as its Data Recovery item leaves it.
    static void OpenFrom(Form& opener) {
        // The casts give the list one element type; three different form classes in the braces
        // would not deduce one.
        for (Form* window : {static_cast<Form*>(&F_MAIN1()), static_cast<Form*>(&F_Summary()),
                             static_cast<Form*>(&F_Timeline2())}) {
            window->SetVisible(window == &opener);
        }
        opener.SetEnabled(false);
        ShowRecoveryWindow();
    }
};

TEST_F(RecoveryHelp, TheTextNamesTheCopiesAndTheBackupFolderOfThisProgram) {
    // The folder depends on the run, so the expected text is joined around it. Line ends are \n\r
    // in that order, and the empty line at the very end is part of the text.
    const std::string folder = (Folder() / "backup").string();
    EXPECT_EQ(RecoveryHelpText(),
              "Every time you save a file, backup copies are also made to aid in recovering\n\r"
              "from accidental erasures or system errors. Up to 10 old copies are saved.\n\r"
              "\n\r"
              "The files are kept in the folder named backup\n\r"
              "inside Kestrovan's own data folder.\n\r"
              "This is " +
                  folder +
                  "\n\r"
                  "\n\r"
                  "  The 10 saved files are named kv_archive_1 thru kv_archive_10\n\r"
                  "\n\r"
                  "  kv_archive_1 is a copy of the most recently saved project.\n\r"
                  "  kv_archive_10 is a copy of the oldest saved project.\n\r"
                  "\n\r"
                  "Exit this window and use File+Open to examine the above files.\n\r"
                  "You can then use SaveAs to rename them as needed.\n\r"
                  "\n\r");
}

TEST_F(RecoveryHelp, OpenedFromTheSummaryWindowDoneReturnsToIt) {
    OpenFrom(F_Summary());
    F_Recover().Command1.click();
    EXPECT_TRUE(F_Summary().Enabled());
    EXPECT_TRUE(F_Summary().HasFocus());
    EXPECT_FALSE(F_MAIN1().HasFocus());
}

TEST_F(RecoveryHelp, TheCloseBoxReturnsToTheTimelineWindowAndUnloadsTheHelp) {
    OpenFrom(F_Timeline2());
    EXPECT_TRUE(F_Recover().close());
    EXPECT_TRUE(F_Timeline2().Enabled());
    EXPECT_TRUE(F_Timeline2().HasFocus());
    EXPECT_FALSE(Forms().Instance<F_RecoverForm>().IsLoaded());
}

TEST_F(RecoveryHelp, OfTwoShownMainWindowsTheLaterInTheOrderKeepsTheFocus) {
    F_Timeline2().Show();
    // Both windows start disabled, so the two Enabled checks below pass only if leaving the help
    // enables them both.
    F_MAIN1().SetEnabled(false);
    F_Timeline2().SetEnabled(false);
    ShowRecoveryWindow();
    F_Recover().Command1.click();
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_Timeline2().Enabled());
    EXPECT_TRUE(F_Timeline2().HasFocus());
}

TEST_F(RecoveryHelp, DoneKeepsTheTextAndTheCloseBoxBuildsItAgain) {
    ShowRecoveryWindow();
    // A caption the program does not write itself. It is still there after Command1, so that
    // button keeps the form's contents; after close() the next opening fills the label afresh.
    F_Recover().Label1.SetCaption("kept");
    F_Recover().Command1.click();
    ShowRecoveryWindow();
    EXPECT_EQ(F_Recover().Label1.Caption(), "kept");
    F_Recover().close();
    ShowRecoveryWindow();
    EXPECT_EQ(F_Recover().Label1.Caption(), RecoveryHelpText());
}

}  // namespace
}  // namespace kv::test
