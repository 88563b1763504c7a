// Every kind of control has its widget at its place, and its setters show on the widget.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/keys.h"
#include "platform/placement.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

// The fixture works out the expected geometry in whole pixels from twips, using the factor the
// window itself reports, so a test compares widget rectangles without repeating the scale.
class ControlWidgets : public QtWindow {
  protected:
    // Each of the four numbers is rounded by itself, so the right edge is the rounded left plus
    // the rounded width. At 15 twips a pixel, (3300, 2850, 1200, 300) becomes x 220, y 190, 80
    // wide and 20 high.
    QRect Pixels(int left, int top, int width, int height) {
        const double t = TwipsPerPixel();
        return QRect(qRound(left / t), qRound(top / t), qRound(width / t), qRound(height / t));
    }
    // Holds only for a control whose container counts in twips; in a picture box with its own
    // scale, Left and Width are in that scale's units.
    QRect PixelsOf(const Control& control) {
        return Pixels(control.Left(), control.Top(), control.Width(), control.Height());
    }
};

// A twip is 1/1440 inch, so 15 twips a pixel means 96 pixels an inch. Several tests below divide
// by a literal 15 and fail for the wrong reason if this one fails.
TEST_F(ControlWidgets, TheScreenCountsFifteenTwipsAPixelOffScreen) {
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15);
}

TEST_F(ControlWidgets, EveryKindHasItsWidgetAtItsPlace) {
    struct Row {
        const Control* control;
        const char* qtClass;
    };
    const Row rows[] = {
        {&form.Text1, "QLineEdit"},         {&form.Label1, "QLabel"},
        {&form.Command1, "QPushButton"},    {&form.Frame1, "QGroupBox"},
        {&form.Check1, "QCheckBox"},        {&form.Option2, "QRadioButton"},
        {&form.Option1(1), "QRadioButton"}, {&form.List1, "QListWidget"},
        {&form.Combo1, "QComboBox"},        {&form.HScroll1, "QScrollBar"},
        {&form.Picture1, "QFrame"},         {&form.Label11(0), "QLabel"},
        {&form.StatusBar1, "QFrame"},       {&form.DTPicker1, "QDateEdit"},
    };
    // The rows keep pointers to the form's controls, so a new kind of control needs only one more
    // row here.
    for (const Row& row : rows) {
        QWidget* widget = windows.Backend().WidgetOf(*row.control);
        // The assertion ends the test at a missing widget, because the lines after it dereference
        // the pointer.
        ASSERT_NE(widget, nullptr) << row.control->Name();
        // inherits() also accepts classes derived from the named one, so the backend is free to
        // use its own subclass of a Qt widget.
        EXPECT_TRUE(widget->inherits(row.qtClass)) << row.control->Name();
        // A widget's geometry counts from its parent widget, as Left and Top count from the
        // container, so Option2 inside Frame1 needs no offset.
        EXPECT_EQ(widget->geometry(), PixelsOf(*row.control)) << row.control->Name();
        // Qt calls a widget visible only when its ancestors are shown too, so this also needs the
        // window to be on show.
        EXPECT_TRUE(widget->isVisible()) << row.control->Name();
    }
    // A timer has nothing to show, so the backend answers null for it.
    EXPECT_EQ(windows.Backend().WidgetOf(form.Timer1), nullptr);
}

TEST_F(ControlWidgets, ControlsInAFrameLieRelativeToIt) {
    QWidget* option = windows.Backend().WidgetOf(form.Option2);
    EXPECT_EQ(option->parentWidget(), windows.Backend().WidgetOf(form.Frame1));
    // The offset is in pixels: 10 by 20 stands for 150 by 300 twips from the frame's corner.
    EXPECT_EQ(option->geometry().topLeft(), QPoint(10, 20));
    // The same widget pointer is read after the change, so the backend must give the widget a new
    // parent and not build another. A control with no container lies on the window's central
    // widget.
    form.Option2.SetContainer(nullptr);
    EXPECT_EQ(option->parentWidget(), static_cast<QMainWindow&>(Window()).centralWidget());
}

TEST_F(ControlWidgets, ControlsInAPictureBoxLieInItsScaleInsideItsBorder) {
    form.Picture1.Scale(0, 0, 10, 5);  // 2964 x 1440 twips inside the border
    form.Label1.SetContainer(&form.Picture1);
    form.Label1.Move(1, 1, 2, 1);
    QWidget* label = windows.Backend().WidgetOf(form.Label1);
    EXPECT_EQ(label->parentWidget(), windows.Backend().WidgetOf(form.Picture1));
    // With the 2964 x 1440 twips noted above, a unit is 2964 / 10 / 15 = 19.76 pixels wide and
    // 1440 / 5 / 15 = 19.2 high.
    const double cellWidth = form.Picture1.DeviceWidth() / 10 / 15;
    const double cellHeight = form.Picture1.DeviceHeight() / 5 / 15;
    // The 2 is the border, as geometry counts from the picture box's outer corner while its scale
    // starts inside the border. With the units above the label lies at (2 + 20, 2 + 19) and is 40
    // by 19; the width comes from 39.52, not from twice the rounded 20.
    EXPECT_EQ(label->geometry(), QRect(2 + qRound(cellWidth), 2 + qRound(cellHeight),
                                       qRound(2 * cellWidth), qRound(cellHeight)));
}

TEST_F(ControlWidgets, AFractionalPlaceLandsWhereTheLayerSaysItDoes) {
    form.Picture1.Scale(0, 0, 10, 5);
    form.Label1.SetContainer(&form.Picture1);
    // The top lies a fraction below unit 2, and the bottom at 2.02 + 0.98 = 3, right on a unit's
    // line, where a small difference in the arithmetic can change the rounded pixel.
    form.Label1.Move(3.5, 2 + 0.02, 0.5, 0.98);
    const PixelRect place = Placement(*windows.Services().screen).Of(form.Label1);
    // The size is the rounded difference of the edges, not the difference of rounded edges: edges
    // at 10.4 and 20.6 give 10, not 21 - 10 = 11. The widget has to follow the same rule to land
    // on the same pixels.
    EXPECT_EQ(WidgetOf<QLabel>(form.Label1)->geometry(),
              QRect(qRound(place.left), qRound(place.top), qRound(place.right - place.left),
                    qRound(place.bottom - place.top)));
}

TEST_F(ControlWidgets, ALineSpansItsEnds) {
    QWidget* line = windows.Backend().WidgetOf(form.Line1);
    ASSERT_NE(line, nullptr);
    // In pixels this is x 10, y 200, 200 wide and 20 high; QRect's bottomRight() is the last pixel
    // inside, (209, 219).
    const QRect ends = Pixels(150, 3000, 3000, 300);
    // Containment is asked and not equality, so the widget may be larger than the rectangle
    // between the ends.
    EXPECT_TRUE(line->geometry().contains(ends.topLeft()));
    EXPECT_TRUE(line->geometry().contains(ends.bottomRight()));
    // The widget's rectangle covers far more than the stroke, and without this attribute it would
    // take clicks meant for whatever lies under it.
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ControlWidgets, TheWindowShowsCaptionAndInsideSize) {
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Sample"));
    // The form's inside size belongs to the central widget, since the main window also holds parts
    // such as the menu bar.
    QWidget* client = static_cast<QMainWindow&>(Window()).centralWidget();
    EXPECT_EQ(client->width(), qRound(form.ScaleWidth() / 15.0));
    EXPECT_EQ(client->height(), qRound(form.ScaleHeight() / 15.0));
    // Control texts hold one Windows-1252 byte a character, so E9 is the e with an acute accent,
    // which takes two bytes in the UTF-8 literal below.
    form.SetCaption("Caf\xe9");
    EXPECT_EQ(Window().windowTitle(), QString::fromUtf8("Caf\xc3\xa9"));
}

TEST_F(ControlWidgets, MovingAControlMovesItsWidget) {
    form.Command1.Move(3000, 3000, 1500, 600);
    EXPECT_EQ(WidgetOf<QPushButton>(form.Command1)->geometry(), Pixels(3000, 3000, 1500, 600));
    form.Command1.SetVisible(false);
    EXPECT_FALSE(WidgetOf<QPushButton>(form.Command1)->isVisible());
    // Qt keeps the enabled state apart from visibility, so the check holds although the button is
    // already hidden.
    form.Command1.SetEnabled(false);
    EXPECT_FALSE(WidgetOf<QPushButton>(form.Command1)->isEnabled());
}

TEST_F(ControlWidgets, SettersShowOnTheWidgets) {
    // A label shows plain text, so the single ampersand vanishes and the doubled one becomes one.
    // The button below keeps its ampersand, because Qt itself reads it there as the access key.
    form.Label1.SetCaption("&Name && more");
    EXPECT_EQ(WidgetOf<QLabel>(form.Label1)->text(), QStringLiteral("Name & more"));
    form.Command1.SetCaption("&OK");
    EXPECT_EQ(WidgetOf<QPushButton>(form.Command1)->text(), QStringLiteral("&OK"));
    form.Frame1.SetCaption("Units");
    EXPECT_EQ(WidgetOf<QGroupBox>(form.Frame1)->title(), QStringLiteral("Units"));
    // Byte 80 is the euro sign in Windows-1252, which is U+20AC or E2 82 AC in UTF-8; a plain
    // Latin-1 conversion would give a control character.
    form.Text1.SetText("12.5 \x80");
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1)->text(), QString::fromUtf8("12.5 \xe2\x82\xac"));
    form.Text1.SetSelStart(2);
    form.Text1.SetSelLength(2);
    // Start 2 skips the digits 1 and 2, and length 2 takes the point and the 5.
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1)->selectedText(), QStringLiteral(".5"));
    // A selection shown in a field narrower than its text keeps the text's start in sight.
    form.Text1.SetText("Preparation phase of the office move, with every task it holds");
    form.Text1.SetSelStart(0);
    form.Text1.SetSelLength(static_cast<int>(form.Text1.Text().size()));
    // A line edit scrolls to keep its cursor in sight, so the selection has to run from the end
    // back to the start, leaving the cursor at 0.
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1)->cursorPosition(), 0);
    // The text is plain ASCII, so its count of bytes equals the count of characters in the widget.
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1)->selectedText().size(),
              static_cast<qsizetype>(form.Text1.Text().size()));
    form.Check1.SetValue(CheckState::Grayed);
    EXPECT_EQ(WidgetOf<QCheckBox>(form.Check1)->checkState(), Qt::PartiallyChecked);
    form.Option2.SetValue(true);
    // Option2 is never cleared by hand; choosing Option3 must clear it, on the widget as well.
    form.Option3.SetValue(true);
    EXPECT_FALSE(WidgetOf<QRadioButton>(form.Option2)->isChecked());
    EXPECT_TRUE(WidgetOf<QRadioButton>(form.Option3)->isChecked());
    // The new item goes in at index 0 and pushes the others down, so index 2 below is counted
    // after the insertion.
    form.List1.AddItem("delta", 0);
    form.List1.SetListIndex(2);
    QListWidget* list = WidgetOf<QListWidget>(form.List1);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("delta"));
    EXPECT_EQ(list->currentRow(), 2);
    form.Combo1.SetListIndex(1);
    EXPECT_EQ(WidgetOf<QComboBox>(form.Combo1)->currentText(), QStringLiteral("two"));
    // The text is set after an item was chosen and must replace what the box shows, although it
    // was not picked from the list.
    form.Combo1.SetText("free text");
    EXPECT_EQ(WidgetOf<QComboBox>(form.Combo1)->currentText(), QStringLiteral("free text"));
    // The maximum goes first, because a scroll bar clamps its value to its range and could
    // otherwise cut 25 down.
    form.HScroll1.SetMax(40);
    form.HScroll1.SetValue(25);
    QScrollBar* bar = WidgetOf<QScrollBar>(form.HScroll1);
    EXPECT_EQ(bar->maximum(), 40);
    EXPECT_EQ(bar->value(), 25);
    form.Label1.SetToolTipText("a hint");
    EXPECT_EQ(WidgetOf<QLabel>(form.Label1)->toolTip(), QStringLiteral("a hint"));
}

TEST_F(ControlWidgets, LookShowsTheMappedFontColoursAndPointer) {
    form.Label1.SetFontName("Courier");
    form.Label1.SetFontSize(12);
    form.Label1.SetFontBold(true);
    form.Label1.SetForeColor(Rgb(255, 0, 0));
    form.Label1.SetMousePointer(MousePointer::Hourglass);
    QLabel* label = WidgetOf<QLabel>(form.Label1);
    // Qt reports the family that was asked for, so this checks the name mapping and not whether
    // the font is installed.
    EXPECT_EQ(label->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->cursor().shape(), Qt::WaitCursor);
}

// A control's text colour holds while it is enabled; disabled, it is greyed like the desktop's.
TEST_F(ControlWidgets, ADisabledControlShowsGreyedText) {
    // Each row names the palette role its widget draws text with, since Qt uses a different one
    // for labels, edit fields and buttons.
    const struct {
        Control& control;
        QPalette::ColorRole role;
    } rows[] = {{form.Check1, QPalette::WindowText},
                {form.Label1, QPalette::WindowText},
                {form.Text1, QPalette::Text},
                {form.Command1, QPalette::ButtonText}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control.Name());
        row.control.SetEnabled(false);
        QWidget* widget = windows.Backend().WidgetOf(row.control);
        EXPECT_FALSE(widget->isEnabled());
        const QPalette& palette = widget->palette();
        // The disabled colour must be the application's own. If a control's text colour were set
        // for every palette group, it would override the grey.
        EXPECT_EQ(palette.color(QPalette::Disabled, row.role),
                  QApplication::palette().color(QPalette::Disabled, row.role));
        EXPECT_NE(palette.color(QPalette::Disabled, row.role),
                  palette.color(QPalette::Active, row.role));
    }
    // Painted: the darkest ink of the check box's caption is lighter once it is disabled.
    const auto darkestCaptionInk = [this] {
        const QImage image = windows.Backend().WidgetOf(form.Check1)->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            // Starting at a third of the width leaves out the check mark's box, whose dark outline
            // would otherwise count as ink.
            for (int x = image.width() / 3; x < image.width(); ++x) {
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
        }
        return darkest;
    };
    // The loop above left Check1 disabled, so this measurement has to come before it is enabled
    // again.
    const int disabled = darkestCaptionInk();
    form.Check1.SetEnabled(true);
    const int enabled = darkestCaptionInk();
    EXPECT_LT(enabled, 64);
    // Greys run from 0 for black to 255 for white; with an enabled ink of 20, the disabled one
    // must be 85 or lighter.
    EXPECT_GT(disabled, enabled + 64);
}

TEST_F(ControlWidgets, ATextBoxLaysItsTextWhereItsAlignmentSays) {
    QLineEdit* edit = WidgetOf<QLineEdit>(form.Text1);
    // The mask drops the vertical flags, which share the same value and would spoil the
    // comparison.
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const struct {
        Alignment alignment;
        Qt::Alignment shown;
    } rows[] = {{Alignment::Right, Qt::AlignRight},
                {Alignment::Center, Qt::AlignHCenter},
                {Alignment::Left, Qt::AlignLeft}};
    // Left comes last on purpose of the check: the box starts out left-aligned, so a setter that
    // did nothing would pass if Left came first.
    for (const auto& row : rows) {
        form.Text1.SetAlignment(row.alignment);
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, row.shown);
    }
    // Painted: the digits of a right-aligned number end near the box's right edge.
    form.Text1.SetText("12.50");
    form.Text1.SetAlignment(Alignment::Right);
    const QImage right = edit->grab().toImage();
    form.Text1.SetAlignment(Alignment::Left);
    const QImage left = edit->grab().toImage();
    // Finds the first and last column with ink. An image without any gives {width, -1}, which is
    // why the caller checks leftLast before using the rest.
    const auto inkColumns = [](const QImage& image) {
        int first = image.width();
        int last = -1;
        const QRgb background = image.pixel(image.width() / 2, 2);
        // Four pixels on each side are skipped so that the box's frame does not count as ink.
        for (int y = 4; y < image.height() - 4; ++y) {
            for (int x = 4; x < image.width() - 4; ++x) {
                // Only clearly darker pixels count: on a white background of 255, a grey of 158 is
                // ink and 159 is not.
                if (qGray(image.pixel(x, y)) < qGray(background) - 96) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first, last};
    };
    const auto [rightFirst, rightLast] = inkColumns(right);
    const auto [leftFirst, leftLast] = inkColumns(left);
    ASSERT_GE(leftLast, 0) << "the number is drawn";
    EXPECT_GT(rightFirst, leftFirst + 20);
    EXPECT_GT(rightLast, edit->width() * 3 / 4);
    EXPECT_LT(leftLast, edit->width() / 2);
}

TEST_F(ControlWidgets, ElementsLoadedAtRunTimeGetWidgetsAndLoseThemAgain) {
    // The element does not exist until Load makes it, and its widget has to be there as soon as
    // the call returns.
    ASSERT_TRUE(form.Label11.Load(1));
    Label& element = form.Label11(1);
    QLabel* widget = WidgetOf<QLabel>(element);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isVisible()) << "a new element starts hidden";
    element.SetCaption("row 2");
    element.SetTop(2850);
    element.SetVisible(true);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->text(), QStringLiteral("row 2"));
    // Only Top was set here, so the left of 3300 and the size of 1200 by 300 must have come with
    // the loading.
    EXPECT_EQ(widget->geometry(), Pixels(3300, 2850, 1200, 300));
    // The widget pointer taken above is not used past this call; the lookup is asked again
    // instead.
    ASSERT_TRUE(form.Label11.Unload(1));
    EXPECT_EQ(windows.Backend().WidgetOf(element), nullptr);
}

TEST_F(ControlWidgets, AMultiLineBoxShowsItsLines) {
    class NotesForm : public Form {
      public:
        NotesForm() : Form("F_Notes") {
            // With several lines the backend answers with a QPlainTextEdit, where the sample
            // form's Text1 has a QLineEdit.
            Text1.SetMultiLine(true);
            Text1.Move(0, 0, 3000, 1500);
        }
        TextBox Text1{*this, "Text1"};
    } notes;
    notes.Text1.SetText("one\r\ntwo");
    notes.Show();
    QPlainTextEdit* edit = WidgetOf<QPlainTextEdit>(notes.Text1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one\ntwo"));
    // The text was first set before the form was shown; this second one tests a change to a widget
    // already on the screen.
    notes.Text1.SetText("three\r\nfour");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("three\nfour"));
    // In the box's text the f of "four" is at 7, after CR at 5 and LF at 6. The field holds one
    // character for the break, so its caret stands at 6.
    notes.Text1.SetSelStart(7);
    EXPECT_EQ(edit->textCursor().position(), 6);
}

TEST_F(ControlWidgets, MenusShowCaptionsCheckMarksAndVisibility) {
    QAction* file = windows.Backend().ActionOf(form.m_File);
    QAction* open = windows.Backend().ActionOf(form.m_Open);
    QAction* separator = windows.Backend().ActionOf(form.m_Sep);
    QAction* popup = windows.Backend().ActionOf(form.m_Popup);
    // All four actions are checked at once, since each is dereferenced below.
    ASSERT_TRUE(file && open && separator && popup);
    EXPECT_EQ(file->text(), QStringLiteral("&File"));
    ASSERT_NE(file->menu(), nullptr);
    EXPECT_TRUE(file->menu()->actions().contains(open));
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_FALSE(popup->isVisible()) << "a pop-up menu stays out of the bar";
    form.m_Open.SetChecked(true);
    EXPECT_TRUE(open->isChecked());
    form.m_Open.SetChecked(false);
    EXPECT_FALSE(open->isChecked());
    // Clearing the mark must also take back the checkable state, as Qt draws an empty box beside a
    // checkable item that is not checked.
    EXPECT_FALSE(open->isCheckable()) << "an unmarked item shows no box";
    form.m_Open.SetEnabled(false);
    EXPECT_FALSE(open->isEnabled());
    form.m_Open.SetCaption("&Open...");
    EXPECT_EQ(open->text(), QStringLiteral("&Open..."));
}

TEST_F(ControlWidgets, CaretPositionsCountALineBreakOnceInTheField) {
    const std::string text = "ab\r\ncd";
    // The text holds CR at 2 and LF at 3, the field a single break at 2. Position 3, between the
    // two bytes, therefore goes with position 4 to field position 3.
    const int positions[][2] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {6, 5}};
    for (const auto& [textPosition, fieldPosition] : positions) {
        EXPECT_EQ(FieldPosition(text, textPosition), fieldPosition) << textPosition;
    }
    // Going back, field position 3 gives 4, the place after the whole break, never the 3 between
    // its bytes.
    EXPECT_EQ(TextPosition(text, 3), 4);
    EXPECT_EQ(TextPosition(text, 5), 6);
    // A position past the end, 9 in a text of six bytes, is held to the end.
    EXPECT_EQ(TextPosition(text, 9), 6);
}

TEST(LabelCaptionText, EachKindOfLineBreakBreaksOnceAndAccessKeysVanish) {
    // Pairs are taken from the left in either order: LF CR LF CR is two breaks. Pairing only CR LF
    // would find three there, a lone LF, a pair and a lone CR.
    const std::pair<const char*, const char*> rows[] = {
        {"a\r\nb", "a\nb"},       {"a\n\rb", "a\nb"},       {"a\rb\nc", "a\nb\nc"},
        {"a\n\r\n\rb", "a\n\nb"}, {"a\r\n\r\nb", "a\n\nb"}, {"&Save && go", "Save & go"},
    };
    for (const auto& [caption, shown] : rows) {
        EXPECT_EQ(CaptionToPlainQString(caption), QString::fromLatin1(shown)) << caption;
    }
}

}  // namespace
}  // namespace kv::test
