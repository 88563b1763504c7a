#pragma once
// What the window-manager tests wait for, never a time: the X server, the window manager and the
// program having handled all that came before; where a window is on the server now; the input the
// program has had.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/platform.h"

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

}  // namespace kv::test
