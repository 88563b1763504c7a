/*
 * Starts a complete Program on Qt's offscreen platform for each test and offers helpers to size
 * the main window, let Qt catch up, then measure or save the result. The constructor does the
 * whole start-up, so a test body begins with the main form enabled and shown. A test sizes the
 * window, switches the view, calls Settle and only then reads widget geometry, since pending
 * events can still change it. The program is handed the window system, and the helpers reach it
 * through a plain pointer kept beside it.
 */
#pragma once
// The main window as a real Qt window on Qt's offscreen platform, on a 1024 x 768 screen, with
// a fresh Program in a temporary folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/set_up_globals.h"
#include "app/shared_state.h"
#include "app/startup/program.h"
#include "forms/f_main1.h"
#include "platform/clock.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

class MainWindowQt : public ::testing::Test {
  protected:
    MainWindowQt() {
        // An off-screen screen of 1024 x 768 pixels at 96 dots an inch, as the sizes expect.
        const std::filesystem::path screens = folder_ / "screens.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Qt reads it.
        std::ofstream(screens) << R"({"screens": [{"name": "kv", "x": 0, "y": 0, "width": 1024,)"
                               << R"( "height": 768, "logicalDpi": 96}]})";
        // Qt picks its platform plugin when the application object is made, so this must be set
        // before the window system is built.
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
        auto clock = std::make_unique<SystemClock>();
        auto windows = std::make_unique<QtWindowSystem>(*clock, argc_, argv_);
        windows_ = windows.get();
        Result<std::unique_ptr<Program>> started =
            Program::Start({.programFolder = folder_.path(),
                            .clock = std::move(clock),
                            .windowSystem = std::move(windows)});
        if (!started) {
            throw std::runtime_error(started.error());
        }
        program_ = std::move(started.value());
        SetUpGlobals();
        // Set before Show, because resizes that arrive while this is 0 do not lay out the view.
        Shared().StartupComplete = -1;
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    QMainWindow& Window() {
        return static_cast<QMainWindow&>(*windows_->Backend().WindowOf(F_MAIN1()));
    }
    QWidget* WidgetOf(const Control& control) { return windows_->Backend().WidgetOf(control); }

    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    // The control's widget lies wholly inside the client area of the window.
    void ExpectInsideClient(const Control& control) {
        QWidget* widget = WidgetOf(control);
        ASSERT_NE(widget, nullptr) << control.Name();
        const QRect client = Window().centralWidget()->rect();
        const QRect place(widget->mapTo(Window().centralWidget(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(place))
            << control.Name() << " at " << place.x() << "," << place.y() << " " << place.width()
            << "x" << place.height() << " in " << client.width() << "x" << client.height();
    }

    void SavePicture(const std::string& name) {
        const char* folder = std::getenv("KV_SCREENSHOT_DIR");
        if (folder == nullptr) {
            return;
        }
        Settle();
        Window().grab().toImage().save(
            QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }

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

    int argc_ = 1;
    char name_[24] = "kv_ui_main_qt_tests";
    char* argv_[2] = {name_, nullptr};
    TempFolder folder_;
    QtWindowSystem* windows_ = nullptr;
    // Declared last, so it is destroyed first, while the temporary folder and the argv storage
    // still exist.
    std::unique_ptr<Program> program_;
};

}  // namespace kv::test
