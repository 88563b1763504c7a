// The cost dialogs of the main window as a user leaves them: opening and closing them leaves
// nothing to save, and each edit made there does.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_proj_resources.h"
#include "forms/f_task_resources.h"
#include "platform/keys.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

class CostChangeMarks : public OpenProjectTest<TestProgram> {
  public:
    CostChangeMarks() {
        MakeProject("costs", {{"One", {Task("Dig"), Task("Pour", 0, 1)}, {"Start Project"}}});
        SharedState& shared = Shared();
        shared.ResourceCount = 1;
        shared.ProjectResources[1] = {1, FixedText("Mason", 30), {12, 5}, 0};
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        ShowEntryView(-1);  // Dig, in the first cell, is selected
    }

    // The main window's Cost button, with nothing to save before it.
    void OpenTaskCosts() {
        Shared().ProjectChanged = 0;
        F_MAIN1().Command4(2).SetEnabled(true);
        F_MAIN1().Command4(2).click();
        ASSERT_TRUE(costs.Visible());
    }
    // The task costs dialog's Define button.
    void OpenProjectLists() {
        costs.Command1(2).click();
        ASSERT_TRUE(lists.Visible());
    }
    // A text box or the field of a combo box.
    template <typename Box>
    static void Type(Box& box, const std::string& text) {
        box.SetFocus();
        box.SetText(text);
    }

    F_TaskResourcesForm& costs = F_TaskResources();
    F_ProjResourcesForm& lists = F_ProjResources();
};

TEST_F(CostChangeMarks, OpeningAndClosingTheTaskCostsDialogLeavesNothingToSave) {
    OpenTaskCosts();
    costs.Text5.SetFocus();  // leaving the percent box stores the percent it shows
    costs.List1.SetFocus();
    costs.Command2(1).click();
    EXPECT_FALSE(costs.Visible());
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(CostChangeMarks, OpeningAndClosingTheProjectListsLeavesNothingToSave) {
    OpenTaskCosts();
    OpenProjectLists();
    lists.List1.selectItem(0);
    lists.Command1(3).click();
    costs.Command2(1).click();
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(CostChangeMarks, EachEditInTheCostDialogsLeavesTheProjectToSave) {
    struct Edit {
        const char* name;
        std::function<void(CostChangeMarks&)> make;
    };
    const Edit edits[] = {
        {"an assignment",
         [](CostChangeMarks& t) {
             t.costs.Combo1.selectItem(0);
             Type(t.costs.Text1, "2");
             t.costs.Text1.typeKey(Key::Return);
         }},
        {"an expenditure",
         [](CostChangeMarks& t) {
             Type(t.costs.Text2, "3");
             Type(t.costs.Combo2, "Sand");
             Type(t.costs.Text4, "5");
             t.costs.Text4.typeKey(Key::Return);
         }},
        {"the percent complete",
         [](CostChangeMarks& t) {
             Type(t.costs.Text5, "50");
             t.costs.Text5.typeKey(Key::Return);
         }},
        {"a new resource",
         [](CostChangeMarks& t) {
             t.OpenProjectLists();
             Type(t.lists.Text1, "Welder");
             Type(t.lists.Text2, "30");
             t.lists.Text2.typeKey(Key::Return);
             t.lists.Command1(3).click();
         }},
        {"a resource's rate",
         [](CostChangeMarks& t) {
             t.OpenProjectLists();
             t.lists.List1.selectItem(0);
             Type(t.lists.Text2, "14");
             t.lists.Text2.typeKey(Key::Return);
             t.lists.Command1(3).click();
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        OpenTaskCosts();
        edit.make(*this);
        costs.Command2(1).click();
        EXPECT_EQ(Shared().ProjectChanged, -1);
    }
}

}  // namespace
}  // namespace kv::test
