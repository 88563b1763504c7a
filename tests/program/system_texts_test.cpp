// The texts that tell the user about the system and its folders name this system and its own
// folders, written with "/".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/help_notes.h"
#include "app/set_up_globals.h"
#include "app/shared_state.h"
#include "forms/f_about.h"
#include "forms/f_recover.h"
#include "forms/f_welcome.h"
#include "tests/support/test_program.h"
#include "ui/dialogs/recovery_help.h"

namespace kv::test {
namespace {

class SystemTexts : public ::testing::Test {
  protected:
    // The member program is built before this body runs, so the globals are set up inside the
    // test's own program.
    SystemTexts() { SetUpGlobals(); }

    static void ExpectNoOtherSystem(const std::string& text) {
        // The search is case-sensitive and ignores word bounds, so "c:" and "C:" are both listed,
        // and a text holding "EXPORT" would fail on "XP".
        for (const char* foreign : {"Windows", "Vista", "XP", "\\", "c:", "C:", "Installed"}) {
            EXPECT_EQ(text.find(foreign), std::string::npos) << foreign << " in: " << text;
        }
    }

    TestProgram program;
};

TEST_F(SystemTexts, SplashAndAboutNameThisSystem) {
    const std::string platformLine = F_Welcome().Label4.Caption();
    Shared().CallingFormName = "F_Main1";
    ShowAbout();
    for (const std::string& text :
         {platformLine, F_About().Label2.Caption(), F_About().Text1.Text()}) {
        ExpectNoOtherSystem(text);
    }
    EXPECT_NE(platformLine.find("Linux"), std::string::npos) << platformLine;
}

TEST_F(SystemTexts, RecoveryHelpAndHelpNoteNameTheProgramsRealFolders) {
    ShowRecoveryWindow();
    const std::string recovery = F_Recover().Label1.Caption();
    // The answer is queued before the call because the box takes it while ShowHelpFileNote is
    // still running.
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    ShowHelpFileNote("help");
    const std::string note = program.Windows().messageBoxes.Shown().at(0).prompt;
    // The test's folder has a random name, which may spell anything.
    const auto withoutFolder = [this](std::string text) {
        const std::string folder = program.Folder().string();
        // Each pass starts again from the front and shortens the text, so the loop ends once no
        // copy of the folder is left. It relies on the folder not being empty: an empty string is
        // found at 0 for ever.
        for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder)) {
            text.erase(at, folder.size());
        }
        return text;
    };
    ExpectNoOtherSystem(withoutFolder(recovery));
    ExpectNoOtherSystem(withoutFolder(note));
    // These two checks use the full texts, since the stripped copies no longer hold the folder.
    EXPECT_NE(recovery.find((program.Folder() / "backup").string()), std::string::npos);
    EXPECT_NE(note.find(program.Folder().string()), std::string::npos) << note;
}

}  // namespace
}  // namespace kv::test
