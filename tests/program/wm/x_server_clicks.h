#pragma once
// Input made by the X server as a hand on the mouse makes it (its test extension): a click's press
// and release both wait in the program's queue before the program handles either.

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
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
#include <cstring>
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
#include "tests/support/qt_program.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"

namespace kv::test {

using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Returns once the X server has handled every request sent on the connection.
inline void WaitForTheServer(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// The widget's point on the screen as the X server has its window now: what Qt learns of a
// window's moves may come late on a loaded machine, and a click by Qt's word lands beside it.
inline QPoint OnTheServer(const QWidget& widget, QPoint at) {
    const QWidget& window = *widget.window();
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
        xcb_translate_coordinates_reply(
            x.get(),
            xcb_translate_coordinates(x.get(), static_cast<xcb_window_t>(window.winId()), root, 0,
                                      0),
            nullptr),
        &free);
    const QPoint inWindow = widget.mapTo(&window, at);
    return place ? QPoint(place->dst_x, place->dst_y) + inWindow : widget.mapToGlobal(at);
}

// Lets the program take what the server sent until `done` holds, `ms` at most: long enough for a
// loaded machine, where a window manager's answer can take seconds. It sleeps while no event
// comes, so the window manager, the server and the tests beside it have the processor; a tick
// wakes it to look at `done` again.
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 15000) {
    QElapsedTimer waited;
    waited.start();
    QTimer tick;
    tick.start(5);
    while (!done() && waited.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

inline void RunEventsFor(int ms) {
    RunEventsUntil([] { return false; }, ms);
}

// The middle of the close box at the right end of a window's title bar, from what the X server
// holds: where the window is and the frame the window manager drew round it (what Qt learns of
// them may come late on a loaded machine). None while the window has no frame.
inline std::optional<QPoint> CloseBoxOnTheServer(const QWidget& window) {
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    const char name[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(x.get(), xcb_intern_atom(x.get(), 1, sizeof name - 1, name), nullptr),
        &free);
    if (!atom || atom->atom == XCB_NONE) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> extents(
        xcb_get_property_reply(
            x.get(), xcb_get_property(x.get(), 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
        xcb_translate_coordinates_reply(x.get(), xcb_translate_coordinates(x.get(), id, root, 0, 0),
                                        nullptr),
        &free);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> size(
        xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), id), nullptr), &free);
    if (!extents || xcb_get_property_value_length(extents.get()) != 16 || !place || !size) {
        return std::nullopt;
    }
    // Left, right, top and bottom.
    const auto* frame = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    const int titleBar = static_cast<int>(frame[2]);
    if (titleBar == 0) {
        return std::nullopt;
    }
    return QPoint(place->dst_x + size->width + static_cast<int>(frame[1]) - titleBar / 2,
                  place->dst_y - titleBar / 2);
}

inline xcb_atom_t AtomNamed(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &free);
    return atom ? atom->atom : XCB_NONE;
}

// Returns once the window manager has handled all that the server sent it before: it answers a
// window's request for the frame it would have in turn, by setting the window's
// _NET_FRAME_EXTENTS. Whether it answered within 15 seconds.
inline bool WindowManagerCaughtUp() {
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const xcb_window_t asking = xcb_generate_id(x.get());
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, asking, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t extents = AtomNamed(x.get(), "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = asking;
    request.type = AtomNamed(x.get(), "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x.get(), 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(x.get());
    bool answered = false;
    QElapsedTimer waited;
    waited.start();
    while (!answered && waited.elapsed() < 15000) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(
            xcb_poll_for_event(x.get()), &free);
        if (event == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        answered = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                   change->window == asking && change->atom == extents;
    }
    xcb_destroy_window(x.get(), asking);
    xcb_flush(x.get());
    return answered;
}

// Whether a marker the X server brings the program's windows has reached them: what the server
// sent the program before it has been handled by then.
class MarkerReached : public QAbstractNativeEventFilter {
  public:
    explicit MarkerReached(xcb_atom_t marker) : marker_(marker) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MarkerReached() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    MarkerReached(const MarkerReached&) = delete;
    MarkerReached& operator=(const MarkerReached&) = delete;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE ||
            reinterpret_cast<const xcb_client_message_event_t*>(event)->type != marker_) {
            return false;
        }
        reached = true;
        return true;
    }
    bool reached = false;

  private:
    xcb_atom_t marker_;
};

// Returns once the program has had all that the window manager did before now (moves, frames,
// activations): the window manager answers in turn, and then a marker sent to the program's
// window comes behind all the server sent the program before it.
inline bool TheWindowManagersWorkReached(const QWidget& window) {
    if (!WindowManagerCaughtUp()) {
        return false;
    }
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    const xcb_atom_t marker = AtomNamed(x.get(), "KV_TEST_MARKER");
    const MarkerReached reached(marker);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = marker;
    xcb_send_event(x.get(), 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x.get());
    return RunEventsUntil([&reached] { return reached.reached; });
}

// Whether a window has its frame and kept its place for a moment, asked again and again: on a
// loaded machine the window manager may frame a window, then move it, and a click meant for it
// lands beside it.
class FrameSettling {
  public:
    bool Settled(const QWidget& window) {
        const std::optional<QPoint> closeBox = CloseBoxOnTheServer(window);
        if (!closeBox || closeBox != last_) {
            last_ = closeBox;
            since_.start();
            return false;
        }
        return since_.elapsed() >= 100;
    }

  private:
    std::optional<QPoint> last_;
    QElapsedTimer since_;
};

// The input the X server has brought the program since this began, counted as it reaches the
// program, before Qt gives it to a window (a modal window may keep it from the others): each key's
// press or release, each click's release (after its press) and each notch of the wheel. `atRelease`
// runs the moment the first button's release comes, before the program handles it.
class InputReceived : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit InputReceived(std::function<void()> atRelease = nullptr)
        : atRelease_(std::move(atRelease)), xinput_(InputExtensionOpcode()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputReceived() override {
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    // What Qt gave the windows of it, each once as it reaches its window (before any control's
    // filter may hold it; what the program passes on itself is not counted again).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() && event->spontaneous()) {
            const QEvent::Type type = event->type();
            keysDelivered_ += type == QEvent::KeyPress || type == QEvent::KeyRelease ? 1 : 0;
            releasesDelivered_ += type == QEvent::MouseButtonRelease ? 1 : 0;
        }
        return false;
    }
    InputReceived(const InputReceived&) = delete;
    InputReceived& operator=(const InputReceived&) = delete;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_KEY_PRESS:
            case XCB_KEY_RELEASE:
                ++keys_;
                break;
            case XCB_GE_GENERIC:
                if (reinterpret_cast<const xcb_ge_generic_event_t*>(event)->extension == xinput_) {
                    DeviceEvent(event);
                }
                break;
            default:
                break;
        }
        return false;
    }
    int Keys() const { return keys_; }
    int Releases() const { return releases_; }
    int Wheels() const { return wheels_; }

    // Lets events run as a command does (DoEvents) until the windows have had that many key
    // events and button releases, 15 seconds at most; whether they have. A test of input that a
    // running command holds waits so, or the input might come only once the command is done.
    bool HadWhileLettingEventsRun(int keyEvents, int buttonReleases) const {
        QElapsedTimer waited;
        waited.start();
        const auto had = [&] {
            return keysDelivered_ >= keyEvents && releasesDelivered_ >= buttonReleases;
        };
        while (!had() && waited.elapsed() < 15000) {
            DoEvents();
        }
        return had();
    }

  private:
    // The program takes the mouse through the X input extension: its events name the button
    // (the wheel's are 4 to 7) after a header of 16 bytes.
    void DeviceEvent(const xcb_generic_event_t* event) {
        constexpr uint16_t kKeyPress = 2;
        constexpr uint16_t kKeyRelease = 3;
        constexpr uint16_t kButtonPress = 4;
        constexpr uint16_t kButtonRelease = 5;
        const uint16_t type = reinterpret_cast<const xcb_ge_generic_event_t*>(event)->event_type;
        uint32_t button = 0;
        std::memcpy(&button, reinterpret_cast<const char*>(event) + 16, sizeof button);
        const bool wheel = button >= 4 && button <= 7;
        if (type == kKeyPress || type == kKeyRelease) {
            ++keys_;
        } else if (type == kButtonPress && wheel) {
            ++wheels_;
        } else if (type == kButtonPress && !wheel) {
            ++presses_;
        } else if (type == kButtonRelease && !wheel && presses_ > releases_) {
            ++releases_;
            if (atRelease_) {
                const std::function<void()> atRelease = std::move(atRelease_);
                atRelease_ = nullptr;
                atRelease();
            }
        }
    }

    static uint8_t InputExtensionOpcode() {
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        const char name[] = "XInputExtension";
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&free)> reply(
            xcb_query_extension_reply(x.get(), xcb_query_extension(x.get(), sizeof name - 1, name),
                                      nullptr),
            &free);
        return reply != nullptr && reply->present != 0 ? reply->major_opcode : 0;
    }

    std::function<void()> atRelease_;
    uint8_t xinput_;
    int keys_ = 0;
    int presses_ = 0;
    int releases_ = 0;
    int wheels_ = 0;
    int keysDelivered_ = 0;
    int releasesDelivered_ = 0;
};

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
        ASSERT_TRUE(F_Timeline2().Picture7.Visible());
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
