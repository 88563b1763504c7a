// The main window as a real Qt window: the planning and PERT layouts at two window sizes lie
// inside the window's client area, and pictures of them can be saved for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/set_up_globals.h"
#include "app/startup/program.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_tutorial.h"
#include "model/tasks/work_files.h"
#include "platform/internet.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "platform/screen.h"
#include "tests/support/temp_folder.h"
#include "ui/main/hint_bar.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

// Each test gets its own fixture and so its own Program, with no state carried over in the
// fixture's members. The unnamed namespace keeps this class local to the file: a change here does
// not reach a class of the same name elsewhere in kv::test.
class MainWindowQt : public ::testing::Test {
  protected:
    MainWindowQt() {
        // An off-screen screen of 1024 x 768 pixels at 96 dots an inch, as the sizes expect.
        const std::filesystem::path screens = folder_ / "screens.json";
        std::ofstream(screens) << R"({"screens": [{"name": "kv", "x": 0, "y": 0, "width": 1024,)"
                               << R"( "height": 768, "logicalDpi": 96}]})";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
        auto clock = std::make_unique<SystemClock>();
        auto windows = std::make_unique<QtWindowSystem>(*clock, argc_, argv_);
        // The window system is moved into Start below, so its address is kept first; moving a
        // unique_ptr does not move the object it points to.
        windows_ = windows.get();
        Result<std::unique_ptr<Program>> started =
            Program::Start({.programFolder = folder_.path(),
                            .clock = std::move(clock),
                            .windowSystem = std::move(windows)});
        if (!started) {
            // A constructor cannot use the ASSERT macros, which return from the function, so a
            // failed start is thrown with its error text.
            throw std::runtime_error(started.error());
        }
        program_ = std::move(started.value());
        SetUpGlobals();
        Shared().StartupComplete = -1;
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    QMainWindow& Window() {
        return static_cast<QMainWindow&>(*windows_->Backend().WindowOf(F_MAIN1()));
    }
    QWidget* WidgetOf(const Control& control) { return windows_->Backend().WidgetOf(control); }

    static void Settle() {
        // Handling one event can post others, such as a layout after a resize, so several passes
        // are made. The number is fixed and no pass waits for new events.
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    // The control's widget lies wholly inside the client area of the window.
    void ExpectInsideClient(const Control& control) {
        QWidget* widget = WidgetOf(control);
        // This returns from the helper only; the calling test goes on to its next control.
        ASSERT_NE(widget, nullptr) << control.Name();
        const QRect client = Window().centralWidget()->rect();
        // The widget may sit in nested panels, so its corner is mapped to the central widget: at
        // 10,20 in a panel at 100,0 it becomes 110,20. Touching the edge passes: in a client 640
        // wide, a widget at x 600 may be 40 wide but not 41.
        const QRect place(widget->mapTo(Window().centralWidget(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(place))
            << control.Name() << " at " << place.x() << "," << place.y() << " " << place.width()
            << "x" << place.height() << " in " << client.width() << "x" << client.height();
    }

    void SavePicture(const std::string& name) {
        const char* folder = std::getenv("KV_SCREENSHOT_DIR");
        if (folder == nullptr) {
            return;
        }
        Settle();
        Window().grab().toImage().save(
            QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }

    // A normal window of the smallest size, or (width 0) the window maximized.
    void SizeWindow(int width, int height) {
        // Sizes are in twips, 15 to a pixel at 96 dots an inch, so 9600 x 7200 is 640 x 480
        // pixels. With width 0 the height is ignored.
        if (width == 0) {
            F_MAIN1().SetWindowState(WindowState::Maximized);
        } else {
            F_MAIN1().SetWindowState(WindowState::Normal);
            F_MAIN1().Move(0, 0, width, height);
        }
        Settle();
    }

    // Qt needs argc and argv to stay valid as long as the application object, so they are members
    // and not constructor locals.
    int argc_ = 1;
    char name_[24] = "kv_ui_main_qt_tests";
    char* argv_[2] = {name_, nullptr};
    TempFolder folder_;
    QtWindowSystem* windows_ = nullptr;
    std::unique_ptr<Program> program_;
};

// The window is sized before the view is shown, and settled again before measuring, so the
// positions belong to the new size. The second pass starts from the view the first one left and
// maximizes it. The picture is taken even when a control was found outside, which helps to see
// why.
TEST_F(MainWindowQt, PlanningViewFitsTheSmallestAndTheMaximizedWindow) {
    for (const auto& [width, height, name] :
         {std::tuple{9600, 7200, "planning-level1"}, std::tuple{0, 0, "planning-maximized"}}) {
        SizeWindow(width, height);
        ShowEntryView(-1);
        Settle();
        F_MAIN1Form& form = F_MAIN1();
        for (const Control* control :
             {static_cast<Control*>(&form.Picture3), static_cast<Control*>(&form.Picture4),
              static_cast<Control*>(&form.Picture14), static_cast<Control*>(&form.Picture16),
              static_cast<Control*>(&form.Picture2)}) {
            ExpectInsideClient(*control);
        }
        SavePicture(name);
    }
}

TEST_F(MainWindowQt, PertViewFitsTheSmallestAndTheMaximizedWindow) {
    for (const auto& [width, height, name] :
         {std::tuple{9600, 7200, "pert-level1"}, std::tuple{0, 0, "pert-maximized"}}) {
        SizeWindow(width, height);
        ShowPertView();
        Settle();
        F_MAIN1Form& form = F_MAIN1();
        for (const Control* control :
             {static_cast<Control*>(&form.Picture1), static_cast<Control*>(&form.Picture14),
              static_cast<Control*>(&form.Picture16), static_cast<Control*>(&form.Command7(0))}) {
            ExpectInsideClient(*control);
        }
        SavePicture(name);
    }
}

// Fills the work file directly and checks what the planning view draws from it. Levels 1, 2, 1
// must give 1.0, then 1.1.0 for the task nested below it, then 2.0 when the level returns to 1.
// Records count from 1 and the row controls from 0, so record 1 appears in Label11(0) and
// Text2(0). The records, row count and numbering style must be in place before ShowEntryView.
TEST_F(MainWindowQt, RowHeaderShowsNumbersAndTitles) {
    const char* titles[] = {"Design", "Drawings", "Build"};
    const int16_t levels[] = {1, 2, 1};
    for (int16_t row = 1; row <= 3; ++row) {
        LabelRecord record;
        record.level = levels[row - 1];
        record.label = FixedText(titles[row - 1], 60);
        program_->Files().current.labels.Write(row, record);
    }
    Shared().LabelRowCount = 3;
    Shared().Options.TaskNumberingStyle = 3;
    SizeWindow(9600, 7200);
    ShowEntryView(-1);
    Settle();
    F_MAIN1Form& form = F_MAIN1();
    const char* numbers[] = {"1.0", "1.1.0", "2.0"};
    for (int row = 0; row < 3; ++row) {
        // qobject_cast gives null for a widget of another class as well as for none, so the
        // assertions below also check the widget types.
        auto* number = qobject_cast<QLabel*>(WidgetOf(form.Label11(row)));
        auto* title = qobject_cast<QLineEdit*>(WidgetOf(form.Text2(row)));
        ASSERT_NE(number, nullptr);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(number->text().toStdString(), numbers[row]);
        EXPECT_EQ(title->text().toStdString(), titles[row]);
        EXPECT_TRUE(number->isVisible());
        ExpectInsideClient(form.Label11(row));
        ExpectInsideClient(form.Text2(row));
    }
    SavePicture("row-header");
}

TEST_F(MainWindowQt, TheHintBarShowsInTheStatusBar) {
    SizeWindow(9600, 7200);
    ShowEntryView(-1);
    F_MAIN1().m1_ShowHintBar.SetChecked(true);
    SetHintBar("Active Help Will be Displayed here. Use Options+Overall to hide this.", "show");
    Settle();
    auto* bar = qobject_cast<QLabel*>(WidgetOf(F_MAIN1().StatusBar1));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->text().toStdString(),
              "Active Help Will be Displayed here. Use Options+Overall to hide this.");
    ExpectInsideClient(F_MAIN1().StatusBar1);
    SavePicture("hint-bar");
    SetHintBar("Opens a project", "");
    // No Settle is needed here: a QLabel's text reads back as soon as it is set, and the same
    // label is reused.
    EXPECT_EQ(bar->text().toStdString(), "Opens a project");
}

TEST_F(MainWindowQt, TheTutorialWindowsToolBarButtonsWork) {
    // The page goes to a recording stand-in, never to a real browser.
    HeadlessInternet internet;
    // Must be in place before Show, since showing the form already opens one page. It is taken out
    // again at the end because the local object dies before the fixture's program.
    windows_->Services().internet = &internet;
    F_TutorialForm& tutorial = Forms().Instance<F_TutorialForm>();
    tutorial.Show();
    Settle();
    EXPECT_EQ(internet.opened.size(), 1u);
    QWidget* strip = WidgetOf(tutorial.Toolbar1);
    ASSERT_NE(strip, nullptr);
    const QList<QToolButton*> buttons = strip->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text().toStdString(), "Close");
    buttons[1]->click();
    EXPECT_TRUE(tutorial.IsLoaded());
    // Close is clicked last, because it unloads the form that the strip and its buttons belong to.
    buttons[0]->click();
    Settle();
    EXPECT_FALSE(tutorial.IsLoaded());
    windows_->Services().internet = nullptr;
}

}  // namespace
}  // namespace kv::test
