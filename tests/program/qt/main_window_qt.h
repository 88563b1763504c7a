#pragma once
// The main window as a real Qt window on Qt's offscreen platform, shown and enabled, with a
// fresh Program in a temporary folder.

#include <QMainWindow>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "tests/support/qt_program.h"

namespace kv::test {

class MainWindowQt : public QtProgramTest {
  protected:
    MainWindowQt() {
        Shared().StartupComplete = -1;
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    QMainWindow& Window() { return WindowOf(F_MAIN1()); }

    // A normal window of the smallest size, or (width 0) the window maximized.
    void SizeWindow(int width, int height) {
        if (width == 0) {
            F_MAIN1().SetWindowState(WindowState::Maximized);
        } else {
            F_MAIN1().SetWindowState(WindowState::Normal);
            F_MAIN1().Move(0, 0, width, height);
        }
        Settle();
    }
};

}  // namespace kv::test
