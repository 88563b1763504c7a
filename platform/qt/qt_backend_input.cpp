// The user's input on the widgets, sent to the controls: the input half of QtBackend.

#include "platform/qt/qt_backend.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/date_picker.h"
#include "platform/flex_grid.h"
#include "platform/keys.h"
#include "platform/list_controls.h"
#include "platform/picture_box.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/line_text_view.h"
#include "platform/qt/qt_dates.h"
#include "platform/qt/qt_text.h"
#include "platform/scroll_bar.h"
#include "platform/tab_control.h"
#include "platform/text_controls.h"
#include "platform/typed_text.h"

namespace kv {

namespace {

bool IsButton(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::OptionButton;
}

// Controls whose click by the mouse is a press and a release over the control, as the control
// saw them: those whose widgets have no mouse behaviour of their own, and the buttons, whose
// widget forgets its press when a handler of the press moves the focus (a store that shows the
// next cell's editor), while the control's click stands.
bool TakesClicksItself(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Frame ||
           kind == ControlKind::PictureBox || kind == ControlKind::TextBox ||
           kind == ControlKind::FlexGrid || IsButton(kind);
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

bool IsKeyInput(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

bool WidgetDoesNothingWithMouse(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Frame ||
           kind == ControlKind::PictureBox;
}

// The character a key makes, as the window system gives it: Ctrl with a letter makes a
// control character, Alt makes none.
int CharacterOf(const QKeyEvent& key, int keyCode, int shift) {
    if ((shift & ShiftFlag::Alt) != 0) {
        return 0;
    }
    if ((shift & ShiftFlag::Ctrl) != 0) {
        return keyCode >= 'A' && keyCode <= 'Z' ? keyCode - 64 : 0;
    }
    const QString text = key.text();
    if (text.size() != 1 || text[0].unicode() == 0x7F) {
        return 0;
    }
    const std::string character = FromQString(text);
    return character.size() == 1 ? static_cast<unsigned char>(character[0]) : 0;
}

// The text of a field as the user left it; a view of long lines holds only Windows-1252.
QString FieldText(QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        return edit->toPlainText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        return combo->currentText();
    }
    return {};
}

// The selection from textStart to textEnd, taken into a text box or a combo box when it
// differs.
template <typename Field>
void TakeTextSelection(Field& field, int textStart, int textEnd) {
    if (textStart == field.SelStart() && textEnd - textStart == field.SelLength()) {
        return;
    }
    field.SetSelStart(textStart);
    field.SetSelLength(textEnd - textStart);
}

// The same from start to end in the characters of a widget's field.
template <typename Field>
void TakeFieldSelection(Field& field, int start, int end) {
    TakeTextSelection(field, TextPosition(field.Text(), start), TextPosition(field.Text(), end));
}

}  // namespace

void QtBackend::WatchInput(ControlView& view) {
    std::vector<QWidget*> watched{view.widget.data()};
    if (view.keyWidget != view.widget) {
        watched.push_back(view.keyWidget.data());
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view.widget.data())) {
        watched.push_back(area->viewport());
    }
    for (QWidget* widget : watched) {
        owners_[widget] = view.control;
        widget->installEventFilter(filter_.get());
        widget->setMouseTracking(true);
    }
}

void QtBackend::ConnectSignals(ControlView& view) {
    Control* control = view.control;
    QWidget* widget = view.widget.data();
    const auto after = [this, control] { AfterInput(control); };
    switch (control->Kind()) {
        case ControlKind::TextBox:
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                QObject::connect(edit, &QLineEdit::textEdited, edit,
                                 Shielded([this, control] { TakeText(*control); }));
                QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit,
                                 Shielded([this, control] { TakeSelection(*control); }));
                QObject::connect(edit, &QLineEdit::selectionChanged, edit,
                                 Shielded([this, control] { TakeSelection(*control); }));
            } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                                 Shielded([this, control] { TakeText(*control); }));
                QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit,
                                 Shielded([this, control] { TakeSelection(*control); }));
                QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit,
                                 Shielded([this, control] { TakeSelection(*control); }));
            } else if (auto* view = dynamic_cast<LineTextView*>(widget)) {
                view->onEdited = Shielded([this, control] { TakeText(*control); });
                view->takesPaste = [control](const QString& pasted) {
                    return TakesTypedText(*control, pasted.toUtf8().toStdString());
                };
                view->onSelected = Shielded([this, control] { TakeSelection(*control); });
            }
            break;
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            // The mouse's click is taken from the press and the release; the widget's own is
            // the keyboard's.
            QObject::connect(
                static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                Shielded([this, control, after] {
                    if (passing_ != nullptr && passing_->type() == QEvent::MouseButtonRelease) {
                        return;
                    }
                    control->click();
                    after();
                }));
            break;
        case ControlKind::ListBox:
            QObject::connect(static_cast<QListWidget*>(widget), &QListWidget::currentRowChanged,
                             widget, Shielded([control, after](int row) {
                                 if (row >= 0) {
                                     static_cast<ListControl*>(control)->selectItem(row);
                                 }
                                 after();
                             }));
            break;
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            // An editable box whose field loses the focus (also to its own list as the list
            // opens) or takes Enter picks the entry that matches its text, which no user chose.
            // Its Click would store and let events run, and the release of the press that
            // opened the list would reach the list and close it; Enter is the field's own key,
            // whose KeyUp would reach the control the Click gave the keyboard to. A pick is a
            // command: the keys typed while it runs go where it leaves the keyboard.
            QObject::connect(combo, &QComboBox::activated, combo,
                             Shielded([this, control, after](int index) {
                                 if (leaving_ == control || EnterInField()) {
                                     return;
                                 }
                                 {
                                     const InputHold keys(*this, control->Parent(), Held::Keys);
                                     static_cast<ListControl*>(control)->selectItem(index);
                                 }
                                 after();
                                 SendHeldInput();
                             }));
            if (QLineEdit* edit = combo->lineEdit()) {
                QObject::connect(edit, &QLineEdit::textEdited, edit,
                                 Shielded([this, control] { TakeText(*control); }));
                QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit,
                                 Shielded([this, control] { TakeSelection(*control); }));
                QObject::connect(edit, &QLineEdit::selectionChanged, edit,
                                 Shielded([this, control] { TakeSelection(*control); }));
            }
            break;
        }
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar:
            QObject::connect(static_cast<QScrollBar*>(widget), &QScrollBar::valueChanged, widget,
                             Shielded([control, after](int value) {
                                 auto* bar = static_cast<ScrollBar*>(control);
                                 bar->scrollTo(ShownScrollValue(*bar, value));
                                 after();
                             }));
            break;
        case ControlKind::DatePicker:
            QObject::connect(
                static_cast<QDateEdit*>(widget), &QDateEdit::dateChanged, widget,
                Shielded([control, after](QDate date) {
                    static_cast<DatePicker*>(control)->pickDate(DayNumberOfQDate(date));
                    after();
                }));
            break;
        case ControlKind::FlexGrid: {
            auto* shown = static_cast<GridWidget*>(widget);
            auto* grid = static_cast<FlexGrid*>(control);
            shown->onBorderDragged = Shielded([grid, after](int col, int twips) {
                grid->dragColumnBorder(col, twips);
                after();
            });
            shown->onScrolled = Shielded([grid, after](int topRow, int leftCol) {
                grid->scrollTo(topRow, leftCol);
                after();
            });
            shown->onKey = Shielded([grid, after](int keyCode, int shift) {
                grid->keyAction(keyCode, shift);
                after();
            });
            break;
        }
        case ControlKind::TabControl:
            QObject::connect(&static_cast<TabWidget*>(widget)->Bar(), &QTabBar::currentChanged,
                             widget, Shielded([control, after](int tab) {
                                 static_cast<TabControl*>(control)->clickTab(tab);
                                 after();
                             }));
            break;
        default:
            break;
    }
}

bool QtBackend::EnterInField() const {
    if (passing_ == nullptr || passing_->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(passing_)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void QtBackend::Deliver(QObject& watched, QEvent& event) {
    const QScopedValueRollback<QEvent*> passing(passing_, &event);
    QPointer<QWidget> widget = qobject_cast<QWidget*>(&watched);
    const bool propagates = widget != nullptr && !widget->testAttribute(Qt::WA_NoMousePropagation);
    if (propagates) {
        widget->setAttribute(Qt::WA_NoMousePropagation);
    }
    QCoreApplication::instance()->notify(&watched, &event);
    if (propagates && widget != nullptr) {
        widget->setAttribute(Qt::WA_NoMousePropagation, false);
    }
    event.accept();
}

bool QtBackend::FilterInput(QObject* watched, QEvent* event) {
    if (event == passing_) {
        return false;
    }
    if (auto client = clients_.find(watched); client != clients_.end()) {
        if (event->type() == QEvent::MouseMove) {
            FormMouseMoved(*client->second, static_cast<QMouseEvent&>(*event));
        }
        return false;
    }
    auto owner = owners_.find(watched);
    if (owner == owners_.end()) {
        return false;
    }
    Control& control = *owner->second;
    if (QWidget* to = KeyWidgetOfActiveControl(control, *watched, *event); to != nullptr) {
        QCoreApplication::sendEvent(to, event);
        event->accept();
        return true;
    }
    if (IsUserInput(event->type())) {
        if (HoldsBack(control.Parent(), event->type()) ||
            WaitsBehindHeldInput(control.Parent(), *event)) {
            held_.push_back({&control.Parent(), watched, std::unique_ptr<QEvent>(event->clone())});
            event->accept();
            return true;
        }
        const bool filtered = FilterUserInput(control, *watched, *event);
        SendHeldInput();
        return filtered;
    }
    if (event->type() == QEvent::FocusIn) {
        {
            // The control's taking the focus stores what the control that had it holds.
            const InputHold hold(*this, control.Parent());
            const EventScope scope(control.Parent());
            FocusGained(control, *event);
        }
        SendHeldInput();
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const EventScope scope(control.Parent());
        FocusLost(control, *watched, *event);
        return true;
    }
    return false;
}

bool QtBackend::FilterUserInput(Control& control, QObject& watched, QEvent& event) {
    // The control outlives the whole event even when a handler unloads it.
    const EventScope scope(control.Parent());
    // A release holds input only in its MouseUp: the click it makes is a command, whose Cancel
    // may be a button of the same window.
    std::optional<InputHold> hold;
    if (event.type() != QEvent::MouseButtonRelease) {
        hold.emplace(*this, control.Parent());
    }
    switch (event.type()) {
        case QEvent::KeyPress:
            return KeyPressed(control, watched, static_cast<QKeyEvent&>(event));
        case QEvent::KeyRelease:
            return KeyReleased(control, watched, static_cast<QKeyEvent&>(event));
        case QEvent::InputMethod:
            return LettersCommitted(control, watched, static_cast<QInputMethodEvent&>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return MouseEvent(control, watched, static_cast<QMouseEvent&>(event));
        default:
            return false;
    }
}

bool QtBackend::HoldsBack(const Form& form, QEvent::Type type) const {
    return Holds(form) || (IsKeyInput(type) && std::find(keysHolding_.begin(), keysHolding_.end(),
                                                         &form) != keysHolding_.end());
}

bool QtBackend::WaitsBehindHeldInput(const Form& form, const QEvent& event) const {
    return &event != resending_ &&
           std::any_of(held_.begin(), held_.end(),
                       [&form](const HeldInput& held) { return held.form == &form; });
}

void QtBackend::SendHeldInput() {
    while (!held_.empty() && !HoldsBack(*held_.front().form, held_.front().event->type())) {
        HeldInput next = std::move(held_.front());
        held_.erase(held_.begin());
        if (next.watched != nullptr) {
            const QScopedValueRollback<bool> sending(sendingHeld_, true);
            const QScopedValueRollback<const QEvent*> resending(resending_, next.event.get());
            QCoreApplication::sendEvent(next.watched, next.event.get());
        }
    }
}

void QtBackend::FormMouseMoved(Form& form, const QMouseEvent& mouse) {
    const EventScope scope(form);
    form.mouseMove(MouseButtonsOf(mouse.buttons()), ShiftOf(mouse.modifiers()),
                   mouse.position().x() * twipsPerPixelX_, mouse.position().y() * twipsPerPixelY_);
    AfterInput(nullptr);
}

bool QtBackend::KeyPressed(Control& control, QObject& watched, QKeyEvent& key) {
    const int shift = ShiftOf(key.modifiers());
    const int code = WindowsKeyCode(key);
    if (code == Key::Tab && (shift & (ShiftFlag::Ctrl | ShiftFlag::Alt)) == 0) {
        const bool backwards = key.key() == Qt::Key_Backtab || (shift & ShiftFlag::Shift) != 0;
        control.typeKey(Key::Tab, backwards ? ShiftFlag::Shift : 0);
        AfterInput(&control);
        return true;
    }
    if ((shift & (ShiftFlag::Ctrl | ShiftFlag::Alt)) == 0 &&
        !TakesTypedText(control, key.text().toUtf8().toStdString())) {
        AfterInput(&control);
        key.accept();
        return true;
    }
    // Only a key the control took comes up as its KeyUp: a refused one fires nothing, a Tab had
    // its KeyUp at the press.
    keysDown_[PhysicalKey(key)] = code;
    const int character = CharacterOf(key, code, shift);
    const PressedKey pressed = PressKey(control, code, shift, character);
    QString text = key.text();
    if (pressed.character != character) {
        text = ToQString(std::string(1, static_cast<char>(pressed.character)));
    }
    if (pressed.widgetActs) {
        if (text == key.text()) {
            Deliver(watched, key);
        } else {
            QKeyEvent changed(QEvent::KeyPress, key.key(), key.modifiers(), text,
                              key.isAutoRepeat(), static_cast<quint16>(key.count()));
            Deliver(watched, changed);
        }
    }
    AfterInput(Alive(&control) ? &control : nullptr);
    key.accept();
    return true;
}

bool QtBackend::KeyReleased(Control& control, QObject& watched, QKeyEvent& key) {
    // The key comes up with the code it went down with, however the release names it.
    if (const auto pressed = keysDown_.find(PhysicalKey(key)); pressed != keysDown_.end()) {
        const int code = pressed->second;
        keysDown_.erase(pressed);
        if (!key.isAutoRepeat()) {
            control.keyUp(code, ShiftOf(key.modifiers()));
        }
    }
    if (Alive(&control)) {
        Deliver(watched, key);
    }
    AfterInput(Alive(&control) ? &control : nullptr);
    key.accept();
    return true;
}

QtBackend::PressedKey QtBackend::PressKey(Control& control, int code, int shift, int character) {
    PressedKey pressed{.widgetActs = code == 0 || control.keyDown(code, shift) != 0,
                       .character = character};
    if (character != 0 && Alive(&control)) {
        pressed.character = control.keyPress(character);
        pressed.widgetActs = pressed.character != 0;
    }
    pressed.widgetActs = pressed.widgetActs && Alive(&control);
    return pressed;
}

bool QtBackend::LettersCommitted(Control& control, QObject& watched, QInputMethodEvent& input) {
    // A letter still being made (after a dead key) only shows in the widget.
    if (input.commitString().isEmpty()) {
        return false;
    }
    // Each letter the input method made is typed as the key that makes it, with no key of its
    // own to come up: KeyDown, KeyPress, the edit with its Change, then KeyUp.
    std::string letters;
    if (TakesTypedText(control, input.commitString().toUtf8().toStdString())) {
        letters = FromQString(input.commitString());
    }
    // A letter still being made shows on after each letter made; what the input method
    // replaces goes with the first, or alone when none is made.
    bool first = true;
    const auto edit = [&](const QString& letter) {
        QInputMethodEvent typed(input.preeditString(), input.attributes());
        typed.setCommitString(letter, first ? input.replacementStart() : 0,
                              first ? input.replacementLength() : 0);
        first = false;
        Deliver(watched, typed);
    };
    for (size_t i = 0; i < letters.size() && Alive(&control); ++i) {
        const auto character = static_cast<unsigned char>(letters[i]);
        const auto [code, shift] = KeyOfCharacter(character);
        const PressedKey pressed = PressKey(control, code, shift, character);
        if (Alive(&control)) {
            edit(pressed.widgetActs
                     ? ToQString(std::string(1, static_cast<char>(pressed.character)))
                     : QString());
        }
        if (Alive(&control)) {
            control.keyUp(code, shift);
        }
    }
    if (first && Alive(&control)) {
        edit({});
    }
    AfterInput(Alive(&control) ? &control : nullptr);
    input.accept();
    return true;
}

QPointF QtBackend::MousePosition(const Control& control, QObject& watched, QPointF position) const {
    QWidget* widget = WidgetOf(control);
    QPointF at = position;
    if (auto* from = qobject_cast<QWidget*>(&watched); from != nullptr && from != widget) {
        at = from->mapTo(widget, position);
    }
    const PixelPoint units = placement_.MouseUnits(control, at.x(), at.y());
    return QPointF(units.x, units.y);
}

bool QtBackend::MouseEvent(Control& control, QObject& watched, QMouseEvent& mouse) {
    // A handler may unload the control, and its view goes with it.
    ControlView& view = *controls_.at(&control);
    if (auto* grid = dynamic_cast<GridWidget*>(view.widget.data());
        grid != nullptr && grid->TakesMouse(mouse)) {
        return false;
    }
    const ControlKind kind = control.Kind();
    const int shift = ShiftOf(mouse.modifiers());
    const QPointF at = MousePosition(control, watched, mouse.position());
    bool clicked = false;
    bool pressed = false;
    // Keys that come after a release wait for its MouseUp and the click's command.
    std::optional<InputHold> keysAfterRelease;
    switch (mouse.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const int button = MouseButtonOf(mouse.button());
            if (button == 0) {
                return false;
            }
            // The second press of a double click is DblClick, and its release no Click.
            if (mouse.type() == QEvent::MouseButtonDblClick && button == MouseButton::Left &&
                control.HasDblClick()) {
                view.leftPressed = false;
                control.dblClick();
                break;
            }
            view.leftPressed = button == MouseButton::Left;
            control.mouseDown(button, shift, at.x(), at.y());
            pressed = true;
            break;
        }
        case QEvent::MouseMove:
            control.mouseMove(MouseButtonsOf(mouse.buttons()), shift, at.x(), at.y());
            break;
        case QEvent::MouseButtonRelease: {
            const int button = MouseButtonOf(mouse.button());
            if (button == 0) {
                return false;
            }
            clicked = button == MouseButton::Left && view.leftPressed &&
                      view.widget->rect().contains(qobject_cast<QWidget*>(&watched)->mapTo(
                          view.widget.data(), mouse.position().toPoint()));
            view.leftPressed = false;
            keysAfterRelease.emplace(*this, control.Parent(), Held::Keys);
            {
                const InputHold hold(*this, control.Parent());
                control.mouseUp(button, shift, at.x(), at.y());
            }
            // What came while the MouseUp ran goes before what comes while the click's command
            // runs, which is not held but for the keys and what follows them.
            SendHeldInput();
            break;
        }
        default:
            return false;
    }
    // A grid's widget acts on its own only in the border drags taken above.
    const bool gridButton = kind == ControlKind::FlexGrid && mouse.type() != QEvent::MouseMove;
    if (Alive(&control) && !WidgetDoesNothingWithMouse(kind) && !gridButton) {
        Deliver(watched, mouse);
    }
    // Only the left button moves the focus, in the control's MouseDown; Qt gives it for any.
    if (pressed && Alive(&control) && control.Parent().ActiveControl() != nullptr) {
        ControlChanged(*control.Parent().ActiveControl(), Change::Focus);
    }
    if (clicked && Alive(&control) && TakesClicksItself(kind)) {
        control.clickAfterPress();
    }
    keysAfterRelease.reset();
    SendHeldInput();
    AfterInput(Alive(&control) ? &control : nullptr);
    mouse.accept();
    return true;
}

void QtBackend::FocusGained(Control& control, QEvent& event) {
    // A mouse button gives Qt's focus; the control takes it only from the left button, in
    // its mouse-down. Qt passes the focus on by itself only when the program hides or disables
    // the widget that has it (the user's Tab goes through the controls): the control the
    // keyboard is in stays, and has Qt's focus back once it shows again.
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
        reason == Qt::BacktabFocusReason) {
        return;
    }
    control.SetFocus();
    AfterInput(Alive(&control) ? &control : nullptr);
}

// Qt may keep its focus on another widget of the window than the active control's (one it moved
// to while the program hid the editor for a moment), and a key held while an input ran was taken
// by the widget that had Qt's focus then: such a key goes to the control that has the keyboard
// when it is handled. A key typed at a window that a click's command closed (its Done, its
// Cancel) goes to the window the keyboard went back to. A key sent to a widget by name (a
// test's) goes where it was sent.
QWidget* QtBackend::KeyWidgetOfActiveControl(const Control& control, const QObject& watched,
                                             const QEvent& event) const {
    if (!IsKeyInput(event.type())) {
        return nullptr;
    }
    const bool closed = !control.Parent().Visible();
    const FormWindow* last = closed ? LastActiveWindow() : nullptr;
    const Form* form =
        closed ? FormShownIn(last != nullptr ? last->windowHandle() : nullptr) : &control.Parent();
    const Control* active = form != nullptr ? form->ActiveControl() : nullptr;
    const bool atQtsFocus = QApplication::focusWidget() == qobject_cast<const QWidget*>(&watched);
    if (active == nullptr || active == &control || !active->Reachable() ||
        !(sendingHeld_ || atQtsFocus || closed)) {
        return nullptr;
    }
    return ShownKeyWidgetOf(*active);
}

QWidget* QtBackend::ShownKeyWidgetOf(const Control& control) const {
    const auto view = controls_.find(&control);
    QWidget* key = view != controls_.end() ? view->second->keyWidget.data() : nullptr;
    return key != nullptr && key->isVisible() && key->isEnabled() ? key : nullptr;
}

void QtBackend::FocusLost(Control& control, QObject& watched, QEvent& event) {
    const QScopedValueRollback<const Control*> leaving(leaving_, &control);
    Deliver(watched, event);
}

void QtBackend::TakeText(Control& control) {
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) {
        return;
    }
    if (!TakesTypedText(control, FieldText(*widget).toUtf8().toStdString())) {
        AfterInput(&control);
        return;
    }
    {
        const QScopedValueRollback<const Control*> taking(taking_, &control);
        if (control.Kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(control);
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                const std::string text = LinesFromQString(edit->text());
                box.editText(text, TextPosition(text, edit->cursorPosition()));
            } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
                const std::string text = LinesFromQString(edit->toPlainText());
                box.editText(text, TextPosition(text, edit->textCursor().position()));
            } else if (auto* view = dynamic_cast<LineTextView*>(widget)) {
                box.editText(view->Text(), static_cast<int>(view->Caret()));
            }
        } else if (control.Kind() == ControlKind::ComboBox) {
            const auto* combo = static_cast<QComboBox*>(widget);
            const std::string text = FromQString(combo->currentText());
            const int caret = combo->lineEdit() != nullptr ? combo->lineEdit()->cursorPosition()
                                                           : static_cast<int>(text.size());
            static_cast<ComboBox&>(control).editText(text, caret);
        }
    }
    AfterInput(Alive(&control) ? &control : nullptr);
}

void QtBackend::TakeSelection(Control& control) {
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr || taking_ == &control || leaving_ == &control) {
        return;
    }
    int start = 0;
    int end = 0;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        widget = combo->lineEdit();
    }
    if (auto* view = dynamic_cast<LineTextView*>(widget)) {
        const QScopedValueRollback<const Control*> taking(taking_, &control);
        TakeTextSelection(static_cast<TextBox&>(control), static_cast<int>(view->SelectionStart()),
                          static_cast<int>(view->SelectionEnd()));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        start = edit->textCursor().selectionStart();
        end = edit->textCursor().selectionEnd();
    }
    const QScopedValueRollback<const Control*> taking(taking_, &control);
    if (control.Kind() == ControlKind::ComboBox) {
        TakeFieldSelection(static_cast<ComboBox&>(control), start, end);
    } else {
        TakeFieldSelection(static_cast<TextBox&>(control), start, end);
    }
}

// A tip by the box, where the user looks while typing; a large control gets it near its top.
void QtBackend::LetterRefused(Control& control, std::string_view word) {
    QApplication::beep();
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr || !widget->isVisible()) {
        return;
    }
    constexpr int kTipDrop = 24;
    QToolTip::showText(widget->mapToGlobal(QPoint(0, std::min(widget->height(), kTipDrop))),
                       QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())), widget);
}

void QtBackend::AfterInput(const Control* control) {
    if (control != nullptr) {
        if (QWidget* widget = WidgetOf(*control); widget != nullptr) {
            ShowText(*control, *widget);
            ShowValue(*control, *widget);
        }
    }
    RepaintCanvases();
}

void QtBackend::RepaintCanvases() {
    ForEachDrawnCanvas([](CanvasWidget& canvas) { canvas.ShowDrawing(false); });
}

void QtBackend::ForEachDrawnCanvas(const std::function<void(CanvasWidget&)>& action) {
    for (auto& [control, view] : controls_) {
        if (control->Kind() == ControlKind::PictureBox && view->widget != nullptr) {
            auto& canvas = static_cast<CanvasWidget&>(*view->widget);
            if (canvas.Drawn()) {
                action(canvas);
            }
        }
    }
}

}  // namespace kv
