// An exception that escapes a handler stops where Qt called into the layer: one error message
// says so, and the window system runs on.

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "platform/message_box.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

// Each test gives a control a throwing handler, sets it off through Qt and then reads the recorded
// message boxes. One answer is queued beforehand, for the one message expected.
class QtErrors : public QtWindow {
  protected:
    QtErrors() {
        windows.Services().messageBox = &boxes;
        boxes.QueueAnswer(answer::kOk);
    }

    // A handler that fails the first time it runs and counts every run.
    std::function<void()> FailsOnce(std::string what) {
        // The count lives in the fixture, not in the function, so a handler that builds a new
        // function on each call still throws on the first run alone.
        return [this, what] {
            if (++runs == 1) {
                throw std::runtime_error(what);
            }
        };
    }

    void ExpectOneMessageNaming(const std::string& what) {
        // The assertion leaves this helper when no box was shown, so Shown()[0] is not read from
        // an empty list.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_NE(boxes.Shown()[0].prompt.find(what), std::string::npos) << boxes.Shown()[0].prompt;
        EXPECT_TRUE(boxes.Unanswered().empty());
    }

    QueuedMessageBoxes boxes;
    int runs = 0;
};

TEST_F(QtErrors, AMouseHandlerThatThrowsShowsOneMessageAndTheWindowRunsOn) {
    form.Label1.onClick = FailsOnce("label failed");
    QLabel* label = WidgetOf<QLabel>(form.Label1);
    QTest::mouseClick(label, Qt::LeftButton);
    ExpectOneMessageNaming("label failed");
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(QtErrors, AButtonsClickThatThrowsIsCaughtAtTheSignal) {
    form.Command1.onClick = FailsOnce("button failed");
    QTest::mouseClick(WidgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    ExpectOneMessageNaming("button failed");
}

TEST_F(QtErrors, AMenuItemThatThrowsIsCaughtAtItsAction) {
    form.m_Open.onClick = FailsOnce("menu failed");
    windows.Backend().ActionOf(form.m_Open)->trigger();
    ExpectOneMessageNaming("menu failed");
}

TEST_F(QtErrors, AnUnloadHandlerThatThrowsKeepsTheWindowOpen) {
    // The exception leaves before the handler sets its int, so the refusal to close comes from the
    // exception and not from a cancel value.
    form.onUnload = [&](int&) { FailsOnce("unload failed")(); };
    EXPECT_FALSE(Window().close());
    ExpectOneMessageNaming("unload failed");
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(QtErrors, ATimerThatThrowsIsCaughtAtItsTimeout) {
    form.Timer1.onTimer = [&] {
        // Switched off before the throw, since nothing after it runs; otherwise the 1 ms timer
        // would go on firing.
        form.Timer1.SetEnabled(false);
        FailsOnce("timer failed")();
    };
    form.Timer1.SetInterval(1);
    form.Timer1.SetEnabled(true);
    QElapsedTimer waited;
    waited.start();
    while (boxes.Shown().empty() && waited.elapsed() < 5000) {
        QTest::qWait(5);
    }
    ExpectOneMessageNaming("timer failed");
}

}  // namespace
}  // namespace kv::test
