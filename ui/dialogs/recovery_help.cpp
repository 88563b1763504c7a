/*
 * Fills, shows and leaves the window that explains the backup copies. Loading the form centres it
 * and sets its text, with the backup folder looked up at that moment. The button and the close box
 * both go through ReturnToMainWindows, which enables the visible main windows, hides the help and
 * hands the focus on.
 */
#include "ui/dialogs/recovery_help.h"

#include <array>
#include <string_view>

#include "app/form_translation.h"
#include "app/window_placement.h"
#include "base/cp1252.h"
#include "files/backup_archives.h"
#include "forms/f_main1.h"
#include "forms/f_recover.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"

namespace kv {

namespace {

// The main windows in the order they are offered the focus; none is loaded for it.
std::array<Form*, 3> MainWindows() {
    FormsRegistry& forms = Forms();
    return {&forms.Instance<F_MAIN1Form>(), &forms.Instance<F_Timeline2Form>(),
            &forms.Instance<F_SummaryForm>()};
}

// Enables the visible main windows and gives the focus back; the help itself is hidden.
void ReturnToMainWindows() {
    // The main windows are enabled before the help is hidden, because Windows passes the
    // activation on when the active window goes, and a disabled window cannot take it.
    for (Form* window : MainWindows()) {
        if (window->Visible()) {
            window->SetEnabled(true);
        }
    }
    Forms().Instance<F_RecoverForm>().Hide();
    DoEvents();
    // Each enabled window is offered the focus in turn, so the last one able to take it keeps it:
    // the timeline window when it and the main window are shown without the summary.
    for (Form* window : MainWindows()) {
        if (window->Enabled()) {
            window->SetFocus();
        }
    }
}

void LoadRecoveryHelp() {
    F_RecoverForm& form = Forms().Instance<F_RecoverForm>();
    CentreOnScreen(form);
    form.Label1.SetCaption(RecoveryHelpText());
    DoEvents();
    TranslateForm("F_Recover");
}

}  // namespace

std::string RecoveryHelpText() {
    const std::string folder = PathTextFromUtf8(BackupFolder().string());
    const std::array<std::string, 15> lines{
        "Every time you save a file, backup copies are also made to aid in recovering",
        "from accidental erasures or system errors. Up to 10 old copies are saved.",
        "",
        "The files are kept in the folder named backup",
        "inside Kestrovan's own data folder.",
        "This is " + folder,
        "",
        "  The 10 saved files are named kv_archive_1 thru kv_archive_10",
        "",
        "  kv_archive_1 is a copy of the most recently saved project.",
        "  kv_archive_10 is a copy of the oldest saved project.",
        "",
        "Exit this window and use File+Open to examine the above files.",
        "You can then use SaveAs to rename them as needed.",
        "",
    };
    std::string text;
    // The empty last line gets its break too, so the text ends in two breaks.
    for (const std::string& line : lines) {
        text += line;
        text += "\n\r";
    }
    return text;
}

void ShowRecoveryWindow() {
    Forms().Instance<F_RecoverForm>().Show();
}

void InstallRecoveryHelpHandlers() {
    F_RecoverForm& form = Forms().Instance<F_RecoverForm>();
    form.onLoad = LoadRecoveryHelp;
    form.Command1.onClick = ReturnToMainWindows;
    // The close box leaves the same way, after which the window unloads.
    form.onUnload = [](int&) { ReturnToMainWindows(); };
}

}  // namespace kv
