/*
 * Runs the whole program on Qt's window system in a test and drives it by keys, clicks and file
 * dialogs. The constructor chooses the Qt platform, starts the program and sets up its globals;
 * RunMain then takes it through its startup. Text goes either straight to a form's active control
 * or through the window that has the keyboard. Settle follows each typed character and click, so
 * that their effects are there when the test looks.
 */
#include "tests/support/qt_program.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "app/set_up_globals.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "program/startup_sequence.h"
#include "tests/support/test_run.h"

namespace kv::test {

QtProgramTest::QtProgramTest() {
    // Any platform but xcb gives way to one offscreen screen of fixed size and density, so that
    // layouts do not depend on the machine. Qt reads the variable when its application object is
    // made, so this comes before StartProgram.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
        const std::filesystem::path screens = folder_ / "screens.json";
        std::ofstream(screens) << R"({"screens": [{"name": "kv", "x": 0, "y": 0, "width": 1024,)"
                               << R"( "height": 768, "logicalDpi": 96}]})";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
    }
    StartProgram();
    SetUpGlobals();
}

void QtProgramTest::StartProgram() {
    auto clock = TestRun::MakeClock();
    // The program takes over the clock and the window system, so plain pointers to them are kept
    // before the moves.
    clock_ = clock.get();
    auto windows = std::make_unique<QtWindowSystem>(*clock, argc_, argv_);
    windows_ = windows.get();
    Result<std::unique_ptr<Program>> started =
        Program::Start({.programFolder = folder_.path(),
                        .clock = std::move(clock),
                        .windowSystem = std::move(windows),
                        .documentsFolder = documents_.path()});
    if (!started) {
        throw std::runtime_error(started.error());
    }
    program_ = std::move(started.value());
}

void QtProgramTest::StartAgain() {
    // The folder is the program's until its end.
    program_.reset();
    // It pointed to the ended program's window system; StartProgram sets it and clock_ anew.
    windows_ = nullptr;
    StartProgram();
    RunMain();
}

void QtProgramTest::RunMain() {
    // The splash's seconds pass as events run, as in the headless runs.
    clock_->SetStepPerEvents(250);
    const Status started = Main({});
    // Stops the clock's steps before the assertion, which returns from here when the start failed.
    clock_->SetStepPerEvents(0);
    ASSERT_TRUE(started) << started.error();
    Settle();
}

QtProgramTest::~QtProgramTest() = default;

void QtProgramTest::Settle() {
    // Handling one event may post others, so one round may not be enough; a fixed number also ends
    // where events keep coming.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

void QtProgramTest::TypeAtFocus(const Form& form, const QString& text) {
    for (QChar character : text) {
        // Qt's codes for letter keys are those of the capitals: "a" and "A" both give 65, and only
        // "A" carries Shift.
        const int key = character == QChar(u'\r') ? static_cast<int>(Qt::Key_Return)
                                                  : character.toUpper().unicode();
        const Qt::KeyboardModifiers shift =
            character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Asked again for the release, because the press may have moved the focus.
            Control* focus = form.ActiveControl();
            ASSERT_NE(focus, nullptr);
            QKeyEvent event(type, key, shift, QString(character));
            QApplication::sendEvent(WidgetOf(*focus), &event);
        }
        Settle();
    }
}

void QtProgramTest::TypeWithDeadKeysAtFocus(const Form& form, const QString& text) {
    struct DeadKey {
        char16_t accent;
        Qt::Key key;
    };
    static constexpr DeadKey kDeadKeys[] = {{u'\u0300', Qt::Key_Dead_Grave},
                                            {u'\u0301', Qt::Key_Dead_Acute},
                                            {u'\u0302', Qt::Key_Dead_Circumflex},
                                            {u'\u0303', Qt::Key_Dead_Tilde},
                                            {u'\u0308', Qt::Key_Dead_Diaeresis}};
    for (QChar character : text) {
        // "é" comes apart into "e" and U+0301, which finds the acute key. A plain "x" has no
        // parts, and "ç" has an accent outside the table; both are typed as ordinary keys.
        const QString parts = character.decomposition();
        const auto* dead = std::find_if(std::begin(kDeadKeys), std::end(kDeadKeys), [&](auto key) {
            return parts.size() == 2 && parts[1] == QChar(key.accent);
        });
        if (dead == std::end(kDeadKeys)) {
            TypeAtFocus(form, QString(character));
            continue;
        }
        Control* focus = form.ActiveControl();
        ASSERT_NE(focus, nullptr);
        QWidget* widget = WidgetOf(*focus);
        // The widget gets no key press, only the releases and the finished character, as when an
        // input method composes it. "É" gives the release of the acute key, the text "É", then the
        // release of E with Shift.
        QKeyEvent deadUp(QEvent::KeyRelease, dead->key, Qt::NoModifier, QString());
        QApplication::sendEvent(widget, &deadUp);
        QInputMethodEvent made;
        made.setCommitString(QString(character));
        QApplication::sendEvent(widget, &made);
        const QChar letter = parts[0];
        QKeyEvent letterUp(QEvent::KeyRelease, letter.toUpper().unicode(),
                           letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &letterUp);
        Settle();
    }
}

void QtProgramTest::ClickOnScreen(const Control& control) {
    QWidget* widget = WidgetOf(control);
    ASSERT_NE(widget, nullptr) << control.Name();
    ClickOnScreen(*widget);
}

void QtProgramTest::ClickOnScreen(const FlexGrid& grid, int row, int col) {
    QWidget* widget = WidgetOf(grid);
    ASSERT_NE(widget, nullptr) << grid.Name();
    const Screen& screen = *Platform().screen;
    // The axes measure in twips: at 15 twips a pixel, a middle of 1500 twips is pixel 100. The
    // column gives x and the row y.
    const QPoint at(
        static_cast<int>(grid.ColAxis().ShownMiddle(col).value() / screen.TwipsPerPixelX()),
        static_cast<int>(grid.RowAxis().ShownMiddle(row).value() / screen.TwipsPerPixelY()));
    ClickOnScreen(*widget, at);
}

void QtProgramTest::ClickOnScreen(QWidget& widget) {
    ClickOnScreen(widget, widget.rect().center());
}

void QtProgramTest::ClickOnScreen(QWidget& widget, QPoint at, Qt::MouseButton button) {
    QWidget* window = widget.window();
    // Clicks the window at the widget's place in it and lets Qt find what lies there, so a widget
    // covered by another does not get the click.
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, widget.mapTo(window, at));
    Settle();
}

void QtProgramTest::PressAtKeyboard(Qt::Key key) {
    QWindow* active = QGuiApplication::focusWindow();
    ASSERT_NE(active, nullptr) << "no window has the keyboard";
    QTest::keyClick(active, key);
    Settle();
}

void QtProgramTest::TypeAtKeyboard(const QString& text) {
    for (QChar character : text) {
        // Looked up for each character, as the one before may have opened or closed a window.
        QWindow* active = QGuiApplication::focusWindow();
        ASSERT_NE(active, nullptr) << "no window has the keyboard";
        QTest::sendKeyEvent(QTest::Click, active,
                            static_cast<Qt::Key>(character.toUpper().unicode()), QString(character),
                            character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        Settle();
    }
}

void QtProgramTest::ChooseInNextDialog(const std::filesystem::path& file) {
    // Call this before the step that opens the dialog, with no events run between: the timer fires
    // in the dialog's own event loop, while that step is still waiting. The path is captured by
    // copy because this call has returned by then.
    QTimer::singleShot(0, [file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(file.parent_path().string()));
        dialog->selectFile(QString::fromStdString(file.filename().string()));
        // Called by name because QFileDialog's accept is protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

void QtProgramTest::SavePicture(const Form& form, const std::string& name) {
    const char* folder = std::getenv("KV_SCREENSHOT_DIR");
    // Pictures are taken only where KV_SCREENSHOT_DIR names a folder.
    if (folder == nullptr) {
        return;
    }
    Settle();
    WindowOf(form).grab().toImage().save(
        QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

void QtProgramTest::ExpectInside(const Form& form, const Control& control) {
    QWidget* widget = WidgetOf(control);
    ASSERT_NE(widget, nullptr) << control.Name();
    QWidget* client = WindowOf(form).centralWidget();
    // The control's place in the client area's own coordinates. In a client 300 wide, a control at
    // 250 may be 50 wide but not 60.
    const QRect place(widget->mapTo(client, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(client->rect().contains(place))
        << control.Name() << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
        << place.height() << " in " << client->width() << "x" << client->height();
}

}  // namespace kv::test
