/*
 * Opens, loads, resizes and closes the report window, and carries its option boxes from one
 * opening to the next. OpenReportGenerator unloads a window that is still loaded, so that showing
 * it runs LoadReportWindow afresh, and builds the report only after that. CloseReportWindow reads
 * what it needs from the controls, enables the opener again and then unloads. The openings and
 * closings share SavedChecks and SubprojectBeforeOpening, while ReportListReady and
 * ReportUpdateHold hold back rebuilds as the controls are filled.
 */
#include "ui/report_generator/report_window.h"

#include <array>

#include "app/form_translation.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_report_generator.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/tasks/current_subproject.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "ui/report_generator/date_range_presets.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/report_store_access.h"
#include "ui/report_generator/report_text_styles.h"
#include "ui/report_generator/report_update.h"
#include "ui/report_generator/report_window_events.h"
#include "ui/report_generator/report_window_layout.h"

namespace kv {

namespace {

constexpr double kSmallestWidth = 9600;

// The main and timeline windows, unloaded ones included (they show nothing then).
std::array<Form*, 2> DetailWindows() {
    return {&Forms().Instance<F_MAIN1Form>(), &Forms().Instance<F_Timeline2Form>()};
}

// Stores the check state's own number, so that PutSavedChecksBack can cast it straight back to a
// CheckState.
int16_t TickedFlag(const CheckBox& box) {
    return static_cast<int16_t>(box.Value());
}

// Picks one of three heights: a screen of 7600 gives 7200, one of 9000 gives 8400, and one of
// 10000 or more gives 9200.
double WindowHeightForScreen(double screenHeight) {
    if (screenHeight <= 7600) {
        return 7200;
    }
    return screenHeight < 10000 ? 8400 : 9200;
}

void FillReportList(F_ReportGeneratorForm& window) {
    const bool summary = SummaryFlavour();
    // Selecting the first entry below can run the list's click handler; UpdateReport returns while
    // this is 0, so no report is built during the filling.
    ReportGenerator().ReportListReady = 0;
    window.Combo1.Clear();
    int count = 0;
    const char* const* names = ReportNames(summary, count);
    for (int index = 0; index < count; ++index) {
        window.Combo1.AddItem(names[index]);
    }
    window.Combo1.SetListIndex(0);
    ReportGenerator().ReportListReady = -1;
    const SharedState& shared = Shared();
    window.Check5(0).SetCaption(
        summary ? "Only Project '" +
                      TrimBlanks(shared.SummaryRecords[shared.CurrentSubproject].Title) + "'"
                : "One Project Only");
}

void PutSavedChecksBack(F_ReportGeneratorForm& window) {
    const ReportGeneratorState& reports = ReportGenerator();
    // Until a first closing has run KeepChecks there is nothing to put back, and the defaults that
    // Load set stay.
    if (reports.ReportChecksSaved != -1) {
        return;
    }
    const SavedReportChecks saved = reports.SavedChecks;
    // Setting a box can run its click handler, and those handlers end in UpdateReport. The hold
    // makes these calls return, so that no report is built from a partly restored set of boxes.
    Shared().ReportUpdateHold = -1;
    for (size_t index = 0; index < saved.data.size(); ++index) {
        window.Check1(static_cast<int>(index)).SetValue(static_cast<CheckState>(saved.data[index]));
    }
    for (size_t index = 0; index < saved.status.size(); ++index) {
        window.Check2(static_cast<int>(index))
            .SetValue(static_cast<CheckState>(saved.status[index]));
    }
    for (size_t index = 0; index < saved.tasks.size(); ++index) {
        window.Check4(static_cast<int>(index))
            .SetValue(static_cast<CheckState>(saved.tasks[index]));
    }
    for (size_t index = 0; index < saved.projects.size(); ++index) {
        window.Check5(static_cast<int>(index))
            .SetValue(static_cast<CheckState>(saved.projects[index]));
    }
    Shared().ReportUpdateHold = 0;
}

void ShowReminderOptions(F_ReportGeneratorForm& window) {
    // A copy, because ticking a Check9 box can run ChooseReminderEvents, which writes all three
    // options from the boxes. Read through a reference, the second and third options could already
    // hold the old state of their boxes.
    const OptionState options = Shared().Options;
    SetTicked(window.Check9(0), options.ReminderEventStarts == -1);
    SetTicked(window.Check9(1), options.ReminderEventEnds == -1);
    SetTicked(window.Check9(2), options.ReminderEventInProgress == -1);
    window.Combo2.Clear();
    for (const char* period : {"Today", "Yesterday", "Tomorrow", "This Week", "This Month"}) {
        window.Combo2.AddItem(period);
    }
    window.Combo2.SetListIndex(0);
    window.Combo2.SetSelLength(0);
    ApplyDateRangePreset();
    window.Combo2.SetEnabled(true);
    window.DTPicker1.SetEnabled(false);
    window.DTPicker2.SetEnabled(false);
}

void LoadReportWindow() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    OptionState& options = Shared().Options;
    // Defaults for a first opening: one project and all tasks. PutSavedChecksBack comes later in
    // this method, so the boxes kept at the last closing win over them.
    SetTicked(window.Check5(0), true);
    SetTicked(window.Check4(0), true);
    SetTicked(window.Check5(1), false);
    SetTicked(window.Check4(1), false);
    window.SetWidth(static_cast<int>(kSmallestWidth));
    window.SetHeight(static_cast<int>(WindowHeightForScreen(Platform().screen->Height())));
    CentreOnScreen(window);
    window.SSTab1.SetTab(0);
    LayoutReportWindow();
    OpenReportStore();
    FillReportList(window);
    window.Text2.SetText(window.Combo1.Text() + " Report");
    const bool allTasks = window.Check4(0).Value() == CheckState::Checked;
    for (int index = 0; index < 8; ++index) {
        window.Check2(index).SetEnabled(!allTasks);
    }
    SetTicked(window.Check6, options.ShowFullTaskName == -1);
    PutSavedChecksBack(window);
    ShowReminderOptions(window);
    ApplyStylesToReportWindow();
    // CaptureTextStyle reads the font of the box that the target names, so the target has to be
    // set before the call.
    ReportGenerator().TextStyleTarget = "DataScreen";
    CaptureTextStyle();
    RestoreHeaderFooterText();
    SetTicked(window.Check8, options.ReportGridLines != 0);
    const double today = Platform().clock->Today();
    window.DTPicker1.SetValue(today);
    window.DTPicker2.SetValue(today);
    // Tab is to walk the title, header and footer boxes alone: each control loses its tab stop
    // first, then these three get theirs back with indexes 1 to 3.
    for (Control* control : window.Controls()) {
        control->SetTabStop(false);
    }
    int position = 1;
    for (TextBox* box : {&window.Text2, &window.Text3, &window.Text4}) {
        box->SetTabIndex(position++);
        box->SetTabStop(true);
    }
    window.Picture4.SetFocus();
    SelectTextStyleTarget("datascreen");
    DoEvents();
    TranslateForm(window.Name());
}

void ListPrinters(F_ReportGeneratorForm& window) {
    const PleaseWait box(&window, "Printer", TranslateText("Determining Printer Characteristics"));
    DoEvents();
    Shared().ControlUpdateFlag = -1;
    // A platform without a printer backend gives null here, and the walk is skipped.
    if (const PrinterBackend* printers = Platform().printers; printers != nullptr) {
        // The walk only asks each printer its name: a printer that cannot answer costs nothing.
        for (const PrinterInfo& printer : printers->InstalledPrinters()) {
            static_cast<void>(printer);
        }
    }
    Shared().ControlUpdateFlag = 0;
}

// Has to run while the window is still loaded, since it reads the boxes themselves. Setting
// ReportChecksSaved last marks the whole set as ready for the next Load.
void KeepChecks(F_ReportGeneratorForm& window) {
    SavedReportChecks& saved = ReportGenerator().SavedChecks;
    for (size_t index = 0; index < saved.data.size(); ++index) {
        saved.data[index] = TickedFlag(window.Check1(static_cast<int>(index)));
    }
    for (size_t index = 0; index < saved.status.size(); ++index) {
        saved.status[index] = TickedFlag(window.Check2(static_cast<int>(index)));
    }
    for (size_t index = 0; index < saved.tasks.size(); ++index) {
        saved.tasks[index] = TickedFlag(window.Check4(static_cast<int>(index)));
    }
    for (size_t index = 0; index < saved.projects.size(); ++index) {
        saved.projects[index] = TickedFlag(window.Check5(static_cast<int>(index)));
    }
    ReportGenerator().ReportChecksSaved = -1;
}

void EnableOpener() {
    SharedState& shared = Shared();
    // In this view the summary window was the opener; otherwise the visible ones of the main and
    // timeline windows are enabled, the same test by which they were disabled.
    if (ToLowerCp1252(shared.ViewKey) == ViewKeys::Entry && SummaryFlavour()) {
        Forms().Instance<F_SummaryForm>().SetEnabled(true);
    } else {
        for (Form* opener : DetailWindows()) {
            if (opener->Visible()) {
                opener->SetEnabled(true);
            }
        }
    }
    // Nonzero only when the opening switched to another subproject. It goes back to 0 after the
    // old one is loaded, so that a later Done does not switch again.
    if (int16_t& before = ReportGenerator().SubprojectBeforeOpening; before != 0) {
        MakeSubprojectCurrent(before);
        before = 0;
    }
}

void CloseReportWindow() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    int32_t headerCount = 0;
    int32_t footerCount = 0;
    // Reads the header and footer boxes into the options, so it has to come before the window is
    // unloaded.
    SplitHeaderFooterLines(Shared().Options.ReportHeaderFooterLines, headerCount, footerCount);
    CloseReportStore();
    EnableOpener();
    KeepChecks(window);
    window.Unload();
    DoEvents();
    // If both windows are enabled and visible, the summary window ends up with the focus, as it
    // comes second.
    for (Form* opener : {static_cast<Form*>(&Forms().Instance<F_MAIN1Form>()),
                         static_cast<Form*>(&Forms().Instance<F_SummaryForm>())}) {
        if (opener->Enabled() && opener->Visible()) {
            opener->SetFocus();
        }
    }
}

void ResizeReportWindow() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    // One size is corrected in a pass and the layout waits for a pass in which both are large
    // enough. A window of 9000 by 7000 first gets its width, then its height, then its layout.
    if (window.Width() < kSmallestWidth) {
        window.SetWidth(static_cast<int>(kSmallestWidth));
    } else if (window.Height() < 7200) {
        window.SetHeight(7200);
    } else {
        LayoutReportWindow();
    }
}

}  // namespace

void OpenReportGenerator() {
    auto& window = Forms().Instance<F_ReportGeneratorForm>();
    // Without unloading, a window left open would keep its old list, styles and store instead of
    // going through Load again.
    if (window.IsLoaded()) {
        window.Unload();
    }
    window.Show();
    ApplyStylesToReportWindow();
    DoEvents();
    ListPrinters(window);
    DoEvents();
    // Load has opened the store, or named the one that cannot be opened.
    UpdateReport();
    for (PictureBox* page : {&window.Picture1, &window.Picture2, &window.Picture5}) {
        page->SetVisible(true);
    }
}

void OpenReportGeneratorFromDetail() {
    SharedState& shared = Shared();
    if (!SummaryFlavour()) {
        shared.CallingFormName = "F_Main1";
    } else {
        const int16_t position = shared.CurrentTask;
        // In the summary flavour CurrentTask holds a position in the list of subprojects, counted
        // from 1. A position outside the list leaves the current subproject as it is, and nothing
        // is remembered for Done.
        if (position >= 1 && position <= shared.SubprojectCount) {
            // Remembered before the switch, because MakeSubprojectCurrent replaces the current
            // subproject.
            ReportGenerator().SubprojectBeforeOpening = shared.CurrentSubproject;
            MakeSubprojectCurrent(shared.SubprojectAtPosition[position]);
        }
    }
    for (Form* opener : DetailWindows()) {
        if (opener->Visible()) {
            opener->SetEnabled(false);
        }
    }
    OpenReportGenerator();
}

void InstallReportWindowHandlers() {
    auto& window = Forms().Instance<F_ReportGeneratorForm>();
    window.onLoad = LoadReportWindow;
    window.onResize = ResizeReportWindow;
    window.Command6.Wire([](CommandButton& done) { done.onClick = CloseReportWindow; });
    InstallReportWindowEvents(window);
}

}  // namespace kv
