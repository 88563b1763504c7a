/*
 * Paints and edits a text held as Windows-1252 bytes, with the caret and the anchor as byte
 * positions in it. Keys, mouse and clipboard end in Choose for a selection or ReplaceSelection for
 * an edit; both bring the caret into view and then call the owner back. The scroll bars are the
 * only record of the scroll place, the vertical one in lines and the horizontal one in pixels.
 * After a change of text, UpdateScrollBars must run before ShowCaret, because the ranges limit the
 * values it can set.
 */
#include "platform/qt/line_text_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace kv {

namespace {

// The blank pixels round the text, as Qt's own text boxes leave.
constexpr int kMargin = 4;

// One control character bars the whole text, so the characters that keys like Escape or Ctrl
// combinations carry are not inserted.
bool Typed(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() != 0x7F;
    });
}

}  // namespace

LineTextView::LineTextView() {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    UpdateScrollBars();
}

// The same text again keeps the caret, the selection and the scroll place. The owner's callbacks
// are not called for a text it sets itself.
void LineTextView::SetText(std::string_view cp1252) {
    if (cp1252 == lines_.Text()) {
        return;
    }
    lines_.Assign(cp1252);
    caret_ = 0;
    anchor_ = 0;
    wantedColumn_ = -1;
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// The program's own way to select: unlike Choose it does not call onSelected.
void LineTextView::Select(size_t anchor, size_t caret) {
    anchor_ = lines_.Snapped(anchor);
    caret_ = lines_.Snapped(caret);
    wantedColumn_ = -1;
    ShowCaret();
    viewport()->update();
}

// The bar counts lines, so its value is the line number itself.
int LineTextView::TopLine() const {
    return verticalScrollBar()->value();
}

// A spacing of 16.3 gives 17. The least value of 1 keeps the divisions by it valid.
int LineTextView::LineHeight() const {
    // Rounded up, as Qt's text boxes place their lines.
    return std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())));
}

// With a viewport 200 pixels high and lines of 17, (200 - 4) / 17 gives 11; a line cut off at the
// bottom does not count.
int LineTextView::LinesInView() const {
    return std::max(1, (viewport()->height() - kMargin) / LineHeight());
}

// Callers use a byte's place in the line as an index into this string, so the conversion must give
// one QChar for each byte.
QString LineTextView::Shown(int line) const {
    return LineToQString(lines_.Line(line));
}

// The position must not lie before the line's start, or the unsigned difference wraps round.
int LineTextView::XOf(int line, size_t position) const {
    const auto columns = static_cast<qsizetype>(position - lines_.LineStart(line));
    return fontMetrics().horizontalAdvance(Shown(line).left(columns));
}

// A point above or below the viewport gives a line out of view, up to the first or last of the
// text, so a drag past the edge scrolls when ShowCaret follows the caret.
size_t LineTextView::PositionAt(QPoint point) const {
    const int line =
        std::clamp(TopLine() + (point.y() - kMargin) / LineHeight(), 0, LineCount() - 1);
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    const QString text = Shown(line);
    const QFontMetrics metrics = fontMetrics();
    // The first column whose right half lies past the point; advances of whole prefixes, as
    // the line is drawn, not of single characters, whose widths are rounded.
    qsizetype low = 0;
    qsizetype high = text.size();
    // Halves the range until one column is left. With characters 10 pixels wide, five in the line
    // and x = 27: column 2 has its middle at 25, so low becomes 3; columns 4 and 3 have theirs at
    // 45 and 35, so high comes down to 3, the answer. A point past the end gives the line's
    // length.
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        const int left = metrics.horizontalAdvance(text.left(middle));
        const int right = metrics.horizontalAdvance(text.left(middle + 1));
        if (x < (left + right) / 2) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return lines_.LineStart(line) + static_cast<size_t>(low);
}

// Only lines that touch the area to repaint are converted and drawn, so the cost does not grow
// with the length of the text.
void LineTextView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QFontMetrics metrics = fontMetrics();
    const int height = LineHeight();
    const int left = kMargin - horizontalScrollBar()->value();
    const QRect dirty = event->rect();
    const size_t selectedFrom = SelectionStart();
    const size_t selectedTo = SelectionEnd();
    laidOut_ = 0;
    for (int line = TopLine(); line < LineCount(); ++line) {
        const int top = kMargin + (line - TopLine()) * height;
        if (top > dirty.bottom()) {
            break;
        }
        if (top + height <= dirty.top()) {
            continue;
        }
        const QString text = Shown(line);
        ++laidOut_;
        const int baseline = top + metrics.ascent();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(left, baseline, text);
        const size_t start = lines_.LineStart(line);
        const size_t end = lines_.LineEnd(line);
        // The first line's end counts as inside, so a selected break alone still shows. In
        // "ab\r\ncd" a selection from 2 to 4 marks a blank after "ab" and nothing on the second
        // line, which starts at 4.
        if (selectedFrom < selectedTo && selectedFrom <= end && selectedTo > start) {
            // A selected line break shows as a blank's width past the line's end.
            const int from = left + metrics.horizontalAdvance(text.left(static_cast<qsizetype>(
                                        std::max(selectedFrom, start) - start)));
            const int to = left +
                           metrics.horizontalAdvance(text.left(
                               static_cast<qsizetype>(std::min(selectedTo, end) - start))) +
                           (selectedTo > end ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
            const QRect selected(from, top, to - from, height);
            painter.fillRect(selected, palette().color(QPalette::Highlight));
            painter.save();
            // The whole line is drawn again and clipped to the selection, so the selected letters
            // lie exactly over the plain ones.
            painter.setClipRect(selected);
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(left, baseline, text);
            painter.restore();
        }
        // Drawn after the selection, which would otherwise cover it.
        if (hasFocus() && lines_.LineOf(caret_) == line) {
            const int x =
                left + metrics.horizontalAdvance(text.left(static_cast<qsizetype>(caret_ - start)));
            painter.fillRect(QRect(x, top, 1, height), palette().color(QPalette::Text));
        }
    }
}

void LineTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// A new font changes the line height and the character width, and with them both scroll ranges.
void LineTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateScrollBars();
        viewport()->update();
    }
}

// The paint reads the scroll bars' values itself, so a scroll needs nothing but a repaint.
void LineTextView::scrollContentsBy(int, int) {
    viewport()->update();
}

// The caret shows only with the focus, so gaining or losing it needs a repaint.
void LineTextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LineTextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// The clipboard shortcuts are matched before the plain keys, since on some platforms Shift+Delete
// means Cut and must not reach the Delete branch. MoveCaret does its work within its condition,
// which is why that branch is empty. A key nothing here takes goes to the base class and is not
// accepted here.
void LineTextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (MoveCaret(*event)) {
    } else if (event->key() == Qt::Key_Backspace) {
        DeleteBackward();
    } else if (event->key() == Qt::Key_Delete) {
        DeleteForward();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A line break is two bytes in the text, so the caret moves on by 2.
        ReplaceSelection("\r\n");
    } else if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
               Typed(event->text())) {
        ReplaceSelection(FromQString(event->text()));
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LineTextView::inputMethodEvent(QInputMethodEvent* event) {
    // A letter still being made after a dead key shows nowhere; the letters made go in as typed.
    if (Typed(event->commitString())) {
        ReplaceSelection(FromQString(event->commitString()));
    }
    event->accept();
}

QVariant LineTextView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            // Tells the input method not to compose in a locked box.
            return !readOnly_;
        case Qt::ImCursorRectangle: {
            const int line = lines_.LineOf(caret_);
            const QPoint at(kMargin - horizontalScrollBar()->value() + XOf(line, caret_),
                            kMargin + (line - TopLine()) * LineHeight());
            // The place is worked out in the viewport's coordinates, but Qt asks for the widget's.
            return QRect(viewport()->mapToParent(at), QSize(1, LineHeight()));
        }
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// Returns false for a key that moves nothing, so that keyPressEvent tries its other meanings.
bool LineTextView::MoveCaret(const QKeyEvent& key) {
    const bool extend = (key.modifiers() & Qt::ShiftModifier) != 0;
    const bool whole = (key.modifiers() & Qt::ControlModifier) != 0;
    const bool selected = anchor_ != caret_;
    const int line = lines_.LineOf(caret_);
    int lines = 0;
    switch (key.key()) {
        case Qt::Key_Left:
            // Without Shift a selection collapses to its edge instead of stepping: with 3 to 7
            // selected, Left goes to 3 and Right to 7.
            PlaceCaret(selected && !extend ? SelectionStart() : lines_.Before(caret_), extend);
            return true;
        case Qt::Key_Right:
            PlaceCaret(selected && !extend ? SelectionEnd() : lines_.After(caret_), extend);
            return true;
        case Qt::Key_Home:
            PlaceCaret(whole ? 0 : lines_.LineStart(line), extend);
            return true;
        case Qt::Key_End:
            PlaceCaret(whole ? lines_.Size() : lines_.LineEnd(line), extend);
            return true;
        case Qt::Key_Up:
            lines = -1;
            break;
        case Qt::Key_Down:
            lines = 1;
            break;
        case Qt::Key_PageUp:
            lines = -LinesInView();
            break;
        case Qt::Key_PageDown:
            lines = LinesInView();
            break;
        default:
            return false;
    }
    // The column wanted outlives shorter lines: from column 10, Down onto a line of 4 characters
    // puts the caret at 4, and Down again onto a line of 20 puts it back at 10.
    const size_t column =
        wantedColumn_ >= 0 ? static_cast<size_t>(wantedColumn_) : caret_ - lines_.LineStart(line);
    const int target = std::clamp(line + lines, 0, LineCount() - 1);
    // True for a move of more than one line either way, so the arrow keys leave the scrolling to
    // ShowCaret.
    if (lines * lines > 1) {
        // A page key turns the page as well, so the caret keeps its place on the screen.
        verticalScrollBar()->setValue(TopLine() + lines);
    }
    const size_t start = lines_.LineStart(target);
    PlaceCaret(start + std::min(column, lines_.LineEnd(target) - start), extend);
    // Set after PlaceCaret, which ends in Choose and clears it.
    wantedColumn_ = static_cast<int>(column);
    return true;
}

void LineTextView::PlaceCaret(size_t position, bool extend) {
    Choose(extend ? anchor_ : position, position);
}

// The callback comes last, when all the state is in place, and only if the snapped positions
// differ from the old ones. The caret is brought into view even when it did not move, so a key
// pressed after scrolling away returns to it.
void LineTextView::Choose(size_t anchor, size_t caret) {
    const size_t chosenAnchor = lines_.Snapped(anchor);
    const size_t chosenCaret = lines_.Snapped(caret);
    const bool moved = chosenAnchor != anchor_ || chosenCaret != caret_;
    anchor_ = chosenAnchor;
    caret_ = chosenCaret;
    wantedColumn_ = -1;
    ShowCaret();
    if (moved) {
        viewport()->update();
        if (onSelected) {
            onSelected();
        }
    }
}

// Every edit by the user passes through here, so this check alone keeps a locked text unchanged.
// Inserting nothing over no selection is no edit and does not call onEdited.
void LineTextView::ReplaceSelection(std::string_view inserted) {
    if (readOnly_ || (inserted.empty() && anchor_ == caret_)) {
        return;
    }
    const size_t start = SelectionStart();
    lines_.Replace(start, SelectionEnd(), inserted);
    // The caret ends after the new text: 2 bytes put over 3 to 7 leave it at 5.
    caret_ = start + inserted.size();
    anchor_ = caret_;
    wantedColumn_ = -1;
    // The ranges come first: a line added at the end could not be scrolled to within the old
    // range.
    UpdateScrollBars();
    ShowCaret();
    viewport()->update();
    if (onEdited) {
        onEdited();
    }
}

// With nothing selected, the character before the caret is selected first and then removed like
// any selection. The locked check keeps the anchor from moving when no edit will follow.
void LineTextView::DeleteBackward() {
    if (!readOnly_ && anchor_ == caret_) {
        anchor_ = lines_.Before(caret_);
    }
    ReplaceSelection("");
}

void LineTextView::DeleteForward() {
    if (!readOnly_ && anchor_ == caret_) {
        anchor_ = lines_.After(caret_);
    }
    ReplaceSelection("");
}

// Works in a locked box too. With nothing selected the clipboard keeps what it holds.
void LineTextView::Copy() const {
    if (anchor_ != caret_) {
        const std::string_view selected =
            std::string_view(Text()).substr(SelectionStart(), SelectionEnd() - SelectionStart());
        QGuiApplication::clipboard()->setText(LinesToQString(selected));
    }
}

// Copies first, since the removal drops the selection. A locked box leaves the clipboard alone as
// well.
void LineTextView::Cut() {
    if (!readOnly_) {
        Copy();
        ReplaceSelection("");
    }
}

void LineTextView::Paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    // The owner judges the clipboard's text as it stands, before its conversion to Windows-1252.
    if (!pasted.isEmpty() && (!takesPaste || takesPaste(pasted))) {
        ReplaceSelection(LinesFromQString(pasted));
    }
}

void LineTextView::SelectAll() {
    // The caret goes to the end, so the view scrolls there.
    Choose(0, lines_.Size());
}

void LineTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        PlaceCaret(PositionAt(event->position().toPoint()),
                   (event->modifiers() & Qt::ShiftModifier) != 0);
    }
}

void LineTextView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the held ones are asked. The anchor stays where the
    // press put it.
    if ((event->buttons() & Qt::LeftButton) != 0) {
        PlaceCaret(PositionAt(event->position().toPoint()), true);
    }
}

// The menu runs its own event loop until it closes, and the items' state is settled once, as it
// opens.
void LineTextView::contextMenuEvent(QContextMenuEvent* event) {
    const bool selected = anchor_ != caret_;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Cu&t"), this, [this] { Cut(); })
        ->setEnabled(selected && !readOnly_);
    menu.addAction(QStringLiteral("&Copy"), this, [this] { Copy(); })->setEnabled(selected);
    menu.addAction(QStringLiteral("&Paste"), this, [this] { Paste(); })
        ->setEnabled(!readOnly_ && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(QStringLiteral("Delete"), this, [this] { ReplaceSelection(""); })
        ->setEnabled(selected && !readOnly_);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Select All"), this, [this] { SelectAll(); })
        ->setEnabled(!Text().empty());
    menu.exec(event->globalPos());
}

void LineTextView::UpdateScrollBars() {
    const int inView = LinesInView();
    // The last page stays full: 100 lines with 11 in view let the top line go from 0 to 89.
    verticalScrollBar()->setRange(0, std::max(0, LineCount() - inView));
    verticalScrollBar()->setPageStep(inView);
    verticalScrollBar()->setSingleStep(1);
    // Fixed-width lines: the widest line is its characters times one character's width.
    const qreal character =
        std::max(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M')));
    // One character more than the widest line leaves room for the caret or a selected break past
    // its end. At 80 characters of 8 pixels, 81 * 8 + 8 makes 656, so a viewport of 400 scrolls by
    // up to 256.
    const int width =
        static_cast<int>(std::ceil(static_cast<qreal>(lines_.Widest() + 1) * character)) +
        2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(static_cast<int>(std::ceil(character)));
}

// Scrolls by the least that shows the caret, and not at all when it is in view already.
void LineTextView::ShowCaret() {
    const int line = lines_.LineOf(caret_);
    if (line < TopLine()) {
        verticalScrollBar()->setValue(line);
    } else if (line >= TopLine() + LinesInView()) {
        verticalScrollBar()->setValue(line - LinesInView() + 1);
    }
    const int x = XOf(line, caret_);
    const int across = horizontalScrollBar()->value();
    // The width between the margins less the caret's own pixel. In a viewport of 400 that is 391,
    // so a caret at 500 scrolls to 109.
    const int room = std::max(0, viewport()->width() - 2 * kMargin - 1);
    if (x < across) {
        horizontalScrollBar()->setValue(x);
    } else if (x > across + room) {
        horizontalScrollBar()->setValue(x - room);
    }
}

}  // namespace kv
