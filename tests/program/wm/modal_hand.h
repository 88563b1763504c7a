#pragma once
// Commands chosen and boxes answered as a hand does it, through the X server: from inside a pop-up
// menu's or a message box's own event loop.

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {

constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kRightButton = 3;

// The pointer moved to the point on the screen and the button pressed and released there, sent
// without waiting: from inside a pop-up's or a box's own event loop.
inline void SendClick(QPoint global, uint8_t button) {
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    xcb_test_fake_input(x.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                        static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()), 0);
    xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    WaitForTheServer(x.get());
}

// A hand that answers what comes up while a command runs: the pop-up menu's item, then each
// message box with the button named for it; a box it was not told of is answered No (or OK) and
// written down.
class ModalHand {
  public:
    struct Step {
        std::string text;  // the menu item's caption, or a part of the box's prompt
        QMessageBox::StandardButton button = QMessageBox::Ok;
    };

    explicit ModalHand(std::deque<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        shown_.start();
        timer_.start(30);
    }

    bool Done() const { return steps_.empty() && !busy_; }
    const std::vector<std::string>& Unexpected() const { return unexpected_; }

  private:
    // What came up is pressed once the window manager has placed it; a press that changed
    // nothing is tried again.
    void Look() {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* box = QApplication::activeModalWidget();
        // One box may follow another at the same address.
        const auto* message = qobject_cast<QMessageBox*>(box);
        const QString prompt = message != nullptr ? message->text() : QString();
        if (popup != shownPopup_ || box != shownBox_ || prompt != shownPrompt_) {
            shownPrompt_ = prompt;
            // The press was taken: its step is done.
            if (busy_ && onStep_) {
                steps_.pop_front();
            }
            shownPopup_ = popup;
            shownBox_ = box;
            busy_ = false;
            shown_.start();
            return;
        }
        if (shown_.elapsed() < kSettle || (busy_ && shown_.elapsed() < kRetry)) {
            return;
        }
        if (auto* menu = qobject_cast<QMenu*>(popup); menu != nullptr && menu->isVisible()) {
            ChooseIn(*menu);
        } else if (auto* shownBox = qobject_cast<QMessageBox*>(box);
                   shownBox != nullptr && shownBox->isVisible()) {
            Answer(*shownBox);
        }
    }

    void ChooseIn(QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (!steps_.empty() &&
                action->text().remove('&').toStdString() == steps_.front().text) {
                onStep_ = true;
                Press(menu, menu.actionGeometry(action).center());
                return;
            }
        }
    }

    void Answer(QMessageBox& box) {
        const std::string prompt = box.text().toStdString();
        QMessageBox::StandardButton wanted = QMessageBox::No;
        onStep_ = !steps_.empty() && prompt.find(steps_.front().text) != std::string::npos;
        if (onStep_) {
            wanted = steps_.front().button;
        } else if (!busy_) {
            unexpected_.push_back(prompt);
        }
        QAbstractButton* button = box.button(wanted);
        if (button == nullptr) {
            button = box.button(QMessageBox::Ok);
        }
        if (button != nullptr) {
            Press(*button, button->rect().center());
        }
    }

    void Press(QWidget& widget, QPoint at) {
        busy_ = true;
        shown_.start();
        SendClick(OnTheServer(widget, at), kLeftButton);
    }

    std::deque<Step> steps_;
    std::vector<std::string> unexpected_;
    QTimer timer_;
    bool busy_ = false;
    bool onStep_ = false;
    QWidget* shownPopup_ = nullptr;
    QWidget* shownBox_ = nullptr;
    QString shownPrompt_;
    QElapsedTimer shown_;
    static constexpr int kSettle = 150;
    static constexpr int kRetry = 1000;
};

// A right-click at the point on the screen, then the pop-up's item and the boxes' answers; returns
// once the command has run.
inline void RightClickThenAnswer(QPoint global, std::deque<ModalHand::Step> steps) {
    ModalHand hand(std::move(steps));
    SendClick(global, kRightButton);
    ASSERT_TRUE(RunEventsUntil([&hand] { return hand.Done(); }));
    EXPECT_EQ(hand.Unexpected(), std::vector<std::string>{});
}

}  // namespace kv::test
