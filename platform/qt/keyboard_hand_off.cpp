/*
 * Gives the X keyboard focus to a successor as a window hides, and redirects keys that still name
 * the hidden window. Watch connects to a window when it shows, Leaving moves the focus and records
 * the pair in gone_, nativeEventFilter readdresses raw X keys by that record, and eventFilter
 * catches keys Qt delivers to a hidden window. Without an X connection only eventFilter redirects
 * keys.
 */
#include "platform/qt/keyboard_hand_off.h"

#include <xcb/xcb.h>

#include <qguiapplication_platform.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <utility>

namespace kv {

namespace {

// Qt's own connection to the X server, so that a request of ours keeps its place among Qt's;
// null on another window system.
xcb_connection_t* QtsXConnection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// None for a window the server has not made.
xcb_window_t XWindowOf(const QWindow& window) {
    // The handle is looked at first because winId() would itself create a native window.
    return window.handle() != nullptr ? static_cast<xcb_window_t>(window.winId()) : XCB_NONE;
}

bool HasXFocus(xcb_connection_t* x, const QWindow& window) {
    // Waits for the server's answer, a full round trip. The caller owns the reply and frees it
    // with free; it is null when the request failed.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr), &std::free);
    return focus != nullptr && focus->focus == XWindowOf(window);
}

// Windows that open and close around a choice of the user's own (menus, lists, tips) leave the
// keyboard where it was.
bool HandsTheKeyboardBack(const QWindow& window) {
    const Qt::WindowType type = window.type();
    return window.isTopLevel() && type != Qt::Popup && type != Qt::ToolTip &&
           type != Qt::SplashScreen;
}

// A minimized window may still count as visible in Qt, so its state is asked apart. Null also
// stands for a successor destroyed since it was recorded.
bool CanTakeTheKeyboard(const QWindow* window) {
    return window != nullptr && window->isVisible() && window->windowState() != Qt::WindowMinimized;
}

}  // namespace

// The application object must exist already, since the filters are installed on it.
KeyboardHandOff::KeyboardHandOff(Hands hands) : hands_(std::move(hands)) {
    QCoreApplication::instance()->installEventFilter(this);
    if (QtsXConnection() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

// The application may be destroyed before this object, and then there is nothing to remove the
// filters from.
KeyboardHandOff::~KeyboardHandOff() {
    if (QCoreApplication* application = QCoreApplication::instance(); application != nullptr) {
        application->removeNativeEventFilter(this);
        application->removeEventFilter(this);
    }
}

bool KeyboardHandOff::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType()) {
        return false;
    }
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
        case QEvent::Show:
            Watch(*window);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!window->isVisible()) {
                if (QWindow* taker = TakerFor(*window); taker != nullptr) {
                    // The taker is visible, so the key is not redirected again if this filter
                    // meets it there. Returning true keeps it from the hidden window.
                    QCoreApplication::sendEvent(hands_.keyReceiver(*taker), event);
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

// Show comes again each time a window opens; the insert lets only the first connect, or Leaving
// would run twice for one hide.
void KeyboardHandOff::Watch(QWindow& window) {
    if (!HandsTheKeyboardBack(window) || !watched_.insert(&window).second) {
        return;
    }
    // Without this, a new window made at the same address would pass for one already watched.
    QObject::connect(&window, &QObject::destroyed, this,
                     [this, &window] { watched_.erase(&window); });
    QObject::connect(&window, &QWindow::visibleChanged, this, [this, &window](bool visible) {
        if (visible) {
            // A window on the screen again takes its own keys, so its old record must go.
            std::erase_if(gone_,
                          [&window](const auto& entry) { return entry.second.window == &window; });
        } else {
            Leaving(window);
        }
    });
}

// Runs while the window is still on the screen: Qt asks the server to take it off right after.
void KeyboardHandOff::Leaving(QWindow& window) {
    xcb_connection_t* x = QtsXConnection();
    QWindow* successor = hands_.successor(window);
    // A window that closes without the keyboard must not move it. The focus is asked last, to save
    // the round trip when there is no successor to take it.
    if (x == nullptr || !CanTakeTheKeyboard(successor) || !HasXFocus(x, window)) {
        return;
    }
    // Flushed at once so the request goes out ahead of the one that hides the window. If the
    // successor goes away too, the focus falls back to the window under the pointer.
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, XWindowOf(*successor), XCB_CURRENT_TIME);
    xcb_flush(x);
    // Kept by X id, because late keys carry that id even after the QWindow is destroyed.
    gone_[XWindowOf(window)] = Gone{&window, successor};
}

QWindow* KeyboardHandOff::TakerFor(const QWindow& window) const {
    // The recorded successor comes first, as the keyboard has already gone there; otherwise the
    // owner is asked afresh.
    if (const auto gone = gone_.find(XWindowOf(window));
        gone != gone_.end() && CanTakeTheKeyboard(gone->second.successor)) {
        return gone->second.successor.data();
    }
    QWindow* successor = hands_.successor(window);
    return CanTakeTheKeyboard(successor) ? successor : nullptr;
}

bool KeyboardHandOff::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit only marks events another client sent, so it is masked off.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        // Press and release share their layout.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        const auto gone = gone_.find(key->event);
        if (gone != gone_.end() && CanTakeTheKeyboard(gone->second.successor) &&
            (gone->second.window == nullptr || !gone->second.window->isVisible())) {
            // Changed in place: the filter returns false, and Qt then handles the key as the
            // successor's. The old child belonged to the window that went.
            key->event = XWindowOf(*gone->second.successor);
            key->child = XCB_NONE;
        }
    } else if (type == XCB_FOCUS_IN) {
        // The server sends nothing more to a window once its successor has the keyboard.
        const xcb_window_t focused = reinterpret_cast<xcb_focus_in_event_t*>(event)->event;
        std::erase_if(gone_, [focused](const auto& entry) {
            return entry.second.successor == nullptr ||
                   XWindowOf(*entry.second.successor) == focused;
        });
    }
    return false;
}

}  // namespace kv
