#include "platform/qt/qt_backend.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/line_control.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/pending_events.h"
#include "platform/picture_box.h"
#include "platform/platform.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/fonts.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/line_text_view.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text.h"
#include "platform/screen.h"
#include "platform/text_metrics.h"

namespace kv {

namespace {

int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

QtBackend::QtBackend(const Screen& screen, const TextMetrics& metrics)
    : twipsPerPixelX_(screen.TwipsPerPixelX()),
      twipsPerPixelY_(screen.TwipsPerPixelY()),
      placement_(screen),
      metrics_(&metrics),
      filter_(std::make_unique<InputFilter>(*this)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, Shielded([this] { FireTimers(); }));
}

QtBackend::~QtBackend() {
    timer_.stop();
    // Hidden while every window is whole: a window on its way out (a QWidget no more) could be
    // asked where the keyboard goes as it leaves the screen.
    for (auto& [form, view] : forms_) {
        if (view->window != nullptr) {
            view->window->hide();
        }
    }
    for (auto& [form, view] : forms_) {
        delete view->window.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* QtBackend::PrepareDialog() {
    // At once: the dialog's own loop paints a window behind it only where it was uncovered.
    ForEachDrawnCanvas([](CanvasWidget& canvas) { canvas.ShowDrawing(true); });
    // A key held now is released in the dialog.
    keysDown_.clear();
    const Form* opener = OpeningWindow();
    return opener != nullptr ? WindowOf(*opener) : nullptr;
}

FormWindow* QtBackend::WindowOf(const Form& form) const {
    auto found = forms_.find(&form);
    return found == forms_.end() ? nullptr : found->second->window.data();
}

QWidget* QtBackend::WidgetOf(const Control& control) const {
    auto found = controls_.find(&control);
    return found == controls_.end() ? nullptr : found->second->widget.data();
}

int QtBackend::DisplayedLineCount(const Control& control) const {
    if (auto* view = dynamic_cast<LineTextView*>(WidgetOf(control))) {
        return view->isVisible() ? view->LineCount() : 0;
    }
    auto* edit = qobject_cast<QPlainTextEdit*>(WidgetOf(control));
    if (edit == nullptr || !edit->isVisible()) {
        return 0;
    }
    int lines = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        lines += std::max(1, block.layout() != nullptr ? block.layout()->lineCount() : 1);
    }
    return lines;
}

QAction* QtBackend::ActionOf(const MenuItem& item) const {
    auto found = forms_.find(&item.Parent());
    if (found == forms_.end()) {
        return nullptr;
    }
    auto action = found->second->actions.find(&item);
    return action == found->second->actions.end() ? nullptr : action->second;
}

// ---- windows ---------------------------------------------------------------------------

QtBackend::FormView& QtBackend::BuildWindow(Form& form) {
    auto view = std::make_unique<FormView>();
    view->form = &form;
    view->window = new FormWindow;
    view->client = new QWidget;
    view->client->setAutoFillBackground(true);
    view->window->setCentralWidget(view->client);
    view->client->setMouseTracking(true);
    view->client->installEventFilter(filter_.get());
    clients_[view->client] = &form;
    FormView& built = *view;
    forms_[&form] = std::move(view);

    built.window->onCloseRequest = [this, &built] {
        bool closed = false;
        Shield([&] { closed = CloseRequested(built); });
        return closed;
    };
    built.window->onGeometryChanged = Shielded([this, &built] { TakeWindowGeometry(built); });
    built.window->onStateChanged = Shielded([this, &built] { TakeWindowState(built); });
    built.window->onActivated = Shielded([this, &built] { WindowActivated(built); });

    std::vector<ControlView*> views;
    for (Control* control : form.Controls()) {
        if (ControlView* added = AddControlView(built, *control); added != nullptr) {
            views.push_back(added);
        }
    }
    for (ControlView* control : views) {
        PlaceControl(*control);
    }
    RebuildMenus(built);
    built.window->setWindowTitle(ToQString(form.Caption()));
    built.window->setEnabled(form.Enabled());
    ShowFormLook(built);
    ShowFormGeometry(built);
    return built;
}

QtBackend::ControlView* QtBackend::AddControlView(FormView& form, Control& control) {
    QWidget* widget = CreateControlWidget(control, *metrics_);
    if (widget == nullptr) {
        return nullptr;
    }
    auto view = std::make_unique<ControlView>();
    view->control = &control;
    view->form = &form;
    view->widget = widget;
    view->keyWidget = KeyWidgetOf(*widget);
    widget->setParent(form.client);
    ShowAll(control, *widget);
    ControlView& added = *view;
    controls_[&control] = std::move(view);
    ConnectSignals(added);
    WatchInput(added);
    return &added;
}

void QtBackend::RebuildMenus(FormView& view) {
    view.menuRebuildDue = false;
    for (auto& [item, action] : view.actions) {
        QObject::disconnect(action, nullptr, nullptr, nullptr);
    }
    view.actions.clear();
    const bool hasMenus =
        std::any_of(view.form->Controls().begin(), view.form->Controls().end(),
                    [](const Control* control) { return control->Kind() == ControlKind::Menu; });
    if (!hasMenus) {
        if (view.window->menuWidget() != nullptr) {
            view.window->setMenuBar(nullptr);
        }
        return;
    }
    auto* bar = new QMenuBar;
    FillMenuBar(*bar, *view.form, view.actions);
    view.window->setMenuBar(bar);
    for (auto& [item, action] : view.actions) {
        MenuItem* menuItem = item;
        QAction* menuAction = action;
        QObject::connect(action, &QAction::triggered, action,
                         Shielded([this, menuItem, menuAction, &form = *view.form] {
                             {
                                 const InputHold keys(*this, form, Held::Keys);
                                 menuItem->click();
                             }
                             // The item keeps the check mark its handler gave it, not the one
                             // Qt toggled.
                             if (Alive(menuItem)) {
                                 ApplyMenuItem(*menuAction, *menuItem);
                             }
                             AfterInput(nullptr);
                             SendHeldInput();
                         }));
    }
}

void QtBackend::ScheduleMenuRebuild(FormView& view) {
    if (view.menuRebuildDue) {
        return;
    }
    view.menuRebuildDue = true;
    QTimer::singleShot(0, view.window.data(), [this, &view] {
        if (view.menuRebuildDue) {
            RebuildMenus(view);
        }
    });
}

void QtBackend::FormShown(Form& form) {
    auto found = forms_.find(&form);
    FormView& view = found != forms_.end() ? *found->second : BuildWindow(form);
    ShowFrame(view);
    ShowFormGeometry(view);
    switch (form.GetWindowState()) {
        case WindowState::Maximized:
            view.window->showMaximized();
            break;
        case WindowState::Minimized:
            view.window->showMinimized();
            break;
        case WindowState::Normal:
            view.window->showNormal();
            break;
    }
    // The window system activates a window as it comes into view; a request of ours would
    // wait for the window to map and activate it late if it hid again at once.
    view.window->raise();
    if (Control* active = form.ActiveControl(); active != nullptr) {
        ControlChanged(*active, Change::Focus);
    }
}

void QtBackend::FormHidden(Form& form) {
    FormWindow* window = WindowOf(form);
    if (window == nullptr) {
        return;
    }
    const bool wasActive = window->isActiveWindow();
    window->hide();
    if (wasActive) {
        ActivateLastActiveWindow();
    }
}

void QtBackend::WindowActivated(FormView& view) {
    // The window system may activate a window only after it hid again (a please-wait box
    // shown and hidden at once): the keys would go to a window no one sees.
    if (!view.window->isVisible()) {
        ActivateLastActiveWindow();
        return;
    }
    std::erase(activated_, view.window);
    activated_.push_back(view.window);
    // The user may make another window active without a click on any of its controls; the
    // click that made it active waits for what that stores.
    {
        const InputHold hold(*this, *view.form);
        InputReaches(*view.form, false);
    }
    SendHeldInput();
}

void QtBackend::ActivateLastActiveWindow() {
    std::erase_if(activated_, [](const QPointer<FormWindow>& window) { return window == nullptr; });
    if (FormWindow* last = LastActiveWindow(); last != nullptr) {
        last->activateWindow();
    }
}

FormWindow* QtBackend::LastActiveWindow(const QWindow* leaving) const {
    const auto last = std::find_if(
        activated_.rbegin(), activated_.rend(), [leaving](const QPointer<FormWindow>& window) {
            return window != nullptr && window->isVisible() && window->isEnabled() &&
                   (leaving == nullptr || window->windowHandle() != leaving);
        });
    return last != activated_.rend() ? last->data() : nullptr;
}

QWindow* QtBackend::WindowGoneBackTo(const QWindow& leaving) const {
    if (QWindow* owner = leaving.transientParent();
        FormShownIn(&leaving) == nullptr && owner != nullptr && owner->isVisible()) {
        return owner;
    }
    FormWindow* last = LastActiveWindow(&leaving);
    return last != nullptr ? last->windowHandle() : nullptr;
}

QObject* QtBackend::KeyReceiverOf(QWindow& taker) const {
    const Form* form = FormShownIn(&taker);
    const Control* active = form != nullptr ? form->ActiveControl() : nullptr;
    QWidget* key = active != nullptr ? ShownKeyWidgetOf(*active) : nullptr;
    return key != nullptr ? static_cast<QObject*>(key) : &taker;
}

const Form* QtBackend::FormShownIn(const QWindow* window) const {
    const auto view = std::find_if(forms_.begin(), forms_.end(), [window](const auto& entry) {
        return window != nullptr && entry.second->window != nullptr &&
               entry.second->window->windowHandle() == window;
    });
    return view != forms_.end() ? view->first : nullptr;
}

void QtBackend::FormChanged(Form& form, Change change) {
    auto found = forms_.find(&form);
    if (found == forms_.end()) {
        return;
    }
    FormView& view = *found->second;
    switch (change) {
        case Change::Text:
            view.window->setWindowTitle(ToQString(form.Caption()));
            break;
        case Change::Geometry:
            ShowFormGeometry(view);
            break;
        case Change::Enabled:
            view.window->setEnabled(form.Enabled());
            // Qt took the focus from the window's widgets as it disabled them.
            if (Control* active = form.ActiveControl(); form.Enabled() && active != nullptr) {
                ControlChanged(*active, Change::Focus);
            }
            break;
        case Change::Focus:
            view.window->raise();
            view.window->activateWindow();
            break;
        case Change::Look:
            ShowFormLook(view);
            break;
        default:
            break;
    }
}

void QtBackend::FormDestroyed(Form& form) {
    auto found = forms_.find(&form);
    if (found == forms_.end()) {
        return;
    }
    // The form's controls went before it; only what is kept under their addresses is left.
    const FormView* view = found->second.get();
    std::erase_if(owners_, [&](const auto& entry) {
        auto control = controls_.find(entry.second);
        return control != controls_.end() && control->second->form == view;
    });
    std::erase_if(controls_, [&](const auto& entry) { return entry.second->form == view; });
    clients_.erase(view->client.data());
    // As in the destructor: hidden while it is whole.
    if (found->second->window != nullptr) {
        found->second->window->hide();
    }
    delete found->second->window.data();
    forms_.erase(found);
}

void QtBackend::ShowFormLook(FormView& view) {
    const Form& form = *view.form;
    QPalette palette = view.client->palette();
    palette.setColor(QPalette::Window, ToQColor(form.BackColor()));
    SetEnabledTextColor(palette, QPalette::WindowText, ToQColor(form.ForeColor()));
    view.client->setPalette(palette);
    view.client->setFont(ToQFont(form.GetFont()));
    if (form.MousePointer() == MousePointer::Default) {
        view.window->unsetCursor();
    } else {
        view.window->setCursor(CursorShapeOf(form.MousePointer()));
    }
    ShowFrame(view);
}

void QtBackend::ShowFrame(FormView& view) {
    const Form& form = *view.form;
    // A window that belongs to another is a dialog: only the window manager's dialogs are kept
    // above the window they belong to.
    Qt::WindowFlags flags = form.Owner() != nullptr ? Qt::Dialog : Qt::Window;
    if (form.GetBorderStyle() == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.ControlBox()) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (form.MinButton()) {
                flags |= Qt::WindowMinimizeButtonHint;
            }
            if (form.MaxButton()) {
                flags |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    view.window->setAttribute(Qt::WA_ShowWithoutActivating, !form.ActivatesWhenShown());
    const bool shown = view.window->isVisible();
    if (view.window->windowFlags() != flags) {
        view.window->setWindowFlags(flags);
    }
    // The owner is a property of the native window, made here if it is not yet, and the window
    // system reads it as the window comes into view.
    const Form* owner = form.Owner();
    const FormWindow* ownerWindow = owner != nullptr ? WindowOf(*owner) : nullptr;
    view.window->winId();
    QWindow* above = ownerWindow != nullptr ? ownerWindow->windowHandle() : nullptr;
    if (view.window->windowHandle()->transientParent() != above) {
        view.window->windowHandle()->setTransientParent(above);
    }
    if (shown && !view.window->isVisible()) {
        view.window->show();
    }
}

void QtBackend::ShowFormGeometry(FormView& view) {
    const Form& form = *view.form;
    FormWindow& window = *view.window;
    const Qt::WindowStates wanted =
        form.GetWindowState() == WindowState::Maximized   ? Qt::WindowMaximized
        : form.GetWindowState() == WindowState::Minimized ? Qt::WindowMinimized
                                                          : Qt::WindowNoState;
    if (window.windowState() != wanted) {
        window.setWindowState(wanted);
    }
    if (wanted != Qt::WindowNoState) {
        return;
    }
    const QPoint place(Rounded(form.Left() / twipsPerPixelX_),
                       Rounded(form.Top() / twipsPerPixelY_));
    const int menuHeight = window.menuWidget() != nullptr && !view.actions.empty()
                               ? window.menuWidget()->sizeHint().height()
                               : 0;
    const QSize size(std::max(1, Rounded(form.ScaleWidth() / twipsPerPixelX_)),
                     std::max(1, Rounded(form.ScaleHeight() / twipsPerPixelY_) + menuHeight));
    if (window.pos() != place) {
        window.move(place);
    }
    const bool fixed = form.GetBorderStyle() == BorderStyle::FixedSingle ||
                       form.GetBorderStyle() == BorderStyle::FixedDialog;
    if (fixed) {
        window.setFixedSize(size);
    } else {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (window.size() != size) {
            window.resize(size);
        }
    }
    // Left and Top place the frame, as pos() reads it back; but while Qt does not know the frame
    // (before the window manager has framed the window), its move places the client area there,
    // and the title bar above. The native window is told where its frame goes instead, at the
    // size the widget gives it as it shows: else the show would place the client area again.
    if (window.frameGeometry() == window.geometry()) {
        window.windowHandle()->setGeometry(window.geometry());
        window.windowHandle()->setFramePosition(place);
    }
}

void QtBackend::TakeWindowGeometry(FormView& view) {
    Form& form = *view.form;
    FormWindow& window = *view.window;
    // As the window manager frames a window coming into view, it passes through places that are
    // not the user's; it is in view once it is framed and placed.
    if (!window.isVisible() || !window.windowHandle()->isExposed() ||
        window.windowState() != Qt::WindowNoState) {
        return;
    }
    const int clientHeight =
        window.centralWidget() != nullptr ? window.centralWidget()->height() : window.height();
    const int left = Rounded(window.pos().x() * twipsPerPixelX_);
    const int top = Rounded(window.pos().y() * twipsPerPixelY_);
    const int width = Rounded(window.width() * twipsPerPixelX_) + form.Width() - form.ScaleWidth();
    const int height = Rounded(clientHeight * twipsPerPixelY_) + form.Height() - form.ScaleHeight();
    if (left != form.Left() || top != form.Top() || width != form.Width() ||
        height != form.Height()) {
        form.Move(left, top, width, height);
    }
}

void QtBackend::TakeWindowState(FormView& view) {
    const Qt::WindowStates state = view.window->windowState();
    const WindowState taken = (state & Qt::WindowMinimized)   ? WindowState::Minimized
                              : (state & Qt::WindowMaximized) ? WindowState::Maximized
                                                              : WindowState::Normal;
    if (taken != view.form->GetWindowState()) {
        view.form->SetWindowState(taken);
        AfterInput(nullptr);
    }
}

bool QtBackend::CloseRequested(FormView& view) {
    Form& form = *view.form;
    form.close();
    AfterInput(nullptr);
    return !(form.IsLoaded() && form.Visible());
}

// ---- controls --------------------------------------------------------------------------

void QtBackend::ControlCreated(Control& control) {
    auto found = forms_.find(&control.Parent());
    if (found == forms_.end()) {
        return;
    }
    FormView& form = *found->second;
    if (control.Kind() == ControlKind::Menu) {
        ScheduleMenuRebuild(form);
        return;
    }
    if (ControlView* view = AddControlView(form, control); view != nullptr) {
        PlaceControl(*view);
        StackInDeclaredOrder(*view);
    }
}

void QtBackend::StackInDeclaredOrder(ControlView& view) {
    const std::vector<Control*>& declared = view.form->form->Controls();
    auto it = std::find(declared.begin(), declared.end(), view.control);
    if (it == declared.end()) {
        view.widget->raise();
        return;
    }
    for (++it; it != declared.end(); ++it) {
        auto later = controls_.find(*it);
        if (later != controls_.end() &&
            later->second->widget->parentWidget() == view.widget->parentWidget()) {
            view.widget->stackUnder(later->second->widget);
            return;
        }
    }
    view.widget->raise();
}

void QtBackend::ControlDestroyed(Control& control) {
    if (control.Kind() == ControlKind::Menu) {
        auto found = forms_.find(&control.Parent());
        if (found == forms_.end()) {
            return;
        }
        FormView& form = *found->second;
        // The item is no MenuItem any more, only the Control it started as.
        auto action =
            std::find_if(form.actions.begin(), form.actions.end(), [&](const auto& entry) {
                return static_cast<const Control*>(entry.first) == &control;
            });
        if (action != form.actions.end()) {
            QObject::disconnect(action->second, nullptr, nullptr, nullptr);
            action->second->setVisible(false);
            form.actions.erase(action);
        }
        ScheduleMenuRebuild(form);
        return;
    }
    auto found = controls_.find(&control);
    if (found == controls_.end()) {
        return;
    }
    ControlView& view = *found->second;
    if (QWidget* widget = view.widget.data()) {
        // Widgets of other controls inside it stay, on the window.
        for (auto& [other, otherView] : controls_) {
            if (otherView->widget != nullptr && otherView->widget->parentWidget() == widget) {
                otherView->widget->setParent(view.form->client);
            }
        }
        if (auto* canvas = dynamic_cast<CanvasWidget*>(widget)) {
            canvas->Forget();
        } else if (auto* grid = dynamic_cast<GridWidget*>(widget)) {
            grid->Forget();
        } else if (auto* line = dynamic_cast<LineWidget*>(widget)) {
            line->Forget();
        } else if (auto* button = dynamic_cast<PictureButton*>(widget)) {
            button->Forget();
        }
        for (auto owner = owners_.begin(); owner != owners_.end();) {
            owner = owner->second == &control ? owners_.erase(owner) : std::next(owner);
        }
        widget->removeEventFilter(filter_.get());
        widget->disconnect();
        // Hiding a focused widget hands the focus to a sibling, whose handlers would then run
        // while their form is being taken apart.
        if (widget->hasFocus()) {
            widget->clearFocus();
        }
        widget->hide();
        // The widget may be delivering the very event whose handler unloaded the control.
        widget->deleteLater();
    }
    controls_.erase(found);
}

void QtBackend::ControlChanged(Control& control, Change change) {
    if (control.Kind() == ControlKind::Menu) {
        if (QAction* action = ActionOf(static_cast<MenuItem&>(control)); action != nullptr) {
            if (change == Change::Text &&
                action->isSeparator() != static_cast<MenuItem&>(control).IsSeparator()) {
                ScheduleMenuRebuild(*forms_.find(&control.Parent())->second);
            }
            ApplyMenuItem(*action, static_cast<MenuItem&>(control));
        }
        return;
    }
    auto found = controls_.find(&control);
    if (found == controls_.end() || found->second->widget == nullptr) {
        return;
    }
    ControlView& view = *found->second;
    QWidget& widget = *view.widget;
    if (&control == taking_ && (change == Change::Text || change == Change::Value)) {
        return;
    }
    switch (change) {
        case Change::Geometry:
            PlaceControl(view);
            break;
        case Change::Visible:
            widget.setVisible(control.Visible() && control.ShownByContainer());
            TakeBackFocus(view);
            break;
        case Change::Enabled:
            widget.setEnabled(control.Enabled());
            TakeBackFocus(view);
            break;
        case Change::Text:
            ShowText(control, widget);
            break;
        case Change::Value:
            ShowValue(control, widget);
            if (control.Kind() == ControlKind::TabControl) {
                // The controls of the tab now open show, the others hide.
                PlaceChildren(control);
            }
            break;
        case Change::Items:
            ShowItems(control, widget);
            break;
        case Change::Look:
            ShowLook(control, widget);
            if (control.Kind() == ControlKind::PictureBox) {
                PlaceChildren(control);
            }
            break;
        case Change::Drawing:
            widget.update();
            if (control.Kind() == ControlKind::PictureBox) {
                // A new scale moves what lies in the box.
                PlaceChildren(control);
            }
            break;
        case Change::Focus:
            if (view.form->window->isVisible() && view.keyWidget != nullptr &&
                !view.keyWidget->hasFocus()) {
                view.keyWidget->setFocus(Qt::OtherFocusReason);
            }
            break;
    }
}

// The active control stays active while the program hides or disables it (Qt meanwhile gives its
// focus to another widget): once it can take keys again, it has Qt's focus back.
void QtBackend::TakeBackFocus(ControlView& view) {
    Control& control = *view.control;
    if (control.Parent().ActiveControl() == &control && control.Reachable() &&
        view.keyWidget != nullptr && view.keyWidget->isVisible() && view.keyWidget->isEnabled()) {
        ControlChanged(control, Change::Focus);
    }
}

QWidget* QtBackend::ParentWidgetOf(const Control& control, const FormView& view) const {
    if (const Control* container = control.Container(); container != nullptr) {
        if (QWidget* widget = WidgetOf(*container); widget != nullptr) {
            return widget;
        }
    }
    return view.client.data();
}

void QtBackend::PlaceControl(ControlView& view) {
    const Control& control = *view.control;
    QWidget& widget = *view.widget;
    QWidget* parent = ParentWidgetOf(control, *view.form);
    if (widget.parentWidget() != parent) {
        widget.setParent(parent);
        StackInDeclaredOrder(view);
    }
    const PixelRect place = placement_.Of(control);
    if (control.Kind() == ControlKind::Line) {
        const auto& line = static_cast<const Line&>(control);
        const PixelPoint from = placement_.InContainer(control.Container(), line.X1(), line.Y1());
        const PixelPoint to = placement_.InContainer(control.Container(), line.X2(), line.Y2());
        const int margin = line.BorderWidth();
        const QRect box = QRectF(QPointF(place.left, place.top), QPointF(place.right, place.bottom))
                              .toAlignedRect()
                              .adjusted(-margin, -margin, margin, margin);
        widget.setGeometry(box);
        static_cast<LineWidget&>(widget).SetEnds(QPointF(from.x, from.y) - box.topLeft(),
                                                 QPointF(to.x, to.y) - box.topLeft());
        widget.lower();
    } else {
        widget.setGeometry(Rounded(place.left), Rounded(place.top),
                           Rounded(place.right - place.left), Rounded(place.bottom - place.top));
    }
    widget.setVisible(control.Visible() && control.ShownByContainer());
    if (control.Kind() == ControlKind::PictureBox || control.Kind() == ControlKind::TabControl) {
        PlaceChildren(control);
    }
}

void QtBackend::PlaceChildren(const Control& container) {
    for (auto& [control, view] : controls_) {
        if (control->Container() == &container && view->widget != nullptr) {
            PlaceControl(*view);
        }
    }
}

// ---- events and timers -----------------------------------------------------------------

void QtBackend::Shield(const std::function<void()>& work) {
    std::string reason;
    try {
        work();
        GridWidget::ShowPendingChanges();
        return;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "an unknown error";
    }
    const std::string message = "An unexpected error stopped the last action: " + reason;
    try {
        if (PlatformInstalled() && Platform().messageBox != nullptr) {
            Platform().messageBox->Show(message, buttons::kOkOnly | icons::kCritical, "Error");
            return;
        }
    } catch (...) {
        // Not even the message could be shown: stderr is all that is left.
    }
    std::fprintf(stderr, "kestrovan: %s\n", message.c_str());
}

void QtBackend::ProcessEvents() {
    // A surface cleared for a new drawing is not painted blank in between: a cleared surface
    // counts as drawn, so its one paint comes with the drawing when the input ends. The flag
    // alone is set, as setUpdatesEnabled would ask for a paint at once. One that holds controls
    // is left alone, so that they show what changes while the events run.
    std::vector<QPointer<CanvasWidget>> held;
    ForEachDrawnCanvas([&held](CanvasWidget& canvas) {
        if (canvas.Cleared() && !canvas.HoldsControls() &&
            !canvas.testAttribute(Qt::WA_UpdatesDisabled)) {
            canvas.setAttribute(Qt::WA_UpdatesDisabled, true);
            held.emplace_back(&canvas);
        }
    });
    paintHold_.RunHolding([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    for (const QPointer<CanvasWidget>& canvas : held) {
        if (canvas != nullptr) {
            canvas->setAttribute(Qt::WA_UpdatesDisabled, false);
        }
    }
}

void QtBackend::WaitForEvents(int64_t maxMs) {
    // Its timeout is an event too, so the wait ends by then.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(static_cast<int>(std::min<int64_t>(maxMs, 65535)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtBackend::RunWhile(const std::function<bool()>& keepRunning) {
    while (keepRunning()) {
        RepaintCanvases();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Nothing runs a handler here, so the widgets let go of meanwhile can go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void QtBackend::TimersChanged() {
    if (events_ == nullptr) {
        return;
    }
    const std::optional<int64_t> due = events_->NextDueMs();
    if (!due) {
        timer_.stop();
        return;
    }
    const int64_t wait = std::max<int64_t>(0, *due - events_->GetClock().MonotonicMs());
    timer_.start(static_cast<int>(std::min<int64_t>(wait, 65535)));
}

void QtBackend::FireTimers() {
    if (events_ == nullptr) {
        return;
    }
    events_->FireDueTimers();
    TimersChanged();
    RepaintCanvases();
}

}  // namespace kv
