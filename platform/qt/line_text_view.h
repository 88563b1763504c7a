#pragma once
// A multi-line box for a long text of fixed-width lines, a report of hundreds of thousands of
// lines for one: the text stays in Windows-1252 lines, and a paint converts and lays out only
// the lines in view. Lines are never wrapped; both scroll bars show when needed. The caret,
// the mouse and Shift selections, the clipboard keys, the moving keys and typing work as in
// any text box. Positions count the text's bytes, as the text box's do.

#include <QAbstractScrollArea>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "platform/qt/text_lines.h"

namespace kv {

class LineTextView : public QAbstractScrollArea {
  public:
    LineTextView();

    // A text that differs puts the caret at the start and shows the first line.
    void SetText(std::string_view cp1252);
    const std::string& Text() const { return lines_.Text(); }
    int LineCount() const { return lines_.LineCount(); }

    size_t Caret() const { return caret_; }
    size_t SelectionStart() const { return std::min(anchor_, caret_); }
    size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    // The selection from the anchor to the caret, brought into view.
    void Select(size_t anchor, size_t caret);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The first line in view.
    int TopLine() const;
    // The pixels from one line to the next.
    int LineHeight() const;
    // How many lines the last paint laid out.
    int LaidOutLines() const { return laidOut_; }

    // Letters an input method makes go in unless the box is locked, at the caret.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // The user changed the text (the caret is where the edit left it).
    std::function<void()> onEdited;
    // Whether a paste from the clipboard may go in; unset, every paste does.
    std::function<bool(const QString&)> takesPaste;
    // The user moved the caret or changed the selection.
    std::function<void()> onSelected;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    // The lines the viewport holds whole, at least one.
    int LinesInView() const;
    QString Shown(int line) const;
    // The pixels across the line up to the position.
    int XOf(int line, size_t position) const;
    size_t PositionAt(QPoint point) const;

    // Caret moves: with Shift the anchor stays and the selection grows.
    bool MoveCaret(const QKeyEvent& key);
    void PlaceCaret(size_t position, bool extend);
    // The user's selection from the anchor to the caret.
    void Choose(size_t anchor, size_t caret);
    void ReplaceSelection(std::string_view inserted);
    void DeleteBackward();
    void DeleteForward();
    void Copy() const;
    void Cut();
    void Paste();
    void SelectAll();

    void UpdateScrollBars();
    void ShowCaret();

    TextLines lines_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    // The column Up and Down keep across shorter lines.
    int wantedColumn_ = -1;
    bool readOnly_ = false;
    int laidOut_ = 0;
};

}  // namespace kv
