#pragma once
// Shows the forms as real windows: a Qt window per shown form, a widget per control at its
// place, the menu bar with its check marks, and the user's keys, mouse and focus sent through
// the controls' input methods, so the forms' handlers run as they do headless.
//
// A key reaches a control as KeyDown and, when it makes a character, KeyPress; a handler that
// cancels the key (or drops its character) keeps it from the widget; otherwise the widget
// does what the key does (with a changed character, if KeyPress changed it), and an edit comes
// back to the control's text through editText, so Change fires. KeyUp fires when the key
// comes up. Mouse positions reach a picture box in its own scale and other controls in their
// container's units. Widgets show the controls' state whenever the layer reports a change.
//
// Every call from Qt into the layer (input, signals, the windows' own events, timers) goes
// through Shield: an exception that escapes a handler ends there, shows one error message
// through the message box service, and the program runs on.
// qt_backend.cpp shows the windows; qt_backend_input.cpp takes the user's input.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/placement.h"
#include "platform/qt/form_window.h"
#include "platform/qt/keyboard_hand_off.h"
#include "platform/qt/menus.h"
#include "platform/qt/paint_hold.h"

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace kv {

class CanvasWidget;
class PendingEvents;
class Screen;
class TextMetrics;

class QtBackend : public WindowBackend {
  public:
    QtBackend(const Screen& screen, const TextMetrics& metrics);
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // The timers to wake up for; the pending-events service is made on this backend.
    void SetPendingEvents(PendingEvents& events) { events_ = &events; }

    void FormShown(Form& form) override;
    void FormHidden(Form& form) override;
    void FormChanged(Form& form, Change change) override;
    void ControlCreated(Control& control) override;
    void ControlDestroyed(Control& control) override;
    void ControlChanged(Control& control, Change change) override;
    void ProcessEvents() override;
    void WaitForEvents(int64_t maxMs) override;
    void FormDestroyed(Form& form) override;
    void TimersChanged() override;
    int DisplayedLineCount(const Control& control) const override;
    void LetterRefused(Control& control, std::string_view word) override;

    // Delivers the window system's events until keepRunning answers false.
    void RunWhile(const std::function<bool()>& keepRunning);

    // Before a modal dialog waits in an event loop of its own: what was drawn shows, the keys
    // held count as released, and the window the dialog belongs to (OpeningWindow) is given;
    // nullptr when none shows.
    QWidget* PrepareDialog();
    // After a modal dialog closed: the window active before it is active again, which a window
    // manager may leave undone.
    void DialogClosed() { ActivateLastActiveWindow(); }

    // What shows a form, a control and a menu item; nullptr while nothing does.
    FormWindow* WindowOf(const Form& form) const;
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const MenuItem& item) const;

  private:
    // Sends the input events of the controls' widgets to the backend.
    class InputFilter : public QObject {
      public:
        explicit InputFilter(QtBackend& backend) : backend_(backend) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            bool filtered = true;
            backend_.Shield([&] { filtered = backend_.FilterInput(watched, event); });
            return filtered;
        }

      private:
        QtBackend& backend_;
    };

    struct FormView {
        Form* form = nullptr;
        QPointer<FormWindow> window;
        QPointer<QWidget> client;
        MenuActions actions;
        bool menuRebuildDue = false;
    };

    struct ControlView {
        Control* control = nullptr;
        FormView* form = nullptr;
        QPointer<QWidget> widget;
        QPointer<QWidget> keyWidget;
        // The left button went down on the control and has not come up yet.
        bool leftPressed = false;
    };

    // Runs what Qt asks of the layer; an exception that escapes it is reported and ends here.
    void Shield(const std::function<void()>& work);
    // Wraps a slot of a Qt signal in Shield; the slot may leave the signal's arguments.
    template <class Slot>
    auto Shielded(Slot slot) {
        return [this, slot](const auto&... args) -> void { Shield([&] { Call(slot, args...); }); };
    }
    template <class Slot, class... Args>
    static void Call(const Slot& slot, const Args&... args) {
        if constexpr (std::is_invocable_v<const Slot&, const Args&...>) {
            slot(args...);
        } else {
            slot();
        }
    }

    FormView& BuildWindow(Form& form);
    ControlView* AddControlView(FormView& view, Control& control);
    void ConnectSignals(ControlView& view);
    void WatchInput(ControlView& view);
    void RebuildMenus(FormView& view);
    void ScheduleMenuRebuild(FormView& view);

    void PlaceControl(ControlView& view);
    void TakeBackFocus(ControlView& view);
    // Among its siblings a control lies over those declared before it and under those after.
    void StackInDeclaredOrder(ControlView& view);
    void PlaceChildren(const Control& container);
    QWidget* ParentWidgetOf(const Control& control, const FormView& view) const;

    void ShowFormGeometry(FormView& view);
    void ShowFormLook(FormView& view);
    // The window's frame, and whether it is a dialog of the window it belongs to, which the
    // window manager keeps above that window.
    void ShowFrame(FormView& view);
    void TakeWindowGeometry(FormView& view);
    void TakeWindowState(FormView& view);
    bool CloseRequested(FormView& view);
    // The window system activated a form's window; a hidden one hands the activation back.
    void WindowActivated(FormView& view);
    // The visible, enabled window that was active last becomes the active one again, as when
    // the active window hides.
    void ActivateLastActiveWindow();
    // That window, but for the one leaving.
    FormWindow* LastActiveWindow(const QWindow* leaving = nullptr) const;
    // The window the keyboard goes back to when a window leaves the screen: a dialog's own
    // window where it is in view, else the window active last.
    QWindow* WindowGoneBackTo(const QWindow& leaving) const;
    // What takes a key that reached a window that went, handed to the window it went back to:
    // the key widget of a form's active control, else the window itself.
    QObject* KeyReceiverOf(QWindow& taker) const;
    // The form a window shows; nullptr for none.
    const Form* FormShownIn(const QWindow* window) const;

    // The steps an input takes before its widget has it (the control's MouseDown, MouseUp and
    // key events, the move of the focus and the stores it runs) may let events run. The user's
    // next input to that window would then reach the widgets first: a click's release before
    // its press, which loses the click, or a letter before the Enter that stores the row. So
    // that input is held and follows in order once the input that held it is done. Input to
    // another window (the Cancel of a please-wait box) is not held, and while a click's or a menu
    // item's command runs only the window's keys are: they go, once it is done, to the control it
    // left the keyboard in, never to a widget Qt gave its focus to while the command hid the
    // editor for a moment. Whatever comes to the window after a held input waits behind it, so a
    // click made then does not move the cursor from under the keys typed before it.
    enum class Held { Input, Keys };
    class InputHold {
      public:
        InputHold(QtBackend& backend, const Form& form, Held held = Held::Input)
            : holding_(held == Held::Input ? backend.holding_ : backend.keysHolding_),
              form_(&form) {
            holding_.push_back(form_);
        }
        ~InputHold() { holding_.erase(std::find(holding_.begin(), holding_.end(), form_)); }
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;

      private:
        std::vector<const Form*>& holding_;
        const Form* form_;
    };
    struct HeldInput {
        const Form* form;
        QPointer<QObject> watched;
        std::unique_ptr<QEvent> event;
    };
    bool Holds(const Form& form) const {
        return std::find(holding_.begin(), holding_.end(), &form) != holding_.end();
    }
    // Whether the input to the form waits: any input while the form's input is held, a key
    // while its keys are.
    bool HoldsBack(const Form& form, QEvent::Type type) const;
    // Whether the input waits behind the form's input held before it, which goes first: a click
    // made while a command runs follows the keys typed before it.
    bool WaitsBehindHeldInput(const Form& form, const QEvent& event) const;
    // Sends the held input on, oldest first, while its window is held no more.
    void SendHeldInput();

    bool FilterInput(QObject* watched, QEvent* event);
    bool FilterUserInput(Control& control, QObject& watched, QEvent& event);
    // The mouse over a window's background: its inside carries no control there.
    void FormMouseMoved(Form& form, const QMouseEvent& mouse);
    // Hands the user's event on to the widget (and Qt's own filters on it) once the control's
    // events have run; it goes no further up to the containers.
    void Deliver(QObject& watched, QEvent& event);
    // The widget is being handed Enter: an editable drop-down's field finishing its edit.
    bool EnterInField() const;
    bool KeyPressed(Control& control, QObject& watched, QKeyEvent& key);
    bool KeyReleased(Control& control, QObject& watched, QKeyEvent& key);
    // A key's KeyDown, then its KeyPress when it makes a character: whether the widget is to
    // act on the key, and with which character (the handlers may change or drop it).
    struct PressedKey {
        bool widgetActs = false;
        int character = 0;
    };
    PressedKey PressKey(Control& control, int code, int shift, int character);
    // Letters an input method made (a dead key with a letter, compose, an input tool's word)
    // reach the control as the keys that type them.
    bool LettersCommitted(Control& control, QObject& watched, QInputMethodEvent& input);
    bool MouseEvent(Control& control, QObject& watched, QMouseEvent& mouse);
    void FocusGained(Control& control, QEvent& event);
    // The key widget of the form's active control when a key reached another control's widget
    // and the active control can take it, or of the active control of the window the keyboard
    // went back to when the key reached a window that hid; null to let the key go on where it is.
    QWidget* KeyWidgetOfActiveControl(const Control& control, const QObject& watched,
                                      const QEvent& event) const;
    // The widget that takes the control's keys, while it shows and is enabled; null else.
    QWidget* ShownKeyWidgetOf(const Control& control) const;
    void FocusLost(Control& control, QObject& watched, QEvent& event);
    QPointF MousePosition(const Control& control, QObject& watched, QPointF position) const;
    bool Alive(const Control* control) const { return controls_.count(control) != 0; }
    // The user's change on a text field or combo box goes to the control.
    void TakeText(Control& control);
    void TakeSelection(Control& control);
    // After the user's input: what was drawn shows, and the control's widget shows what the
    // handlers left.
    void AfterInput(const Control* control);
    // Asks for a paint of each canvas drawn on since its last was asked for: after an input's
    // or a timer's handlers and when the loop waits, never from DoEvents, so a drawing shows
    // once.
    void RepaintCanvases();
    void ForEachDrawnCanvas(const std::function<void(CanvasWidget&)>& action);
    void FireTimers();

    double twipsPerPixelX_;
    double twipsPerPixelY_;
    Placement placement_;
    const TextMetrics* metrics_;
    PendingEvents* events_ = nullptr;
    std::map<const Form*, std::unique_ptr<FormView>> forms_;
    std::map<const Control*, std::unique_ptr<ControlView>> controls_;
    // Every widget that takes input for a control: the control's widget, its edit field, the
    // viewport of a list.
    std::map<const QObject*, Control*> owners_;
    // The inside of each window, whose mouse moves go to its form.
    std::map<const QObject*, Form*> clients_;
    // The forms' windows in the order they were last active, the latest last.
    std::vector<QPointer<FormWindow>> activated_;
    std::unique_ptr<InputFilter> filter_;
    KeyboardHandOff handOff_{
        {.successor = [this](const QWindow& leaving) { return WindowGoneBackTo(leaving); },
         .keyReceiver = [this](QWindow& taker) { return KeyReceiverOf(taker); }}};
    PaintHold paintHold_;
    QTimer timer_;
    // The control whose widget is telling it of a change; the change is not shown back.
    const Control* taking_ = nullptr;
    // The control whose field is losing the focus: a text box keeps its selection then, which
    // Qt's field drops.
    const Control* leaving_ = nullptr;
    // The event being handed on to its widget, which the filter lets pass.
    QEvent* passing_ = nullptr;
    // The windows whose input is held, and the input held.
    std::vector<const Form*> holding_;
    std::vector<const Form*> keysHolding_;
    std::vector<HeldInput> held_;
    // Held input is being sent on: a key goes to the control that has the keyboard now.
    bool sendingHeld_ = false;
    // The held event being sent on, which the input held after it does not hold back.
    const QEvent* resending_ = nullptr;
    // The keys pressed on a control and not released yet (PhysicalKey), with their codes. A
    // release without its press (the Enter that closed a message box, say) is no KeyUp of the
    // control that now has the focus.
    std::map<std::pair<quint32, int>, int> keysDown_;
};

}  // namespace kv
