// The timeline window as the window system sees it come up: once, at the place and size it
// keeps, whole on the 1024 x 768 screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "forms/f_timeline2.h"
#include "program/load_settings.h"
#include "program/startup_sequence.h"
#include "tests/program/qt/main_window_qt.h"

namespace kv::test {
namespace {

// The frame of one window when it came into view, and its resizes after that.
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
            shownAt = static_cast<QWidget*>(watched)->geometry();
        } else if (event->type() == QEvent::Resize && shows > 0) {
            ++resizesAfterShowing;
        }
        return false;
    }

    int shows = 0;
    int resizesAfterShowing = 0;
    QRect shownAt;

  private:
    const QtBackend& backend_;
};

using TimelineWindowShowingQt = MainWindowQt;

TEST_F(TimelineWindowShowingQt, TheTimelineButtonShowsTheWindowOnceAtTheSizeItKeeps) {
    // As a first start leaves the windows: the timeline window centred at its design size.
    LoadSettings();
    ASSERT_TRUE(InitializeProgram().ok());
    Shared().Options.TimelineWindowLeft = 2880;
    Shared().Options.TimelineWindowTop = 2160;
    const ShowingWatch watch(Backend());
    F_MAIN1().PB1(10).click();
    Settle();
    QWidget& window = WindowOf(F_Timeline2());
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.shownAt, window.geometry());
    EXPECT_EQ(watch.resizesAfterShowing, 0);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(
        window.frameGeometry()));
    SavePicture(F_Timeline2(), "timeline-window-opened");
}

}  // namespace
}  // namespace kv::test
