// The windows opened from the buttons and menus of the planning, summary and timeline windows as
// the window system sees them come up: once, at the place and size they keep, whole on the 1024 x
// 768 screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "forms/registry.h"
#include "program/load_settings.h"
#include "program/startup_sequence.h"
#include "tests/program/qt/main_window_qt.h"
#include "tests/program/window_openers.h"

namespace kv::test {
namespace {

// Each window's frame when it first came into view, how often it came into view, and its
// resizes after that.
class WindowsWatch : public QObject {
  public:
    // An entry is made by the first event of whatever kind a window gets, so a shows of 0 means
    // the window exists but has not come into view, and shownAt is then still an empty rectangle.
    struct Showing {
        int shows = 0;
        int resizesAfterShowing = 0;
        QRect shownAt;
    };

    // A filter on the application object sees the events of all its widgets before they do, so
    // windows that a test creates later are watched without being registered.
    WindowsWatch() { qApp->installEventFilter(this); }
    // The filter comes off in the destructor body, before seen is destroyed, so no late event can
    // write to a dead map.
    ~WindowsWatch() override { qApp->removeEventFilter(this); }

    // Watches without interfering: it returns false on each path, so the widget still gets the
    // event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets and objects that are not widgets pass through the application's filter as
        // well; their shows and resizes say nothing about how a window comes up.
        if (widget == nullptr || !widget->isWindow()) {
            return false;
        }
        Showing& showing = seen[widget];
        // The && leaves the count alone for other events. A window shown twice ends with shows at
        // 2 but keeps the geometry of its first showing, because only the first Show finds the
        // count at 0.
        if (event->type() == QEvent::Show && showing.shows++ == 0) {
            showing.shownAt = widget->geometry();
        } else if (event->type() == QEvent::Resize && showing.shows > 0) {
            // Resizes before the first showing are part of building the window and are not
            // counted.
            ++showing.resizesAfterShowing;
        }
        return false;
    }

    std::map<const QWidget*, Showing> seen;
};

struct ShowingOpener {
    const char* name;
    std::function<void()> open;
};

// GoogleTest finds this by argument lookup and prints the row's name in messages instead of the
// bytes of the struct.
void PrintTo(const ShowingOpener& row, std::ostream* out) {
    *out << row.name;
}

class WindowShowingQt : public MainWindowQt, public ::testing::WithParamInterface<ShowingOpener> {};

TEST_P(WindowShowingQt, ComesUpOnceAsItStays) {
    LoadSettings();
    ASSERT_TRUE(InitializeProgram().ok());
    Settle();
    // The watch begins after start-up has settled, so that events from bringing up the main window
    // do not enter the counts.
    const WindowsWatch watch;
    GetParam().open();
    Settle();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    int opened = 0;
    for (const Form* form : Forms().LoadedForms()) {
        // The main window is where the openers start, not what they open, and a loaded form can be
        // hidden.
        if (form == &F_MAIN1() || !form->Visible()) {
            continue;
        }
        // A row that opens one window from another can leave several visible; each of them goes
        // through the checks below.
        ++opened;
        const QWidget& window = WindowOf(*form);
        const auto found = watch.seen.find(&window);
        // Stops here on a window that the watch never met, since found could not be dereferenced
        // below.
        ASSERT_NE(found, watch.seen.end()) << form->Name();
        const WindowsWatch::Showing& showing = found->second;
        EXPECT_EQ(showing.shows, 1) << form->Name();
        // Compares the first and the final geometry, which catches a window that came up in one
        // place and jumped to another. A resize that was later undone would pass here and is
        // caught by the resize count.
        EXPECT_EQ(showing.shownAt, window.geometry()) << form->Name();
        EXPECT_EQ(showing.resizesAfterShowing, 0) << form->Name();
        // frameGeometry includes the title bar and borders, which geometry leaves out, so the
        // whole window has to fit.
        EXPECT_TRUE(available.contains(window.frameGeometry())) << form->Name();
        SavePicture(*form, std::string("window-from-") + GetParam().name);
    }
    // Without this, an opener that shows nothing would pass, because the loop would have checked
    // no window.
    EXPECT_GT(opened, 0);
}

// The row names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowShowingQt,
    ::testing::Values(
        ShowingOpener{"CalendarButton", [] { F_MAIN1().PB1(9).click(); }},
        ShowingOpener{"StartDatePicker", [] { PressTaskBox(F_MAIN1().Text6); }},
        ShowingOpener{"StartTimePicker", [] { PressTaskBox(F_MAIN1().Text3); }},
        ShowingOpener{"CostButton", [] { PressCostButton(); }},
        ShowingOpener{"CostsDefineButton",
                      [] {
                          // The button pressed next lies on the window that this press opens, so
                          // the order matters.
                          PressCostButton();
                          F_TaskResources().Command1(2).click();
                      }},
        ShowingOpener{"LinksIcon", [] { F_MAIN1().Picture10(5).click(); }},
        ShowingOpener{"NotesIcon", [] { F_MAIN1().Picture10(7).click(); }},
        ShowingOpener{"PrintIcon", [] { F_MAIN1().Picture10(2).click(); }},
        ShowingOpener{"PreviewButton",
                      [] {
                          F_MAIN1().Picture10(2).click();
                          F_PrinterDialog().Command3.click();
                      }},
        ShowingOpener{"PertPreviewButton",
                      [] {
                          // PB1(11) changes what the print icon leads to: the same Picture10(2)
                          // that opens F_PrinterDialog in the row above now opens
                          // F_PrinterDialog2.
                          F_MAIN1().PB1(11).click();
                          F_MAIN1().Picture10(2).click();
                          F_PrinterDialog2().Command3.click();
                      }},
        ShowingOpener{"ReportGeneratorMenu", [] { F_MAIN1().m1_ReportGenerator.click(); }},
        ShowingOpener{"ProjectDataReportMenu", [] { F_MAIN1().m1_ProjectDataReport.click(); }},
        ShowingOpener{"ExpenseReportMenu", [] { F_MAIN1().m1_ExpenseReport.click(); }},
        ShowingOpener{"CostSummaryMenu", [] { F_MAIN1().m1_CostSummary.click(); }},
        ShowingOpener{"EarnedValueMenu", [] { F_MAIN1().m1_EarnedValueReport.click(); }},
        ShowingOpener{"ExpendituresMenu", [] { F_MAIN1().m1_ExpendituresSummary.click(); }},
        ShowingOpener{"NameSubprojectsMenu", [] { F_MAIN1().m1_Name_Windows.click(); }},
        ShowingOpener{"DataRecoveryMenu", [] { F_MAIN1().m1_DataRecovery.click(); }},
        ShowingOpener{"AboutMenu", [] { F_MAIN1().M1_About.click(); }},
        ShowingOpener{"PertPrintIcon",
                      [] {
                          F_MAIN1().PB1(11).click();
                          F_MAIN1().Picture10(2).click();
                      }},
        ShowingOpener{"SummaryCalendarButton", [] { PressSummaryButton("calendar"); }},
        ShowingOpener{"SummaryPrintButton", [] { PressSummaryButton("print"); }},
        ShowingOpener{"TimelinePrintMenu",
                      [] {
                          F_MAIN1().PB1(10).click();
                          F_Timeline2().m3_ToPrinterOrFile.click();
                      }},
        ShowingOpener{"CostPanelHelpButton",
                      [] {
                          // Reaches F_Timeline2 through Picture10(9), where the row above goes
                          // through PB1(10).
                          F_MAIN1().Picture10(9).click();
                          F_Timeline2().Command7.click();
                      }}),
    [](const ::testing::TestParamInfo<ShowingOpener>& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
