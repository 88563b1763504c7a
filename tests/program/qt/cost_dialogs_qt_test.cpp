// The cost dialogs as real Qt windows: their lists and drop-downs show in a fixed-pitch font,
// so the columns of the lines line up, and pictures of them can be saved for a look.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_proj_resources.h"
#include "forms/f_task_resources.h"
#include "model/tasks/work_files.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/qt_program.h"
#include "ui/costs/project_resources_dialog.h"
#include "ui/costs/task_costs_dialog.h"

namespace kv::test {
namespace {

// Fills the shared project data and one task's resource record with four sample rows, then opens
// the two cost dialogs and inspects the Qt widgets behind their controls. The tests call the
// list-filling functions before showing a dialog, settle, and then check fonts and text alignment
// through two helpers. The sample data lives in the shared state and the work files, so it has to
// be in place before the lists are filled.
class CostDialogsQt : public QtProgramTest {
  protected:
    CostDialogsQt() { FillLists(); }

    // Rates of different widths, so misaligned columns would show.
    static void FillLists() {
        SharedState& shared = Shared();
        const char* names[] = {"Mason", "Plumber", "Senior structural engineer", "Crane"};
        const int32_t rates[] = {12, 7, 1250, 99999};
        shared.ResourceCount = 4;
        shared.CommonExpenditureCount = 4;
        // The shared tables are filled from index 1 while the local arrays start at 0, hence k -
        // 1: entry 3 gets the longest name and the rate 1250.
        for (int k = 1; k <= 4; ++k) {
            shared.ProjectResources[k] = {static_cast<float>(k),
                                          FixedText(names[k - 1], 30),
                                          {rates[k - 1], static_cast<int16_t>(k * 5)},
                                          0};
            shared.CommonExpenditures[k] = shared.ProjectResources[k];
        }
        shared.TaskCount = 1;
        MakeTaskCurrentForTest(shared, 1);
        TaskResourceRecord record;
        record.NResources = 4;
        record.NExpenditures = 4;
        for (int i = 1; i <= 4; ++i) {
            // Gives 0.5, 1, 1.5 and 2, so both whole and fractional factors appear.
            record.UsageFactor[i] = static_cast<float>(i) / 2;
            record.Resources[i] = shared.ProjectResources[i];
            record.Expenditures[i] = shared.ProjectResources[i];
            // The expenditures start as copies of the project's resources; their amounts are then
            // replaced by 3, 6, 9 and 12.
            record.Expenditures[i].Amount = static_cast<float>(i * 3);
        }
        Work().current.resources.Write(1, record);
    }

    void ExpectFixedPitch(const Control& control) {
        QWidget* widget = Backend().WidgetOf(control);
        // A failed ASSERT leaves this helper and not the calling test, so the controls after it
        // are still checked.
        ASSERT_NE(widget, nullptr) << control.Name();
        // QFontInfo describes the font Qt really found, whereas the QFont itself tells what was
        // asked for; a missing fixed-pitch font would show here.
        EXPECT_TRUE(QFontInfo(widget->font()).fixedPitch()) << control.Name();
    }

    struct Across {
        // A reference, so the box must outlive the row; the rows here last no longer than the call
        // they are passed to.
        const TextBox& box;
        Qt::Alignment alignment;
    };
    void ExpectAlignedAcross(std::initializer_list<Across> rows) {
        for (const Across& row : rows) {
            auto* field = qobject_cast<QLineEdit*>(Backend().WidgetOf(row.box));
            ASSERT_NE(field, nullptr) << row.box.Name();
            // The mask drops the vertical bits: a field set to AlignRight with AlignVCenter
            // compares equal to plain AlignRight.
            EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, row.alignment)
                << row.box.Name();
        }
    }
};

TEST_F(CostDialogsQt, TaskCostsListsUseAFixedPitchFont) {
    F_TaskResourcesForm& dialog = F_TaskResources();
    RefreshResourceLists();
    dialog.Show();
    Settle();
    for (const Control* control :
         {static_cast<Control*>(&dialog.List1), static_cast<Control*>(&dialog.List2),
          static_cast<Control*>(&dialog.Combo1), static_cast<Control*>(&dialog.Combo2)}) {
        ExpectFixedPitch(*control);
    }
    SavePicture(dialog, "task-costs");
}

TEST_F(CostDialogsQt, TaskCostsMoneyAndPercentLineUpOnTheRightOfTheirBoxes) {
    F_TaskResourcesForm& dialog = F_TaskResources();
    RefreshResourceLists();
    dialog.Show();
    Settle();
    ExpectAlignedAcross({{dialog.Text4, Qt::AlignRight},
                         {dialog.Text5, Qt::AlignRight},
                         {dialog.Text1, Qt::AlignLeft},
                         {dialog.Text2, Qt::AlignLeft}});
}

TEST_F(CostDialogsQt, ProjectResourcesListsUseAFixedPitchFontAndAmountsLineUpOnTheRight) {
    F_ProjResourcesForm& dialog = F_ProjResources();
    FillProjectResourceList();
    RefreshCommonExpenditureList();
    dialog.Show();
    Settle();
    ExpectFixedPitch(dialog.List1);
    ExpectAlignedAcross({{dialog.Text1, Qt::AlignLeft},
                         {dialog.Text2, Qt::AlignRight},
                         {dialog.Text3, Qt::AlignRight},
                         {dialog.Text4, Qt::AlignLeft},
                         {dialog.Text5, Qt::AlignRight}});
    SavePicture(dialog, "project-resources");
    // List2 and the second picture are looked at after this click, once the dialog has settled
    // again.
    dialog.Command1(8).click();
    Settle();
    ExpectFixedPitch(dialog.List2);
    SavePicture(dialog, "project-expenditures");
}

}  // namespace
}  // namespace kv::test
