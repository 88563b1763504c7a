#include "platform/control.h"

#include <utility>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace kv {

namespace {

WindowBackend* InstalledBackend() {
    return PlatformInstalled() ? Platform().backend : nullptr;
}

// The character a key makes on a US keyboard; 0 for a key that makes none.
int CharacterOfKey(int keyCode, int shift) {
    bool shifted = (shift & ShiftFlag::Shift) != 0;
    if ((shift & ShiftFlag::Alt) != 0) {
        return 0;
    }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        if ((shift & ShiftFlag::Ctrl) != 0) {
            return keyCode - 64;
        }
        return shifted ? keyCode : keyCode + 32;
    }
    if ((shift & ShiftFlag::Ctrl) != 0) {
        return 0;
    }
    switch (keyCode) {
        case Key::Back:
        case Key::Return:
        case Key::Escape:
        case Key::Space:
            return keyCode;
        default:
            break;
    }
    if (keyCode >= '0' && keyCode <= '9') {
        return shifted ? ")!@#$%^&*("[keyCode - '0'] : keyCode;
    }
    if (keyCode >= 96 && keyCode <= 105) {  // number pad
        return '0' + keyCode - 96;
    }
    struct Punctuation {
        int keyCode;
        char plain;
        char withShift;
    };
    static constexpr Punctuation kPunctuation[] = {
        {106, '*', '*'}, {107, '+', '+'},  {109, '-', '-'}, {110, '.', '.'},
        {111, '/', '/'}, {186, ';', ':'},  {187, '=', '+'}, {188, ',', '<'},
        {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'},
        {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
    };
    for (const Punctuation& p : kPunctuation) {
        if (p.keyCode == keyCode) {
            return shifted ? p.withShift : p.plain;
        }
    }
    return 0;
}

// The key (and shift) that types a character; key 0 for a character no key makes.
std::pair<int, int> KeyOfCharacter(unsigned char character) {
    if (character >= 'a' && character <= 'z') {
        return {character - 32, 0};
    }
    if (character >= 'A' && character <= 'Z') {
        return {character, ShiftFlag::Shift};
    }
    for (int shift : {0, ShiftFlag::Shift}) {
        for (int key = 0; key < 256; ++key) {
            if ((key >= 'A' && key <= 'Z') || (key >= 96 && key <= 111)) {
                continue;
            }
            if (CharacterOfKey(key, shift) == character) {
                return {key, shift};
            }
        }
    }
    return {0, 0};
}

}  // namespace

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
    }
    return "Control";
}

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index) {
    form_->AddControl(this);
}

Control::~Control() {
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->ControlDestroyed(*this);
    }
    form_->RemoveControl(this);
}

void Control::Notify(Change change) {
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->ControlChanged(*this, change);
    }
}

void Control::SetContainer(Control* container) {
    state_.container = container;
    Notify(Change::Geometry);
}

void Control::SetLeft(int twips) {
    Move(twips, state_.top, state_.width, state_.height);
}

void Control::SetTop(int twips) {
    Move(state_.left, twips, state_.width, state_.height);
}

void Control::SetWidth(int twips) {
    Move(state_.left, state_.top, twips, state_.height);
}

void Control::SetHeight(int twips) {
    Move(state_.left, state_.top, state_.width, twips);
}

void Control::Move(int left, int top, int width, int height) {
    state_.left = left;
    state_.top = top;
    state_.width = width < 0 ? 0 : width;
    state_.height = height < 0 ? 0 : height;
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

bool Control::Reachable() const {
    if (!form_->IsLoaded() || !form_->Visible() || !form_->Enabled()) {
        return false;
    }
    for (const Control* c = this; c != nullptr; c = c->Container()) {
        if (!c->Visible() || !c->Enabled()) {
            return false;
        }
    }
    return true;
}

bool Control::Focusable() const {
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
    if (Focusable()) {
        SetFocus();
    }
    ClickAction();
    return true;
}

void Control::ClickAction() {
    if (onClick) {
        onClick();
    }
}

void Control::KeyAction(int, int) {}

void Control::CharacterAction(char) {}

bool Control::typeKey(int keyCode, int shift) {
    if (!Reachable()) {
        return false;
    }
    if (Focusable()) {
        SetFocus();
    }
    if (keyCode == Key::Tab) {
        form_->TabFrom(this, (shift & ShiftFlag::Shift) != 0);
        return true;
    }
    Press(keyCode, shift, CharacterOfKey(keyCode, shift));
    return true;
}

bool Control::typeText(std::string_view text) {
    if (!Reachable()) {
        return false;
    }
    if (Focusable()) {
        SetFocus();
    }
    for (char character : text) {
        auto [keyCode, shift] = KeyOfCharacter(static_cast<unsigned char>(character));
        Press(keyCode, shift, static_cast<unsigned char>(character));
    }
    return true;
}

void Control::Press(int keyCode, int shift, int keyAscii) {
    Form& form = *form_;
    if (keyCode != 0) {
        if (int code = FireKeyDown(keyCode, shift); code != 0) {
            KeyAction(code, shift);
        }
    }
    if (keyAscii != 0) {
        if (int ascii = FireKeyPress(keyAscii); ascii != 0) {
            CharacterAction(static_cast<char>(ascii));
        }
    }
    if (keyCode == 0 || !form.IsLoaded() || !form.Visible() || !form.Enabled()) {
        return;
    }
    // The key comes up wherever the focus went meanwhile (an Enter handler may move it).
    Control* target = form.ActiveControl();
    if (target == nullptr || !target->Reachable()) {
        target = Reachable() ? this : nullptr;
    }
    if (target != nullptr) {
        target->FireKeyUp(keyCode, shift);
    } else if (form.KeyPreview() && form.onKeyUp) {
        int code = keyCode;
        form.onKeyUp(code, shift);
    }
}

int Control::FireKeyDown(int keyCode, int shift) {
    Form& form = *form_;
    int code = keyCode;
    if (form.KeyPreview() && form.onKeyDown) {
        form.onKeyDown(code, shift);
    }
    if (code != 0 && onKeyDown) {
        onKeyDown(code, shift);
    }
    return code;
}

int Control::FireKeyPress(int keyAscii) {
    Form& form = *form_;
    int ascii = keyAscii;
    if (form.KeyPreview() && form.onKeyPress) {
        form.onKeyPress(ascii);
    }
    if (ascii != 0 && onKeyPress) {
        onKeyPress(ascii);
    }
    return ascii;
}

void Control::FireKeyUp(int keyCode, int shift) {
    Form& form = *form_;
    int code = keyCode;
    if (form.KeyPreview() && form.onKeyUp) {
        form.onKeyUp(code, shift);
    }
    if (code != 0 && onKeyUp) {
        onKeyUp(code, shift);
    }
}

int Control::keyDown(int keyCode, int shift) {
    return Reachable() && keyCode != 0 ? FireKeyDown(keyCode, shift) : 0;
}

int Control::keyPress(int keyAscii) {
    return Reachable() && keyAscii != 0 ? FireKeyPress(keyAscii) : 0;
}

bool Control::keyUp(int keyCode, int shift) {
    if (!Reachable() || keyCode == 0) {
        return false;
    }
    FireKeyUp(keyCode, shift);
    return true;
}

bool Control::mouseDown(int button, int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    if (button == MouseButton::Left && Focusable()) {
        SetFocus();
    }
    if (onMouseDown) {
        onMouseDown(button, shift, x, y);
    }
    return true;
}

bool Control::mouseMove(int button, int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    if (onMouseMove) {
        onMouseMove(button, shift, x, y);
    }
    return true;
}

bool Control::mouseUp(int button, int shift, double x, double y) {
    if (!Reachable()) {
        return false;
    }
    if (onMouseUp) {
        onMouseUp(button, shift, x, y);
    }
    return true;
}

void Control::KeepDesignValues() {
    design_ = state_;
}

void Control::RestoreDesignValues() {
    state_ = design_;
    GeometryChanged();
    Notify(Change::Geometry);
    Notify(Change::Visible);
    Notify(Change::Enabled);
}

void Control::CopyPropertiesFrom(const Control& other) {
    state_ = other.state_;
    state_.visible = false;
    GeometryChanged();
    Notify(Change::Geometry);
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
    Control::RestoreDesignValues();
    caption_ = designCaption_;
    Notify(Change::Text);
}

void CaptionedControl::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    caption_ = static_cast<const CaptionedControl&>(other).caption_;
}

}  // namespace kv
