// The summary window on real Qt widgets: the title editor lies over the selected title cell of
// the list, also after the list scrolls.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_summary.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "tests/support/qt_program.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

class SummaryWindowQt : public QtProgramTest {
  protected:
    // A dozen subprojects of one task each but the fourth, which has a detailed schedule of
    // three tasks and is selected.
    void ShowDozen() {
        SharedState& shared = Shared();
        const double today = Platform().clock->Today();
        const char* names[] = {"Site survey", "Permits",  "Foundations", "Framing",
                               "Roofing",     "Plumbing", "Electrical",  "Insulation",
                               "Drywall",     "Painting", "Flooring",    "Handover"};
        shared.SubprojectCount = 12;
        for (int16_t s = 1; s <= 12; ++s) {
            const int16_t tasks = s == 4 ? 3 : 1;
            shared.SubprojectTable[s] = {FixedText(names[s - 1], 20), tasks, 0};
            shared.SummaryRecords[s].Title = FixedText(names[s - 1], 75);
            shared.SummaryRecords[s].Comments =
                FixedText("Work of the " + std::string(names[s - 1]) + " crew.", 2000);
            shared.SummaryRecords[s].FieldValue1 = FixedText("Acct " + std::to_string(100 + s), 50);
            shared.SummaryRecords[s].Important = s == 4 ? -1 : 0;
            for (int16_t t = 1; t <= tasks; ++t) {
                TaskRecord task;
                task.ID = t;
                task.Description = FixedText("Task", 75);
                task.Col = static_cast<int16_t>(t - 1);
                task.Start = today + s + 2 * (t - 1);
                task.End = task.Start + 1;
                task.EndUnit = 31;
                task.Duration = 2;
                Work().all.tasks.Write(SlotRecordNumber(s, t), task);
            }
        }
        shared.SummaryRecords[1].FieldLabel1 = FixedText("Account:", 50);
        shared.SummaryRecords[1].FieldLabel2 = FixedText("Priority:", 50);
        shared.CurrentSubproject = 4;
        LoadSubproject(4);
        ShowSummaryView();
        Settle();
    }

    // The widget's place in the window's client area.
    QRect PlaceOf(const Control& control) {
        QWidget* widget = WidgetOf(control);
        return {widget->mapTo(WindowOf(F_Summary()).centralWidget(), QPoint(0, 0)), widget->size()};
    }
};

TEST_F(SummaryWindowQt, TheTitleEditorLiesOverTheSelectedTitleCell) {
    ShowDozen();
    F_SummaryForm& form = F_Summary();
    SavePicture(form, "summary_window");
    const FlexGrid& list = form.MSFlexGrid1;
    const double twipsPerPixel = 15;
    auto expectOverCell = [&](int row) {
        const QRect grid = PlaceOf(list);
        const QRect editor = PlaceOf(form.Text5);
        EXPECT_NEAR(editor.x() - grid.x(), list.ColAxis().Start(1) / twipsPerPixel, 1);
        EXPECT_NEAR(editor.y() - grid.y(), list.RowAxis().Start(row) / twipsPerPixel, 1);
        EXPECT_NEAR(editor.height(), list.RowHeight(row) / twipsPerPixel, 1);
    };
    expectOverCell(4);
    ASSERT_TRUE(list.RowIsVisible(4));
    ASSERT_TRUE(form.MSFlexGrid1.scrollTo(3));
    Settle();
    expectOverCell(4);
    EXPECT_TRUE(WidgetOf(form.Text5)->isVisible());
    // Larger than the design: the list and the frames take the extra size.
    form.Move(0, 0, 13500, 9600);
    Settle();
    ExpectInside(form, form.Frame2);
    expectOverCell(4);
    SavePicture(form, "summary_window_large");
}

}  // namespace
}  // namespace kv::test
