/*
 * Carries out the commands of a report dialog through the functions and captions its ReportDialog
 * supplies. Each run sets Shared().ReportOutputTarget before calling open and then run, because
 * the output steps pick screen, printer or file by that value. Screen builds run under PleaseWait,
 * while printing and saving share RunWithStatus. A failure comes back as a Status and is shown as
 * a message.
 */
#include "ui/reports/report_dialog.h"

#include <string>

#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "forms/f_main1.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/reports/report_file_name.h"

namespace kv {

namespace {

std::string ProjectReportPath(const ReportDialog& dialog) {
    const SharedState& shared = Shared();
    return shared.ProjectFile.Folder + shared.ProjectName + dialog.pathExtension;
}

// Runs the report for the target with the status label up, and puts the text box back.
Status RunWithStatus(const ReportDialog& dialog, const char* target, std::string_view path,
                     const char* statusText) {
    TextBox& text = dialog.text();
    Label& status = dialog.status();
    // A report may empty the text box whatever its target, as ReportProjectCost does, so the text
    // on view is kept here.
    const std::string kept = text.Text();
    Shared().ReportOutputTarget = target;
    status.SetCaption(TranslateText(statusText));
    status.SetVisible(true);
    // Lets the status label be drawn before the report occupies the program.
    DoEvents();
    dialog.open(path);
    Status ran = dialog.run();
    text.SetText(kept);
    status.SetCaption("");
    status.SetVisible(false);
    return ran;
}

}  // namespace

void OpenReportDialog(const ReportDialog& dialog) {
    // The main window stays disabled until CloseReportDialog enables it again.
    F_MAIN1().SetEnabled(false);
    dialog.form().Show();
    RebuildReportOnScreen(dialog);
}

void RebuildReportOnScreen(const ReportDialog& dialog) {
    // Declared outside the block so that the wait box has ended before an error message is shown.
    Status ran;
    {
        const PleaseWait wait(&dialog.form(), TranslateText(dialog.waitTitle),
                              TranslateText("Updating Report"));
        DoEvents();
        Shared().ReportOutputTarget = "screen";
        dialog.open(ProjectReportPath(dialog));
        ran = dialog.run();
    }
    if (!ran) {
        ShowMessage(ran.error(), buttons::kOkOnly, "");
    }
    DoEvents();
}

void PrintReport(const ReportDialog& dialog) {
    const Status printed =
        RunWithStatus(dialog, "printer", ProjectReportPath(dialog), dialog.printingText);
    // Applied after a failed print as well.
    if (dialog.targetAfterPrint != nullptr) {
        Shared().ReportOutputTarget = dialog.targetAfterPrint;
    }
    if (!printed) {
        ShowMessage(printed.error(), buttons::kOkOnly, "");
    }
    DoEvents();
}

void SaveReportAsText(const ReportDialog& dialog) {
    SharedState& shared = Shared();
    shared.ReportFile = AskReportFileName(dialog.savedName);
    const FilePathParts file = shared.ReportFile;
    // An empty name means that nothing was chosen, so no report is run and no message appears.
    if (!file.Name.empty()) {
        const std::string name = file.Name + "." + file.Extension;
        const Status saved = RunWithStatus(dialog, "file", file.Folder + name, dialog.savingText);
        if (saved) {
            ShowMessage(std::string(dialog.savedName) + "\r\nOutput To Text File\r\n" + name,
                        buttons::kOkOnly, "");
        } else {
            ShowMessage("Cannot Open Requested File\r\n" + saved.error(), buttons::kOkOnly, "");
        }
    }
    // Reached after a cancel or a failure too, so later output goes to the screen again.
    shared.ReportOutputTarget = "screen";
    DoEvents();
}

void CloseReportDialog(const ReportDialog& dialog) {
    dialog.form().Hide();
    F_MAIN1Form& main = F_MAIN1();
    main.SetEnabled(true);
    main.Show();
}

}  // namespace kv
