// The subproject dialogs as real Qt windows: the templates dialog's date pickers show and take
// dates, and pictures of both dialogs can be saved for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_export.h"
#include "forms/f_template_menu.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "tests/support/qt_program.h"
#include "tests/support/test_run.h"
#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/template_menu.h"

namespace kv::test {
namespace {

using SubprojectDialogsQt = QtProgramTest;

TEST_F(SubprojectDialogsQt, TemplatePickersShowTodayAndOpenAfterAnImport) {
    // The import does nothing here: the test looks at the pickers it opens.
    InstallTemplateMenuHandlers({[] {}, [] {}, [] {}});
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    dialog.Show();
    Settle();
    auto* start = WidgetOf<QDateEdit>(dialog.DTPicker1);
    auto* end = WidgetOf<QDateEdit>(dialog.DTPicker2);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // Today by the program's clock.
    EXPECT_EQ(start->date(), QDate(TestRun::kYear, TestRun::kMonth, TestRun::kDay));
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
        shared.SubprojectTable[s].Name = FixedText(names[s - 1], 20);
    }
    ShowExportSubprojectsDialog();
    Settle();
    for (int i = 0; i < 5; ++i) {
        QWidget* box = Backend().WidgetOf(F_Export().Check1(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isVisible(), i < 3) << i;
    }
    SavePicture(F_Export(), "f_export");
}

}  // namespace
}  // namespace kv::test
