#pragma once
// Input made by the X server as a hand on the mouse makes it (its test extension): a click's press
// and release both wait in the program's queue before the program handles either.

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/whole_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/flex_grid.h"
#include "platform/list_controls.h"
#include "platform/menu.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/tab_control.h"
#include "tests/support/open_project.h"
#include "tests/program/wm/x_server_waits.h"
#include "tests/support/qt_program.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"

namespace kv::test {

// The program under a window manager, clicked through the X server.
class XServerClickTest : public QtProgramTest {
  public:
    // A key of the keyboard, by its X keysym, with Shift or Ctrl held or not.
    struct KeyStroke {
        xcb_keysym_t keysym;
        bool shifted = false;
        bool ctrl = false;
    };
    static constexpr xcb_keysym_t kTab = 0xff09;
    static constexpr xcb_keysym_t kEscape = 0xff1b;
    static constexpr xcb_keysym_t kReturn = 0xff0d;
    static constexpr xcb_keysym_t kHome = 0xff50;
    static constexpr xcb_keysym_t kEnd = 0xff57;
    static constexpr xcb_keysym_t kLeft = 0xff51;
    static constexpr xcb_keysym_t kRight = 0xff53;
    static constexpr xcb_keysym_t kPageUp = 0xff55;
    static constexpr xcb_keysym_t kPageDown = 0xff56;
    static constexpr xcb_keysym_t kShift = 0xffe1;
    static constexpr xcb_keysym_t kControl = 0xffe3;

  protected:
    // The user's project "plan" of one task "Frame" lasting a day, in the planning view.
    void ShowAOneTaskPlan() { ShowAPlanOf({Task("Frame")}); }

    // The user's project "plan" of these tasks in one subproject, in the planning view.
    void ShowAPlanOf(const std::vector<TaskPlan>& tasks) {
        RunMain();
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan", {{"Walls", tasks, {}}});
        ShowTheOpenPlan();
    }

    // The open project, its first subproject loaded again from the records (as a test wrote
    // them) and unchanged, in the planning view of the main window once the window manager has
    // made it the active one.
    void ShowTheOpenPlan() {
        LoadSubproject(1);
        NormalizeCellPositions();
        RefreshSubprojectMenus();
        SharedState& shared = Shared();
        shared.Options.TimelineTaskColumnWidths = SettingsValues{}.TimelineTaskColumnWidths;
        shared.Rows = RowMode::Tasks;
        ShowEntryView(-1);
        shared.ProjectChanged = 0;
        ASSERT_TRUE(RunEventsUntil([this] { return Active(F_MAIN1()); }));
    }

    // The main window's timeline button.
    void OpenTheTimelineWindow() {
        Click(F_MAIN1().PB1(10));
        ASSERT_TRUE(RunEventsUntil([this] { return Active(F_Timeline2()); }));
    }

    // The user's project "plan" of the tasks T01 to T06, one to a planning row, in the timeline
    // window.
    void ShowSixTasksInTheTimelineWindow() {
        std::vector<TaskPlan> tasks;
        for (int k = 1; k <= 6; ++k) {
            tasks.push_back(Task("T0" + std::to_string(k), static_cast<int16_t>(k - 1), 0));
        }
        ShowAPlanOf(tasks);
        OpenTheTimelineWindow();
    }

    // The window shows the form and the window manager made it the active one.
    bool Active(const Form& form) {
        const QMainWindow* window = Backend().WindowOf(form);
        return window != nullptr && window->isVisible() && window->isActiveWindow();
    }

    // The pointer moved over the point and let rest, then the button (the left one unless
    // told) pressed and released at once; returns once the program has had them.
    static void Click(QWidget& widget, QPoint at, uint8_t button = 1) {
        ClickThenType(widget, at, {}, button);
    }
    // The same with keys typed right behind the click, the moment its release reaches the
    // program: before the program handles it. (Sent with the click, the keys could come first:
    // the window manager takes a click in a window before the window does, and the keyboard
    // goes on meanwhile.)
    static void ClickThenType(QWidget& widget, QPoint at, const std::vector<KeyStroke>& keys,
                              uint8_t button = 1) {
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        ASSERT_EQ(xcb_connection_has_error(x.get()), 0);
        // A window the program just showed or moved may still be placed by the window manager
        // on a loaded machine; a click by the place it had lands beside it.
        ASSERT_TRUE(TheWindowManagersWorkReached(*widget.window()));
        const QPoint global = OnTheServer(widget, at);
        ApartFromTheLastClick(global, button);
        MovePointer(x.get(), global);
        RunEventsUntil([&] { return widget.underMouse(); }, 50);
        const InputReceived received([&keys] {
            if (!keys.empty()) {
                SendKeys(keys);
            }
        });
        xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        WaitForTheServer(x.get());
        NoteTheClick(global, button);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(RunEventsUntil([&] {
            return received.Releases() >= 1 && received.Keys() >= KeyEventsOf(keys);
        })) << "the click did not reach the program";
        QApplication::processEvents();
    }
    void Click(const Control& control) { ClickThenType(control, {}); }
    void ClickThenType(const Control& control, const std::vector<KeyStroke>& keys) {
        QWidget* widget = WidgetOf(control);
        ASSERT_NE(widget, nullptr) << control.Name();
        ClickThenType(*widget, widget->rect().center(), keys);
    }
    // A click near the last one within the double-click time would be its second: a person's
    // next single click there comes after that time.
    static void ApartFromTheLastClick(QPoint global, uint8_t button) {
        const QStyleHints* hints = QGuiApplication::styleHints();
        if (lastClick_.isValid() && button == lastButton_ &&
            (global - lastClickAt_).manhattanLength() <= hints->mouseDoubleClickDistance()) {
            RunEventsFor(
                static_cast<int>(hints->mouseDoubleClickInterval() - lastClick_.elapsed()));
        }
    }
    // Once the server has the click: it is timed from there.
    static void NoteTheClick(QPoint global, uint8_t button) {
        lastClickAt_ = global;
        lastButton_ = button;
        lastClick_.start();
    }
    static inline QPoint lastClickAt_;
    static inline uint8_t lastButton_ = 0;
    static inline QElapsedTimer lastClick_;

    // The close box at the right end of the window's title bar, as the window manager frames it.
    // The click is the window manager's: the program learns only that the window is to close.
    static void ClickTheCloseBox(QWidget& window) {
        FrameSettling settling;
        ASSERT_TRUE(RunEventsUntil([&] { return settling.Settled(window); }));
        const std::optional<QPoint> closeBox = CloseBoxOnTheServer(window);
        ASSERT_TRUE(closeBox.has_value());
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        ASSERT_EQ(xcb_connection_has_error(x.get()), 0);
        MovePointer(x.get(), *closeBox);
        xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
    }

    // The pointer moved to a corner of the screen off the window's frame.
    static void MovePointerOffTheWindow(const QWidget& window) {
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        for (const QPoint corner :
             {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()}) {
            if (!frame.contains(corner)) {
                const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
                MovePointer(x.get(), corner);
                return;
            }
        }
        ADD_FAILURE() << "the window covers the screen";
    }

    static void MovePointer(xcb_connection_t* x, QPoint global) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()), 0);
        WaitForTheServer(x);
    }

    // The middle of the task's cell on the planning board.
    QPoint BoardCellOf(int16_t task) {
        const TaskRecord record = Work().current.tasks.Read(task);
        const QWidget& board = *WidgetOf(F_MAIN1().Picture3);
        const SharedState& shared = Shared();
        return {static_cast<int>((record.Col + 0.5) * board.width() / shared.VisibleColumns),
                static_cast<int>((record.Row + 0.5) * board.height() / shared.VisibleRows)};
    }

    // The middle of a cell as the grid's widget shows it.
    static QPoint CellMiddle(const FlexGrid& grid, int row, int col) {
        const Screen& screen = *Platform().screen;
        return {
            static_cast<int>(grid.ColAxis().ShownMiddle(col).value() / screen.TwipsPerPixelX()),
            static_cast<int>(grid.RowAxis().ShownMiddle(row).value() / screen.TwipsPerPixelY())};
    }
    void ClickCell(const FlexGrid& grid, int row, int col) {
        Click(*WidgetOf(grid), CellMiddle(grid, row, col));
    }

    // The wheel's buttons.
    static constexpr uint8_t kWheelUp = 4;
    static constexpr uint8_t kWheelDown = 5;

    // The wheel turned by notches over the point of the widget (its middle unless told); returns
    // once the program has had every notch.
    static void TurnTheWheel(QWidget& widget, uint8_t button, int notches,
                             std::optional<QPoint> at = std::nullopt) {
        ASSERT_TRUE(TheWindowManagersWorkReached(*widget.window()));
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        ASSERT_EQ(xcb_connection_has_error(x.get()), 0);
        MovePointer(x.get(), OnTheServer(widget, at.value_or(widget.rect().center())));
        const InputReceived received;
        for (int notch = 0; notch < notches; ++notch) {
            xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                                0);
            xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0,
                                0, 0);
        }
        WaitForTheServer(x.get());
        EXPECT_TRUE(RunEventsUntil([&] { return received.Wheels() >= notches; }))
            << "the wheel did not reach the program";
    }

    // The widget's shown vertical scroll bar, or none.
    static QScrollBar* VerticalScrollBarOf(QWidget& widget) {
        for (QScrollBar* bar : widget.findChildren<QScrollBar*>()) {
            if (bar->orientation() == Qt::Vertical && bar->isVisible()) {
                return bar;
            }
        }
        return nullptr;
    }

    // The bar's thumb pressed, moved by `distance` in four steps and let go.
    static void DragTheThumb(QScrollBar& bar, QPoint distance) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        option.subControls = QStyle::SC_All;
        const QPoint thumb =
            bar.style()
                ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
                .center();
        Drag(bar, thumb, distance);
    }

    // The left button pressed at the widget's point, the pointer moved by `distance` in four
    // steps and the button let go.
    static void Drag(QWidget& widget, QPoint from, QPoint distance) {
        ASSERT_TRUE(TheWindowManagersWorkReached(*widget.window()));
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
        const auto moveTo = [&](QPoint at) {
            const QPoint global = OnTheServer(widget, at);
            xcb_test_fake_input(x.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                                static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()),
                                0);
            WaitForTheServer(x.get());
            RunEventsFor(50);
        };
        moveTo(from);
        const InputReceived received;
        xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
        RunEventsFor(50);
        for (int step = 1; step <= 4; ++step) {
            moveTo(from + distance * step / 4);
        }
        xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
        EXPECT_TRUE(RunEventsUntil([&] { return received.Releases() >= 1; }))
            << "the release did not reach the program";
    }

    // The timeline strip's cost panel button, then the tab.
    void OpenThePanelOn(int tab) {
        Click(F_Timeline2().PB1(6));
        ASSERT_TRUE(RunEventsUntil([] { return F_Timeline2().Picture7.Visible(); }));
        if (tab != 0) {
            ClickTab(F_Timeline2().SSTab1, tab);
        }
        ASSERT_EQ(F_Timeline2().SSTab1.Tab(), tab);
    }

    // The texts of the grid's column, row by row, down to its first empty row.
    static std::vector<std::string> ColumnDownToEmpty(const FlexGrid& grid, int col) {
        std::vector<std::string> texts;
        for (int row = 1; row < grid.Rows() && !grid.TextMatrix(row, col).empty(); ++row) {
            texts.push_back(grid.TextMatrix(row, col));
        }
        return texts;
    }

    // The task's row of the timeline grid, 0 for none.
    static int RowOf(const std::string& task) {
        const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
        for (int row = 1; row < grid.Rows(); ++row) {
            if (grid.TextMatrix(row, 1) == task) {
                return row;
            }
        }
        return 0;
    }

    std::string Saved(const char* name) {
        Result<std::string> read = ReadWholeFile(folder_.path() / name);
        return read ? *read : std::string();
    }

    // The user's save, then a wait until the file it writes has been written anew: the project
    // may be unchanged before (an edit refused), and the release of Ctrl after Ctrl+S marks it
    // changed again.
    bool SavedBy(const char* name, const std::function<void()>& save) {
        const std::string before = Saved(name);
        save();
        return RunEventsUntil([&] { return Saved(name) != before; });
    }

  public:
    // Strokes for plain text: digits, letters, blanks and the signs of a path ('/', '.', '-').
    static std::vector<KeyStroke> Strokes(std::string_view text) {
        std::vector<KeyStroke> strokes;
        for (const char letter : text) {
            const bool upper = letter >= 'A' && letter <= 'Z';
            strokes.push_back(
                {static_cast<xcb_keysym_t>(upper ? letter - 'A' + 'a' : letter), upper});
        }
        return strokes;
    }

    // Each key pressed and released on the keyboard through the X server, all of them in the
    // program's queue before it handles the first; the program has them when this returns.
    static void PressKeys(const std::vector<KeyStroke>& strokes) {
        const InputReceived received;
        SendKeys(strokes);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(RunEventsUntil([&] { return received.Keys() >= KeyEventsOf(strokes); }))
            << "the keys did not reach the program";
    }

    // The key events the strokes make through the X server: each key's press and release, those
    // of Shift and Ctrl with them.
    static int KeyEventsOf(const std::vector<KeyStroke>& strokes) {
        int events = 0;
        for (const KeyStroke& stroke : strokes) {
            events += 2 * (1 + (stroke.shifted ? 1 : 0) + (stroke.ctrl ? 1 : 0));
        }
        return events;
    }

    // Each key pressed and released through the X server while a command runs, which lets events
    // run until the program has them all.
    static void TypeWhileACommandRuns(const std::vector<KeyStroke>& strokes) {
        const InputReceived received;
        SendKeys(strokes);
        EXPECT_TRUE(received.HadWhileLettingEventsRun(KeyEventsOf(strokes), 0))
            << "the keys did not reach the program while the command ran";
    }

    // The same without letting the program take them: the keys wait in its queue.
    static void SendKeys(const std::vector<KeyStroke>& strokes) {
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        ASSERT_EQ(xcb_connection_has_error(x.get()), 0);
        SendKeyEvents(x.get(), strokes);
        WaitForTheServer(x.get());
    }

    static void SendKeyEvents(xcb_connection_t* x, const std::vector<KeyStroke>& strokes) {
        const auto key = [x](uint8_t type, xcb_keysym_t keysym) {
            const xcb_keycode_t code = KeycodeOf(x, keysym);
            ASSERT_NE(code, 0) << "no key types keysym " << keysym;
            xcb_test_fake_input(x, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        };
        for (const KeyStroke& stroke : strokes) {
            if (stroke.ctrl) {
                key(XCB_KEY_PRESS, kControl);
            }
            if (stroke.shifted) {
                key(XCB_KEY_PRESS, kShift);
            }
            key(XCB_KEY_PRESS, stroke.keysym);
            key(XCB_KEY_RELEASE, stroke.keysym);
            if (stroke.shifted) {
                key(XCB_KEY_RELEASE, kShift);
            }
            if (stroke.ctrl) {
                key(XCB_KEY_RELEASE, kControl);
            }
        }
    }

    // The key whose first keysym is the one asked for, 0 for none.
    static xcb_keycode_t KeycodeOf(xcb_connection_t* x, xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(x);
        const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(
                x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr),
            std::free);
        if (mapping == nullptr) {
            return 0;
        }
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKey = mapping->keysyms_per_keycode;
        for (int key = 0; key < count; ++key) {
            if (keysyms[key * perKey] == keysym) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + key);
            }
        }
        return 0;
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

    // The title's menu, then its submenu, then the item there.
    void ChooseSubmenuItem(const MenuItem& title, const MenuItem& submenu, const MenuItem& item) {
        ChooseMenuItem(title, submenu);
        QMenu* opened = Backend().ActionOf(submenu)->menu();
        ASSERT_TRUE(RunEventsUntil([opened] { return opened->isVisible(); })) << submenu.Name();
        RunEventsFor(200);
        Click(*opened, opened->actionGeometry(Backend().ActionOf(item)).center());
    }

    // The box's arrow, clicked.
    void ClickTheArrow(const ComboBox& box) {
        auto* combo = WidgetOf<QComboBox>(box);
        ASSERT_NE(combo, nullptr) << box.Name();
        Click(*combo, QPoint(combo->width() - 6, combo->height() / 2));
    }

    // The choice clicked in the box's list, once the list is open, and the keys typed right
    // behind the click.
    void ChooseInTheOpenList(const ComboBox& box, const std::string& choice,
                             const std::vector<KeyStroke>& keys = {}) {
        auto* combo = WidgetOf<QComboBox>(box);
        ASSERT_NE(combo, nullptr) << box.Name();
        const int index = combo->findText(QString::fromStdString(choice));
        ASSERT_GE(index, 0) << choice;
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(RunEventsUntil([list] { return list->isVisible(); })) << box.Name();
        RunEventsFor(200);
        ClickThenType(*list->viewport(), list->visualRect(combo->model()->index(index, 0)).center(),
                      keys);
    }

    // The next file dialog, once it has the keyboard, takes the file's path typed in its name
    // field over what it proposed, then Enter, as a user gives it. A dialog the window manager
    // left inactive a while is clicked on its name field first; a dialog still up a while after
    // its Enter is given the name again. The chooser stops once the dialog has closed.
    static void ChooseWhenAsked(QTimer& chooser, const std::filesystem::path& file) {
        struct Hand {
            QPointer<QFileDialog> dialog;
            QElapsedTimer inSight;
            QElapsedTimer typed;
        };
        auto hand = std::make_shared<Hand>();
        QObject::connect(&chooser, &QTimer::timeout, [file, &chooser, hand] {
            if (hand->inSight.isValid() &&
                (hand->dialog == nullptr || !hand->dialog->isVisible())) {
                chooser.stop();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() ||
                (hand->typed.isValid() && hand->typed.elapsed() < 2000)) {
                return;
            }
            hand->dialog = dialog;
            if (!hand->inSight.isValid()) {
                hand->inSight.start();
            }
            if (!dialog->isActiveWindow()) {
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                if (hand->inSight.elapsed() >= 2000 && name != nullptr) {
                    hand->inSight.start();
                    Click(*name, name->rect().center());
                }
                return;
            }
            std::vector<KeyStroke> keys{{kHome}, {kEnd, true}};
            std::ranges::copy(Strokes(file.string()), std::back_inserter(keys));
            keys.push_back({kReturn});
            hand->typed.start();
            SendKeys(keys);
        });
        chooser.start(20);
    }
};

}  // namespace kv::test
