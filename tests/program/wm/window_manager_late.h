#pragma once
// The window manager made late, as a loaded machine makes it: stopped as a window leaves the
// screen, so that it gives the keyboard to no other window until it goes on.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

namespace kv::test {

// Stops the window manager (scripts/under_window_manager.sh names it) the moment a window that
// `leaving` names begins to leave the screen, after `passed` such leavings, until this ends or
// Resume.
class WindowManagerLate : public QObject {
  public:
    explicit WindowManagerLate(std::function<bool(const QWidget&)> leaving, int passed = 0)
        : leaving_(std::move(leaving)), passed_(passed) {
        const char* pid = std::getenv("KV_WINDOW_MANAGER_PID");
        EXPECT_NE(pid, nullptr) << "no window manager to make late";
        manager_ = pid != nullptr ? static_cast<pid_t>(std::atoi(pid)) : 0;
        QApplication::instance()->installEventFilter(this);
    }
    ~WindowManagerLate() override {
        QApplication::instance()->removeEventFilter(this);
        Resume();
    }
    WindowManagerLate(const WindowManagerLate&) = delete;
    WindowManagerLate& operator=(const WindowManagerLate&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow() ||
            widget->windowHandle() == nullptr || !leaving_(*widget) ||
            !watched_.insert(widget->windowHandle()).second) {
            return false;
        }
        QObject::connect(widget->windowHandle(), &QObject::destroyed, this,
                         [this](QObject* gone) { watched_.erase(gone); });
        QObject::connect(widget->windowHandle(), &QWindow::visibleChanged, this,
                         [this](bool visible) {
                             if (visible || stopped_ || manager_ <= 0) {
                                 return;
                             }
                             if (passed_ > 0) {
                                 --passed_;
                                 return;
                             }
                             stopped_ = kill(manager_, SIGSTOP) == 0;
                         });
        return false;
    }

    bool Stopped() const { return stopped_; }
    void Resume() {
        if (stopped_) {
            kill(manager_, SIGCONT);
            stopped_ = false;
        }
    }

  private:
    std::function<bool(const QWidget&)> leaving_;
    int passed_;
    std::set<const QObject*> watched_;
    pid_t manager_ = 0;
    bool stopped_ = false;
};

}  // namespace kv::test
