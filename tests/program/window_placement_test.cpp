// Every window the user opens from a button or menu comes up whole in the work area of a
// 1024 x 768 screen.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "forms/f_summary.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "forms/registry.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "tests/program/startup_fixture.h"
#include "tests/program/window_openers.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

// Drives one parameterized test from a table in which each row pairs a name with the clicks that
// open a window. The test starts the program, moves the planning window near the work area's
// bottom right corner, runs the row's clicks, then checks the edges of the loaded forms in view.
// Helpers that go through the timeline or summary window move that one too. Moved forms are
// recorded in one shared set, which the check reads to leave them out, so the set has to be
// emptied before the first move of each test.
struct WindowOpener {
    const char* name;
    std::function<void()> open;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowOpener.
void PrintTo(const WindowOpener& row, std::ostream* out) {
    *out << row.name;
}

// The windows a row moved as the user would; they stay where they were put.
std::set<const Form*>& MovedByUser() {
    // Lives as long as the process, so entries outlast a test unless cleared. The pointers are
    // only compared, never followed.
    static std::set<const Form*> moved;
    return moved;
}

// Mostly past the work area's bottom right corner, where the user may have dragged it.
void NearTheCorner(Form& form) {
    MovedByUser().insert(&form);
    const ScreenArea area = Platform().screen->WorkArea();
    // A form 5000 wide ends 2000 past the right edge; one of 3000 or less still fits across.
    form.SetLeft(static_cast<int>(area.left + area.width) - 3000);
    form.SetTop(static_cast<int>(area.top + area.height) - 1500);
}

// From a menu of the timeline window, opened from the planning window.
void InTimeline(MenuItem& item) {
    // `item` is bound before this click opens the window, so the form has to stay the same object
    // throughout. The move follows the click because opening the window places it.
    F_MAIN1().PB1(10).click();
    NearTheCorner(F_Timeline2());
    item.click();
}

void InSummary(const std::string& key) {
    ShowSummaryView();
    NearTheCorner(F_Summary());
    // Shows the summary window again before pressing; being recorded as moved, it stays out of the
    // check wherever that leaves it.
    PressSummaryButton(key);
}

class WindowPlacement : public StartupTest, public ::testing::WithParamInterface<WindowOpener> {};

// Only the windows the opener shows count: the one it was opened from stays where the user put
// it.
TEST_P(WindowPlacement, OpensInTheWorkArea) {
    Start();
    // Has to come before the next line, or the planning window would lose its entry and be checked
    // itself.
    MovedByUser().clear();
    NearTheCorner(F_MAIN1());
    GetParam().open();
    const ScreenArea area = Platform().screen->WorkArea();
    int opened = 0;
    for (const Form* form : Forms().LoadedForms()) {
        // Hidden, user-moved, and minimized or maximized forms are passed over and not counted.
        if (!form->Visible() || MovedByUser().contains(form) ||
            form->GetWindowState() != WindowState::Normal) {
            continue;
        }
        ++opened;
        EXPECT_GE(form->Left(), area.left) << form->Name();
        EXPECT_GE(form->Top(), area.top) << form->Name();
        // Touching the edge is allowed: Left 100 and Width 900 fit an area ending at 1000.
        EXPECT_LE(form->Left() + form->Width(), area.left + area.width) << form->Name();
        EXPECT_LE(form->Top() + form->Height(), area.top + area.height) << form->Name();
    }
    // Without this, a row whose clicks opened nothing would pass, as the loop would have checked
    // no form.
    EXPECT_GT(opened, 0);
}

// The lambdas run inside the test body, after Start(), so no form is touched at registration. The
// row names become test names and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowPlacement,
    ::testing::Values(
        WindowOpener{"CalendarButton", [] { F_MAIN1().PB1(9).click(); }},
        WindowOpener{"StartDatePicker", [] { PressTaskBox(F_MAIN1().Text6); }},
        WindowOpener{"StartTimePicker", [] { PressTaskBox(F_MAIN1().Text3); }},
        WindowOpener{"PertPrintIcon",
                     [] {
                         // This first click matters: the same icon alone is the PrintIcon row.
                         F_MAIN1().PB1(11).click();
                         F_MAIN1().Picture10(2).click();
                     }},
        WindowOpener{"CostButton", [] { PressCostButton(); }},
        WindowOpener{"CostsDefineButton",
                     [] {
                         // The costs dialog is not recorded as moved, so it is checked too if
                         // still visible.
                         PressCostButton();
                         F_TaskResources().Command1(2).click();
                     }},
        WindowOpener{"LinksIcon", [] { F_MAIN1().Picture10(5).click(); }},
        WindowOpener{"NotesIcon", [] { F_MAIN1().Picture10(7).click(); }},
        WindowOpener{"PrintIcon", [] { F_MAIN1().Picture10(2).click(); }},
        WindowOpener{"PreviewButton",
                     [] {
                         F_MAIN1().Picture10(2).click();
                         F_PrinterDialog().Command3.click();
                     }},
        WindowOpener{"PertPreviewButton",
                     [] {
                         F_MAIN1().PB1(11).click();
                         F_MAIN1().Picture10(2).click();
                         // After the PB1(11) click the preview button is taken from
                         // F_PrinterDialog2, where the PreviewButton row uses F_PrinterDialog.
                         F_PrinterDialog2().Command3.click();
                     }},
        WindowOpener{"ReportGeneratorMenu", [] { F_MAIN1().m1_ReportGenerator.click(); }},
        WindowOpener{"ProjectDataReportMenu", [] { F_MAIN1().m1_ProjectDataReport.click(); }},
        WindowOpener{"ExpenseReportMenu", [] { F_MAIN1().m1_ExpenseReport.click(); }},
        WindowOpener{"CostSummaryMenu", [] { F_MAIN1().m1_CostSummary.click(); }},
        WindowOpener{"EarnedValueMenu", [] { F_MAIN1().m1_EarnedValueReport.click(); }},
        WindowOpener{"ExpendituresMenu", [] { F_MAIN1().m1_ExpendituresSummary.click(); }},
        WindowOpener{"NameSubprojectsMenu", [] { F_MAIN1().m1_Name_Windows.click(); }},
        WindowOpener{"DataRecoveryMenu", [] { F_MAIN1().m1_DataRecovery.click(); }},
        WindowOpener{"AboutMenu", [] { F_MAIN1().M1_About.click(); }},
        WindowOpener{"SummaryView", [] { ShowSummaryView(); }},
        WindowOpener{"SummaryCalendarButton", [] { InSummary("calendar"); }},
        WindowOpener{"SummaryPrintButton", [] { InSummary("print"); }},
        WindowOpener{"TimelineCalendarMenu", [] { InTimeline(F_Timeline2().m3_SetCalendar); }},
        WindowOpener{"TimelinePrintMenu", [] { InTimeline(F_Timeline2().m3_ToPrinterOrFile); }},
        WindowOpener{"TimelineReportGeneratorMenu",
                     [] { InTimeline(F_Timeline2().m3_ReportGenerator); }},
        WindowOpener{"TimelineAboutMenu", [] { InTimeline(F_Timeline2().m3_About); }},
        WindowOpener{"CurrencySymbolMenu",
                     [] { InTimeline(F_Timeline2().m3_CurrencySymbolCharacter); }},
        WindowOpener{"CostPanelHelpButton",
                     [] {
                         // Opens the timeline window without moving it, so unlike in the
                         // InTimeline rows its own placement is checked as well.
                         F_MAIN1().Picture10(9).click();
                         F_Timeline2().Command7.click();
                     }}),
    [](const ::testing::TestParamInfo<WindowOpener>& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
