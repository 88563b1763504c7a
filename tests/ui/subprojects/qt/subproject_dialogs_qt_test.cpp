// The subproject dialogs as real Qt windows: the templates dialog's date pickers show and take
// dates, and pictures of both dialogs can be saved for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/set_up_globals.h"
#include "app/shared_state.h"
#include "app/startup/program.h"
#include "app/upward_services.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_export.h"
#include "forms/f_template_menu.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "tests/support/temp_folder.h"
#include "ui/subprojects/export_dialog.h"

namespace kv::test {
namespace {

// Starts the whole program on Qt windows in a temporary folder, so that a test can compare a
// form's controls with the widgets that stand for them. Tests change the forms or shared state,
// call Settle and then look at the widgets.
class SubprojectDialogsQt : public ::testing::Test {
  protected:
    SubprojectDialogsQt() {
        const std::filesystem::path screens = folder_ / "screens.json";
        // The two raw strings join into one JSON text that describes a single 1024 by 768 screen.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Qt reads it.
        std::ofstream(screens) << R"({"screens": [{"name": "kv", "x": 0, "y": 0, "width": 1024,)"
                               << R"( "height": 768, "logicalDpi": 96}]})";
        // Without a display the offscreen platform is used. Qt reads this variable when the
        // application object is created, so it has to be set before the window system is built.
        if (std::getenv("DISPLAY") == nullptr) {
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
        }
        auto clock = std::make_unique<SystemClock>();
        // The window system is given the clock by reference. Moving the unique_ptr into Start
        // later leaves the clock object at the same address.
        auto windows = std::make_unique<QtWindowSystem>(*clock, argc_, argv_);
        // Keeps a plain pointer for the helpers, because ownership moves to Start below.
        windows_ = windows.get();
        Result<std::unique_ptr<Program>> started =
            Program::Start({.programFolder = folder_.path(),
                            .clock = std::move(clock),
                            .windowSystem = std::move(windows)});
        if (!started) {
            // A constructor cannot use gtest's fatal assertions, so a failed start is thrown and
            // gtest reports it as a failure of the test.
            throw std::runtime_error(started.error());
        }
        program_ = std::move(started.value());
        SetUpGlobals();
    }

    // Handling one event can post others, such as layout and paint events after a show, so the
    // queue is worked through several times.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    // Gives null when the control's widget is not a W, which is why the tests check the pointer
    // before using it.
    template <class W>
    W* WidgetOf(const Control& control) {
        return qobject_cast<W*>(windows_->Backend().WidgetOf(control));
    }

    // Does nothing unless KV_SCREENSHOT_DIR is set, so ordinary runs write no pictures. The folder
    // must exist already, since saving an image does not create it.
    void SavePicture(const Form& form, const std::string& name) {
        const char* folder = std::getenv("KV_SCREENSHOT_DIR");
        if (folder == nullptr) {
            return;
        }
        Settle();
        QWidget* window = windows_->Backend().WindowOf(form);
        window->grab().toImage().save(
            QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }

    // Qt requires argc and argv to stay valid as long as the application object. These members and
    // the folder are declared before program_, so they are destroyed after it.
    int argc_ = 1;
    char name_[32] = "kv_ui_subprojects_qt_tests";
    char* argv_[2] = {name_, nullptr};
    TempFolder folder_;
    QtWindowSystem* windows_ = nullptr;
    std::unique_ptr<Program> program_;
};

TEST_F(SubprojectDialogsQt, TemplatePickersShowTodayAndOpenAfterAnImport) {
    // An empty import stands in for the real one, so the click below needs no file and only the
    // dialog's own reaction is seen.
    Upward().ImportProjectAsSubproject = [] {};
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    dialog.Show();
    Settle();
    auto* start = WidgetOf<QDateEdit>(dialog.DTPicker1);
    auto* end = WidgetOf<QDateEdit>(dialog.DTPicker2);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->date(), QDate::currentDate());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(end->isEnabled());

    WidgetOf<QPushButton>(dialog.Command2)->click();
    Settle();
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(end->isEnabled());
    SavePicture(dialog, "f_templatemenu");
}

TEST_F(SubprojectDialogsQt, ExportDialogShowsABoxForEachSubproject) {
    SharedState& shared = Shared();
    shared.SubprojectCount = 3;
    shared.CurrentSubproject = 2;
    const char* names[] = {"Foundations", "Frame", "Roof"};
    for (size_t s = 1; s <= 3; ++s) {
        // The table counts subprojects from 1 and the array from 0. Names are padded to their
        // fixed 20 characters.
        shared.SubprojectTable[s].Name = FixedText(names[s - 1], 20);
    }
    ShowExportSubprojectsDialog();
    Settle();
    for (int i = 0; i < 5; ++i) {
        QWidget* box = windows_->Backend().WidgetOf(F_Export().Check1(i));
        ASSERT_NE(box, nullptr);
        // A Qt widget counts as visible only while its parents are too, so the dialog must be open
        // here. Boxes 0 to 2 belong to the three subprojects, and 3 and 4 stay hidden.
        EXPECT_EQ(box->isVisible(), i < 3) << i;
    }
    SavePicture(F_Export(), "f_export");
}

}  // namespace
}  // namespace kv::test
