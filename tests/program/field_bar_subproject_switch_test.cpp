// The main window's task field boxes across a switch of subproject: an edit left by the switch
// goes to the task it was typed for, never to a task of the subproject switched to.

#include <gtest/gtest.h>

#include <string>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

// Two subprojects of one task each, both starting today, in the planning view.
class FieldBarSwitch : public OpenProjectTest<TestProgram> {
  protected:
    FieldBarSwitch() {
        MakeProject("plan", {{"One", {Task("A")}, {"One"}}, {"Two", {Task("D")}, {"Two"}}});
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        ShowEntryView(-1);
        RefreshSubprojectMenus();
        Shared().ProjectChanged = 0;
        F_MAIN1().m1_DatePicker.SetChecked(false);
    }

    static double StartOf(int16_t subproject) {
        return Work().all.tasks.Read(SlotRecordNumber(subproject, 1)).Start;
    }

    // The start date box cleared and a date typed, as keys.
    static void TypeStart(double date) {
        TextBox& box = F_MAIN1().Text6;
        box.click();
        box.typeKey(Key::End);
        for (size_t letters = box.Text().size(); letters > 0; --letters) {
            box.typeKey(Key::Back);
        }
        box.typeText(Platform().dateFormat->Format(static_cast<int32_t>(date)));
    }
};

TEST_F(FieldBarSwitch, AStartDateLeftByTheWindowMenuGoesToItsOwnTask) {
    const double first = StartOf(1);
    const double second = StartOf(2);
    TypeStart(first + 7);
    ASSERT_TRUE(F_MAIN1().m1_Window2.click());
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(StartOf(2), second);
    EXPECT_EQ(StartOf(1), first + 7);
    // Leaving the box later stores nothing of the first subproject's edit.
    F_MAIN1().Picture3.click();
    EXPECT_EQ(StartOf(2), second);
}

TEST_F(FieldBarSwitch, APercentLeftByTheWindowMenuGoesToItsOwnTask) {
    ComboBox& box = F_MAIN1().Combo2;
    box.mouseDown(MouseButton::Left, 0, 0, 0);
    box.mouseUp(MouseButton::Left, 0, 0, 0);
    box.editText("40", 2);
    ASSERT_TRUE(F_MAIN1().m1_Window2.click());
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    const auto percentOf = [](int16_t subproject) {
        return Work().all.resources.Read(SlotRecordNumber(subproject, 1)).PercentComplete;
    };
    EXPECT_EQ(percentOf(1), 40);
    EXPECT_EQ(percentOf(2), 25);
    EXPECT_EQ(TrimBlanks(box.Text()), "25");
    // Leaving the box later stores nothing of the first subproject's edit.
    F_MAIN1().Picture3.click();
    EXPECT_EQ(percentOf(2), 25);
    EXPECT_EQ(percentOf(1), 40);
}

}  // namespace
}  // namespace kv::test
