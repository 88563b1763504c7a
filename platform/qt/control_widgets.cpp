/*
 * Makes the Qt widget for a control and copies the control's state into it. CreateControlWidget
 * picks the widget's class from the control's kind, and the Show functions cast back to that
 * class, so a control must be passed with the widget made for it. ShowAll brings everything up to
 * date, while ShowLook, ShowItems, ShowText and ShowValue each refresh one aspect. Helpers that
 * write edited text, selections, list rows, check marks, dates or scroll values block the widget's
 * signals meanwhile, so that a value coming from the control is not reported back as input. The
 * widgets that paint themselves read their control at each paint.
 */
#include "platform/qt/control_widgets.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/buttons.h"
#include "platform/date_format.h"
#include "platform/date_picker.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/list_controls.h"
#include "platform/look.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/line_text_view.h"
#include "platform/qt/long_text.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_dates.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text.h"
#include "platform/screen.h"
#include "platform/scroll_bar.h"
#include "platform/status_bar.h"
#include "platform/text_controls.h"
#include "platform/tool_bar.h"
#include "platform/web_browser.h"

namespace kv {

namespace {

Qt::CheckState QtCheckState(CheckState state) {
    switch (state) {
        case CheckState::Checked:
            return Qt::Checked;
        case CheckState::Grayed:
            return Qt::PartiallyChecked;
        case CheckState::Unchecked:
            break;
    }
    return Qt::Unchecked;
}

// The vertical part is always the top, as labels need it; ShowTextBoxAlignment keeps only the
// horizontal part.
Qt::Alignment QtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// The buttons press the bar's own buttons, so ButtonClick fires as it does headless. The
// strip's layout holds one widget per button, in order, then a stretch.
QWidget* NewToolBarWidget(ToolBar& bar) {
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 2, 2, 2);
    // Positions start at 1 and count separators too: with a button, a separator and a button, the
    // second button presses 3. The lambda copies the number, so each button keeps its own.
    int position = 1;
    for (const ToolBar::Button& button : bar.Buttons()) {
        // An empty key marks a separator. It still gets a widget, because ShowToolBarButtons finds
        // the widgets by their place in the row.
        if (button.key.empty()) {
            auto* separator = new QFrame;
            separator->setFrameShape(QFrame::VLine);
            separator->setFrameShadow(QFrame::Sunken);
            row->addWidget(separator);
        } else {
            auto* tool = new QToolButton;
            tool->setText(ToQString(button.caption));
            tool->setToolTip(ToQString(button.toolTip));
            // With the strip as context the connection ends when the strip is destroyed. The bar
            // is held by reference and must outlive the buttons' clicks.
            QObject::connect(tool, &QToolButton::clicked, strip,
                             [&bar, position] { bar.pressButton(position); });
            row->addWidget(tool);
        }
        ++position;
    }
    row->addStretch();
    return strip;
}

void ShowToolBarButtons(const ToolBar& bar, QWidget& strip) {
    QLayout* row = strip.layout();
    const std::vector<ToolBar::Button>& buttons = bar.Buttons();
    for (int i = 0; row != nullptr && i < static_cast<int>(buttons.size()); ++i) {
        QLayoutItem* item = row->itemAt(i);
        // The stretch at the end of the row has no widget, so the walk stops there if the bar
        // holds more buttons than the strip was built with.
        if (item == nullptr || item->widget() == nullptr) {
            return;
        }
        item->widget()->setVisible(buttons[static_cast<size_t>(i)].visible);
        item->widget()->setEnabled(buttons[static_cast<size_t>(i)].enabled);
    }
}

void ShowTextBoxText(const TextBox& box, QWidget& widget) {
    const QSignalBlocker blocker(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        const QString text = LinesToQString(box.Text());
        // Written only when it differs, because QLineEdit::setText moves the cursor to the end and
        // drops the selection and the undo history, even for the same text.
        if (edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        SetBoxLines(*edit, box.Text());
    } else if (auto* view = dynamic_cast<LineTextView*>(&widget)) {
        view->SetText(box.Text());
    }
}

// The caret and selection of a text box or of a combo box's field.
void ShowEditSelection(const std::string& text, int selStart, int selLength, QWidget& widget) {
    const QSignalBlocker blocker(widget);
    if (auto* view = dynamic_cast<LineTextView*>(&widget)) {
        // The view counts positions as the box does.
        const auto start = static_cast<size_t>(selStart);
        const auto end = static_cast<size_t>(selStart + selLength);
        if (view->SelectionStart() != start || view->SelectionEnd() != end) {
            view->Select(start, end);
        }
        return;
    }
    // The box counts a CR LF pair as two characters and the Qt fields count it as one. In "a\r\nb"
    // the box's position 3, before the b, is the field's position 2.
    const int start = FieldPosition(text, selStart);
    const int end = FieldPosition(text, selStart + selLength);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Without a selection QLineEdit reports -1 as the selection's start, so an empty selection
        // is compared by the cursor's position instead. A selection that already matches is left
        // alone, which keeps the field from scrolling.
        const bool same = edit->hasSelectedText()
                              ? edit->selectionStart() == start && edit->selectionEnd() == end
                              : start == end && edit->cursorPosition() == start;
        if (!same) {
            edit->setCursorPosition(start);
            // Selected from its end back, so that the caret, and with it the view of a field
            // narrower than its text, stays at the selection's start: the text's first
            // letters are never scrolled out of sight.
            if (end > start) {
                // For a selection from 2 to 5 this is setSelection(5, -3), which leaves the cursor
                // at 2.
                edit->setSelection(end, start - end);
            }
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        // textCursor returns a copy, so the change shows only after setTextCursor. The first
        // setPosition moves anchor and caret to the start, the second takes just the caret to the
        // end; here the caret stays at the selection's end.
        QTextCursor cursor = edit->textCursor();
        if (cursor.selectionStart() != start || cursor.selectionEnd() != end) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
        }
    }
}

void ShowTextBoxSelection(const TextBox& box, QWidget& widget) {
    ShowEditSelection(box.Text(), box.SelStart(), box.SelLength(), widget);
}

void ShowComboSelection(const ComboBox& combo, QWidget& widget) {
    // A combo that is not editable has no line edit and therefore no caret or selection to show.
    if (QLineEdit* edit = static_cast<QComboBox&>(widget).lineEdit()) {
        ShowEditSelection(combo.Text(), combo.SelStart(), combo.SelLength(), *edit);
    }
}

void ShowTextBoxAlignment(const TextBox& box, QWidget& widget) {
    // The vertical part is masked off: a one-line field centres its text in its height, and a
    // document's text option needs only the horizontal part.
    const Qt::Alignment across = QtAlignment(box.GetAlignment()) & Qt::AlignHorizontal_Mask;
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setAlignment(across | Qt::AlignVCenter);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(across);
        edit->document()->setDefaultTextOption(option);
    }
}

void ShowTextBoxLock(const TextBox& box, QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setReadOnly(box.Locked());
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        edit->setReadOnly(box.Locked());
    } else if (auto* view = dynamic_cast<LineTextView*>(&widget)) {
        view->SetReadOnly(box.Locked());
    }
}

// Replaces the whole list instead of comparing entries. Clearing also loses the current row, so
// ShowItems calls ShowListIndex straight after this.
void ShowListItems(const ListControl& list, QWidget& widget) {
    const QSignalBlocker blocker(widget);
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i) {
        texts << ToQString(list.List(i));
    }
    if (auto* box = qobject_cast<QListWidget*>(&widget)) {
        box->clear();
        box->addItems(texts);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        combo->clear();
        combo->addItems(texts);
    }
}

// Moves the current row only when it differs. An index of -1 leaves no row current in both Qt
// classes.
void ShowListIndex(const ListControl& list, QWidget& widget) {
    const QSignalBlocker blocker(widget);
    if (auto* box = qobject_cast<QListWidget*>(&widget)) {
        if (box->currentRow() != list.ListIndex()) {
            box->setCurrentRow(list.ListIndex());
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        if (combo->currentIndex() != list.ListIndex()) {
            combo->setCurrentIndex(list.ListIndex());
        }
    }
}

void ShowComboText(const ComboBox& combo, QWidget& widget) {
    auto* box = qobject_cast<QComboBox*>(&widget);
    // Only an editable combo can show text that is not one of its rows; a drop-down list shows its
    // current row, which ShowListIndex sets.
    if (box == nullptr || !box->isEditable()) {
        return;
    }
    const QSignalBlocker blocker(box);
    const QString text = ToQString(combo.Text());
    if (box->currentText() != text) {
        box->setEditText(text);
    }
}

void ShowScrollBar(const ScrollBar& bar, QWidget& widget) {
    auto* scroll = qobject_cast<QScrollBar*>(&widget);
    if (scroll == nullptr) {
        return;
    }
    const QSignalBlocker blocker(scroll);
    // Qt's own default inverts a scroll bar's keys; the values are turned round instead.
    scroll->setInvertedControls(false);
    // Qt wants the smaller bound first, while the control's Min may exceed its Max: 100 to 0
    // becomes the range 0 to 100. The range must be set before the value, because setValue clamps
    // to it.
    scroll->setRange(std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max()));
    scroll->setSingleStep(bar.SmallChange());
    scroll->setPageStep(bar.LargeChange());
    scroll->setValue(ShownScrollValue(bar, bar.Value()));
}

// Starts from the widget's own palette, so that roles not named here keep their colours. The same
// colour goes to several roles because Qt's classes read different ones: WindowText for labels,
// Text for fields, ButtonText for buttons.
void ShowStyle(const Style& style, ControlKind kind, QWidget& widget) {
    widget.setFont(ToQFont(style.font));
    QPalette palette = widget.palette();
    const QColor fore = ToQColor(style.foreColor);
    const QColor back = ToQColor(style.backColor);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        SetEnabledTextColor(palette, role, fore);
    }
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, back);
    }
    widget.setPalette(palette);
    switch (kind) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Frame:
            // Qt does not paint a background for these classes by itself, so the back colour would
            // not show without this. A label's filling depends on its back style and is set in
            // ShowLook.
            widget.setAutoFillBackground(true);
            break;
        default:
            break;
    }
}

// The twips the lines and boxes of a picture cover.
QRectF LineBounds(const Picture& picture) {
    // Starts as a null rectangle, which the union ignores, so the first item's bounds are taken as
    // they are. Texts and images do not count.
    QRectF bounds;
    for (const DrawItem& item : picture.items) {
        if (const auto* line = std::get_if<DrawnLine>(&item)) {
            // A line may run in either direction: from (150, 30) to (30, 90) the rectangle would
            // be -120 wide, and normalizing makes it start at 30 with width 120.
            bounds |= QRectF(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2)).normalized();
        } else if (const auto* box = std::get_if<DrawnBox>(&item)) {
            bounds |= QRectF(QPointF(box->left, box->top), QPointF(box->right, box->bottom));
        }
    }
    return bounds;
}

}  // namespace

CanvasWidget::CanvasWidget(PictureBox& box, const TextMetrics& metrics)
    : box_(&box), metrics_(&metrics) {
    ApplyBorder();
}

// The frame's width also sets contentsRect, inside which paintEvent draws, so a change of border
// moves the drawing's origin and needs a repaint.
void CanvasWidget::ApplyBorder() {
    if (box_ != nullptr && box_->HasBorder()) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(box_->BorderPixels());
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    update();
}

// True while the box's drawing is newer than the one last shown. ShowDrawing and a paint of the
// whole visible area bring shownVersion_ up to date.
bool CanvasWidget::Drawn() const {
    return box_ != nullptr && box_->DrawingVersion() != shownVersion_;
}

// Tells a surface emptied since it was last shown from one that has been empty all along: the
// version must have moved on as well.
bool CanvasWidget::Cleared() const {
    return Drawn() && box_->Items().empty();
}

bool CanvasWidget::HoldsControls() const {
    // Only direct children count, and any_of below wants one that is visible, so hidden controls
    // do not make the picture box a container.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(controls,
                               [](const QWidget* control) { return control->isVisible(); });
}

void CanvasWidget::ShowDrawing(bool now) {
    if (box_ != nullptr) {
        // Noted before painting, so that Drawn turns false even when the paint is only queued.
        // repaint paints before it returns; update lets Qt merge several requests into one later
        // paint.
        shownVersion_ = box_->DrawingVersion();
    }
    if (now) {
        repaint();
    } else {
        update();
    }
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    // Draws the border first; the drawing is then clipped to the area within it.
    QFrame::paintEvent(event);
    if (box_ == nullptr) {
        return;
    }
    // A paint of all that shows has shown this drawing: the loop need not paint it again.
    if ((visibleRegion() - event->region()).isEmpty()) {
        // A paint of just a part, such as a strip that another window uncovered, leaves the
        // version alone, and Drawn stays true if there is something newer.
        shownVersion_ = box_->DrawingVersion();
    }
    // The clip keeps long lines and big images off the border. The translation puts twip (0, 0) at
    // the corner inside the border, not at the widget's own corner.
    const QRect inside = contentsRect();
    QPainter painter(this);
    painter.setClipRect(inside);
    painter.fillRect(inside, ToQColor(box_->BackColor()));
    painter.translate(inside.topLeft());
    PaintDrawing(painter, box_->Items(), box_->TwipsPerPixel(), *metrics_);
}

PictureButton::PictureButton(const CommandButton& button, const TextMetrics& metrics)
    : button_(&button), metrics_(&metrics) {
    // In a dialog Qt makes a push button that has the focus the one Enter presses, unless this is
    // turned off.
    setAutoDefault(false);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    // The base class paints the button with its caption and state, so the picture has to come
    // after it to lie on top.
    QPushButton::paintEvent(event);
    if (button_ == nullptr || button_->GetPicture().Empty()) {
        return;
    }
    QPainter painter(this);
    const double pixelsPerTwip = logicalDpiX() / kTwipsPerInch;
    // The picture is centred by its bounds, not its origin. On a button 32 pixels wide at 96 dots
    // an inch, bounds starting at 30 twips and 240 wide take 16 pixels: (32 - 16) / 2 - 2 = 6 is
    // the origin, and the picture begins at pixel 8 with 8 left on each side.
    const QRectF bounds = LineBounds(button_->GetPicture());
    // Centred on whole pixels, so that a picture drawn on whole pixels stays sharp.
    painter.translate(
        std::round((width() - bounds.width() * pixelsPerTwip) / 2 - bounds.left() * pixelsPerTwip),
        std::round((height() - bounds.height() * pixelsPerTwip) / 2 -
                   bounds.top() * pixelsPerTwip));
    if (!isEnabled()) {
        painter.setOpacity(0.4);
    }
    // One surface pixel is one pixel of the button, 15 twips at 96 dots an inch, so a pen of width
    // 1 draws one pixel.
    PaintDrawing(painter, button_->GetPicture().items, 1 / pixelsPerTwip, *metrics_);
}

LineWidget::LineWidget(const Line& line) : line_(&line) {
    // The widget is a rectangle around the line and would otherwise take clicks meant for the
    // controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The ends are in the widget's own pixels, so they have to be set again when the widget's place or
// size changes relative to the line.
void LineWidget::SetEnds(QPointF from, QPointF to) {
    from_ = from;
    to_ = to;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    if (line_ == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setPen(
        QPen(ToQColor(line_->BorderColor()), line_->BorderWidth(), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
}

TabWidget::TabWidget(double twipsPerPixelY)
    : bar_(new QTabBar(this)), twipsPerPixelY_(twipsPerPixelY) {
    // Tabs keep the width of their captions instead of stretching over the bar. The bar's base
    // line is off because paintEvent draws the frame below the tabs.
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
}

// Adds or removes tabs at the end until the count matches, then rewrites the captions, so existing
// tabs are reused. Signals are blocked because QTabBar changes its current tab by itself when tabs
// come and go.
void TabWidget::ShowTabs(const TabControl& tabs) {
    const QSignalBlocker blocker(bar_);
    while (bar_->count() > tabs.Tabs()) {
        bar_->removeTab(bar_->count() - 1);
    }
    while (bar_->count() < tabs.Tabs()) {
        bar_->addTab(QString());
    }
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        bar_->setTabText(tab, ToQString(tabs.TabCaption(tab)));
    }
    // The height arrives in twips: 300 at 15 twips a pixel makes a bar of 20 pixels.
    bar_->setFixedHeight(static_cast<int>(std::lround(tabs.TabHeight() / twipsPerPixelY_)));
    // Comes after the tabs exist, since QTabBar ignores an index it has no tab for.
    ShowOpenTab(tabs);
    update();
}

void TabWidget::ShowOpenTab(const TabControl& tabs) {
    const QSignalBlocker blocker(bar_);
    bar_->setCurrentIndex(tabs.Tab());
}

void TabWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the bar, so it has to follow the widget's width by hand.
    bar_->setFixedWidth(width());
}

void TabWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts where the bar ends, so the tabs stand on its upper edge.
    frame.rect = rect().adjusted(0, bar_->height(), 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

// Builds the bare widget; captions, colours and values come from ShowAll. The result is null for a
// timer or a menu, which have nothing to place on a form, so it must be checked. Picture boxes,
// command buttons, lines, grids and tool bars get a reference to their control, which must stay
// valid while the widget uses it.
QWidget* CreateControlWidget(Control& control, const TextMetrics& metrics) {
    QWidget* widget = nullptr;
    switch (control.Kind()) {
        case ControlKind::Label:
            widget = new QLabel;
            static_cast<QLabel*>(widget)->setWordWrap(true);
            break;
        case ControlKind::TextBox:
            if (static_cast<TextBox&>(control).MultiLine() &&
                static_cast<TextBox&>(control).LongLines()) {
                // The class is settled here once. The text box helpers find out by casting which
                // of the three they were given, so a fourth class would need a branch in each of
                // them.
                widget = new LineTextView;
            } else if (static_cast<TextBox&>(control).MultiLine()) {
                widget = new QPlainTextEdit;
            } else {
                widget = new QLineEdit;
            }
            break;
        case ControlKind::CommandButton:
            widget = new PictureButton(static_cast<CommandButton&>(control), metrics);
            break;
        case ControlKind::CheckBox:
            widget = new ControlledCheckBox;
            // Needed for the Grayed state, which QtCheckState shows as partially checked.
            static_cast<QCheckBox*>(widget)->setTristate(true);
            break;
        case ControlKind::OptionButton:
            widget = new ControlledRadioButton;
            // Otherwise Qt would clear the other radio buttons of the same parent by itself, and
            // would refuse to uncheck the one that is on, so ShowValue could not show a group with
            // none chosen.
            static_cast<QRadioButton*>(widget)->setAutoExclusive(false);
            break;
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox;
            combo->setEditable(static_cast<ComboBox&>(control).Style() != ComboStyle::DropdownList);
            // By default Enter in an editable QComboBox adds the typed text as a new row, and the
            // list would no longer match the control's.
            combo->setInsertPolicy(QComboBox::NoInsert);
            widget = combo;
            break;
        }
        case ControlKind::ListBox:
            widget = new QListWidget;
            break;
        case ControlKind::Frame:
            widget = new QGroupBox;
            break;
        case ControlKind::PictureBox:
            widget = new CanvasWidget(static_cast<PictureBox&>(control), metrics);
            break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: {
            auto* bar = new QScrollBar(control.Kind() == ControlKind::HScrollBar ? Qt::Horizontal
                                                                                 : Qt::Vertical);
            // The value changes when the thumb is let go, not while it is dragged.
            bar->setTracking(false);
            widget = bar;
            break;
        }
        case ControlKind::Line:
            widget = new LineWidget(static_cast<Line&>(control));
            break;
        case ControlKind::StatusBar: {
            auto* bar = new QLabel;
            bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bar->setIndent(4);
            widget = bar;
            break;
        }
        case ControlKind::ToolBar:
            widget = NewToolBarWidget(static_cast<ToolBar&>(control));
            break;
        case ControlKind::WebBrowser: {
            // A label stands in for the page; ShowText fills it with the address.
            auto* page = new QLabel;
            page->setAlignment(Qt::AlignCenter);
            page->setWordWrap(true);
            widget = page;
            break;
        }
        case ControlKind::DatePicker: {
            auto* picker = new QDateEdit;
            picker->setCalendarPopup(true);
            // A typed date counts once it is complete (Enter or leaving the field).
            picker->setKeyboardTracking(false);
            // Without a platform or its date format the picker keeps Qt's own display format.
            if (PlatformInstalled() && Platform().dateFormat != nullptr) {
                picker->setDisplayFormat(ToQString(Platform().dateFormat->Pattern()));
            }
            widget = picker;
            break;
        }
        case ControlKind::FlexGrid:
            // Unlike the date picker, a grid and a tab control require an installed platform with
            // a screen, which tells them how many twips make a pixel.
            widget =
                new GridWidget(static_cast<FlexGrid&>(control), Platform().screen->TwipsPerPixelX(),
                               Platform().screen->TwipsPerPixelY());
            break;
        case ControlKind::TabControl:
            widget = new TabWidget(Platform().screen->TwipsPerPixelY());
            break;
        case ControlKind::Timer:
        case ControlKind::Menu:
            return nullptr;
    }
    // A grid takes the focus in its control's press, whose handlers may hand it on to an editor
    // laid over a cell; Qt's own click focus would take it back from the editor. A control that
    // takes no focus from a click leaves Qt's focus where the keyboard is.
    const Qt::FocusPolicy focusable =
        control.Kind() == ControlKind::FlexGrid || !control.TakesFocusOnClick() ? Qt::TabFocus
                                                                                : Qt::StrongFocus;
    // A control that is not focusable gets no focus even from Tab. One that merely takes none from
    // a click can still be reached with Tab.
    widget->setFocusPolicy(control.Focusable() ? focusable : Qt::NoFocus);
    // Without tracking Qt sends mouse moves only while a button is held down.
    widget->setMouseTracking(true);
    return widget;
}

// Text in an editable combo is edited in the QLineEdit inside it, so that one is returned; any
// other widget stands for itself, and the result is never null.
QWidget* KeyWidgetOf(QWidget& widget) {
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo != nullptr && combo->isEditable()) {
        return combo->lineEdit();
    }
    return &widget;
}

void ShowText(const Control& control, QWidget& widget) {
    widget.setToolTip(ToQString(control.ToolTipText()));
    switch (control.Kind()) {
        case ControlKind::Label:
            static_cast<QLabel&>(widget).setText(
                CaptionToPlainQString(static_cast<const Label&>(control).Caption()));
            break;
        case ControlKind::TextBox:
            ShowTextBoxText(static_cast<const TextBox&>(control), widget);
            // Follows the text, because writing the text moves the caret, and a selection made
            // first would be lost.
            ShowTextBoxSelection(static_cast<const TextBox&>(control), widget);
            break;
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            // Qt takes an & left in the text of a button as marking its shortcut letter; the same
            // holds for a group box's title below.
            static_cast<QAbstractButton&>(widget).setText(
                ToQString(static_cast<const CaptionedControl&>(control).Caption()));
            break;
        case ControlKind::Frame:
            static_cast<QGroupBox&>(widget).setTitle(
                ToQString(static_cast<const Frame&>(control).Caption()));
            break;
        case ControlKind::ComboBox:
            ShowComboText(static_cast<const ComboBox&>(control), widget);
            ShowComboSelection(static_cast<const ComboBox&>(control), widget);
            break;
        case ControlKind::StatusBar:
            static_cast<QLabel&>(widget).setText(
                ToQString(static_cast<const StatusBar&>(control).PanelText(1)));
            break;
        case ControlKind::WebBrowser: {
            const std::string url = static_cast<const WebBrowser&>(control).LocationURL();
            static_cast<QLabel&>(widget).setText(
                url.empty() ? QString()
                            : QString("The page opens in your web browser:\n") + ToQString(url));
            break;
        }
        default:
            break;
    }
}

// Covers what a user changes by working with the control: selection, check mark, chosen row,
// scroll position, date or open tab. Kinds without such a value are passed over.
void ShowValue(const Control& control, QWidget& widget) {
    switch (control.Kind()) {
        case ControlKind::TextBox:
            ShowTextBoxSelection(static_cast<const TextBox&>(control), widget);
            break;
        case ControlKind::CheckBox: {
            // setCheckState emits signals when the state changes, just as a click does, so they
            // are held back here.
            const QSignalBlocker blocker(widget);
            static_cast<QCheckBox&>(widget).setCheckState(
                QtCheckState(static_cast<const CheckBox&>(control).Value()));
            break;
        }
        case ControlKind::OptionButton: {
            const QSignalBlocker blocker(widget);
            static_cast<QRadioButton&>(widget).setChecked(
                static_cast<const OptionButton&>(control).Value());
            break;
        }
        case ControlKind::ListBox:
            ShowListIndex(static_cast<const ListControl&>(control), widget);
            break;
        case ControlKind::ComboBox:
            // The row comes first: changing it in an editable combo rewrites the field's text and
            // moves the caret, so the selection must be set afterwards.
            ShowListIndex(static_cast<const ListControl&>(control), widget);
            ShowComboSelection(static_cast<const ComboBox&>(control), widget);
            break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar:
            ShowScrollBar(static_cast<const ScrollBar&>(control), widget);
            break;
        case ControlKind::DatePicker: {
            const QSignalBlocker blocker(widget);
            static_cast<QDateEdit&>(widget).setDate(
                QDateOfDayNumber(static_cast<const DatePicker&>(control).Value()));
            break;
        }
        case ControlKind::FlexGrid:
            static_cast<GridWidget&>(widget).Refresh();
            break;
        case ControlKind::TabControl:
            static_cast<TabWidget&>(widget).ShowOpenTab(static_cast<const TabControl&>(control));
            break;
        default:
            break;
    }
}

void ShowItems(const Control& control, QWidget& widget) {
    switch (control.Kind()) {
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
            ShowListItems(static_cast<const ListControl&>(control), widget);
            // A refilled QComboBox makes its first row current, so the control's own index is put
            // back.
            ShowListIndex(static_cast<const ListControl&>(control), widget);
            if (control.Kind() == ControlKind::ComboBox) {
                // Last, because setting the row overwrites the field. A typed text that matches no
                // row, with index -1, would otherwise end up empty.
                ShowComboText(static_cast<const ComboBox&>(control), widget);
            }
            break;
        case ControlKind::FlexGrid:
            static_cast<GridWidget&>(widget).Refresh();
            break;
        case ControlKind::TabControl:
            static_cast<TabWidget&>(widget).ShowTabs(static_cast<const TabControl&>(control));
            break;
        case ControlKind::ToolBar:
            ShowToolBarButtons(static_cast<const ToolBar&>(control), widget);
            break;
        default:
            break;
    }
}

void ShowLook(const Control& control, QWidget& widget) {
    if (control.MousePointer() == MousePointer::Default) {
        // An unset cursor lets the widget show its parent's cursor, whereas setting an arrow would
        // override it.
        widget.unsetCursor();
    } else {
        widget.setCursor(CursorShapeOf(control.MousePointer()));
    }
    // Not every control need have a style; one that is not Styled keeps the font and colours Qt
    // gave it.
    if (const auto* styled = dynamic_cast<const Styled*>(&control)) {
        ShowStyle(styled->CurrentStyle(), control.Kind(), widget);
    }
    switch (control.Kind()) {
        case ControlKind::Label: {
            const auto& label = static_cast<const Label&>(control);
            auto& shown = static_cast<QLabel&>(widget);
            shown.setAlignment(QtAlignment(label.GetAlignment()));
            shown.setAutoFillBackground(label.GetBackStyle() == BackStyle::Opaque);
            shown.setFrameStyle(label.GetBorderStyle() == BorderStyle::None
                                    ? QFrame::NoFrame
                                    : QFrame::Box | QFrame::Plain);
            break;
        }
        case ControlKind::TextBox: {
            // Off, Qt does not hand the menu to the window either: the program shows its own.
            const Qt::ContextMenuPolicy policy =
                static_cast<const TextBox&>(control).StandardContextMenu() ? Qt::DefaultContextMenu
                                                                           : Qt::PreventContextMenu;
            widget.setContextMenuPolicy(policy);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) {
                // In a scroll area the mouse events arrive at the viewport, a widget of its own,
                // so the policy has to be set there as well.
                area->viewport()->setContextMenuPolicy(policy);
            }
            ShowTextBoxAlignment(static_cast<const TextBox&>(control), widget);
            ShowTextBoxLock(static_cast<const TextBox&>(control), widget);
            break;
        }
        case ControlKind::PictureBox:
            static_cast<CanvasWidget&>(widget).ApplyBorder();
            break;
        case ControlKind::CommandButton:
        case ControlKind::Line:
        case ControlKind::FlexGrid:
            // The picture button and the line widget fetch picture, colour and width from their
            // controls while painting, so a repaint is enough to show a change.
            widget.update();
            break;
        default:
            break;
    }
}

// Items go before text and value, because refilling a list disturbs both the row and the field's
// text. The value goes last, so that the selection is laid over the finished text. Position and
// visibility are not set here.
void ShowAll(const Control& control, QWidget& widget) {
    widget.setEnabled(control.Enabled());
    ShowLook(control, widget);
    ShowItems(control, widget);
    ShowText(control, widget);
    ShowValue(control, widget);
}

// Turns a position in the control's text into one in a Qt field. Positions outside the text are
// clamped to its ends. In "a\r\nb" both 2, between CR and LF, and 3, after them, give 2; a CR or
// LF standing alone counts as one.
int FieldPosition(const std::string& text, int position) {
    const int end = std::clamp(position, 0, static_cast<int>(text.size()));
    int field = 0;
    for (int i = 0; i < end; ++i) {
        // The LF of a CR LF pair is one line break with its CR.
        if (text[i] != '\n' || i == 0 || text[i - 1] != '\r') {
            ++field;
        }
    }
    return field;
}

// The way back from a Qt field to the control's text. It steps over a CR LF pair as a whole, so it
// never stops inside one: in "a\r\nb" the field's 2 gives 3. A negative position gives 0, one past
// the end the text's size.
int TextPosition(const std::string& text, int fieldPosition) {
    int field = 0;
    int i = 0;
    const int size = static_cast<int>(text.size());
    while (i < size && field < fieldPosition) {
        i += (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n') ? 2 : 1;
        ++field;
    }
    return i;
}

// Mirrors the value when Min exceeds Max: with 100 and 0, the value 30 is shown as 70. Mirroring
// twice gives the value back, so the same function also turns a shown position into the control's
// value.
int ShownScrollValue(const ScrollBar& bar, int value) {
    return bar.Min() > bar.Max() ? bar.Min() + bar.Max() - value : value;
}

}  // namespace kv
