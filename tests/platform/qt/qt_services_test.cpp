// The real dialogs, the screen, the locale's date form and the key numbering.

#include <QAbstractButton>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <filesystem>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "platform/keys.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/system_date_format.h"
#include "tests/platform/qt/qt_window.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// Presses a button of the message box as soon as it shows.
void PressWhenShown(QMessageBox::StandardButton button) {
    // The zero timer fires once an event loop runs, and that is the loop inside the modal Show.
    // Call this before Show: a call placed after it would never be reached while the box waits for
    // its answer. The button is captured by value because this function has returned by the time
    // the timer fires.
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT in here leaves the lambda, not the test that called Show.
        ASSERT_NE(box, nullptr);
        // The style under test must put this button in the box, since button() gives null for a
        // standard button the box lacks.
        box->button(button)->click();
    });
}

TEST(QtMessageBoxes, AnswerWithTheCodeOfThePressedButton) {
    QtMessageBoxes boxes;
    // Each row pairs a style with a button it offers and the code Show must return. Two rows
    // combine the button set with a further number, 48 or 256, which must change neither the
    // buttons nor the answer.
    const struct {
        int style;
        QMessageBox::StandardButton pressed;
        int answer;
    } rows[] = {
        {buttons::kOkOnly, QMessageBox::Ok, answer::kOk},
        {buttons::kOkCancel, QMessageBox::Cancel, answer::kCancel},
        {buttons::kYesNoCancel | 48, QMessageBox::No, answer::kNo},
        {buttons::kYesNo | 256, QMessageBox::Yes, answer::kYes},
        {buttons::kRetryCancel, QMessageBox::Retry, answer::kRetry},
    };
    for (const auto& row : rows) {
        // One timer answers one box, so it is set again for each row before Show blocks.
        PressWhenShown(row.pressed);
        EXPECT_EQ(boxes.Show("Save Changes to\r\nnew_proj?", row.style, "Warning"), row.answer)
            << row.style;
    }
}

TEST(QtMessageBoxes, ShowPromptTitleAndIcon) {
    QtMessageBoxes boxes;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box can be read only while Show runs, so the values are copied out here and checked
    // afterwards. Capturing by reference works because Show does not return before the box is
    // closed, and the locals outlive it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // The prompt goes in as Windows-1252 bytes with CR LF and must reach Qt as Unicode with a
    // plain line feed: the single byte E9 becomes the letter that UTF-8 writes as C3 A9. Style 16
    // must bring the Critical icon and still leave an OK button to click.
    boxes.Show("Caf\xe9\r\nsecond line", 16, "Error");
    EXPECT_EQ(text, QString::fromUtf8("Caf\xc3\xa9\nsecond line"));
    EXPECT_EQ(title, QStringLiteral("Error"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(QtMessageBoxes, AnUntitledBoxBearsTheProgramsNameAndNoTitleIsCut) {
    // The application name is global to the process, so the old one is kept and put back for the
    // tests that follow.
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Kestrovan"));
    QtMessageBoxes boxes;
    // Holds, for each box, its title and the width left over beside that title.
    std::vector<std::pair<QString, int>> shown;
    const auto readAndClose = [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The title is measured in the box's own font. A box 400 wide with a title of 250 leaves
        // 150, which passes the check for at least 100 below; a box sized for the short prompt
        // "Saved" alone could fail it with the long title.
        shown.emplace_back(box->windowTitle(),
                           box->width() - box->fontMetrics().horizontalAdvance(box->windowTitle()));
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, readAndClose);
    // With an empty title the box must fall back on the application name set above.
    boxes.Show("Saved", buttons::kOkOnly, "");
    QTimer::singleShot(0, readAndClose);
    boxes.Show("Saved", buttons::kOkOnly, "Project Saved to File in the folder of the project");
    // Restored before the ASSERT below, which would leave the test early and skip it.
    QCoreApplication::setApplicationName(before);
    // The entries are indexed next, so both timers must have run.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, QStringLiteral("Kestrovan"));
    for (const auto& [title, roomBesideTitle] : shown) {
        EXPECT_GE(roomBesideTitle, 100) << title.toStdString();
    }
}

// A notice of two hundred lines would reach far below the screen with its OK button.
TEST(QtMessageBoxes, ALongPromptScrollsInsideABoxThatFitsTheScreen) {
    QtMessageBoxes boxes;
    // The heading and 200 lines make 201 in all. The last one, "Task 200: 1SS+2d", is what the
    // final check looks for, to show that the end of the prompt was not cut off.
    std::string prompt = "These links were kept as finish-to-start links:";
    for (int i = 1; i <= 200; ++i) {
        prompt += "\r\nTask " + std::to_string(i) + ": 1SS+2d";
    }
    int boxHeight = 0;
    int screenHeight = 0;
    QString scrolled;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The frame's height counts the title bar too, and the available geometry leaves out space
        // the desktop reserves, such as a task bar.
        boxHeight = box->frameGeometry().height();
        screenHeight = box->screen()->availableGeometry().height();
        // Without a scroll area the text stays empty and the last check fails, so a box that
        // merely cuts its prompt short does not pass.
        if (auto* scroll = box->findChild<QScrollArea*>()) {
            scrolled = qobject_cast<QLabel*>(scroll->widget())->text();
        }
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(boxes.Show(prompt, buttons::kOkOnly, "Note"), answer::kOk);
    EXPECT_LE(boxHeight, screenHeight);
    EXPECT_TRUE(scrolled.endsWith(QStringLiteral("Task 200: 1SS+2d")));
}

TEST(QtFileDialogs, FiltersOfDescriptionAndPatternMatchSmallAndCapitalLetters) {
    // Brackets in the description stay as they are; the patterns go into a pair of their own
    // behind it. Each pattern is followed by its small and capital forms where these differ from
    // it, so *.BMP adds only *.bmp.
    EXPECT_EQ(NameFilters("Graphic Files (.bmp)|*.BMP"),
              QStringList{QStringLiteral("Graphic Files (.bmp) (*.BMP *.bmp)")});
    // Bars separate descriptions and patterns in turn, and semicolons separate patterns. The mixed
    // *.Csv gets both other forms, while *.prm gets one.
    EXPECT_EQ(NameFilters("Projects|*.prm|Text|*.txt;*.Csv"),
              (QStringList{QStringLiteral("Projects (*.prm *.PRM)"),
                           QStringLiteral("Text (*.txt *.TXT *.Csv *.csv *.CSV)")}));
    // A pattern without letters has no other form and is listed once.
    EXPECT_EQ(NameFilters("All|*.*"), QStringList{QStringLiteral("All (*.*)")});
    EXPECT_TRUE(NameFilters("").isEmpty());
    // A description without a pattern makes no filter.
    EXPECT_TRUE(NameFilters("a description without its pattern").isEmpty());
}

TEST(QtFileDialogs, ReturnTheChosenFileAndFilter) {
    TempFolder folder;
    QtFileDialogs dialogs;
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.fileName = "new_proj.bmp";
    request.filter = "Projects|*.prm|Graphic Files (.bmp)|*.BMP";
    // The index counts from 1, so 2 opens the dialog on the graphic files.
    request.filterIndex = 2;
    request.initialFolder = folder.path().string();
    QString shownFilter;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFilter = dialog->selectedNameFilter();
        shownFolder = dialog->directory().absolutePath();
        // Switching to the first filter while the name is new_proj.bmp must turn it into
        // new_proj.prm and the returned index into 1.
        dialog->selectNameFilter(dialog->nameFilters().constFirst());
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<FileChoice> choice = dialogs.Show(request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, (folder.path() / "new_proj.prm").string())
        << "a new filter gives the name its extension";
    EXPECT_EQ(choice->filterIndex, 1) << "the user chose the first filter";
    // The filter reads back without the patterns that NameFilters puts behind the description.
    EXPECT_EQ(shownFilter, QStringLiteral("Graphic Files (.bmp)"));
    EXPECT_EQ(shownFolder.toStdString(), folder.path().string());

    // The same request closed without being accepted must give no choice.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(dialogs.Show(request).has_value());
}

// Qt holds no byte that is not UTF-8: the folder and name it would show are other ones, here
// both there, so the dialog is given neither.
TEST(QtFileDialogs, AreGivenNoFolderOrNameThatIsNotUtf8) {
    TempFolder folder;
    // The byte FF never occurs in UTF-8, so this name has no exact QString.
    const std::filesystem::path latin1 = folder.path() / "d\xFF";
    // Two names a conversion could make of the bad byte: the escape written out as text, and the
    // replacement character U+FFFD. Both folders are created so that a dialog given either name
    // would really open there and be caught; with no such folder, the mistake could go unseen.
    const std::filesystem::path alike[] = {folder.path() / "d\\xFF",
                                           folder.path() / "d\xEF\xBF\xBD"};
    std::filesystem::create_directory(latin1);
    for (const std::filesystem::path& other : alike) {
        std::filesystem::create_directory(other);
    }
    QtFileDialogs dialogs;
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.fileName = PathTextFromUtf8("plan\xFF.prm");
    request.initialFolder = PathText(latin1);
    QString shownFolder;
    QString shownName;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        // The name field is found by the object name it has inside Qt's own dialog.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        shownName = name->text();
        dialog->close();
    });
    EXPECT_FALSE(dialogs.Show(request).has_value());
    for (const std::filesystem::path& other : alike) {
        EXPECT_NE(shownFolder.toStdString(), other.string());
    }
    EXPECT_EQ(shownName, QString());
}

TEST(QtShortDate, TheSystemsPatternHasAFourDigitYear) {
    // A two-digit year widens to four. A weekday and quoted text drop out, and a month in words
    // becomes a number between slashes, as d MMM yyyy gives d/M/yyyy. Number-only forms keep their
    // separators, even spaces. An empty format or one without a day falls back to M/d/yyyy.
    const struct {
        const char* qtFormat;
        const char* pattern;
    } rows[] = {
        {"M/d/yy", "M/d/yyyy"},      {"dd/MM/yyyy", "dd/MM/yyyy"},
        {"dd.MM.yy", "dd.MM.yyyy"},  {"yyyy-MM-dd", "yyyy-MM-dd"},
        {"d MMM yyyy", "d/M/yyyy"},  {"ddd d/M/yy", "d/M/yyyy"},
        {"d.M.yy 'r.'", "d.M.yyyy"}, {"", "M/d/yyyy"},
        {"MMMM yyyy", "M/d/yyyy"},   {"MMM d, yyyy", "M/d/yyyy"},
        {"yy MM dd", "yyyy MM dd"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShortDatePatternOf(QString::fromLatin1(row.qtFormat)), row.pattern)
            << row.qtFormat;
    }
    // The real pattern depends on the machine's locale, so only its four-digit year can be
    // checked.
    const std::string system = SystemShortDatePattern();
    EXPECT_NE(system.find("yyyy"), std::string::npos);
}

TEST(QtKeys, QtKeysTakeTheWindowSystemsCodes) {
    // The Qt key alone does not settle the code. The keypad flag splits minus into 189 and 109,
    // and a shifted sign takes the code of its key on a US keyboard, so "!" gives '1'. For keys
    // outside the table's known ones the text decides: Key_unknown gives 0 without text and
    // OtherCharacter with it.
    const struct {
        int qtKey;
        bool keypad;
        const char* text;
        int code;
    } rows[] = {
        {Qt::Key_A, false, "a", 'A'},
        {Qt::Key_Z, false, "Z", 'Z'},
        {Qt::Key_5, false, "5", '5'},
        {Qt::Key_5, true, "5", 101},
        {Qt::Key_Exclam, false, "!", '1'},
        {Qt::Key_Return, false, "\r", Key::Return},
        {Qt::Key_Enter, true, "\r", Key::Return},
        {Qt::Key_Delete, false, "", Key::Delete},
        {Qt::Key_F1, false, "", Key::F1},
        {Qt::Key_F12, false, "", 123},
        {Qt::Key_Left, false, "", Key::Left},
        {Qt::Key_PageDown, false, "", Key::PageDown},
        {Qt::Key_Minus, false, "-", 189},
        {Qt::Key_Minus, true, "-", 109},
        {Qt::Key_Period, false, ".", 190},
        {Qt::Key_Period, true, ".", 110},
        {Qt::Key_Asterisk, false, "*", '8'},
        {Qt::Key_Asterisk, true, "*", 106},
        {Qt::Key_Colon, false, ":", 186},
        {Qt::Key_Backtab, false, "", Key::Tab},
        {Qt::Key_Shift, false, "", Key::Shift},
        {Qt::Key_unknown, false, "", 0},
        {Qt::Key_Dead_Circumflex, false, "", 0},
        // Keys of French and German keyboards, AltGr with E, and an input method's key.
        {Qt::Key_Eacute, false, "\xC3\xA9", Key::OtherCharacter},
        {Qt::Key_ssharp, false, "\xC3\x9F", Key::OtherCharacter},
        {Qt::Key_Odiaeresis, false, "\xC3\xB6", Key::OtherCharacter},
        {0x20AC, false, "\xE2\x82\xAC", Key::OtherCharacter},
        {Qt::Key_unknown, false, "\xC3\xA9", Key::OtherCharacter},
    };
    for (const auto& row : rows) {
        // A press and its release must give the same code, or a handler could not match the two.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const QKeyEvent key(type, row.qtKey, row.keypad ? Qt::KeypadModifier : Qt::NoModifier,
                                QString::fromUtf8(row.text));
            EXPECT_EQ(WindowsKeyCode(key), row.code) << std::hex << row.qtKey << " " << type;
        }
    }
    EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::AltModifier), ShiftFlag::Shift | ShiftFlag::Alt);
    EXPECT_EQ(MouseButtonsOf(Qt::LeftButton | Qt::RightButton),
              MouseButton::Left | MouseButton::Right);
}

TEST(QtScreenTest, MeasuresTheScreenAndListsTheMappedFonts) {
    QtScreen screen;
    EXPECT_GT(screen.Width(), 0);
    EXPECT_GT(screen.Height(), 0);
    // Width is in twips, not pixels: a screen 1920 pixels wide at 15 twips to the pixel would
    // measure 28800.
    EXPECT_DOUBLE_EQ(screen.Width(), QGuiApplication::primaryScreen()->geometry().width() *
                                         screen.TwipsPerPixelX());
    const std::vector<std::string> fonts = screen.Fonts();
    for (const char* name : {"MS Sans Serif", "Arial", "Courier", "Courier New", "Small Fonts"}) {
        EXPECT_NE(std::find(fonts.begin(), fonts.end(), name), fonts.end()) << name;
    }
    screen.SetMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Default must remove the override cursor rather than set an arrow over it. An override
    // applies to the whole application and would stay on for later tests.
    screen.SetMousePointer(MousePointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kv::test
