// A box of long lines in a real window: the text goes in and comes back byte for byte, the
// user selects, copies, types and deletes across line ends, scrolls to any line, and a paint
// lays out only the lines in view.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "platform/form.h"
#include "platform/qt/line_text_view.h"
#include "platform/text_controls.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

// Long lines are what make the backend use a LineTextView for the box. The fixed-width font lets
// the tests reckon a column's place from the width of one letter.
class ReportBoxForm : public Form {
  public:
    ReportBoxForm() : Form("ReportBoxForm") {
        Move(0, 0, 6000, 4500);
        Box.SetMultiLine(true);
        Box.SetLongLines(true);
        Box.SetFontName("Courier");
        Box.SetFontSize(9.75);
        Box.Move(100, 100, 4500, 3000);
    }
    TextBox Box{*this, "Box"};
};

// "Line 1" to "Line <count>", each ending with CR LF.
std::string NumberedLines(int count) {
    // The text ends with a break, so a view counts one line more than asked for, the empty one at
    // the end.
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "Line " + std::to_string(line) + "\r\n";
    }
    return text;
}

// Gives the first match, so callers add CR where a longer number could match too; a part that is
// not there comes out as -1.
int PositionOf(const std::string& text, const std::string& part) {
    return static_cast<int>(text.find(part));
}

class QtLineTextView : public QtWindow {
  protected:
    QtLineTextView() {
        report.Show();
        Settle();
        // The form has to be shown before its widget is looked up. If the box had another kind of
        // widget the cast would give null, which the first test asserts against.
        view = dynamic_cast<LineTextView*>(windows.Backend().WidgetOf(report.Box));
        report.Box.onChange = [this] { ++changes; };
    }
    // The form is hidden here, while the base fixture and its window system are still alive.
    ~QtLineTextView() override { report.Hide(); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes straight to the view; settling afterwards lets the box learn of the result
        // before a test reads it.
        QTest::keyClick(view, key, modifiers);
        Settle();
    }
    // The point of a character in the view, a little inside it.
    QPoint PointOf(int line, int column) const {
        const int across = view->fontMetrics().horizontalAdvance(QString(column, QLatin1Char('M')));
        const int height = view->LineHeight();
        return QPoint(4 + across + 1, 4 + (line - view->TopLine()) * height + height / 2);
    }

    ReportBoxForm report;
    LineTextView* view = nullptr;
    int changes = 0;
};

TEST_F(QtLineTextView, TheTextComesBackAsItWentIn) {
    ASSERT_NE(view, nullptr);
    // A trailing break opens one more, empty line. LF CR counts as two breaks here, so the fourth
    // text has five breaks and six lines. Byte 81 has no character in Windows-1252 and must still
    // come back unchanged.
    const struct {
        std::string text;
        int lines;
    } rows[] = {
        {"", 1},
        {"one line", 1},
        {"first\r\nsecond\r\n", 3},
        {"lone LF\nlone CR\rpair\r\nLF CR\n\rend", 6},
        {"caf\xE9 \x80 5\r\n\x81 mark", 2},
    };
    for (const auto& row : rows) {
        report.Box.SetText(row.text);
        Settle();
        EXPECT_EQ(report.Box.Text(), row.text);
        EXPECT_EQ(view->Text(), row.text);
        EXPECT_EQ(view->LineCount(), row.lines) << row.text;
        EXPECT_EQ(report.Box.DisplayedLineCount(), row.lines) << row.text;
    }
}

TEST_F(QtLineTextView, ASelectionOfTheBoxIsCopiedWithItsLineBreaks) {
    const std::string text = NumberedLines(200);
    report.Box.SetText(text);
    const int start = PositionOf(text, "Line 99\r");
    const int end = PositionOf(text, "Line 103\r");
    report.Box.SetSelStart(start);
    report.Box.SetSelLength(end - start);
    Settle();
    EXPECT_EQ(view->SelectionStart(), static_cast<size_t>(start));
    EXPECT_EQ(view->SelectionEnd(), static_cast<size_t>(end));
    Press(Qt::Key_C, Qt::ControlModifier);
    // The clipboard gets one LF for each CR LF of the box.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Line 99\nLine 100\nLine 101\nLine 102\n"));
}

TEST_F(QtLineTextView, ShiftKeysAndTheMouseSelectIntoTheBox) {
    const std::string text = NumberedLines(20);
    report.Box.SetText(text);
    view->setFocus();
    Settle();
    // Shift+Down twice from the start takes two whole lines with their breaks.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(report.Box.SelStart(), 0);
    EXPECT_EQ(report.Box.SelLength(), PositionOf(text, "Line 3"));
    // Shift+Left over a line break steps over CR and LF at once.
    Press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(report.Box.SelLength(), PositionOf(text, "Line 3") - 2);
    // A click places the caret; a Shift click takes everything up to it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOf(1, 2));
    Settle();
    EXPECT_EQ(report.Box.SelStart(), PositionOf(text, "Line 2") + 2);
    EXPECT_EQ(report.Box.SelLength(), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, PointOf(3, 4));
    Settle();
    EXPECT_EQ(report.Box.SelStart(), PositionOf(text, "Line 2") + 2);
    // The caret from the click, 8 + 2 = 10, stays as the anchor; the Shift click lands at 24 + 4 =
    // 28, which gives a length of 18.
    EXPECT_EQ(report.Box.SelLength(), PositionOf(text, "Line 4") + 4 - report.Box.SelStart());
    // A drag selects from the press to the release.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, PointOf(0, 0));
    // The move comes between press and release because the selection follows the pointer while the
    // button is down.
    QTest::mouseMove(view->viewport(), PointOf(2, 0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, PointOf(2, 0));
    Settle();
    EXPECT_EQ(report.Box.SelStart(), 0);
    EXPECT_EQ(report.Box.SelLength(), PositionOf(text, "Line 3"));
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(report.Box.SelStart(), 0);
    EXPECT_EQ(report.Box.SelLength(), static_cast<int>(text.size()));
}

TEST_F(QtLineTextView, TypingAndDeletingWorkAcrossLineEnds) {
    report.Box.SetText("ab\r\ncd\r\nef");
    view->setFocus();
    Settle();
    // Counting starts after the box was filled, so only the edits made by keys are in the sum
    // below.
    changes = 0;
    Press(Qt::Key_End);
    // The caret stands before CR LF, and one Delete has to take both bytes.
    Press(Qt::Key_Delete);
    EXPECT_EQ(report.Box.Text(), "abcd\r\nef");
    Press(Qt::Key_Return);
    EXPECT_EQ(report.Box.Text(), "ab\r\ncd\r\nef");
    EXPECT_EQ(report.Box.SelStart(), 4);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(report.Box.Text(), "abcd\r\nef");
    // The caret was in column 2 after joining the lines; the line below is two letters long, so
    // Down lands at its end.
    Press(Qt::Key_Down);
    QTest::keyClicks(view, QStringLiteral("x!"));
    Settle();
    EXPECT_EQ(report.Box.Text(), "abcd\r\nefx!");
    Press(Qt::Key_Home);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(report.Box.Text(), "abcdefx!");
    // A selection across a line end goes at one key, and the clipboard's lines come back.
    Press(Qt::Key_Left, Qt::ShiftModifier);
    // The caret stood after the d, so Shift+Left selected that one letter and the cut takes it.
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(report.Box.Text(), "abcefx!");
    QApplication::clipboard()->setText(QStringLiteral("1\n2"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(report.Box.Text(), "abc1\r\n2efx!");
    // The eight changes are Delete, Return, Backspace, the x, the exclamation mark, the second
    // Backspace, the cut and the paste. Moving the caret and selecting add none.
    EXPECT_EQ(changes, 8);
}

TEST_F(QtLineTextView, ALetterMadeWithADeadKeyGoesInAsATypedOne) {
    report.Box.SetText("ab\r\ncd");
    view->setFocus();
    Settle();
    Press(Qt::Key_End);
    int keyUps = 0;
    report.Box.onKeyUp = [&](int&, int) { ++keyUps; };
    EXPECT_TRUE(view->inputMethodQuery(Qt::ImEnabled).toBool());
    QInputMethodEvent made;
    // The letter arrives as committed text with no key press of its own, in Unicode, and goes into
    // the box as the single byte E9.
    made.setCommitString(QString::fromUtf8("\xc3\xa9"));
    QApplication::sendEvent(view, &made);
    EXPECT_EQ(report.Box.Text(), "ab\xe9\r\ncd");
    // The form still hears one key-up, as it would for a letter typed with a plain key.
    EXPECT_EQ(keyUps, 1);
    report.Box.SetLocked(true);
    // Qt asks this before it composes text for a widget, so a locked box must say no.
    EXPECT_FALSE(view->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(QtLineTextView, ALockedBoxSelectsButKeepsItsText) {
    report.Box.SetText("ab\r\ncd");
    report.Box.SetLocked(true);
    view->setFocus();
    Settle();
    Press(Qt::Key_Delete);
    Press(Qt::Key_Y);
    Press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(report.Box.Text(), "ab\r\ncd");
    // Shift+End stops before the line break, so only the two letters are selected.
    EXPECT_EQ(report.Box.SelLength(), 2);
}

TEST_F(QtLineTextView, ScrollingShowsTheLinesAsked) {
    const std::string text = NumberedLines(1000);
    report.Box.SetText(text);
    view->setFocus();
    Settle();
    view->verticalScrollBar()->setValue(500);
    // PointOf reads the top line, so the scroll has to take effect before the click's place is
    // worked out.
    Settle();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOf(500, 0));
    Settle();
    EXPECT_EQ(report.Box.SelStart(), PositionOf(text, "Line 501\r"));
    // The caret's line comes into view: at the bottom going down, at the top going up.
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(report.Box.SelStart(), static_cast<int>(text.size()));
    const int inView = view->verticalScrollBar()->pageStep();
    // With the empty last line the indices run from 0 to 1000. If 20 lines fit, the last is at the
    // bottom when the top is 981, and one page up makes it 961.
    EXPECT_EQ(view->TopLine(), 1000 - inView + 1);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(view->TopLine(), 1000 - 2 * inView + 1);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view->TopLine(), 0);
    // A new text starts at its first line.
    view->verticalScrollBar()->setValue(300);
    report.Box.SetText(NumberedLines(999));
    Settle();
    EXPECT_EQ(view->TopLine(), 0);
    // Lines are not wrapped: a long one scrolls across.
    report.Box.SetText(std::string(500, 'w') + "\r\nshort");
    Settle();
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    Press(Qt::Key_End);
    const int lineEnd = view->fontMetrics().horizontalAdvance(QString(500, QLatin1Char('w')));
    EXPECT_GT(view->horizontalScrollBar()->value(), 0);
    // The line's end less the sideways scroll is where the caret shows, and it must fall within
    // the viewport.
    EXPECT_LE(lineEnd - view->horizontalScrollBar()->value(), view->viewport()->width());
}

TEST_F(QtLineTextView, APaintLaysOutOnlyTheLinesInView) {
    report.Box.SetText(NumberedLines(100000));
    Settle();
    const int inView = view->verticalScrollBar()->pageStep();
    // The last value lies beyond what the bar allows and is clamped, so the checks ask the view
    // for its real top line.
    for (int top : {0, 50000, 100000}) {
        view->verticalScrollBar()->setValue(top);
        // repaint() paints at once, so the count read next belongs to this position.
        view->viewport()->repaint();
        EXPECT_GE(view->LaidOutLines(), std::min(inView, 100001 - view->TopLine()));
        // One line more than a page is allowed for the line cut off at the bottom edge.
        EXPECT_LE(view->LaidOutLines(), inView + 1);
    }
}

}  // namespace
}  // namespace kv::test
