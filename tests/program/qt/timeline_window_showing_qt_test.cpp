// The timeline window as the window system sees it come up: once, at the place and size it
// keeps, whole on the 1024 x 768 screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <ostream>
#include <string>

#include "forms/f_timeline2.h"
#include "program/load_settings.h"
#include "program/startup_sequence.h"
#include "tests/program/qt/main_window_qt.h"

namespace kv::test {
namespace {

// The frame of the timeline window when it came into view, whether its cost panel showed
// then, and the window's resizes after that.
class ShowingWatch : public QObject {
  public:
    explicit ShowingWatch(const QtBackend& backend) : backend_(backend) {
        qApp->installEventFilter(this);
    }
    ~ShowingWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != backend_.WindowOf(F_Timeline2())) {
            return false;
        }
        if (event->type() == QEvent::Show && shows++ == 0) {
            auto* window = static_cast<QWidget*>(watched);
            shownAt = window->geometry();
            panelShown = backend_.WidgetOf(F_Timeline2().Picture7)->isVisibleTo(window);
        } else if (event->type() == QEvent::Resize && shows > 0) {
            ++resizesAfterShowing;
        }
        return false;
    }

    int shows = 0;
    int resizesAfterShowing = 0;
    QRect shownAt;
    bool panelShown = false;

  private:
    const QtBackend& backend_;
};

struct ShowingCase {
    const char* name;
    int button;  // of the tool strip's picture buttons
    bool panel;
};

void PrintTo(const ShowingCase& row, std::ostream* out) {
    *out << row.name;
}

class TimelineWindowShowingQt : public MainWindowQt,
                                public ::testing::WithParamInterface<ShowingCase> {};

TEST_P(TimelineWindowShowingQt, ComesUpOnceAsItStays) {
    const ShowingCase& row = GetParam();
    // As a first start leaves the windows: the timeline window centred at its design size.
    LoadSettings();
    ASSERT_TRUE(InitializeProgram().ok());
    Shared().Options.TimelineWindowLeft = 2880;
    Shared().Options.TimelineWindowTop = 2160;
    const ShowingWatch watch(Backend());
    if (row.panel) {
        F_MAIN1().Picture10(row.button).click();
    } else {
        F_MAIN1().PB1(row.button).click();
    }
    Settle();
    QWidget& window = WindowOf(F_Timeline2());
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.shownAt, window.geometry());
    EXPECT_EQ(watch.resizesAfterShowing, 0);
    EXPECT_EQ(watch.panelShown, row.panel);
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    SavePicture(F_Timeline2(), std::string("timeline-window-from-") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Table, TimelineWindowShowingQt,
                         ::testing::Values(ShowingCase{"TimelineButton", 10, false},
                                           ShowingCase{"TaskCostsIcon", 9, true},
                                           ShowingCase{"ProjectResourcesIcon", 11, true}),
                         [](const ::testing::TestParamInfo<ShowingCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace kv::test
