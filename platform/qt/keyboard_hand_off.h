#pragma once
// The keyboard handed back when a window leaves the screen: a closed window, message box or file
// dialog gives it to the window it goes back to (`successor`), and keys typed at once reach that
// window in the order typed, however late the window manager acts.
//
// Three roads lose such keys. After the window is gone the X server sends keys where the
// pointer rests, or to the window manager, until the window manager gives the keyboard to
// another window: so the program gives it to the window it goes back to itself, in the same
// request stream and before the window leaves the screen. Keys the server sent before that
// reach the program addressed to the window that went: Qt gives them to it while it lives
// (hidden, they would do nothing), and drops them once it is destroyed. Both are handed on to
// the window it went back to.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <map>
#include <set>

namespace kv {

class KeyboardHandOff : public QObject, public QAbstractNativeEventFilter {
  public:
    struct Hands {
        // The window the keyboard goes back to when a window leaves: null for none.
        std::function<QWindow*(const QWindow& leaving)> successor;
        // What takes a key handed to that window: the control that has its keyboard.
        std::function<QObject*(QWindow& taker)> keyReceiver;
    };
    explicit KeyboardHandOff(Hands hands);
    ~KeyboardHandOff() override;
    KeyboardHandOff(const KeyboardHandOff&) = delete;
    KeyboardHandOff& operator=(const KeyboardHandOff&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void Watch(QWindow& window);
    void Leaving(QWindow& window);
    // The window that takes what reaches `window` while it is off the screen; null to let it be.
    QWindow* TakerFor(const QWindow& window) const;

    Hands hands_;
    std::set<const QWindow*> watched_;
    // The windows that went while they had the keyboard, by their X window, with the window
    // each went back to: keys the server sent before the hand-off still name them.
    struct Gone {
        QPointer<QWindow> window;
        QPointer<QWindow> successor;
    };
    std::map<unsigned, Gone> gone_;
};

}  // namespace kv
