/*
 * Adds a fourth subproject to a project of three and checks the naming dialog that follows.
 * AddSubproject opens F_Name1 and returns; the name is applied later, when Return or the Done
 * button reaches the dialog's handlers. Until then the other windows wait, and the tests look at
 * shared state, menus and captions before or after that second step. The last two tests cover the
 * cases where no subproject is added.
 */
#include "ui/subprojects/subproject_adding.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/row_mode.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_name1.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "tests/support/ui_subprojects_run.h"
#include "tests/ui/subprojects/subprojects_fixture.h"

namespace kv::test {
namespace {

class AddingTest : public SubprojectsTest<UiSubprojectsRun> {
  protected:
    void SetUp() override {
        // The base class builds the project first; the values below are then laid over it.
        SubprojectsTest::SetUp();
        Shared().SummaryRecords[1].FieldLabel2 = FixedText("Client", 50);
        Shared().ResourceCount = 4;
        Shared().ProjectChanged = 0;
    }
    // Enters a name the way a user does: the text goes into the box first, then Return reaches the
    // key handler, which reads it.
    void TypeName(const std::string& name) {
        F_Name1().Text1.SetText(name);
        int key = Key::Return;
        F_Name1().Text1.onKeyDown(key, 0);
    }
};

// Subproject names are 20 characters; F_Name1's title keeps the whole trimmed text.
TEST_F(AddingTest, EnterAppliesTheTrimmedNameToMenusCaptionAndTitle) {
    AddSubproject();
    TypeName("  Foundations and earthworks ");

    // The trimmed text has 26 characters. The name keeps the first 20, while the 75-character
    // title has room for them all.
    const std::string stored = "Foundations and eart";
    EXPECT_EQ(Shared().SubprojectTable[4].Name, stored);
    EXPECT_EQ(Shared().SummaryRecords[4].Title, FixedText("Foundations and earthworks", 75));
    EXPECT_EQ(Main().m1_Window4.Caption(), stored);
    EXPECT_TRUE(Main().m1_Window4.Visible());
    EXPECT_TRUE(Main().m1_Window4.Checked());
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(Main().Caption(), "plan\\" + stored);
    EXPECT_FALSE(F_Name1().Visible());
}

TEST_F(AddingTest, DoneStoresAnEmptyNameAsBlanks) {
    AddSubproject();
    F_Name1().Text1.SetText("   ");
    F_Name1().Command1.click();
    // Trimming leaves nothing, and the fixed-length name is then filled up with 20 blanks. An
    // empty name does not keep the dialog open.
    EXPECT_EQ(Shared().SubprojectTable[4].Name, std::string(20, ' '));
    EXPECT_FALSE(F_Name1().Visible());
}

TEST_F(AddingTest, OtherKeysAreLeftToTheTextBox) {
    AddSubproject();
    int key = 'A';
    F_Name1().Text1.onKeyDown(key, 0);
    EXPECT_TRUE(F_Name1().Visible());
}

TEST_F(AddingTest, TheTimelineWindowShowsTheNewSubproject) {
    F_Timeline2().Show();
    Shared().Rows = RowMode::Resources;
    // Zero marks the start date as not yet set, so any other value afterwards shows that the
    // window has been set up again.
    Shared().ViewStartDate = 0;
    AddSubproject();
    EXPECT_FALSE(Main().Visible());
    EXPECT_FALSE(F_Timeline2().Enabled());
    EXPECT_EQ(Shared().Rows, RowMode::Tasks);
    EXPECT_NE(Shared().ViewStartDate, 0) << "the timeline window shown for the new subproject";
    // The menu and the view key disagree on purpose: the key has to be taken from the checked menu
    // once the name is entered.
    Main().m1_TimeSheetWeek.SetChecked(true);
    Shared().ViewKey = ViewKeys::Entry;
    TypeName("Roof");
    EXPECT_TRUE(F_Timeline2().Enabled());
    EXPECT_EQ(F_Timeline2().Caption(), "plan\\" + FixedText("Roof", 20));
    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetWeek) << "the scale word from the menus";
}

TEST_F(AddingTest, TheHundredAndFirstIsRefused) {
    // Only the count is raised, as the refusal depends on it alone. 100 subprojects are allowed,
    // and the next one is turned down before the count or the current subproject changes.
    Shared().SubprojectCount = 100;
    Boxes().QueueAnswer(answer::kOk);
    AddSubproject();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Maximum Number of Windows is 100"});
    EXPECT_EQ(Shared().SubprojectCount, 100);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_FALSE(Forms().Instance<F_Name1Form>().Visible());
}

TEST_F(AddingTest, NothingWhileAChangeRuns) {
    // The busy mark must be cleared again after the call, so that it covers only this one command.
    SetBusy();
    AddSubproject();
    ClearBusy();
    EXPECT_EQ(Shared().SubprojectCount, 3);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
}

}  // namespace
}  // namespace kv::test
