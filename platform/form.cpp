/*
 * Keeps a window's state and passes its changes to the window backend when one is installed. Load
 * keeps the design values the first time, tells the listener and the controls, then runs the Load
 * event; Show loads first, and Unload hides the window and puts the design back. Event handlers
 * can change the window in the middle of these steps, so flags are set before an event runs and
 * tested again after it. Focus has two levels: the platform's active window, and the active
 * control that each window remembers.
 */
#include "platform/form.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "platform/backend.h"
#include "platform/menu.h"
#include "platform/platform.h"
#include "platform/popup_menu.h"
#include "platform/screen.h"

namespace kv {

namespace {

// Null without a platform, so a window can be built, changed and destroyed before one is
// installed; callers test the result.
WindowBackend* InstalledBackend() {
    return PlatformInstalled() ? Platform().backend : nullptr;
}

constexpr int kTitleBarTwips = 300;
constexpr int kMenuBarTwips = 300;

}  // namespace

// The window whose event runs takes precedence even when it is hidden: the result is then nullptr,
// not the active window.
Form* OpeningWindow() {
    if (!PlatformInstalled()) {
        return nullptr;
    }
    const PlatformServices& services = Platform();
    Form* opener = services.eventForm != nullptr ? services.eventForm : services.activeForm;
    return opener != nullptr && opener->Visible() ? opener : nullptr;
}

void InputReaches(Form& form, bool commandWithoutFocus, const Control* command) {
    if (!PlatformInstalled()) {
        return;
    }
    // Recorded before any handler runs, so input that a handler causes is compared with this
    // window and not with the one just left.
    Form* left = std::exchange(Platform().inputForm, &form);
    if (left != nullptr && left != &form && left->IsLoaded()) {
        RunEvent(*left, left->onInputElsewhere, nullptr);
    }
    // Runs also when this window already had the last input, since a command without focus gives
    // its editors no LostFocus. The window left behind has heard first.
    if (commandWithoutFocus) {
        RunEvent(form, form.onInputElsewhere, command);
    }
}

Form::Form(std::string name) : Styled(kButtonText, kButtonFace), name_(std::move(name)) {}

Form::~Form() {
    // InputReaches would otherwise use the destroyed window at the next input.
    if (PlatformInstalled() && Platform().inputForm == this) {
        Platform().inputForm = nullptr;
    }
    GiveUpFocus();
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->FormDestroyed(*this);
    }
}

void Form::Notify(Change change) {
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->FormChanged(*this, change);
    }
}

void Form::SetFocus() {
    if (!loaded_ || !state_.visible || !state_.enabled || !PlatformInstalled()) {
        return;
    }
    Platform().activeForm = this;
    Notify(Change::Focus);
}

bool Form::HasFocus() const {
    return PlatformInstalled() && Platform().activeForm == this;
}

// Clears the active window only when it is this one, so hiding a window in the background leaves
// the focus where it is.
void Form::GiveUpFocus() {
    if (HasFocus()) {
        Platform().activeForm = nullptr;
    }
}

void Form::LookChanged() {
    Notify(Change::Look);
}

void Form::AddControl(Control* control) {
    controls_.push_back(control);
}

void Form::RemoveControl(Control* control) {
    std::erase(controls_, control);
    // MoveFocus runs LostFocus on the active control, so a removed control must not stay there.
    if (activeControl_ == control) {
        activeControl_ = nullptr;
    }
}

void Form::ElementLoaded(Control& element) {
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->ControlCreated(element);
    }
}

// During an event the element may be the one whose handler is running, so it is detached and kept
// for DestroyUnloaded. Outside events the parameter itself destroys it on return.
void Form::ElementUnloaded(std::unique_ptr<Control> element) {
    if (eventDepth_ > 0) {
        element->Detach();
        unloaded_.push_back(std::move(element));
    }
}

void Form::DestroyUnloaded() {
    // Taken out first: nothing destroyed may find itself still listed.
    std::vector<std::unique_ptr<Control>> unloaded = std::move(unloaded_);
    // The elements die when the local vector goes out of scope, after the member list is empty.
    unloaded_.clear();
}

void Form::Load() {
    if (loaded_) {
        return;
    }
    // Kept once only: whatever was set before the first load belongs to the design, and later
    // loads start from what Unload restored.
    if (!designKept_) {
        designKept_ = true;
        design_ = state_;
        designStyle_ = style_;
        for (Control* control : controls_) {
            control->KeepDesignValues();
        }
    }
    // Set before the listener, the controls and the Load event, so that a Load or Show from a
    // handler does not load again.
    loaded_ = true;
    shownSinceLoad_ = false;
    if (listener_ != nullptr) {
        listener_->FormLoaded(*this);
    }
    // Walks a copy, so controls added to or removed from the list meanwhile do not invalidate the
    // loop.
    for (Control* control : std::vector<Control*>(controls_)) {
        control->FormLoaded();
    }
    RunEvent(*this, onLoad);
}

bool Form::Unload() {
    if (!loaded_) {
        return true;
    }
    int cancel = 0;
    RunEvent(*this, onUnload, cancel);
    // The handler may have unloaded the window itself. The teardown is then done and must not run
    // twice; the result depends only on cancel.
    if (cancel != 0 || !loaded_) {
        return cancel == 0;
    }
    // Must come before the state is overwritten below, which tells the backend nothing; Hide also
    // ends the ownership and the focus.
    Hide();
    for (Control* control : std::vector<Control*>(controls_)) {
        control->FormUnloading();
    }
    for (RunTimeElements* array : arrays_) {
        array->UnloadRunTimeElements();
    }
    activeControl_ = nullptr;
    // The design was copied while visible was still false, since Show loads before it sets the
    // flag, so the window stays hidden after this.
    state_ = design_;
    style_ = designStyle_;
    for (Control* control : controls_) {
        control->RestoreDesignValues();
    }
    loaded_ = false;
    if (listener_ != nullptr) {
        listener_->FormUnloaded(*this);
    }
    return true;
}

bool Form::mouseMove(int button, int shift, double x, double y) {
    if (!loaded_ || !state_.visible || !state_.enabled) {
        return false;
    }
    RunEvent(*this, onMouseMove, button, shift, x, y);
    return true;
}

bool Form::close() {
    if (!loaded_ || !state_.visible || !state_.controlBox) {
        return false;
    }
    // Comes before Unload, so an editor can store its text before the Unload event looks at it.
    InputReaches(*this, true);
    return Unload();
}

void Form::Show() {
    Load();
    if (!state_.visible) {
        owner_ = state_.mainWindow ? nullptr : OpeningWindow();
        // Walks up the owners to prevent a cycle. If A opened B, was hidden and is now shown from
        // B, the walk goes from B to A, finds this window and leaves A without an owner.
        for (const Form* above = owner_; above != nullptr; above = above->owner_) {
            if (above == this) {
                owner_ = nullptr;
                break;
            }
        }
        state_.visible = true;
        // Visible() is true from here on, but under a hold the backend hears of it only from the
        // last ShowingHold.
        if (showingHolds_ > 0) {
            showingHeld_ = true;
        } else {
            // Placed before the backend shows it, so the window does not jump in view.
            KeepInWorkArea(*this);
            if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
                backend->FormShown(*this);
            }
        }
    }
    // Set before the event, so a Show inside the Resize handler does not fire it again. Hiding and
    // showing without an unload does not fire it either.
    if (!shownSinceLoad_) {
        shownSinceLoad_ = true;
        RunEvent(*this, onResize);
    }
}

void Form::Hide() {
    if (!state_.visible) {
        return;
    }
    state_.visible = false;
    // A window hidden during a hold must not come up when the hold ends.
    showingHeld_ = false;
    owner_ = nullptr;
    GiveUpFocus();
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->FormHidden(*this);
    }
}

ShowingHold::ShowingHold(Form& form) : form_(form) {
    ++form_.showingHolds_;
}

// Only the last of nested holds shows the window, and only if a showing is waiting. Moves made
// meanwhile are already in the state, so the work area is applied to the final place.
ShowingHold::~ShowingHold() {
    if (--form_.showingHolds_ > 0 || !form_.showingHeld_) {
        return;
    }
    form_.showingHeld_ = false;
    KeepInWorkArea(form_);
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->FormShown(form_);
    }
}

void KeepInWorkArea(Form& form) {
    if (!PlatformInstalled()) {
        return;
    }
    const ScreenArea area = Platform().screen->WorkArea();
    // The normal size is used because Width() of a maximized window is the screen's. Capping it
    // first keeps the upper limits below from falling under the lower ones, which std::clamp does
    // not allow. With an area from 0 to 15000, a window 4800 wide at 12000 moves to 10200.
    const int width = std::min(form.NormalWidth(), ToInt32Clamped(area.width));
    const int height = std::min(form.NormalHeight(), ToInt32Clamped(area.height));
    const int left = std::clamp(form.Left(), ToInt32Clamped(area.left),
                                ToInt32Clamped(area.left + area.width) - width);
    const int top = std::clamp(form.Top(), ToInt32Clamped(area.top),
                               ToInt32Clamped(area.top + area.height) - height);
    // An unchanged window is left alone, which spares a Geometry notice.
    if (left != form.Left() || top != form.Top() || width != form.NormalWidth() ||
        height != form.NormalHeight()) {
        form.Move(left, top, width, height);
    }
}

void Form::SetVisible(bool visible) {
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

void Form::SetCaption(std::string_view caption) {
    state_.caption = caption;
    Notify(Change::Text);
}

int Form::Width() const {
    if (state_.windowState == WindowState::Maximized && PlatformInstalled()) {
        return static_cast<int>(Platform().screen->Width());
    }
    return state_.width;
}

int Form::Height() const {
    if (state_.windowState == WindowState::Maximized && PlatformInstalled()) {
        return static_cast<int>(Platform().screen->Height());
    }
    return state_.height;
}

void Form::SetLeft(int twips) {
    state_.left = twips;
    Notify(Change::Geometry);
}

void Form::SetTop(int twips) {
    state_.top = twips;
    Notify(Change::Geometry);
}

void Form::SetWidth(int twips) {
    // Goes through Move so that a new width fires Resize; SetLeft and SetTop cannot change the
    // size.
    Move(state_.left, state_.top, twips, state_.height);
}

void Form::SetHeight(int twips) {
    Move(state_.left, state_.top, state_.width, twips);
}

void Form::Move(int left, int top, int width, int height) {
    // Compared before the fields are overwritten. A plain move sends Geometry but no Resize; with
    // a new size the backend hears first, then the handler.
    bool resized = width != state_.width || height != state_.height;
    state_.left = left;
    state_.top = top;
    state_.width = std::max(width, 0);
    state_.height = std::max(height, 0);
    Notify(Change::Geometry);
    if (resized) {
        SizeChanged();
    }
}

void Form::SizeChanged() {
    if (loaded_) {
        RunEvent(*this, onResize);
    }
}

// The width of one side, so callers subtract it twice.
int Form::BorderTwips() const {
    switch (state_.borderStyle) {
        case BorderStyle::None:
            return 0;
        case BorderStyle::Sizable:
            return 60;
        default:
            return 45;
    }
}

int Form::ScaleWidth() const {
    return std::max(Width() - 2 * BorderTwips(), 0);
}

// Only a visible menu without a parent makes a bar. The kind is tested first because the cast is
// valid for menu items only.
bool Form::HasMenuBar() const {
    return std::any_of(controls_.begin(), controls_.end(), [](const Control* control) {
        return control->Kind() == ControlKind::Menu &&
               static_cast<const MenuItem*>(control)->ParentMenu() == nullptr && control->Visible();
    });
}

// The outer height counts the menu bar, as the window sizes of the program are given; the
// inside starts below it.
int Form::ScaleHeight() const {
    // With the default height of 3600, a sizable border and a menu bar, 3600 - 120 - 300 - 300
    // leaves 2880. Without a border the title bar goes too.
    int titleBar = state_.borderStyle == BorderStyle::None ? 0 : kTitleBarTwips;
    int menuBar = HasMenuBar() ? kMenuBarTwips : 0;
    return std::max(Height() - 2 * BorderTwips() - titleBar - menuBar, 0);
}

void Form::SetEnabled(bool enabled) {
    state_.enabled = enabled;
    Notify(Change::Enabled);
}

void Form::SetWindowState(WindowState state) {
    if (state == state_.windowState) {
        return;
    }
    state_.windowState = state;
    Notify(Change::Geometry);
    // The stored size stays the same, but Width() and Height() may now answer differently, so
    // Resize fires.
    SizeChanged();
}

void Form::SetMousePointer(int pointer) {
    state_.mousePointer = pointer;
    Notify(Change::Look);
}

void Form::SetKeyPreview(bool preview) {
    state_.keyPreview = preview;
}

void Form::SetMainWindow(bool main) {
    // Read when the window next comes into view; a window already shown keeps its owner.
    state_.mainWindow = main;
}

void Form::SetActivatesWhenShown(bool activates) {
    state_.activatesWhenShown = activates;
    Notify(Change::Look);
}

void Form::SetBorderStyle(BorderStyle style) {
    state_.borderStyle = style;
    Notify(Change::Look);
}

void Form::SetControlBox(bool shown) {
    state_.controlBox = shown;
    Notify(Change::Look);
}

void Form::SetMinButton(bool shown) {
    state_.minButton = shown;
    Notify(Change::Look);
}

void Form::SetMaxButton(bool shown) {
    state_.maxButton = shown;
    Notify(Change::Look);
}

void Form::MoveFocus(Control* to) {
    if (to == activeControl_ || !to->Focusable() || !to->Reachable()) {
        return;
    }
    Control* from = activeControl_;
    // Changed before the events, so LostFocus already sees the new active control.
    activeControl_ = to;
    if (WindowBackend* backend = InstalledBackend(); backend != nullptr) {
        backend->ControlChanged(*to, Change::Focus);
    }
    // Keeps controls that the handlers unload alive until both events are over.
    const EventScope scope(*this);
    if (from != nullptr) {
        RunEvent(*this, from->onLostFocus);
    }
    // LostFocus may have moved the focus on; that inner move ran its own GotFocus, so this one is
    // skipped.
    if (activeControl_ == to) {
        RunEvent(*this, to->onGotFocus);
    }
}

bool Form::TabFrom(Control* from, bool backwards) {
    std::vector<Control*> stops;
    for (Control* control : controls_) {
        if (control->TabStop() && control->Focusable() && control->Reachable()) {
            stops.push_back(control);
        }
    }
    if (stops.empty()) {
        return false;
    }
    // Stable, so controls with the same TabIndex keep the window's order.
    std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
        return a->TabIndex() < b->TabIndex();
    });
    auto at = std::find(stops.begin(), stops.end(), from);
    Control* next = nullptr;
    // A control that is no stop, or none at all, enters at the first stop, or at the last when
    // going backwards. From a stop the order wraps round at both ends.
    if (at == stops.end()) {
        next = backwards ? stops.back() : stops.front();
    } else if (backwards) {
        next = at == stops.begin() ? stops.back() : *(at - 1);
    } else {
        next = at + 1 == stops.end() ? stops.front() : *(at + 1);
    }
    // With a single stop this may be the same control: nothing moves, yet the result is true and
    // the key counts as used.
    MoveFocus(next);
    return true;
}

void Form::PopupMenu(MenuItem& menu) {
    if (!loaded_ || !state_.visible) {
        return;
    }
    MenuItem* chosen = Platform().popupMenus->Choose(*this, menu);
    // Tested after the choice; a separator or an item not reachable in this menu runs nothing.
    if (chosen != nullptr && chosen->ReachableIn(menu) && !chosen->IsSeparator()) {
        InputReaches(*this, true, chosen);
        RunEvent(*this, chosen->onClick);
    }
}

}  // namespace kv
