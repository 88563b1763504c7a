#pragma once
// The base of every control of a window.
//
// Controls are plain objects with state and event slots; a window backend, when one is
// installed, is told of every change so it can show it. Properties are read with their
// name (Caption()) and written with Set...; writing never fails, out-of-range values are
// brought into range.
//
// Setter rules: what writing a property fires, synchronously, before the setter returns.
// Writing the value a property already has fires nothing.
//
//   property                           fires
//   ---------------------------------  -----------------------------------------------------
//   TextBox / ComboBox SetText         Change
//   ListBox / ComboBox SetListIndex    Click (also for -1); a combo's text follows the item
//   CheckBox SetValue                  Click
//   OptionButton SetValue(true)        the other buttons of its group go false without an
//                                      event, then Click; SetValue(false) fires nothing
//   ScrollBar SetValue                 Change
//   ScrollBar SetMin / SetMax          Change when Value had to move into the new range
//   DatePicker SetValue                Change (source Code) when the day differs
//   FlexGrid SetRow / SetCol           LeaveCell when the cell changes, Scroll when the grid
//                                      has to move to show the cell, then EnterCell and
//                                      RowColChange, also when the cell stays; a row or
//                                      column outside the grid fires nothing
//   FlexGrid SetTopRow / SetLeftCol    Scroll when the value, brought into range, differs
//   FlexGrid SetRows / SetCols /       nothing; cells outside the new shape go, the cursor
//     SetFixedRows / SetFixedCols      and the top row come back inside; the top row and left
//                                      column keep how far the grid is scrolled past the fixed
//   FlexGrid texts, Clear, widths,     nothing
//     heights, alignment, bold
//   TabControl SetTab                  Click with the tab open before, when the tab differs;
//                                      a tab outside the control fires nothing
//   TabControl SetTabs                 nothing; the open tab comes back inside
//   ListBox / ComboBox AddItem,        nothing; removing the selected entry leaves
//     RemoveItem, Clear                ListIndex at -1
//   Form SetWidth / SetHeight / Move /
//     SetWindowState while loaded      Resize
//   Form Show, the first after a load  Load when not loaded, then Resize
//   Control::SetFocus                  LostFocus of the control that had it, then GotFocus;
//                                      nothing on a hidden or disabled control or window
//   Timer SetEnabled / SetInterval     nothing; the count starts again
//   TextBox SetLocked                  nothing; a locked box refuses the user's edits
//   anything else (captions, places,   nothing
//     Visible, Enabled, check marks)
//
// Input methods (click, typeKey, typeText, typeLetters, mouseDown, mouseMove, mouseUp, and those
// of the controls: selectItem, scrollTo, pickDate, clickCell, clickTab, paste) are the user's hand:
// they reach only a control the user can reach (its window loaded, shown and enabled, the control
// and its containers visible and enabled, on the open tab of a tab control), return false
// otherwise, and fire events in the window system's order. A key: the window's KeyDown when it
// previews keys, then the control's; the key's own action (a text box's Delete, a list's arrows)
// unless a KeyDown set the code to 0; for a key that makes a character, KeyPress of the window,
// then of the control, each of which may change the character or set it to 0 to drop it; the edit
// with its Change; KeyUp of the window, then of the control that has the focus by then (an Enter
// handler may have moved it). Tab moves the focus to the next control with a tab stop instead; in a
// window without one it is a key as any other. The left mouse button and a click give the focus to
// a control that takes it from a click before its own events fire. A double click is MouseDown,
// MouseUp, Click, then for the second press DblClick and MouseUp; a command button and a check box,
// which have no DblClick, take the second press as another MouseDown, MouseUp and Click. A right
// button released over a text box opens its standard edit menu after MouseUp, unless the box's
// switch turns that menu off. The presses of a double click give the focus as one press does; where
// a handler of a press moved it elsewhere, it stays there. Before its events, an input that reaches
// another window than the last input did runs that window's InputElsewhere; a menu item, a pop-up
// item, a tool bar button, the close box and the left press or click of a control that takes no
// focus from a click (a tool strip's button), which take no focus, run their own window's too.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/keys.h"

namespace kv {

class Form;
class WindowBackend;
struct PlatformServices;

// Held while an input or an event of a window runs; the window is Platform().eventForm
// meanwhile, so a dialog shown then belongs to it. A control of the window unloaded meanwhile
// leaves the window at once but is destroyed only when the outermost scope ends, so no
// handler or input method still on the stack is left with a destroyed control.
class EventScope {
  public:
    explicit EventScope(Form& form);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

  private:
    Form* form_;
    PlatformServices* services_;
    Form* outer_ = nullptr;
};

// Runs an event handler of the window or one of its controls, if set, inside an EventScope.
template <class... Params, class... Args>
void RunEvent(Form& form, const std::function<void(Params...)>& handler, Args&&... args) {
    if (handler) {
        const EventScope scope(form);
        handler(std::forward<Args>(args)...);
    }
}

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    Frame,
    PictureBox,
    HScrollBar,
    VScrollBar,
    Timer,
    Line,
    StatusBar,
    ToolBar,
    WebBrowser,
    Menu,
    DatePicker,
    FlexGrid,
    TabControl,
};

// "Label", "TextBox", ..., "Menu".
std::string_view ControlKindName(ControlKind kind);

// What a window backend must show again.
enum class Change { Geometry, Visible, Enabled, Text, Value, Items, Look, Drawing, Focus };

class Control {
  public:
    // index is the control's index in its control array, -1 for a single control.
    Control(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Parent() const { return *form_; }
    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }

    // The frame or picture box the control lies in; nullptr for the window itself.
    Control* Container() const { return state_.container; }
    void SetContainer(Control* container);

    // Relative to the container, in its scale units (twips on a window or a frame, the user
    // scale of a picture box it lies in); read back exactly as set, fractions and all.
    double Left() const { return state_.left; }
    double Top() const { return state_.top; }
    double Width() const { return state_.width; }
    double Height() const { return state_.height; }
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top, double width, double height);

    bool Visible() const { return state_.visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return state_.enabled; }
    void SetEnabled(bool enabled);
    const std::string& ToolTipText() const { return state_.toolTipText; }
    void SetToolTipText(std::string_view text);
    int MousePointer() const { return state_.mousePointer; }
    void SetMousePointer(int pointer);
    int TabIndex() const { return state_.tabIndex; }
    void SetTabIndex(int position);
    bool TabStop() const { return state_.tabStop; }
    void SetTabStop(bool stop);
    // Whether the left button and a click give the control the keyboard. A tool strip's button
    // runs its command as a menu item does: the keyboard stays in the control the user is in.
    bool TakesFocusOnClick() const { return Focusable() && state_.takesFocusOnClick; }
    void SetTakesFocusOnClick(bool takes);

    // Visible and enabled, with every container showing it, in a loaded, shown and enabled
    // window.
    virtual bool Reachable() const;
    // Whether a control lying in this one shows (a tab control shows its open tab's only).
    virtual bool ShowsChild(const Control&) const { return true; }
    bool ShownByContainer() const;
    // Whether this kind of control takes the focus at all.
    bool Focusable() const;
    bool HasFocus() const;
    void SetFocus();
    // Tells the backend to show the control again now.
    void Refresh();

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;

    // The user's input (see the rules above). A click on a control that takes the focus
    // gives it the focus first. Mouse positions are in the control's own units.
    bool click();
    // The Click that ends a press of the left button on the control. The press gave the
    // focus already; where a handler of the press moved it, it stays.
    bool clickAfterPress();
    // The whole double click with the left button.
    bool doubleClick(int shift = 0, double x = 0, double y = 0);
    // Only the DblClick of the second press; false on a control without the event.
    bool dblClick();
    // Whether the control has a DblClick event.
    bool HasDblClick() const;
    bool typeKey(int keyCode, int shift = 0);
    // Characters in Windows-1252, each typed with the key that makes it.
    bool typeText(std::string_view text);
    // Characters as the window system gives them (UTF-8): each that Windows-1252 holds is
    // typed as typeText types it; each it lacks is refused with a word and fires nothing.
    bool typeLetters(std::string_view utf8);
    bool mouseDown(int button, int shift, double x, double y);
    bool mouseMove(int button, int shift, double x, double y);
    bool mouseUp(int button, int shift, double x, double y);

    // A key in steps, for a window system whose own widgets do the key's action and the edit:
    // keyDown fires the KeyDown events and returns the code the handlers left (0 when they
    // cancelled the key's action); keyPress fires the KeyPress events and returns the
    // character left (0 when dropped); keyUp fires the KeyUp events when the key comes up.
    // A control the user cannot reach gets no events; the first two then return 0.
    int keyDown(int keyCode, int shift);
    int keyPress(int keyAscii);
    bool keyUp(int keyCode, int shift);
    // The key's own action, for a widget that leaves it to the control (a grid's arrows).
    bool keyAction(int keyCode, int shift);

    // Used by the window: design values are kept at its first load and put back when it
    // unloads; run-time array elements copy their first element's properties.
    virtual void KeepDesignValues();
    virtual void RestoreDesignValues();
    virtual void CopyPropertiesFrom(const Control& other);
    virtual void FormLoaded() {}
    virtual void FormUnloading() {}
    // Used by the window: the control leaves it (and the backend) now, although the object
    // may live on until the window's events return; it fires and shows nothing more.
    virtual void Detach();
    bool Detached() const { return detached_; }

  protected:
    // The backend that shows the windows; nullptr while none is installed.
    static WindowBackend* Backend();
    void Notify(Change change);
    virtual void EnabledChanged() {}
    virtual void GeometryChanged() {}
    // A click's own action; the default fires Click.
    virtual void ClickAction();
    // The action of a key the control handles itself (arrows, Delete).
    virtual void KeyAction(int keyCode, int shift);
    // What a typed character does to the control (the edit of a text box).
    virtual void CharacterAction(char character);
    // The mouse is at (x, y), in the control's own units, as a press, move or release begins.
    virtual void MouseAt(double, double) {}
    // What a press and a release do to the control itself, after its own events.
    virtual void PressAction(int) {}
    virtual void ReleaseAction(int) {}

  private:
    struct State {
        Control* container = nullptr;
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        bool visible = true;
        bool enabled = true;
        std::string toolTipText;
        int mousePointer = kv::MousePointer::Default;
        int tabIndex = 0;
        bool tabStop = true;
        bool takesFocusOnClick = true;
    };

    void Press(int keyCode, int shift, int keyAscii);
    void PressCharacter(unsigned char character);
    int FireKeyDown(int keyCode, int shift);
    int FireKeyPress(int keyAscii);
    void FireKeyUp(int keyCode, int shift);

    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    bool detached_ = false;
    State state_;
    State design_;
};

// A control with a caption: label, button, check box, option button, frame, menu item.
class CaptionedControl : public Control {
  public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    std::string caption_;
    std::string designCaption_;
};

}  // namespace kv
