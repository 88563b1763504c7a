/*
 * Runs the option commands of the main window's menu by calling their onClick handlers and checks
 * what each one leaves behind. A command changes the shared option, brings the matching check
 * marks on the summary and timeline windows into line, and redraws a view only where the option
 * shows in it. CallsOf gives the view services called during a click, so an empty list means that
 * none of the recorded ones ran. Options are kept as -1 for on and 0 for off. Message boxes take
 * their answers from a queue that must be filled before the click.
 */
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/settings_file.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/files_state.h"
#include "forms/f_iobox1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/schedule/schedule_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/commands_test.h"

namespace kv::test {
namespace {

using Calls = std::vector<std::string>;

// Adds to the command fixture a single reading of the critical path marks on both windows that
// carry them.
class OptionCommandsTest : public CommandsTest<UiMainRun> {
  protected:
    // The four marks of the main window come first, then the same four of the timeline window in
    // the same order, so entry i and entry i + 4 must agree. Comparing the whole list also catches
    // a mark that was left on.
    std::vector<bool> CriticalMarks() {
        F_MAIN1Form& f = Main();
        F_Timeline2Form& t = F_Timeline2();
        return {f.m1_CP_Normal.Checked(),          f.m1_CP_AllCritical.Checked(),
                f.m1_CP_NonCritical.Checked(),     f.m1_IndicateImportant.Checked(),
                t.m3_NormalCriticalPath.Checked(), t.m3_MarkAllCritical.Checked(),
                t.m3_AllNonCritical.Checked(),     t.m3_MarkImportant.Checked()};
    }
};

TEST_F(OptionCommandsTest, CriticalPathModesMarkOneItemOnBothWindowsAndReschedule) {
    // The critical path shows in the PERT chart, so with that view open the click has to redraw
    // it.
    State().ViewKey = ViewKeys::Pert;
    EXPECT_EQ(CallsOf([this] { Main().m1_CP_AllCritical.onClick(); }), Calls{"RedrawPertChart"});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(CriticalMarks(),
              (std::vector<bool>{false, true, false, false, false, true, false, false}));
    Main().m1_IndicateImportant.onClick();
    EXPECT_EQ(CriticalMarks(),
              (std::vector<bool>{false, false, false, true, false, false, false, true}));
    // A second click on the marked item does not leave the group empty: the mark falls back to
    // Normal, entries 0 and 4.
    Main().m1_IndicateImportant.onClick();
    EXPECT_EQ(CriticalMarks(),
              (std::vector<bool>{true, false, false, false, true, false, false, false}));
    EXPECT_FALSE(IsBusy());
}

TEST_F(OptionCommandsTest, ACriticalPathCommandWhileBusyDoesNothing) {
    // The command must give up before it touches anything, so Normal keeps its mark and no view is
    // redrawn.
    SetBusy();
    EXPECT_EQ(CallsOf([this] { Main().m1_CP_NonCritical.onClick(); }), Calls{});
    EXPECT_TRUE(Main().m1_CP_Normal.Checked());
    ClearBusy();
}

TEST_F(OptionCommandsTest, PoundsIsMarkedOnAllThreeWindows) {
    // Both windows start with a caption that names a chosen character. Picking pounds resets the
    // one on the main window only; the summary window's stays as it was.
    Main().m1_CurrencySymbolCharacter.SetCaption("Character - XY");
    F_Summary().m2_CurrencySymbolCharacter.SetCaption("Character - XY");
    TaskRecord task;
    task.Description = FixedText("Pour", 75);
    Work().current.tasks.Write(3, task);
    State().TaskCount = 3;
    // The refreshed field bar needs a current task to show. Record 3 has no cost set, hence the 0
    // after the symbol.
    MakeTaskCurrentForTest(State(), 3);
    EXPECT_EQ(CallsOf([this] { Main().m1_Pounds.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    // The field bar shows the current task again, its cost in the new symbol.
    EXPECT_EQ(Main().Text4.Text(), "Pour");
    EXPECT_EQ(Main().Label16.Caption(), " \xA3 0");
    // A3 is the pound sign in Windows-1252, the single-byte encoding these texts use.
    EXPECT_EQ(State().Options.Currency.Symbol, "\xA3");
    EXPECT_TRUE(Main().m1_Pounds.Checked() && F_Summary().m2_Pounds.Checked() &&
                F_Timeline2().m3_Pounds.Checked());
    EXPECT_FALSE(Main().m1_DollarSign.Checked() || F_Summary().m2_DollarSign.Checked() ||
                 F_Timeline2().m3_Dollarsign.Checked());
    EXPECT_EQ(Main().m1_CurrencySymbolCharacter.Caption(), "Select A Character");
    EXPECT_EQ(F_Summary().m2_CurrencySymbolCharacter.Caption(), "Character - XY");
}

TEST_F(OptionCommandsTest, EuroAlwaysShowsItsNotice) {
    for (int time = 0; time < 2; ++time) {
        // Each pass needs its own answer, because the notice comes again even when the euro is
        // already the symbol.
        Boxes().QueueAnswer(answer::kOk);
        Main().m1_Euro.onClick();
    }
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[1].title, "Notice");
    const std::string& notice = Boxes().Shown()[1].prompt;
    // A find result of 0 ties the text to the very start of the prompt; the check after it accepts
    // its text anywhere.
    EXPECT_EQ(notice.find("Some Computers or Printers may not display the EUR Symbol (\x80"
                          ") Properly.\r\nEven if"),
              0u);
    EXPECT_NE(notice.find("proper symbol.\r\n\r\nIf so"), std::string::npos);
    EXPECT_EQ(State().Options.Currency.Symbol, "\x80");
}

TEST_F(OptionCommandsTest, ThePositionAlreadyChosenStillRefreshesAndSaves) {
    State().ViewKey = ViewKeys::TimeSheetWeek;
    State().Rows = RowMode::Resources;
    EXPECT_EQ(CallsOf([this] { Main().m1_CurrencySymbolBefore.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    // The position is one flag: -1 puts the symbol before the value, 0 after it.
    EXPECT_EQ(State().Options.Currency.Before, -1);
    Main().m1_CurrencySymbolAfterValue.onClick();
    EXPECT_EQ(State().Options.Currency.Before, 0);
    // Each of the other windows is checked from one side only: the timeline window by the mark
    // that came on, the summary window by the mark that went off.
    EXPECT_TRUE(F_Timeline2().m3_CurrencySymbolAfterValue.Checked());
    EXPECT_FALSE(F_Summary().m2_CurrencySymbolBefore.Checked());
}

TEST_F(OptionCommandsTest, SelectACharacterPresetsTheDialogOnlyForALetterSymbol) {
    // The window starts enabled so that the next check shows the command disabling it while the
    // dialog is up.
    Main().SetEnabled(true);
    Main().m1_CurrencySymbolCharacter.onClick();
    EXPECT_FALSE(Main().Enabled());
    EXPECT_TRUE(F_IOBOX1().Visible());
    EXPECT_EQ(F_IOBOX1().Text1.Text(), "");

    // Now the symbol is made of letters, it stands after the value and the menu item is marked.
    // The dialog then opens with "Fr" filled in and, of its two position boxes, Check2 ticked
    // instead of Check1(0).
    State().Options.Currency.Symbol = "Fr";
    State().Options.Currency.Before = 0;
    Main().m1_CurrencySymbolCharacter.SetChecked(true);
    Main().m1_CurrencySymbolCharacter.onClick();
    EXPECT_EQ(F_IOBOX1().Text1.Text(), "Fr");
    EXPECT_EQ(F_IOBOX1().Check1(0).Value(), CheckState::Unchecked);
    EXPECT_EQ(F_IOBOX1().Check2.Value(), CheckState::Checked);
    // The dialog is shared, so the state keeps the name of the window that opened it.
    EXPECT_EQ(State().CurrencyDialogCaller, "F_Main1");
}

// No answer is queued, since switching off must not bring up a message box. The first click goes
// from -1 to 0 and the second back to -1, with the marks of the other windows checked once in each
// direction.
TEST_F(OptionCommandsTest, LevellingSwitchesOffWithoutAskingAndReappliesTheDuration) {
    MakeTasks(1, "4");
    Schedule().LevellingEnabled = -1;
    Main().m1_ResourceLevelingEnabled.SetChecked(true);
    EXPECT_EQ(CallsOf([this] { Main().m1_ResourceLevelingEnabled.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(CurrentSetTask(1).Duration, 4);
    EXPECT_EQ(Schedule().LevellingEnabled, 0);
    EXPECT_FALSE(F_Summary().m2_ResourceLevelingEnabled.Checked());
    Main().m1_ResourceLevelingEnabled.onClick();
    EXPECT_EQ(Schedule().LevellingEnabled, -1);
    EXPECT_TRUE(F_Timeline2().m3_ResourceLevelingEnabled.Checked());
}

TEST_F(OptionCommandsTest, HintBarShowsOrHidesBeforeSaving) {
    // The settings are written with the option as the bars of both windows show it.
    auto barsAndSavedOption = [this] {
        const std::string saved = *ReadWholeFile(program.Folder() / kSettingsFileName);
        const bool main = Main().StatusBar1.Visible();
        const bool summary = F_Summary().StatusBar1.Visible();
        return std::string(main == summary ? (main ? "shown " : "hidden ") : "mixed ") +
               (saved.find("misc15   =SHOWHINTBART\r\n") != std::string::npos ? "saved shown"
                                                                              : "saved hidden");
    };
    EXPECT_EQ(CallsOf([this] { Main().m1_ShowHintBar.onClick(); }), Calls{});
    EXPECT_EQ(barsAndSavedOption(), "hidden saved hidden");
    EXPECT_FALSE(F_Summary().m2_ShowHintBar.Checked());
    EXPECT_EQ(CallsOf([this] { Main().m1_ShowHintBar.onClick(); }), Calls{});
    EXPECT_EQ(barsAndSavedOption(), "shown saved shown");
    EXPECT_TRUE(Main().m1_ShowHintBar.Checked());
}

TEST_F(OptionCommandsTest, AutoRepositionRepositionsAndRedrawsTheDataView) {
    State().ViewKey = ViewKeys::Entry;
    // Task 1 sits at the origin and task 2 at column 3, which leaves a gap for the command to
    // close: task 2 must move to column 1. The count is raised to 2 afterwards so that it covers
    // the record written by hand.
    PlaceOnlyTask(0, 0);
    TaskRecord far;
    far.ID = 2;
    far.Col = 3;
    program.Files().current.tasks.Write(2, far);
    State().TaskCount = 2;
    // The watch has to be in place before the click whose redraw it reports.
    const BoardRedrawWatch board;
    EXPECT_EQ(CallsOf([this] { Main().m1_AutoReposition.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_TRUE(Main().m1_AutoReposition.Checked());
    EXPECT_EQ(program.Files().current.tasks.Read(2).Col, 1) << "next to task 1, its neighbour";
    EXPECT_TRUE(board.Redrawn());

    EXPECT_EQ(CallsOf([this] { Main().m1_AutoReposition.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_FALSE(Main().m1_AutoReposition.Checked());
}

TEST_F(OptionCommandsTest, FileInUseIsNegatedOnAllThreeWindows) {
    // Starting from a known 0 fixes the result: the negated flag is -1, the value for on.
    Files().IndicateFileInUse = 0;
    EXPECT_EQ(CallsOf([this] { Main().m1_IndicateFileInUse.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(Files().IndicateFileInUse, -1);
    EXPECT_TRUE(F_Summary().m2_IndicateFileInUse.Checked() &&
                F_Timeline2().m3_IndicateFileInUse.Checked());
}

TEST_F(OptionCommandsTest, SimpleTogglesSetTheirCopyAndRedrawOnlyTheirView) {
    // With the PERT chart open, the entry completion mark belongs to another view and redraws
    // nothing, while the large fonts change the chart itself.
    State().ViewKey = ViewKeys::Pert;
    EXPECT_EQ(CallsOf([this] { Main().m1_MarkEntryCompletion.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(CallsOf([this] { Main().m1_PertLargeFonts.onClick(); }), Calls{"RedrawPertChart"});
    EXPECT_TRUE(SettingsWritten());
    // The starting value is read, not assumed. Two clicks must lead away from it and back, with
    // the timeline window's copy following each time.
    const bool first = Main().m1_TimeSheetMarkCompletion.Checked();
    Main().m1_TimeSheetMarkCompletion.onClick();
    EXPECT_EQ(F_Timeline2().m3_MarkCompletion.Checked(), !first);
    Main().m1_TimeSheetMarkCompletion.onClick();
    EXPECT_EQ(Main().m1_TimeSheetMarkCompletion.Checked(), first);
    EXPECT_EQ(F_Timeline2().m3_MarkCompletion.Checked(), first);
}

TEST_F(OptionCommandsTest, InfoBoxPairsExcludeEachOtherAndNothingIsSaved) {
    OptionState& o = State().Options;
    // The date alone is on, so switching on date with time has to switch it off.
    o.InfoBoxEndDate = -1;
    o.InfoBoxEndDateTime = 0;
    EXPECT_EQ(CallsOf([this] { Main().m1_InfoEndDateAndTime.onClick(); }), Calls{});
    EXPECT_EQ(o.InfoBoxEndDateTime, -1);
    EXPECT_EQ(o.InfoBoxEndDate, 0);
    EXPECT_FALSE(Main().m1_InfoEndDate.Checked());
    // Switching an item off does not bring its partner back: both end at 0, so the pair may be
    // empty, unlike the critical path group.
    Main().m1_InfoEndDateAndTime.onClick();
    EXPECT_EQ(o.InfoBoxEndDateTime, 0);
    EXPECT_EQ(o.InfoBoxEndDate, 0);
    o.InfoBoxDuration = 0;
    Main().m1_InfoDuration.onClick();
    EXPECT_EQ(o.InfoBoxDuration, -1);
    EXPECT_TRUE(Main().m1_InfoDuration.Checked());
}

// Levelling switched on from the Options menu while the ASAP panel has left tasks ALAP.
using AsapPanelTest = CommandsTest<UiMainRun>;

TEST_F(AsapPanelTest, LevellingIsRefusedWhileAnyTaskIsAlap) {
    MakeTasks(1, "4");
    // The ALAP task (Asap = 0) is task 2 of subproject 2 and is written to the records of all
    // subprojects, not to the current set. The command must therefore look beyond the open
    // subproject to find it.
    State().SubprojectCount = 2;
    State().SubprojectTable[2].NTasks = 2;
    TaskRecord task;
    task.Asap = 0;
    Work().all.tasks.Write(SlotRecordNumber(2, 2), task);
    Schedule().LevellingEnabled = 0;
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(CallsOf([this] { Main().m1_ResourceLevelingEnabled.onClick(); }), Calls{});
    // A refusal still goes through the rest of the command: the settings are saved and the
    // duration stays 4. Only the flag and its mark remain off.
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(CurrentSetTask(1).Duration, 4);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
    EXPECT_EQ(Boxes().Shown()[0].prompt.find(
                  "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"),
              0u);
    EXPECT_EQ(Schedule().LevellingEnabled, 0);
    EXPECT_FALSE(Main().m1_ResourceLevelingEnabled.Checked());
}

}  // namespace
}  // namespace kv::test
