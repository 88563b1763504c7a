#pragma once
// The fixture of the tests on real Qt windows: a whole Program on Qt's offscreen platform, with
// a screen of 1024 x 768 pixels at 96 dots an inch as the window sizes expect, and the headless
// runs' fake clock. When QT_QPA_PLATFORM is already xcb (scripts/under_window_manager.sh), the
// windows are the X server's, framed by its window manager. Pictures of its windows go to
// KV_SCREENSHOT_DIR when that is set.

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/flex_grid.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "program/program.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

class QtProgramTest : public ::testing::Test {
  protected:
    QtProgramTest();
    ~QtProgramTest() override;

    QtWindowSystem& Windows() { return *windows_; }
    QtBackend& Backend() { return windows_->Backend(); }
    Program& GetProgram() { return *program_; }
    FormWindow& WindowOf(const Form& form) { return *Backend().WindowOf(form); }
    // The control's widget as the Qt class it should be; nullptr when it is not.
    template <class W = QWidget>
    W* WidgetOf(const Control& control) {
        return qobject_cast<W*>(Backend().WidgetOf(control));
    }
    // Runs the program's start-up as main does, up to the first window it shows.
    void RunMain();
    // Ends the program, its windows already closed by the user, and starts a new one on the
    // same program folder as main does.
    void StartAgain();
    // Lets Qt deliver what it has queued.
    static void Settle();
    // Each character pressed and released on the widget of the control of the window that has
    // the keyboard, with the key and text Qt gives on a keyboard that has the character: the key
    // named by the character's capital, Shift for a capital; "\r" is Enter.
    void TypeAtFocus(const Form& form, const QString& text);
    // The same, each accented letter made with a dead key and its plain letter as an input
    // method makes it: the dead key's press goes to the input method, which gives the widget
    // the letter made when the plain letter's key goes down; the keys' releases reach the widget.
    void TypeWithDeadKeysAtFocus(const Form& form, const QString& text);
    // The user's click and keys as the window system delivers them: the click to the window
    // under the mouse at the middle of the control, the keys to the window the window system
    // made active and there to the widget that has Qt's focus, whatever control that is.
    void ClickOnScreen(const Control& control);
    static void ClickOnScreen(QWidget& widget);
    // The same at a point of the widget, with that button.
    static void ClickOnScreen(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // The same in the middle of a cell as the grid's widget shows it.
    void ClickOnScreen(const FlexGrid& grid, int row, int col);
    void PressAtKeyboard(Qt::Key key);
    void TypeAtKeyboard(const QString& text);
    // The next file dialog picks `file` as the user would: its folder, then its name.
    static void ChooseInNextDialog(const std::filesystem::path& file);
    void SavePicture(const Form& form, const std::string& name);
    // The control's widget lies wholly inside the window's client area.
    void ExpectInside(const Form& form, const Control& control);

    TempFolder folder_;
    TempFolder documents_;

  private:
    void StartProgram();

    int argc_ = 1;
    char name_[16] = "kv_qt_tests";
    char* argv_[2] = {name_, nullptr};
    FakeClock* clock_ = nullptr;
    QtWindowSystem* windows_ = nullptr;
    std::unique_ptr<Program> program_;
};

}  // namespace kv::test
