// The main window as a real Qt window: the planning and PERT layouts at two window sizes lie
// inside the window's client area, and pictures of them can be saved for a look.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_tutorial.h"
#include "model/tasks/work_files.h"
#include "platform/internet.h"
#include "platform/qt/qt_backend.h"
#include "platform/screen.h"
#include "tests/program/qt/main_window_qt.h"
#include "ui/main/view_switching.h"
#include "ui/planning/hint_bar.h"

namespace kv::test {
namespace {

TEST_F(MainWindowQt, PlanningViewFitsTheSmallestAndTheMaximizedWindow) {
    // The zero width of the second entry makes SizeWindow maximize the window, and the height
    // beside it is then not used.
    for (const auto& [width, height, name] :
         {std::tuple{9600, 7200, "planning-level1"}, std::tuple{0, 0, "planning-maximized"}}) {
        SizeWindow(width, height);
        ShowEntryView(-1);
        // SizeWindow settles only the new size; the view shown after it needs its own Settle
        // before positions are compared.
        Settle();
        F_MAIN1Form& form = F_MAIN1();
        // The casts give the braced list one element type, which the loop needs when the members
        // are of different control classes.
        for (const Control* control :
             {static_cast<Control*>(&form.Picture3), static_cast<Control*>(&form.Picture4),
              static_cast<Control*>(&form.Picture14), static_cast<Control*>(&form.Picture16),
              static_cast<Control*>(&form.Picture2)}) {
            ExpectInside(F_MAIN1(), *control);
        }
        SavePicture(F_MAIN1(), name);
    }
}

TEST_F(MainWindowQt, PertViewFitsTheSmallestAndTheMaximizedWindow) {
    for (const auto& [width, height, name] :
         {std::tuple{9600, 7200, "pert-level1"}, std::tuple{0, 0, "pert-maximized"}}) {
        // The size is set before the view is chosen, so the window already has its final size when
        // the PERT view is asked for; the second pass starts from the PERT view left by the first.
        SizeWindow(width, height);
        ShowPertView();
        Settle();
        F_MAIN1Form& form = F_MAIN1();
        for (const Control* control :
             {static_cast<Control*>(&form.Picture1), static_cast<Control*>(&form.Picture14),
              static_cast<Control*>(&form.Picture16), static_cast<Control*>(&form.Command7(0))}) {
            ExpectInside(F_MAIN1(), *control);
        }
        SavePicture(F_MAIN1(), name);
    }
}

TEST_F(MainWindowQt, RowHeaderShowsNumbersAndTitles) {
    const char* titles[] = {"Design", "Drawings", "Build"};
    const int16_t levels[] = {1, 2, 1};
    for (int16_t row = 1; row <= 3; ++row) {
        // Records count from 1 and the form's rows from 0: record 1, Design, is expected in
        // Label11(0) and Text2(0).
        LabelRecord record;
        record.level = levels[row - 1];
        record.label = FixedText(titles[row - 1], 60);
        GetProgram().Files().current.labels.Write(row, record);
    }
    // The count and numbering style are set before the view is shown. With style 3 the levels 1,
    // 2, 1 give 1.0, then 1.1.0 for the row under it, then 2.0 as the first level goes on.
    Shared().LabelRowCount = 3;
    Shared().Options.TaskNumberingStyle = 3;
    SizeWindow(9600, 7200);
    ShowEntryView(-1);
    Settle();
    F_MAIN1Form& form = F_MAIN1();
    const char* numbers[] = {"1.0", "1.1.0", "2.0"};
    for (int row = 0; row < 3; ++row) {
        // qobject_cast gives null for a widget of another class, so the two asserts below check
        // the kind of widget too and stop before a null is used.
        auto* number = qobject_cast<QLabel*>(WidgetOf(form.Label11(row)));
        auto* title = qobject_cast<QLineEdit*>(WidgetOf(form.Text2(row)));
        ASSERT_NE(number, nullptr);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(number->text().toStdString(), numbers[row]);
        EXPECT_EQ(title->text().toStdString(), titles[row]);
        EXPECT_TRUE(number->isVisible());
        ExpectInside(F_MAIN1(), form.Label11(row));
        ExpectInside(F_MAIN1(), form.Text2(row));
    }
    SavePicture(F_MAIN1(), "row-header");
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
    ExpectInside(F_MAIN1(), F_MAIN1().StatusBar1);
    SavePicture(F_MAIN1(), "hint-bar");
    // No Settle comes between this call and the check, so the new text has to reach the label
    // before SetHintBar returns.
    SetHintBar("Opens a project", "");
    EXPECT_EQ(bar->text().toStdString(), "Opens a project");
}

TEST_F(MainWindowQt, TheTutorialWindowsToolBarButtonsWork) {
    // The page goes to a recording stand-in, never to a real browser.
    HeadlessInternet internet;
    Windows().Services().internet = &internet;
    F_TutorialForm& tutorial = Forms().Instance<F_TutorialForm>();
    tutorial.Show();
    Settle();
    EXPECT_EQ(internet.opened.size(), 1u);
    QWidget* strip = WidgetOf(tutorial.Toolbar1);
    ASSERT_NE(strip, nullptr);
    const QList<QToolButton*> buttons = strip->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text().toStdString(), "Close");
    // The second button must leave the window loaded; the unload after the first is looked for
    // only once Settle has run.
    buttons[1]->click();
    EXPECT_TRUE(tutorial.IsLoaded());
    buttons[0]->click();
    Settle();
    EXPECT_FALSE(tutorial.IsLoaded());
    Windows().Services().internet = nullptr;
}

}  // namespace
}  // namespace kv::test
