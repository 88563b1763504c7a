#pragma once
// Input made by the X server as a hand on the mouse makes it (its test extension): a click's press
// and release both wait in the program's queue before the program handles either.

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/whole_file.h"
#include "platform/flex_grid.h"
#include "platform/menu.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/tab_control.h"
#include "tests/support/qt_program.h"

namespace kv::test {

using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Returns once the X server has handled every request sent on the connection.
inline void WaitForTheServer(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// Lets the program take what the server sent until `done` holds, `ms` at most.
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

inline void RunEventsFor(int ms) {
    RunEventsUntil([] { return false; }, ms);
}

// The program under a window manager, clicked through the X server.
class XServerClickTest : public QtProgramTest {
  protected:
    // The window shows the form and the window manager made it the active one.
    bool Active(const Form& form) {
        const QMainWindow* window = Backend().WindowOf(form);
        return window != nullptr && window->isVisible() && window->isActiveWindow();
    }

    // The pointer moved over the point and let rest, then the left button pressed and
    // released at once.
    static void Click(QWidget& widget, QPoint at) {
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        ASSERT_EQ(xcb_connection_has_error(x.get()), 0);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
        const QPoint global = widget.mapToGlobal(at);
        xcb_test_fake_input(x.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()), 0);
        WaitForTheServer(x.get());
        RunEventsFor(50);
        xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
        // Both reach the program's queue before it handles either.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        RunEventsFor(200);
    }
    void Click(const Control& control) {
        QWidget* widget = WidgetOf(control);
        ASSERT_NE(widget, nullptr) << control.Name();
        Click(*widget, widget->rect().center());
    }
    void ClickCell(const FlexGrid& grid, int row, int col) {
        const Screen& screen = *Platform().screen;
        Click(*WidgetOf(grid), QPoint(static_cast<int>(grid.ColAxis().ShownMiddle(col).value() /
                                                       screen.TwipsPerPixelX()),
                                      static_cast<int>(grid.RowAxis().ShownMiddle(row).value() /
                                                       screen.TwipsPerPixelY())));
    }

    std::string Saved(const char* name) {
        Result<std::string> read = ReadWholeFile(folder_.path() / name);
        return read ? *read : std::string();
    }

    // The tab's caption on the tab control's bar.
    void ClickTab(const TabControl& tabs, int tab) {
        QWidget* widget = WidgetOf(tabs);
        ASSERT_NE(widget, nullptr) << tabs.Name();
        auto* bar = widget->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr) << tabs.Name();
        Click(*bar, bar->tabRect(tab).center());
    }

    // The menu's title on its window's menu bar, then the item in the menu it opens.
    void ChooseMenuItem(const MenuItem& menu, const MenuItem& item) {
        QAction* title = Backend().ActionOf(menu);
        QAction* entry = Backend().ActionOf(item);
        ASSERT_TRUE(title != nullptr && entry != nullptr) << item.Name();
        QMenuBar* bar = WindowOf(menu.Parent()).menuBar();
        Click(*bar, bar->actionGeometry(title).center());
        QMenu* opened = title->menu();
        ASSERT_TRUE(RunEventsUntil([opened] { return opened->isVisible(); })) << menu.Name();
        Click(*opened, opened->actionGeometry(entry).center());
    }

    // The next file dialog, once it comes up, takes the file's path as its name; the chooser
    // keeps looking until then.
    static void ChooseWhenAsked(QTimer& chooser, const std::filesystem::path& file) {
        QObject::connect(&chooser, &QTimer::timeout, [file, &chooser] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                chooser.stop();
                dialog->selectFile(QString::fromStdString(file.string()));
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        chooser.start(20);
    }
};

}  // namespace kv::test
