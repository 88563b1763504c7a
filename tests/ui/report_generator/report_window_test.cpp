/*
 * Drives the report window through its controls and checks what it changes outside itself: the
 * calling window, the current subproject, the line store and the saved options. Each test opens
 * the window, sets boxes as a user would, and often closes it with Done and opens it again to see
 * what was kept. The store is open only while the window is. Options are written when a box or
 * margin changes, while the header and footer texts are checked after Done.
 */
#include "ui/report_generator/report_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

// Two subprojects with differently named tasks make it possible to tell which one is loaded.
class ReportWindowTest : public ReportTest {
  protected:
    ReportWindowTest() {
        MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}, {"Beta", {Task("B")}, {"Row"}}});
        ListInOrder({1, 2});
    }
    bool Ticked(const CheckBox& box) { return box.Value() == CheckState::Checked; }
    void Done() { Window().Command6(3).click(); }
};

TEST_F(ReportWindowTest, OpenedFromTheMainWindowItDisablesItUntilDone) {
    // The main window is shown and enabled first, otherwise finding it disabled later would prove
    // nothing.
    F_MAIN1().Show();
    F_MAIN1().SetEnabled(true);
    OpenReportGeneratorFromDetail();
    EXPECT_TRUE(Window().Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_EQ(Shared().CallingFormName, "F_Main1");
    EXPECT_EQ(Window().Text2.Text(), "Project Schedule Report");
    EXPECT_TRUE(ReportGenerator().Store.IsOpen());
    Done();
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_FALSE(ReportGenerator().Store.IsOpen());
    // Done must unload the window, not just hide it.
    EXPECT_FALSE(Forms().Instance<F_ReportGeneratorForm>().IsLoaded());
}

TEST_F(ReportWindowTest,
       FromTheSummarysTimeLineTheRowsSubprojectIsReportedAndDoneLoadsTheOneBefore) {
    Shared().CallingFormName = "F_Summary";
    // Makes row 2 of the summary current, and in the listed order that row is Beta.
    MakeTaskCurrentForTest(Shared(), 2);
    OpenReportGeneratorFromDetail();
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    // The first task of the current files tells which subproject was really loaded, beyond the
    // number in the shared state. The stored description is padded, hence the trimming.
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "B");
    Done();
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "A");
}

TEST_F(ReportWindowTest, ProjectBoxesTickOneAtATime) {
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    window.Check5(1).SetValue(CheckState::Checked);
    EXPECT_FALSE(Ticked(window.Check5(0)));
    // Ticking one box clears the other, but clearing one does not tick the other, so both can be
    // clear.
    window.Check5(1).SetValue(CheckState::Unchecked);
    EXPECT_FALSE(Ticked(window.Check5(0)));
    EXPECT_FALSE(Ticked(window.Check5(1)));
}

TEST_F(ReportWindowTest, TaskBoxesEnableTheStatusBoxesOnlyForASelection) {
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    // Box 8 is left out here. It is checked below, once enabled and once after the change back to
    // all tasks.
    for (int index = 0; index < 8; ++index) {
        EXPECT_FALSE(window.Check2(index).Enabled()) << index;
    }
    window.Check4(1).SetValue(CheckState::Checked);
    EXPECT_FALSE(Ticked(window.Check4(0)));
    for (int index = 0; index < 9; ++index) {
        EXPECT_TRUE(window.Check2(index).Enabled()) << index;
    }
    window.Check4(0).SetValue(CheckState::Checked);
    EXPECT_FALSE(Ticked(window.Check4(1)));
    EXPECT_FALSE(window.Check2(8).Enabled());
}

TEST_F(ReportWindowTest, ClearingTheLastStatusBoxWarnsAndTheReportIsEmptyOfTasks) {
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    window.Check4(1).SetValue(CheckState::Checked);
    window.Check2(5).SetValue(CheckState::Unchecked);
    window.Check2(6).SetValue(CheckState::Unchecked);
    // One status box is still ticked at this point, so no warning is due yet.
    EXPECT_TRUE(Boxes().Shown().empty());
    Boxes().QueueAnswer(1);
    window.Check2(7).SetValue(CheckState::Unchecked);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Warning");
    // With no status chosen no task qualifies, and just four lines remain.
    EXPECT_EQ(StoredLines().size(), 4u);
}

TEST_F(ReportWindowTest, DoneKeepsTheBoxesForTheNextOpening) {
    OpenReportGenerator();
    Window().Check1(2).SetValue(CheckState::Unchecked);
    Window().Check5(1).SetValue(CheckState::Checked);
    Done();
    OpenReportGenerator();
    EXPECT_FALSE(Ticked(Window().Check1(2)));
    EXPECT_TRUE(Ticked(Window().Check5(1)));
    // The pair must come back as it was left. Falling back to the first box would tick both or the
    // wrong one.
    EXPECT_FALSE(Ticked(Window().Check5(0)));
    EXPECT_EQ(Window().Combo1.ListIndex(), 0);
}

TEST_F(ReportWindowTest, DoneKeepsFiveHeaderLinesAndTheFooter) {
    OpenReportGenerator();
    // Seven lines, two more than are kept, so the cut after the fifth shows both in the options
    // and in the reopened box.
    Window().Text3.SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7");
    Window().Text4.SetText("Foot");
    Done();
    const auto& lines = Shared().Options.ReportHeaderFooterLines;
    EXPECT_EQ(lines[4], "5");
    // Header lines start at index 0, so the fifth is at 4 and index 5 must stay empty. The footer
    // has its own place at index 10.
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[10], "Foot");
    OpenReportGenerator();
    EXPECT_EQ(Window().Text3.Text(), "1\r\n2\r\n3\r\n4\r\n5");
    EXPECT_EQ(Window().Text4.Text(), "Foot");
}

TEST_F(ReportWindowTest, FullNamesAndGridLinesAreKeptInTheOptions) {
    OpenReportGenerator();
    // Opening the window may already have recorded calls and a settings write. Both are cleared so
    // that the checks below see only what the boxes cause.
    calls_.clear();
    (void)program_.TakeSettingsWrite();
    Window().Check6.SetValue(CheckState::Unchecked);
    EXPECT_EQ(Shared().Options.ShowFullTaskName, 0);
    // The write happens with the change itself, before Done. Taking it here also lets the next
    // check see a new one.
    EXPECT_TRUE(program_.TakeSettingsWrite());
    Window().Check8.SetValue(CheckState::Unchecked);
    EXPECT_EQ(Shared().Options.ReportGridLines, 0);
    EXPECT_TRUE(program_.TakeSettingsWrite());
    EXPECT_TRUE(calls_.empty());
    Done();
    OpenReportGenerator();
    EXPECT_FALSE(Ticked(Window().Check6));
    EXPECT_FALSE(Ticked(Window().Check8));
}

TEST_F(ReportWindowTest, TheLastTaskEventBoxClearedTicksStartsAgain) {
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    window.Check9(0).SetValue(CheckState::Unchecked);
    window.Check9(1).SetValue(CheckState::Unchecked);
    window.Check9(2).SetValue(CheckState::Unchecked);
    // The third clearing would leave no event ticked, so the first box is ticked again and the
    // options follow, with -1 for on and 0 for off.
    EXPECT_TRUE(Ticked(window.Check9(0)));
    EXPECT_EQ(Shared().Options.ReminderEventStarts, -1);
    EXPECT_EQ(Shared().Options.ReminderEventEnds, 0);
}

TEST_F(ReportWindowTest, MarginsStepByAHundredthOfAnInchTimesFiveAndShowInches) {
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    window.SSTab1.SetTab(2);
    // Values are hundredths of an inch, so 50 is shown as 0.50 and 200 as 2.00.
    window.UpDown1.SetValue(50);
    EXPECT_EQ(window.Text6.Text(), "0.50\"");
    EXPECT_EQ(Shared().Options.ReportMarginTop, 50);
    window.UpDown1.SetValue(200);
    EXPECT_EQ(window.Text6.Text(), "2.00\"");
    // This margin is changed by its arrow instead of a set value, so the result depends on the
    // starting value and the step.
    window.UpDown3.clickArrow(-1);
    EXPECT_EQ(window.Text10.Text(), "1.20\"");
    EXPECT_EQ(Shared().Options.ReportMarginLeft, 120);
    // 500 is beyond the range and is held at the upper end, 200, which the top margin above
    // accepts as it is.
    window.UpDown2.SetValue(500);
    EXPECT_EQ(Shared().Options.ReportMarginBottom, 200);
}

TEST_F(ReportWindowTest, TheSmallestWindowLaysEveryPageOutWithRoom) {
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    window.Move(0, 0, 5000, 3000);
    // The height is asked for a second time on its own, so the lower limit is tested for both ways
    // of sizing.
    window.SetHeight(3000);
    EXPECT_EQ(window.Width(), 9600);
    EXPECT_EQ(window.Height(), 7200);
    for (int tab : {0, 1, 2}) {
        window.SSTab1.SetTab(tab);
        // Only the picture boxes visible on the current tab are measured, which is why the loop
        // runs again for every tab.
        for (Control* control : window.Controls()) {
            if (control->Kind() == ControlKind::PictureBox && control->Visible()) {
                EXPECT_GT(control->Width(), 0) << control->Name() << " tab " << tab;
                EXPECT_GT(control->Height(), 0) << control->Name() << " tab " << tab;
            }
        }
    }
    window.SSTab1.SetTab(0);
    EXPECT_GT(window.Picture4.Height(), 0);
    // The footer box must end inside the panel that holds it, or its lower edge would be cut off.
    EXPECT_LE(window.Text4.Top() + window.Text4.Height(), window.Picture5.Height());
}

TEST_F(ReportWindowTest, AStoreThatCannotBeOpenedIsNamedOnceAndTheWindowStaysUsable) {
    // Two folder levels are missing, so neither the store nor the settings file can be created
    // there.
    Shared().ProgramFolder = Folder() / "gone" / "deeper";
    // The settings that the window saves have no folder either, and each save says so.
    for (int answers = 0; answers < 4; ++answers) {
        Boxes().QueueAnswer(1);
    }
    OpenReportGenerator();
    EXPECT_TRUE(Window().Visible());
    EXPECT_TRUE(Window().Enabled());
    // Choosing another report asks for a build while the store is still closed. That must neither
    // fail nor name the store again.
    Window().Combo1.SetListIndex(3);
    Done();
    EXPECT_FALSE(Forms().Instance<F_ReportGeneratorForm>().IsLoaded());
    // Four answers are more than may be needed, so the rest is removed before the test ends.
    Boxes().DiscardQueuedAnswers();
    int storeNamed = 0;
    for (const ShownMessage& shown : Boxes().Shown()) {
        if (shown.prompt.find("rptgen.dat") != std::string::npos) {
            ++storeNamed;
        } else {
            // Any message that does not name the store must be about the settings file, so no
            // third kind can slip in.
            EXPECT_NE(shown.prompt.find("kesvan.prf"), std::string::npos) << shown.prompt;
        }
    }
    EXPECT_EQ(storeNamed, 1);
}

}  // namespace
}  // namespace kv::test
