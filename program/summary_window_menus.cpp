/*
 * Connects the summary window's menu items to their commands, one helper for each group of items,
 * all called from a single install function. Handlers run later, on a click, so what they need is
 * either captured by value or read from the shared state at that moment. Several of them store the
 * summary window's name in the shared state before they call their command. Open and Save go
 * through the toolbar's key handler, so menu and button follow the same steps.
 */
#include "program/summary_window_menus.h"

#include "app/about_box.h"
#include "app/help_notes.h"
#include "app/shared_state.h"
#include "app/video_tutorials.h"
#include "forms/f_summary.h"
#include "platform/platform.h"
#include "program/main_window_menus.h"
#include "program/menu_binding.h"
#include "program/summary_window_buttons.h"
#include "ui/dialogs/recovery_help.h"
#include "ui/main/export_commands.h"
#include "ui/main/file_commands.h"
#include "ui/main/option_commands.h"
#include "ui/report_generator/report_window.h"
#include "ui/summary/sort_dialog.h"
#include "ui/summary/summary_commands.h"
#include "ui/summary/summary_views.h"

namespace kv {

namespace {

// Has to run before the command it announces, since the name must already be in the shared state
// when that command starts.
void CallingFromSummary() {
    Shared().CallingFormName = "F_Summary";
}

void InstallSummaryFileMenu(F_SummaryForm& summary) {
    Bind(summary.m2_New, [] {
        CallingFromSummary();
        NewProjectInSummaryView(ShowSummaryView);
    });
    Bind(summary.m2_Open, [] { PressSummaryToolButton("open"); });
    Bind(summary.m2_Save, [] { PressSummaryToolButton("save"); });
    Bind(summary.m2_SaveAs, SaveProjectAsFromSummary);
    Bind(summary.m2_Spreadsheet, [] { ExportCsv(); });
    Bind(summary.m2_ExportToMPX, ExportMpx);
    Bind(summary.m2_ExportToSpreadsheet, [] { ExportMsProjectCsv(); });
    Bind(summary.m2_ExportToLPI, ExportLpi);
    MenuItem* history[] = {&summary.m2_history1, &summary.m2_history2, &summary.m2_History3,
                           &summary.m2_History4};
    // Entries count from 1 but the array from 0, so entry 4 binds history[3]. Each handler
    // captures its own copy of entry, because the loop variable is gone by the time of a click.
    for (int16_t entry = 1; entry <= 4; ++entry) {
        Bind(*history[entry - 1], [entry] { OpenRecentProject(entry); });
    }
    Bind(summary.m2_Exit, ExitFromSummary);
}

void InstallSummaryViewMenu(F_SummaryForm& summary) {
    Bind(summary.m2_Timeline, [] { ShowSummaryTimeline(RowMode::Tasks); });
    Bind(summary.m2_TimelineResources, [] { ShowSummaryTimeline(RowMode::Resources); });
    Bind(summary.m2_TimelineResourcesByTask, [] { ShowSummaryTimeline(RowMode::ResourcesByTask); });
}

void InstallSummaryOptionsMenu(F_SummaryForm& summary) {
    Bind(summary.m2_Calendar, [] {
        CallingFromSummary();
        OpenCalendarFromSummary();
    });
    Bind(summary.m2_ResourceLevelingEnabled, ToggleSummaryLevelling);
    const std::pair<MenuItem*, CurrencyChoice> currencies[] = {
        {&summary.m2_DollarSign, CurrencyChoice::Dollars},
        {&summary.m2_Euro, CurrencyChoice::Euro},
        {&summary.m2_Pounds, CurrencyChoice::Pounds},
        {&summary.m2_NoCurrency, CurrencyChoice::None},
    };
    for (const auto& [item, choice] : currencies) {
        // The init-capture copies the choice into the handler; a reference would dangle once the
        // local table goes out of scope.
        Bind(*item, [choice = choice] { ChooseSummaryCurrency(choice); });
    }
    Bind(summary.m2_CurrencySymbolCharacter, SelectSummaryCurrencyCharacter);
    Bind(summary.m2_CurrencySymbolBefore, [] { ChooseSummaryCurrencyPosition(true); });
    Bind(summary.m2_CurrencySymbolAfterValue, [] { ChooseSummaryCurrencyPosition(false); });
    Bind(summary.m2_ShowHintBar, ToggleHintBar);
    Bind(summary.m2_IndicateFileInUse, ToggleFileInUse);
}

void InstallSummaryHelpMenu(F_SummaryForm& summary) {
    Bind(summary.m2_Contents, [] {
        // PdfHelpWord is tested at each click, not when the menu is bound, so a later change of it
        // takes effect without binding again. When it is set, the caller's name is left as it was.
        if (!Shared().PdfHelpWord.empty()) {
            ShowHelpFileNote("HELP");
            return;
        }
        CallingFromSummary();
        ShowHelpContents();
    });
    Bind(summary.m2_VideoTutorials, ShowVideoTutorials);
    for (const auto& [item, topic] :
         {std::pair{&summary.m2_QuickStart, "QUICK_START"}, std::pair{&summary.m2_faq, "FAQ"}}) {
        // The topic is a pointer to a string literal, which lives as long as the program, so the
        // handler may keep the pointer after the temporary list of pairs is gone.
        Bind(*item, [topic = topic] { ShowHelpTopic(topic); });
    }
    Bind(summary.m2_DataRecovery, [] {
        // The window is disabled before the recovery window is shown, so it takes no input from
        // then on; DoEvents afterwards lets waiting events be handled before the click returns.
        F_Summary().SetEnabled(false);
        ShowRecoveryWindow();
        DoEvents();
    });
    Bind(summary.m2_About, [] {
        CallingFromSummary();
        ShowAbout();
    });
}

}  // namespace

void InstallSummaryWindowMenus() {
    F_SummaryForm& summary = Forms().Instance<F_SummaryForm>();
    InstallSummaryFileMenu(summary);
    InstallSummaryViewMenu(summary);
    InstallSummaryOptionsMenu(summary);
    Bind(summary.m2_reportgenerator, [] {
        CallingFromSummary();
        F_Summary().SetEnabled(false);
        OpenReportGenerator();
    });
    Bind(summary.m1_SetOrder, OpenSortDialog);
    InstallSummaryHelpMenu(summary);
}

}  // namespace kv
