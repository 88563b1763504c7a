/*
 * Maps the key of a pressed toolbar button to its command through one chain of string comparisons,
 * which the install function sets as the toolbar's single click handler. The open, save, print,
 * calendar and help contents branches call CommitFromSummary before the command itself; the cost,
 * resources and timeline branches go straight to theirs.
 */
#include "program/summary_window_buttons.h"

#include "app/help_notes.h"
#include "app/shared_state.h"
#include "forms/f_summary.h"
#include "ui/main/file_commands.h"
#include "ui/report_generator/report_window.h"
#include "ui/summary/summary_commands.h"
#include "ui/summary/summary_views.h"

namespace kv {

void PressSummaryToolButton(const std::string& key) {
    if (key == "open") {
        CommitFromSummary();
        OpenProjectInSummaryView(ShowSummaryView);
    } else if (key == "save") {
        CommitFromSummary();
        SaveProject();
    } else if (key == "print") {
        CommitFromSummary();
        F_Summary().SetEnabled(false);
        OpenReportGenerator();
    } else if (key == "cost") {
        OpenSummaryCostPanel(0);
    } else if (key == "resources") {
        OpenSummaryCostPanel(2);
    } else if (key == "calendar") {
        CommitFromSummary();
        OpenCalendarFromSummary();
    } else if (key == "timeline") {
        ShowSummaryTimelineKeepingMode();
    } else if (key == "help") {
        // A non-empty PdfHelpWord shows the note in place of the help contents, and the return
        // comes before CommitFromSummary.
        if (!Shared().PdfHelpWord.empty()) {
            ShowHelpFileNote("HELP");
            return;
        }
        CommitFromSummary();
        ShowHelpContents();
    }
}

void InstallSummaryWindowButtons() {
    Forms().Instance<F_SummaryForm>().Toolbar1.onButtonClick = PressSummaryToolButton;
}

}  // namespace kv
