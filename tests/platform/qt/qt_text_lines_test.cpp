// A multi-line text box in a real window counts the lines it wraps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <string>

#include "platform/form.h"
#include "platform/text_controls.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class NoteForm : public Form {
  public:
    // Box is constructed before this body runs, so it can be set up here. It is kept much narrower
    // than the form so that a long sentence has to wrap.
    NoteForm() : Form("NoteForm") {
        Move(0, 0, 4000, 3000);
        Box.SetMultiLine(true);
        Box.Move(100, 100, 1500, 2000);
    }
    TextBox Box{*this, "Box"};
};

class QtTextLines : public QtWindow {
  protected:
    // The form is shown and settled first because wrapping depends on the width of a laid-out
    // widget.
    QtTextLines() {
        note.Show();
        Settle();
    }
    // The form is hidden while it is still whole: members and the base fixture are destroyed after
    // this body.
    ~QtTextLines() override { note.Hide(); }
    NoteForm note;
};

TEST_F(QtTextLines, AWrappedLineCountsAsMoreThanOne) {
    note.Box.SetText("short\r\nthese words are far too many for a box this narrow to hold");
    Settle();
    // The text has one break, which alone makes two lines, so a third can come only from wrapping.
    EXPECT_GT(note.Box.DisplayedLineCount(), 2);
}

TEST_F(QtTextLines, AHiddenBoxCountsItsBreaks) {
    note.Box.SetText("these words are far too many for a box this narrow\r\nsecond");
    note.Hide();
    Settle();
    // Hidden, the box must count one break as two lines, however long the first line is.
    EXPECT_EQ(note.Box.DisplayedLineCount(), 2);
}

// A hundred breaks, however written, put a hundred lines to a paragraph of Qt's; fewer keep a
// paragraph a line.
TEST_F(QtTextLines, AHundredLineBreaksMakeOneParagraphOfQts) {
    auto* edit = WidgetOf<QPlainTextEdit>(note.Box);
    ASSERT_NE(edit, nullptr);
    // Text after the last break counts as a line, even when empty. So 99 breaks give 100 lines,
    // still one paragraph each, while 100 breaks fill one paragraph and leave an empty second.
    const struct {
        std::string text;
        int paragraphs;
    } rows[] = {
        {[] {
             std::string text;
             for (int line = 0; line < 99; ++line) {
                 text += "x\r\n";
             }
             return text;
         }(),
         100},
        {[] {
             // LF followed by CR is two breaks, so 50 repeats make 100.
             std::string text;
             for (int line = 0; line < 50; ++line) {
                 text += "x\n\r";
             }
             return text;
         }(),
         2},
        {[] {
             // 98 pairs and two lone CRs also make 100 breaks.
             std::string text;
             for (int line = 0; line < 98; ++line) {
                 text += "x\r\n";
             }
             return text + "\r\r";
         }(),
         2},
    };
    for (const auto& row : rows) {
        note.Box.SetText(row.text);
        EXPECT_EQ(edit->document()->blockCount(), row.paragraphs);
        // The joining must not show outside: the text reads back with each break as it was
        // written.
        EXPECT_EQ(note.Box.Text(), row.text);
    }
}

// A report of many lines: "Line 1" to "Line 1000", each with CR LF.
std::string ManyLines() {
    std::string text;
    for (int line = 1; line <= 1000; ++line) {
        text += "Line " + std::to_string(line) + "\r\n";
    }
    return text;
}

TEST_F(QtTextLines, ALongTextScrollsToItsEndAndCopiesItsLines) {
    const std::string text = ManyLines();
    note.Box.SetText(text);
    Settle();
    auto* edit = WidgetOf<QPlainTextEdit>(note.Box);
    ASSERT_NE(edit, nullptr);
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
    Settle();
    const QPoint bottom(2, edit->viewport()->height() - 8);
    // The last line, "Line 1000", shows at the bottom.
    EXPECT_GE(edit->cursorForPosition(bottom).position(), edit->document()->characterCount() - 12);
    // Lines 99 to 102, across the end of a hundred lines.
    const auto start = static_cast<int>(text.find("Line 99\r"));
    // Offsets count CR LF as two characters, so the selection is 9 + 3 * 10 = 39 long, while the
    // copied text, with one line feed to a break, has 35.
    const auto end = static_cast<int>(text.find("Line 103\r"));
    note.Box.SetSelStart(start);
    note.Box.SetSelLength(end - start);
    Settle();
    edit->copy();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Line 99\nLine 100\nLine 101\nLine 102\n"));
}

TEST_F(QtTextLines, AKeyTypedIntoALongTextKeepsEveryLineBreak) {
    const std::string text = ManyLines();
    note.Box.SetText(text);
    Settle();
    auto* edit = WidgetOf<QPlainTextEdit>(note.Box);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTextCursor cursor = edit->textCursor();
    // The end lies behind the last break, so the typed letter must follow the whole text.
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // The event goes straight to the widget and carries the text "x", which is what the editor
    // inserts.
    QApplication::sendEvent(edit, &press);
    Settle();
    // An edit made in Qt's document must not turn any CR LF into another kind of break.
    EXPECT_EQ(note.Box.Text(), text + "x");
}

}  // namespace
}  // namespace kv::test
