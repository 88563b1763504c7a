/*
 * Carries the user's input to a control's handlers and the control's changes to the window
 * backend. An input method first tests Reachable, then runs handlers inside an EventScope; for
 * keys the window's handler comes before the control's. A handler may unload the control, so
 * detached_ is tested again between steps, while the scope keeps the object alive until the
 * outermost one ends. Setters that alter what is shown write state_ and then call Notify, which
 * stays silent once the control is detached.
 */
#include "platform/control.h"

#include <algorithm>
#include <utility>

#include "base/cp1252.h"
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/typed_text.h"

namespace kv {

namespace {

// Typing: the control takes the focus, then the presses run.
bool TypeInto(Control& control, const std::function<void()>& presses) {
    // Tested once for the whole text. Afterwards Press checks for a detached control, so true
    // means the typing began, not that every character arrived.
    if (!control.Reachable()) {
        return false;
    }
    InputReaches(control.Parent(), false);
    // Spans all the presses: if the first character's handler unloads the control, the object must
    // still exist when Press reads detached_ for the second.
    const EventScope scope(control.Parent());
    if (control.Focusable()) {
        control.SetFocus();
    }
    presses();
    return true;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new kind is missing here; the last
// return serves a value outside the enum.
std::string_view ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::CommandButton:
            return "CommandButton";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::OptionButton:
            return "OptionButton";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::ListBox:
            return "ListBox";
        case ControlKind::Frame:
            return "Frame";
        case ControlKind::PictureBox:
            return "PictureBox";
        case ControlKind::HScrollBar:
            return "HScrollBar";
        case ControlKind::VScrollBar:
            return "VScrollBar";
        case ControlKind::Timer:
            return "Timer";
        case ControlKind::Line:
            return "Line";
        case ControlKind::StatusBar:
            return "StatusBar";
        case ControlKind::ToolBar:
            return "ToolBar";
        case ControlKind::WebBrowser:
            return "WebBrowser";
        case ControlKind::Menu:
            return "Menu";
        case ControlKind::DatePicker:
            return "DatePicker";
        case ControlKind::FlexGrid:
            return "FlexGrid";
        case ControlKind::TabControl:
            return "TabControl";
    }
    return "Control";
}

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index) {
    // The derived part is not built yet, so a virtual call through this pointer would still reach
    // Control's own version.
    form_->AddControl(this);
}

Control::~Control() {
    // Skipped when Detach ran earlier, so backend and form are told once. The derived part is
    // already gone here, so an override of Detach cannot run.
    if (!detached_) {
        Control::Detach();
    }
}

void Control::Detach() {
    // Set first, so that a Notify caused by the backend or the form during the steps below does
    // nothing.
    detached_ = true;
    if (WindowBackend* backend = Backend(); backend != nullptr) {
        backend->ControlDestroyed(*this);
    }
    form_->RemoveControl(this);
}

WindowBackend* Control::Backend() {
    // Looked up on each call rather than kept, so a backend installed after the control was made
    // is still told.
    return PlatformInstalled() ? Platform().backend : nullptr;
}

void Control::Notify(Change change) {
    if (detached_) {
        return;
    }
    if (WindowBackend* backend = Backend(); backend != nullptr) {
        backend->ControlChanged(*this, change);
    }
}

void Control::SetContainer(Control* container) {
    state_.container = container;
    Notify(Change::Geometry);
}

// The four single setters go through Move, which keeps the size limit, the hook and the notice in
// one place.
void Control::SetLeft(double left) {
    Move(left, state_.top, state_.width, state_.height);
}

void Control::SetTop(double top) {
    Move(state_.left, top, state_.width, state_.height);
}

void Control::SetWidth(double width) {
    Move(state_.left, state_.top, width, state_.height);
}

void Control::SetHeight(double height) {
    Move(state_.left, state_.top, state_.width, height);
}

void Control::Move(double left, double top, double width, double height) {
    state_.left = left;
    state_.top = top;
    // Only the size is limited: Move(-50, 0, -10, 20) keeps left at -50 but makes the width 0.
    state_.width = std::max(width, 0.0);
    state_.height = std::max(height, 0.0);
    // The derived class adjusts itself before the backend is told, so the backend finds both in
    // step.
    GeometryChanged();
    Notify(Change::Geometry);
}

void Control::SetVisible(bool visible) {
    state_.visible = visible;
    Notify(Change::Visible);
}

void Control::SetEnabled(bool enabled) {
    state_.enabled = enabled;
    Notify(Change::Enabled);
    EnabledChanged();
}

void Control::SetToolTipText(std::string_view text) {
    state_.toolTipText = text;
    Notify(Change::Text);
}

void Control::SetMousePointer(int pointer) {
    state_.mousePointer = pointer;
    Notify(Change::Look);
}

void Control::SetTabIndex(int position) {
    state_.tabIndex = position < 0 ? 0 : position;
}

void Control::SetTabStop(bool stop) {
    state_.tabStop = stop;
}

void Control::SetTakesFocusOnClick(bool takes) {
    state_.takesFocusOnClick = takes;
}

bool Control::Reachable() const {
    if (detached_ || !form_->IsLoaded() || !form_->Visible() || !form_->Enabled()) {
        return false;
    }
    // Starts at the control itself and walks outward. For a text box in a frame on a closed tab,
    // the text box passes and the frame fails ShownByContainer.
    for (const Control* c = this; c != nullptr; c = c->Container()) {
        if (!c->Visible() || !c->Enabled() || !c->ShownByContainer()) {
            return false;
        }
    }
    return true;
}

bool Control::ShownByContainer() const {
    return state_.container == nullptr || state_.container->ShowsChild(*this);
}

bool Control::Focusable() const {
    // Lists the kinds that refuse the focus, so a kind added to the enum takes it unless it is
    // named here.
    switch (kind_) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::Timer:
        case ControlKind::Line:
        case ControlKind::StatusBar:
        case ControlKind::ToolBar:
        case ControlKind::WebBrowser:
        case ControlKind::Menu:
            return false;
        default:
            return true;
    }
}

bool Control::HasFocus() const {
    return form_->ActiveControl() == this;
}

void Control::SetFocus() {
    form_->MoveFocus(this);
}

void Control::Refresh() {
    Notify(Change::Drawing);
}

bool Control::click() {
    if (!Reachable()) {
        return false;
    }
    // The flag is true for a menu item and for a focusable control whose takesFocusOnClick is off.
    // A label is not focusable and passes false.
    InputReaches(*form_, kind_ == ControlKind::Menu || (Focusable() && !TakesFocusOnClick()), this);
    const EventScope scope(*form_);
    if (TakesFocusOnClick()) {
        SetFocus();
    }
    // A focus handler run by SetFocus may have unloaded the control.
    if (!detached_) {
        ClickAction();
    }
    return true;
}

bool Control::clickAfterPress() {
    if (!Reachable()) {
        return false;
    }
    InputReaches(*form_, false);
    const EventScope scope(*form_);
    ClickAction();
    return true;
}

bool Control::HasDblClick() const {
    switch (kind_) {
        case ControlKind::Label:
        case ControlKind::TextBox:
        case ControlKind::OptionButton:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::Frame:
        case ControlKind::PictureBox:
        case ControlKind::FlexGrid:
        case ControlKind::TabControl:
            return true;
        default:
            return false;
    }
}

bool Control::dblClick() {
    if (!HasDblClick() || !Reachable()) {
        return false;
    }
    RunEvent(*form_, onDblClick);
    return true;
}

bool Control::doubleClick(int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    // Each step reaches the control only while a handler has left it reachable.
    const EventScope scope(*form_);
    // The presses gave the focus; where their handlers moved it, it stays.
    mouseDown(MouseButton::Left, shift, x, y);
    mouseUp(MouseButton::Left, shift, x, y);
    clickAfterPress();
    if (HasDblClick()) {
        dblClick();
        mouseUp(MouseButton::Left, shift, x, y);
    } else {
        mouseDown(MouseButton::Left, shift, x, y);
        mouseUp(MouseButton::Left, shift, x, y);
        clickAfterPress();
    }
    // True even when a handler cut the sequence short, because the control was reachable at the
    // start.
    return true;
}

void Control::ClickAction() {
    RunEvent(*form_, onClick);
}

void Control::KeyAction(int, int) {}

void Control::CharacterAction(char) {}

bool Control::typeKey(int keyCode, int shift) {
    return TypeInto(*this, [&] {
        // Tried before any key event fires: when TabFrom returns true, the key causes no KeyDown,
        // KeyPress or KeyUp.
        if (keyCode == Key::Tab && form_->TabFrom(this, (shift & ShiftFlag::Shift) != 0)) {
            return;
        }
        Press(keyCode, shift, CharacterOfKey(keyCode, shift));
    });
}

bool Control::typeText(std::string_view text) {
    return TypeInto(*this, [&] {
        for (char character : text) {
            // The cast keeps bytes from 128 up positive: 0xE9 arrives as 233, not as -23 where
            // char is signed.
            PressCharacter(static_cast<unsigned char>(character));
        }
    });
}

bool Control::typeLetters(std::string_view utf8) {
    return TypeInto(*this, [&] {
        for (const char32_t letter : CharactersOfUtf8(utf8)) {
            // Decided letter by letter, so typing goes on after a refused one: of a, Ж, b, the a
            // and the b are pressed.
            if (const std::optional<char> byte = Cp1252ByteOf(letter); byte.has_value()) {
                PressCharacter(static_cast<unsigned char>(*byte));
            } else {
                TakesTypedText(*this, Utf8OfCharacter(letter));
            }
        }
    });
}

void Control::PressCharacter(unsigned char character) {
    auto [keyCode, shift] = KeyOfCharacter(character);
    Press(keyCode, shift, character);
}

// The caller must hold an EventScope, because members are read again after handlers have run. A
// keyCode of 0 skips KeyDown and KeyUp, a keyAscii of 0 skips KeyPress.
void Control::Press(int keyCode, int shift, int keyAscii) {
    // A handler may unload the control (it then gets nothing more) or its window.
    Form& form = *form_;
    if (detached_) {
        return;
    }
    if (keyCode != 0) {
        if (int code = FireKeyDown(keyCode, shift); code != 0 && !detached_) {
            KeyAction(code, shift);
        }
    }
    // A KeyDown that set the code to 0 stopped the key's action but not the character, which was
    // worked out before Press was called.
    if (keyAscii != 0 && !detached_) {
        if (int ascii = FireKeyPress(keyAscii); ascii != 0 && !detached_) {
            CharacterAction(static_cast<char>(ascii));
        }
    }
    if (keyCode == 0 || !form.IsLoaded() || !form.Visible() || !form.Enabled()) {
        return;
    }
    // The key comes up wherever the focus went meanwhile (an Enter handler may move it).
    Control* target = form.ActiveControl();
    // With no reachable active control, as when a label is typed into and nothing has the focus,
    // this control gets the KeyUp if it still can.
    if (target == nullptr || !target->Reachable()) {
        target = Reachable() ? this : nullptr;
    }
    if (target != nullptr) {
        // Passes the original key code, even where a KeyDown handler changed it or set it to 0.
        target->FireKeyUp(keyCode, shift);
    } else if (form.KeyPreview()) {
        int code = keyCode;
        RunEvent(form, form.onKeyUp, code, shift);
    }
}

// Both handlers share one variable: if the window turns 65 into 66, the control sees 66, and a 0
// keeps its handler from running. The code is returned even when the control was unloaded, so
// Press tests detached_ itself.
int Control::FireKeyDown(int keyCode, int shift) {
    Form& form = *form_;
    int code = keyCode;
    if (form.KeyPreview()) {
        RunEvent(form, form.onKeyDown, code, shift);
    }
    if (code != 0 && !detached_) {
        RunEvent(form, onKeyDown, code, shift);
    }
    return code;
}

// Works as FireKeyDown does, for the character: a window handler that turns 97 into 65 makes the
// control receive, and Press enter, a capital A.
int Control::FireKeyPress(int keyAscii) {
    Form& form = *form_;
    int ascii = keyAscii;
    if (form.KeyPreview()) {
        RunEvent(form, form.onKeyPress, ascii);
    }
    if (ascii != 0 && !detached_) {
        RunEvent(form, onKeyPress, ascii);
    }
    return ascii;
}

void Control::FireKeyUp(int keyCode, int shift) {
    Form& form = *form_;
    int code = keyCode;
    if (form.KeyPreview()) {
        RunEvent(form, form.onKeyUp, code, shift);
    }
    if (code != 0 && !detached_) {
        RunEvent(form, onKeyUp, code, shift);
    }
}

int Control::keyDown(int keyCode, int shift) {
    if (!Reachable() || keyCode == 0) {
        return 0;
    }
    InputReaches(*form_, false);
    const EventScope scope(*form_);
    // A 0 from here means a handler cancelled the key; the early return gives the same 0, so the
    // caller does nothing in both cases.
    return FireKeyDown(keyCode, shift);
}

int Control::keyPress(int keyAscii) {
    if (!Reachable() || keyAscii == 0) {
        return 0;
    }
    InputReaches(*form_, false);
    const EventScope scope(*form_);
    return FireKeyPress(keyAscii);
}

bool Control::keyUp(int keyCode, int shift) {
    if (!Reachable() || keyCode == 0) {
        return false;
    }
    InputReaches(*form_, false);
    const EventScope scope(*form_);
    FireKeyUp(keyCode, shift);
    return true;
}

bool Control::keyAction(int keyCode, int shift) {
    if (!Reachable() || keyCode == 0) {
        return false;
    }
    InputReaches(*form_, false);
    const EventScope scope(*form_);
    // Fires no KeyDown, so a widget that called keyDown first does not cause the event twice. It
    // passes on the code keyDown returned.
    KeyAction(keyCode, shift);
    return true;
}

bool Control::mouseDown(int button, int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    const bool left = button == MouseButton::Left;
    InputReaches(*form_, left && Focusable() && !TakesFocusOnClick(), this);
    const EventScope scope(*form_);
    // The position is set before the focus moves, so focus handlers run with the mouse already at
    // its new place.
    MouseAt(x, y);
    if (left && TakesFocusOnClick()) {
        SetFocus();
    }
    if (!detached_) {
        RunEvent(*form_, onMouseDown, button, shift, x, y);
    }
    // Tested again, since the MouseDown handler may have unloaded the control as well.
    if (!detached_) {
        PressAction(button);
    }
    return true;
}

bool Control::mouseMove(int button, int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    MouseAt(x, y);
    // The scope inside RunEvent is enough, because no member is read after the handler returns.
    RunEvent(*form_, onMouseMove, button, shift, x, y);
    return true;
}

bool Control::mouseUp(int button, int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    // Needed for the detached_ test below: without it, RunEvent's own scope could be the outermost
    // one and destroy an unloaded control as it ends.
    const EventScope scope(*form_);
    MouseAt(x, y);
    RunEvent(*form_, onMouseUp, button, shift, x, y);
    if (!detached_) {
        ReleaseAction(button);
    }
    return true;
}

void Control::KeepDesignValues() {
    design_ = state_;
}

void Control::RestoreDesignValues() {
    // Puts back the whole state, container and tab order included. Before any KeepDesignValues,
    // design_ holds the defaults of State, so those would come back.
    state_ = design_;
    GeometryChanged();
    Notify(Change::Geometry);
    Notify(Change::Visible);
    Notify(Change::Enabled);
}

void Control::CopyPropertiesFrom(const Control& other) {
    state_ = other.state_;
    // The copy has the same place and size as its source, so it starts hidden until it is moved
    // and shown. Name, index and handlers lie outside State and are not copied.
    state_.visible = false;
    GeometryChanged();
    Notify(Change::Geometry);
}

EventScope::EventScope(Form& form)
    : form_(&form), services_(PlatformInstalled() ? &Platform() : nullptr) {
    // Counts the nested scopes of this window. The services pointer is kept as found, so the
    // destructor restores the same object it changed.
    ++form_->eventDepth_;
    if (services_ != nullptr) {
        outer_ = services_->eventForm;
        services_->eventForm = form_;
    }
}

EventScope::~EventScope() {
    if (services_ != nullptr) {
        // Scopes nest across windows: while a handler of window A clicks a control of window B,
        // eventForm is B, and it becomes A again here.
        services_->eventForm = outer_;
    }
    // A click opens depth 1 and its handler depth 2. A control unloaded by the handler survives
    // the return to 1 and is destroyed at 0.
    if (--form_->eventDepth_ == 0) {
        form_->DestroyUnloaded();
    }
}

void CaptionedControl::SetCaption(std::string_view caption) {
    caption_ = caption;
    Notify(Change::Text);
}

void CaptionedControl::KeepDesignValues() {
    Control::KeepDesignValues();
    designCaption_ = caption_;
}

void CaptionedControl::RestoreDesignValues() {
    // The base restores its state first; the caption lies outside State and needs its own copy and
    // notice.
    Control::RestoreDesignValues();
    caption_ = designCaption_;
    Notify(Change::Text);
}

void CaptionedControl::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The cast is unchecked, so other must be a CaptionedControl too.
    caption_ = static_cast<const CaptionedControl&>(other).caption_;
}

}  // namespace kv
