#pragma once
// A window: its own properties, its controls in their order, loading and unloading, focus.
//
// A window object lives as long as the program, so handlers that refer to it never dangle;
// loading and unloading change its state only. The first load keeps the design values of
// the window and its controls; Unload puts them back (and removes the array elements loaded
// at run time), so the next load starts from the design again.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/keys.h"
#include "platform/look.h"

namespace kv {

class MenuItem;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Told when a window loads and unloads (the registry of loaded windows).
class FormListener {
  public:
    virtual ~FormListener() = default;
    virtual void FormLoaded(Form& form) = 0;
    virtual void FormUnloaded(Form& form) = 0;
};

// A control array: it removes the elements it loaded at run time when the window unloads.
class RunTimeElements {
  public:
    virtual ~RunTimeElements() = default;
    virtual void UnloadRunTimeElements() = 0;
};

// The window a window shown now belongs to: the one whose input or event runs, else the
// active one; nullptr when that window is not shown.
Form* OpeningWindow();

// The user's input reaches the window: the window that had the last input hears of it when it
// is another one, and so does this window when the input is a command that takes no focus,
// with the control whose command it is (none for the close box).
void InputReaches(Form& form, bool commandWithoutFocus, const Control* command = nullptr);

class Form : public Styled {
  public:
    explicit Form(std::string name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    void SetListener(FormListener* listener) { listener_ = listener; }

    bool IsLoaded() const { return loaded_; }
    // Loads the window when it is not loaded: its Load event runs.
    void Load();
    // Runs the Unload event; when that does not cancel, hides the window and unloads it.
    // Returns false when the event cancelled. An unloaded window unloads without an event.
    bool Unload();

    // Showing loads the window first. The first showing after a load fires Resize. A window
    // that comes into view gets OpeningWindow() as its owner, unless it is a main window or
    // that would make it its own owner's owner; hiding it ends the ownership.
    void Show();
    void Hide();
    // The window this one stays above while it shows; nullptr for none.
    Form* Owner() const { return owner_; }
    bool Visible() const { return state_.visible; }
    void SetVisible(bool visible);

    const std::string& Caption() const { return state_.caption; }
    void SetCaption(std::string_view caption);

    // The outer size and place, twips on the screen; a maximized window has the screen's size.
    int Left() const { return state_.left; }
    int Top() const { return state_.top; }
    int Width() const;
    int Height() const;
    // The size the window has in the normal state, also while it is maximized.
    int NormalWidth() const { return state_.width; }
    int NormalHeight() const { return state_.height; }
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top, int width, int height);
    // The inside of the window in twips: the outer size less border, title bar and, while a
    // menu of the menu bar is visible, the menu bar.
    int ScaleWidth() const;
    int ScaleHeight() const;
    bool HasMenuBar() const;

    bool Enabled() const { return state_.enabled; }
    void SetEnabled(bool enabled);
    // Makes this the active window; nothing on a window that is not shown and enabled. A
    // hidden, unloaded or destroyed window gives the focus up.
    void SetFocus();
    bool HasFocus() const;
    WindowState GetWindowState() const { return state_.windowState; }
    void SetWindowState(WindowState state);
    int MousePointer() const { return state_.mousePointer; }
    void SetMousePointer(int pointer);
    // The window sees every key before the control that has the focus.
    bool KeyPreview() const { return state_.keyPreview; }
    void SetKeyPreview(bool preview);

    // A main window stands on its own, above or below the others; any other window is a
    // dialog of the window that shows it.
    bool IsMainWindow() const { return state_.mainWindow; }
    void SetMainWindow(bool main);
    // Whether the window takes the keyboard as it comes into view; a box that only tells the
    // user something leaves it in the window the user works in.
    bool ActivatesWhenShown() const { return state_.activatesWhenShown; }
    void SetActivatesWhenShown(bool activates);

    // Design-time look of the frame.
    BorderStyle GetBorderStyle() const { return state_.borderStyle; }
    void SetBorderStyle(BorderStyle style);
    bool ControlBox() const { return state_.controlBox; }
    void SetControlBox(bool shown);
    bool MinButton() const { return state_.minButton; }
    void SetMinButton(bool shown);
    bool MaxButton() const { return state_.maxButton; }
    void SetMaxButton(bool shown);

    // Controls and menu items in the window's order: the declared ones, then the elements
    // loaded at run time in the order they were loaded.
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* ActiveControl() const { return activeControl_; }
    void AddArray(RunTimeElements* array) { arrays_.push_back(array); }
    void RemoveArray(RunTimeElements* array) { std::erase(arrays_, array); }
    // Tells the backend of an array element loaded at run time.
    void ElementLoaded(Control& element);
    // An array element unloaded at run time: it leaves the window now and is destroyed now,
    // or when the outermost EventScope of the window ends.
    void ElementUnloaded(std::unique_ptr<Control> element);

    // Shows the pop-up menu at the pointer and runs the Click of the item the user chooses.
    void PopupMenu(MenuItem& menu);

    std::function<void()> onLoad;
    std::function<void(int& cancel)> onUnload;
    std::function<void()> onResize;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    // The mouse over the window's own background, in twips from its inside's corner.
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    // The user's input went where the window's focus does not follow it: to another window (or
    // the window system made another one active), or to a command that takes no focus (a menu
    // or pop-up item, a tool bar button, the close box). Runs before that input's own events; an
    // editor that stores its text when it loses the focus stores it here too. `command` is the
    // control whose command comes next in this window; null when the input went to another one.
    std::function<void(const Control* command)> onInputElsewhere;

    // The mouse moves over the window's background; false when the window takes no input.
    bool mouseMove(int button, int shift, double x, double y);
    // The user closes the window with its close box; false when Unload cancelled.
    bool close();

  protected:
    void LookChanged() override;

  private:
    friend class Control;
    friend class EventScope;
    friend class ShowingHold;

    struct State {
        std::string caption;
        int left = 0;
        int top = 0;
        int width = 4800;
        int height = 3600;
        bool visible = false;
        bool enabled = true;
        WindowState windowState = WindowState::Normal;
        int mousePointer = kv::MousePointer::Default;
        bool keyPreview = false;
        bool mainWindow = false;
        bool activatesWhenShown = true;
        BorderStyle borderStyle = BorderStyle::Sizable;
        bool controlBox = true;
        bool minButton = true;
        bool maxButton = true;
    };

    void DestroyUnloaded();
    void GiveUpFocus();
    void AddControl(Control* control);
    void RemoveControl(Control* control);
    void MoveFocus(Control* to);
    // False when no control of the window has a tab stop: the key is then an ordinary one.
    bool TabFrom(Control* from, bool backwards);
    void SizeChanged();
    void Notify(Change change);
    int BorderTwips() const;

    std::string name_;
    FormListener* listener_ = nullptr;
    bool loaded_ = false;
    bool designKept_ = false;
    bool shownSinceLoad_ = false;
    // ShowingHolds alive on the window, and whether a showing waits for the last to end.
    int showingHolds_ = 0;
    bool showingHeld_ = false;
    State state_;
    State design_;
    Form* owner_ = nullptr;
    Style designStyle_;
    std::vector<Control*> controls_;
    std::vector<RunTimeElements*> arrays_;
    Control* activeControl_ = nullptr;
    int eventDepth_ = 0;
    std::vector<std::unique_ptr<Control>> unloaded_;
};

// While it lives, a window that comes into view is shown at once to the program but only when
// the hold ends to the window system: it comes up once, at the place and size its opening
// gave it, instead of showing at once and then moving and growing in view. Holds nest.
class ShowingHold {
  public:
    explicit ShowingHold(Form& form);
    ~ShowingHold();
    ShowingHold(const ShowingHold&) = delete;
    ShowingHold& operator=(const ShowingHold&) = delete;

  private:
    Form& form_;
};

// A window larger than the screen's work area shrinks to it, and one that lies partly outside
// it moves in, so that its title bar and every edge can be reached. Every window is kept so
// when it comes into view, wherever its opener placed it.
void KeepInWorkArea(Form& form);

}  // namespace kv
