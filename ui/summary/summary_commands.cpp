/*
 * Carries out the commands of the summary window. Those that open the timeline first commit the
 * summary's edits through CommitFromSummary, which also records F_Summary as the calling form. The
 * calendar leaves the summary disabled until its takeBack callback enables it again. The text file
 * and the printed page share the lines built by SummaryLines, which takes the project name and
 * dates from the form and the comments from the stored record of the current subproject.
 */
#include "ui/summary/summary_commands.h"

#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/schedule/schedule_operations.h"
#include "model/schedule/schedule_state.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/costs/cost_panel.h"
#include "ui/main/file_commands.h"
#include "ui/main/option_commands.h"
#include "ui/main/subproject_menus.h"
#include "ui/planning/option_marks.h"
#include "ui/summary/summary_fields.h"
#include "ui/summary/summary_list.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_views.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_task_openers.h"

namespace kv {

namespace {

constexpr size_t kWrapAfter = 40;
constexpr const char* kIndent = "     ";

// The comments cut at line feeds and at the first blank after 40 characters.
std::vector<std::string> WrappedComments(const std::string& comments) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : TrimTrailingBlanks(comments)) {
        // Carriage returns are dropped, so a CR LF pair cuts the line once.
        if (c == '\r') {
            continue;
        }
        // A blank cuts only once the line holds 40 characters, so words stay whole and lines can
        // run longer. With 38 characters, a blank and a word of 5 bring the line to 44, and the
        // next blank cuts there. The blank or line feed itself is dropped.
        if (c == '\n' || (c == ' ' && line.size() >= kWrapAfter)) {
            lines.push_back(line);
            line.clear();
            continue;
        }
        line += c;
    }
    // Keeps the last line, which no line feed ends; empty comments give no lines at all.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SummaryLines() {
    const SharedState& shared = Shared();
    const F_SummaryForm& form = F_Summary();
    std::vector<std::string> lines = {"", "", "     Project = " + form.Text1.Text(), "", ""};
    for (const std::string& line : WrappedComments(
             shared.SummaryRecords[static_cast<size_t>(shared.CurrentSubproject)].Comments)) {
        lines.push_back(kIndent + line);
    }
    lines.insert(lines.end(), {"", ""});
    lines.push_back("Start Date = " + form.Text6.Text() + "     End Date = " + form.Text8.Text());
    return lines;
}

}  // namespace

void CommitFromSummary() {
    CommitSummaryEdits();
    Shared().CallingFormName = "F_Summary";
}

void SaveProjectAsFromSummary() {
    // The title must be committed before it renames the subproject, and the menus are refreshed
    // only after that so they show the new name.
    CommitSummaryEdits();
    RenameSubprojectFromTitle();
    RefreshSubprojectMenus();
    SaveSettings();
    SaveProjectAs();
}

void ShowSummaryTimeline(RowMode mode) {
    CommitFromSummary();
    // The row mode is set in the shared state and on the timeline before the switch, so the window
    // opens in the wanted mode.
    Shared().Rows = mode;
    SetTimelineRowMode(mode);
    SwitchToTimeline();
}

void ShowSummaryTimelineKeepingMode() {
    CommitFromSummary();
    SwitchToTimeline();
    const SharedState& shared = Shared();
    // Set after the switch, so this caption replaces any that the switch has given the main
    // window.
    F_MAIN1().SetCaption(shared.ProjectName + " / " + shared.ProductTitle + " Version " +
                         shared.VersionText + shared.VersionSuffix);
}

void OpenSummaryCostPanel(int16_t tab) {
    SharedState& shared = Shared();
    // The window comes up with its panel open.
    const ShowingHold hold(F_Timeline2());
    CommitFromSummary();
    shared.StartViewTracking = -1;
    LeaveSummaryForDetail(-1);
    PlaceMainWindowAtSavedPlace();
    ApplyMaximizePreference(F_Timeline2());
    SetTimelineRowMode(RowMode::Tasks);
    shared.Rows = RowMode::Tasks;
    OpenTimelineViewAtSavedPlace();
    shared.ResourceDialogCaller = "F_Main1";
    OpenTaskCosts();
    // The hold lasts until the function returns, so the tab is chosen before the window comes up.
    SelectCostPanelTab(tab);
}

void OpenCalendarFromSummary() {
    Shared().CallingFormName = "F_Summary";
    F_Summary().SetEnabled(false);
    CalendarOpener opener;
    // The callback captures nothing from this function, so it can run after the function has
    // returned. It treats every kind of exit alike: the summary is enabled first and then
    // refreshed.
    opener.takeBack = [](CalendarExit) {
        F_Summary().SetEnabled(true);
        RefreshSummaryView(0);
        return true;
    };
    ShowCalendarPicker(-1, opener);
}

void ToggleSummaryLevelling() {
    // Here -1 means on. Only switching on can be refused: when AnyTaskIsAlap reports a task, a
    // note is shown and the setting stays off. Switching off goes straight to the other branch.
    if (Schedule().LevellingEnabled != -1 && AnyTaskIsAlap() != 0) {
        ShowMessage(LevellingAlapNote(), buttons::kOkOnly, "Note");
    } else {
        // The argument is the opposite of the present state: true when levelling is off, false
        // when it is on.
        SetLevelling(Schedule().LevellingEnabled != -1);
    }
    SaveSettings();
}

void ChooseSummaryCurrency(CurrencyChoice choice) {
    ChooseCurrency(choice, MirroredOn::MainAndSummary);
}

void ChooseSummaryCurrencyPosition(bool before) {
    ChooseCurrencyPosition(before, MirroredOn::MainAndSummary);
}

void SelectSummaryCurrencyCharacter() {
    SelectCurrencyCharacter(F_Summary(), "F_Summary");
}

void FileCurrentSummary() {
    TextWriter text;
    for (const std::string& line : SummaryLines()) {
        text.Line(line);
    }
    // A failed write shows its error and returns, so the message that the file was saved appears
    // only after success.
    if (Status written = text.WriteTo(Shared().ProgramFolder / "summary.txt", OtherWriters::kNone);
        !written) {
        ShowMessage(written.error(), buttons::kOkOnly, "Error");
        return;
    }
    ShowMessage("Project Summary Saved to file\r\nSUMMARY.TXT", buttons::kOkOnly, "Sent to File");
}

void PrintCurrentSummary() {
    Printer& printer = *Platform().printer;
    // The orientation is remembered before it is changed and put back after EndDoc, also when the
    // job fails, so later printing finds the earlier setting.
    const int16_t orientation = printer.Orientation();
    // The result is dropped on purpose: a printer that refuses portrait still prints the summary.
    static_cast<void>(printer.SetOrientation(kPortrait));
    for (const std::string& line : SummaryLines()) {
        printer.Print(line);
    }
    // Only a failure is reported; a job that was sent shows no message.
    if (Status sent = printer.EndDoc(); !sent) {
        ShowMessage(sent.error(), buttons::kOkOnly, "Error");
    }
    static_cast<void>(printer.SetOrientation(orientation));
}

}  // namespace kv
