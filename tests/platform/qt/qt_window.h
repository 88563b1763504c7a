#pragma once
// The fixture of the Qt window tests: the real window system (off screen) installed, the
// sample window with one control of every kind placed on it, and an event log.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/sample_form.h"

namespace kv::test {

class QtWindow : public ::testing::Test {
  protected:
    QtWindow();
    ~QtWindow() override;

    // The widget of a control as the Qt class it should be; nullptr when it is not.
    template <class W>
    W* WidgetOf(const Control& control) {
        return qobject_cast<W*>(windows.Backend().WidgetOf(control));
    }
    QWidget& Window() { return *windows.Backend().WindowOf(form); }
    double TwipsPerPixel() { return windows.Services().screen->TwipsPerPixelX(); }
    // Lets Qt deliver what it has queued.
    static void Settle();

    auto Logs(std::string what) {
        return [this, what](auto&&...) { log.push_back(what); };
    }

    static int argc;
    static char* argv[];
    SystemClock clock;
    QtWindowSystem windows{clock, argc, argv};
    PlatformScope scope{windows.Services()};
    SampleForm form;
    std::vector<std::string> log;
};

}  // namespace kv::test
