/*
 * Drives the dialog that edits a project's resource and expenditure lists through its boxes,
 * buttons and menu, then checks the shared lists, the task records, the files in the test's folder
 * and the prompts. A test sets up the shared data, opens the dialog and queues its answers before
 * the click that raises the prompt. Changes are followed into tasks of the current subproject and
 * of another one, because the two are kept in different stores. The later tests cover import,
 * save, Done and the help panel.
 */
#include "ui/costs/project_resources_dialog.h"

#include <fstream>

#include "base/whole_file.h"
#include "files/resource_list_file.h"
#include "forms/f_proj_resources.h"
#include "forms/f_task_resources.h"
#include "platform/keys.h"
#include "platform/typed_text.h"
#include "tests/ui/costs/cost_dialog_fixture.h"
#include "ui/costs/task_costs_dialog.h"

namespace kv {
namespace {

class ProjectResourcesDialog : public test::CostDialogTest {
  protected:
    F_ProjResourcesForm& dialog = F_ProjResources();

    // As a window that leaves nothing to the dialog opens it.
    void Open() { ShowProjectResourcesDialog({}); }
    // Fills the three boxes and presses nothing, so the caller chooses between the Add button and
    // Enter. With a list line selected, Enter changes that entry; with none selected it adds one.
    void TypeResource(const std::string& name, const std::string& cost, const std::string& max) {
        dialog.Text1.SetText(name);
        dialog.Text2.SetText(cost);
        dialog.Text3.SetText(max);
    }
    // Tasks 1 of subprojects 1 and 3 carry the mason (in other spellings) and a plumber.
    void AssignMasonsAcrossSubprojects() {
        TaskResourceRecord record;
        record.NResources = 2;
        // The leading blank and the capitals differ from the list's "Mason", so an update reaches
        // this item only if names are compared trimmed and without regard to case.
        record.Resources[1] = test::Entry(" MASON", 12, 5, 2);
        record.Resources[2] = test::Entry("Plumber", 20, 0, 3);
        record.UsageFactor[1] = 2;
        record.UsageValue[1] = 2;
        work_.all.resources.Write(SlotRecordNumber(3, 1), record);
        work_.current.resources.Write(1, record);  // subproject 1 is current
    }
};

TEST_F(ProjectResourcesDialog, ListLinesMoveTheirRatesLeftPastTenEntries) {
    SetExpenditures({test::Entry("Sand", 25, 5)});
    Open();
    EXPECT_EQ(dialog.List1.List(0), "Mason                             |    $ 12.05        2 ");
    EXPECT_EQ(dialog.List2.List(0), "Sand                                     |      $ 25.05 ");
    std::vector<CostItem> eleven;
    for (int k = 1; k <= 11; ++k) {
        eleven.push_back(test::Entry("Crew " + std::to_string(k), k, 50, 2.5f));
    }
    SetResources(eleven);
    SetExpenditures(eleven);
    Open();
    // With eleven entries the rate ends two columns further left than with two, while the maximum
    // keeps its right edge; in the expenditure list, blanks after the price fill the gap.
    EXPECT_EQ(dialog.List1.List(0), "Crew 1                            |   $ 1.50        2.5 ");
    EXPECT_EQ(dialog.List2.List(0), "Crew 1                                   |     $ 1.50   ");
}

TEST_F(ProjectResourcesDialog, AddChecksTheBoxesAndClampsTheMax) {
    Open();
    Answer(1, 3);
    TypeResource("  ", "5", "1");
    dialog.Command1(0).click();
    TypeResource("Welder", " ", "1");
    dialog.Command1(0).click();
    // Trimmed and without regard to case this is the Mason already listed; the refusal also
    // empties the name box.
    TypeResource(" mason ", "5", "1");
    dialog.Command1(0).click();
    EXPECT_EQ(dialog.Text1.Text(), "");
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Resource Must Have A Description / Error",
                                        "Resource Must Have A Cost / Error",
                                        "Resource Name In Use.\r\nSelect Another Name. / Error"}));
    EXPECT_EQ(Shared().ResourceCount, 2);

    struct Row {
        const char* max;
        float stored;
    };
    int16_t count = 2;
    // The stored maximum is held between 1 and 1000: 0 and -3 rise to 1, 2000 falls to 1000, and
    // an empty or wordy box counts as 1. A fraction such as 2.5 is kept.
    for (const Row& row : {Row{"0", 1}, Row{"-3", 1}, Row{"2000", 1000}, Row{"", 1}, Row{"many", 1},
                           Row{"2.5", 2.5f}}) {
        // The running count makes the name new in each round; a repeated one would be refused as
        // in use.
        TypeResource("Crew " + std::to_string(count), "7.5", row.max);
        dialog.Text3.typeKey(Key::Return);
        ASSERT_EQ(Shared().ResourceCount, ++count) << row.max;
        EXPECT_EQ(Shared().ProjectResources[count].Amount, row.stored) << row.max;
    }
    EXPECT_EQ(Shared().ProjectResources[count].Rate, (Money{7, 50}));
}

// Cyrillic, Greek and CJK in a resource name are refused as they are typed or pasted, with the
// word naming them; the name added holds only what was kept.
TEST_F(ProjectResourcesDialog, ALetterNoStoredNameCanHoldIsRefusedWithAWord) {
    Open();
    TypeResource("", "5", "1");
    for (const char* typed : {"\xD0\x91", "\xCE\xB4", "\xE6\x9C\xA8"}) {
        // One refusal for typing and one for pasting, so three letters make six, and index 4 below
        // is the third letter as typed.
        dialog.Text1.typeLetters(typed);
        dialog.Text1.paste(typed);
    }
    EXPECT_EQ(dialog.Text1.Text(), "");
    const std::vector<std::string>& refusals = program_.Windows().backend.RefusalsShown();
    ASSERT_EQ(refusals.size(), 6u);
    EXPECT_EQ(refusals[4], "Text1: " + RefusedLetterWord(0x6728));
    // The literal is split because a hex escape takes every hex digit after it: \x9F followed
    // directly by e would be read as one longer escape.
    dialog.Text1.typeLetters(
        "Gr\xC3\xB6\xC3\x9F"
        "e ");
    dialog.Text1.paste("caf\xC3\xA9 \xE2\x82\xAC");
    dialog.Command1(0).click();
    ASSERT_EQ(Shared().ResourceCount, 3);
    // A stored name holds one byte for each character: the two typed bytes \xC3\xB6 become \xF6,
    // and the three bytes \xE2\x82\xAC become \x80.
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[3].Name),
              "Gr\xF6\xDF"
              "e caf\xE9 \x80");
    EXPECT_EQ(refusals.size(), 6u);
}

TEST_F(ProjectResourcesDialog, ANameIsInUseWhenItsFirstThirtyCharactersAre) {
    // Exactly 30 characters, the width of a stored name, so whatever follows is lost when the name
    // is stored and cannot tell two names apart.
    const std::string thirty = "Carpenter with a long name 123";
    Open();
    Answer(1, 2);
    TypeResource(thirty + " first", "5", "1");
    dialog.Command1(0).click();
    TypeResource(thirty + " second", "25", "1");
    dialog.Command1(0).click();
    EXPECT_EQ(Shared().ResourceCount, 3);
    dialog.List1.selectItem(0);
    dialog.Text1.SetText(thirty + " again");
    dialog.Text1.typeKey(Key::Return);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Resource Name In Use.\r\nSelect Another Name. / Error",
                                        "Resource Name In Use.\r\nSelect Another Name. / Error"}));
    EXPECT_EQ(Shared().ProjectResources[1], test::Entry("Mason", 12, 5, 2));
}

TEST_F(ProjectResourcesDialog, AFullListIsToldBeforeTheBoxesAreLookedAt) {
    // The list already holds two, so it is full; the boxes are empty, yet the missing description
    // is not what gets reported.
    Shared().MaxResources = 2;
    Open();
    Answer(1);
    dialog.Command1(0).click();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{
                             "Cannot Add More Resources.\r\nThe list is already at the maximum "
                             "allowed; 2 / Notice"}));
}

TEST_F(ProjectResourcesDialog, AnUpdateReachesEveryTaskOfEverySubproject) {
    AssignMasonsAcrossSubprojects();
    Open();
    dialog.List1.selectItem(0);
    EXPECT_EQ(dialog.Text1.Text(), "Mason");
    EXPECT_EQ(dialog.Text2.Text(), "12.05");
    EXPECT_EQ(dialog.Text3.Text(), "2");
    dialog.Text1.SetText("Stone mason");
    dialog.Text2.SetText("15");
    // An emptied maximum keeps the old 2 on an update, whereas adding with an empty box stores 1.
    dialog.Text3.SetText("");
    dialog.Text2.typeKey(Key::Return);

    EXPECT_EQ(Shared().ProjectResources[1], test::Entry("Stone mason", 15, 0, 2));
    // The setup wrote no record to slot (1, 1), so finding the items there shows that the current
    // subproject's working record was stored into its slot as well.
    for (const TaskResourceRecord& record : {Slot(1, 1), Slot(3, 1), Current(1)}) {
        EXPECT_EQ(record.Resources[1], test::Entry("Stone mason", 15, 0, 2));
        EXPECT_EQ(record.UsageValue[1], 2);
        EXPECT_EQ(record.Resources[2], test::Entry("Plumber", 20, 0, 3));
    }
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().CurrentTask, 1);
}

TEST_F(ProjectResourcesDialog, ARefusedUpdateChangesNeitherTheListNorAnyTask) {
    AssignMasonsAcrossSubprojects();
    Open();
    Answer(1, 2);
    dialog.List1.selectItem(0);
    dialog.Text1.SetText("PLUMBER");
    dialog.Text1.typeKey(Key::Return);
    dialog.List1.selectItem(1);
    dialog.List1.selectItem(0);
    dialog.Text1.SetText("");
    dialog.Text1.typeKey(Key::Return);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Resource Name In Use.\r\nSelect Another Name. / Error",
                                        "Resource Must Have A Description / Error"}));
    EXPECT_EQ(Shared().ProjectResources[1], test::Entry("Mason", 12, 5, 2));
    // The odd spelling is the proof: a task item rewritten from the list would read "Mason".
    EXPECT_EQ(Slot(3, 1).Resources[1], test::Entry(" MASON", 12, 5, 2));
}

TEST_F(ProjectResourcesDialog, DeleteKeepsTaskItemsAndClearAsksFirst) {
    AssignMasonsAcrossSubprojects();
    SetExpenditures({test::Entry("Sand", 2)});
    Open();
    dialog.Command1(1).click();  // nothing selected: nothing happens
    EXPECT_EQ(Shared().ResourceCount, 2);
    dialog.List1.selectItem(0);
    dialog.Command1(1).click();
    ASSERT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "Plumber");
    EXPECT_EQ(Slot(3, 1).NResources, 2);

    // Answer 2 declines the clearing and 1 confirms it; the expenditure list stays in both cases.
    Answer(2);
    dialog.Command1(6).click();
    EXPECT_EQ(Shared().ResourceCount, 1);
    Answer(1);
    dialog.Command1(6).click();
    EXPECT_EQ(Shared().ResourceCount, 0);
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(dialog.List1.ListCount(), 0);
}

TEST_F(ProjectResourcesDialog, ImportAddsTheListOfTheChosenNameWithRsc) {
    {
        // The inner block closes the stream, so the text is on disk before the import reads it. A
        // resource has its name padded to 30 characters with a number right behind it, an
        // expenditure has its name alone on the line.
        std::ofstream team(Folder() / "team.rsc", std::ios::binary);
        team << "Number=1\r\n"
             << FixedText("Glazier", 30) << "2\r\n40\r\n0\r\nNumber=1\r\nGlass\r\n9\r\n0\r\n";
    }
    Open();
    // Only team.rsc exists; the extension of the chosen name is replaced before the file is read.
    program_.Windows().fileDialogs.QueueChoice((Folder() / "team.txt").string());
    dialog.Command1(5).click();
    ASSERT_EQ(Shared().ResourceCount, 3);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[3].Name), "Glazier");
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(dialog.List1.ListCount(), 3);

    program_.Windows().fileDialogs.QueueCancel();
    dialog.Command1(5).click();
    EXPECT_EQ(Shared().ResourceCount, 3);
}

TEST_F(ProjectResourcesDialog, SaveTellsOfTheFileOnlyAfterItIsWritten) {
    Open();
    Answer(1);
    dialog.Command1(4).click();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "costs.rsc"));
    // The empty last part gives the folder its closing separator. The folder does not exist, so
    // the write fails and the error is shown without a saved message.
    Shared().ProjectFile.Folder = (Folder() / "missing" / "").string();
    Answer(1);
    dialog.Command1(4).click();
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "Resources Saved to File\r\ncosts.rsc / ",
                  "Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\nCannot write " +
                      (Folder() / "missing" / "costs.rsc").string() +
                      ": No such file or directory / Error"}));
}

// The untitled project's lists are the program's own, kept in new_proj.rsc in the program folder
// for the next start, while no plan saved as new_proj.prm there owns that file; a plan's lists are
// never saved there.
TEST_F(ProjectResourcesDialog, SaveWritesTheProgramsNewProjectListForTheUntitledProjectAlone) {
    struct Case {
        const char* what;
        bool untitled;
        bool planThere;
    };
    const std::string before = "the lists kept before\r\n";
    for (const Case& c : {Case{"the untitled project", true, false},
                          Case{"the untitled project beside a plan of its name", true, true},
                          Case{"that plan open", false, true}}) {
        SCOPED_TRACE(c.what);
        std::ofstream(Folder() / "new_proj.rsc", std::ios::binary | std::ios::trunc) << before;
        std::filesystem::remove(Folder() / "new_proj.prm");
        if (c.planThere) {
            std::ofstream(Folder() / "new_proj.prm", std::ios::binary) << "a plan\r\n";
        }
        Shared().ProjectFile = {Folder().string() + "/", "new_proj", "prm", ""};
        Shared().ProjectName = "new_proj";
        Shared().ProjectUntitled = c.untitled;
        // Prompts pile up over the rounds, so the one from this round is found by counting from
        // here.
        const size_t shown = Prompts().size();
        Open();
        Answer(1);
        dialog.Command1(4).click();
        ASSERT_EQ(Prompts().size(), shown + 1);
        const std::string told = Prompts().back();
        if (!c.planThere) {
            EXPECT_EQ(told, "Resources Saved to File\r\nnew_proj.rsc / ");
            EXPECT_EQ(*ReadWholeFile(Folder() / "new_proj.rsc"), FormatResourceList());
            continue;
        }
        // A refusal names the file first; the reason in between is left open, but the earlier text
        // must survive unchanged.
        EXPECT_TRUE(told.starts_with((Folder() / "new_proj.rsc").string() + " cannot be saved: "))
            << told;
        EXPECT_TRUE(told.ends_with(" / Error")) << told;
        EXPECT_EQ(*ReadWholeFile(Folder() / "new_proj.rsc"), before);
    }
}

TEST_F(ProjectResourcesDialog, DoneAppliesRatesInTheResourceViewOnly) {
    AssignMasonsAcrossSubprojects();
    // The list now says 33.00 for the plumber while the tasks still hold 20.00, which shows
    // whether Done applied the rates.
    Shared().ProjectResources[2].Rate = {33, 0};
    Open();
    dialog.Command1(8).click();
    EXPECT_TRUE(dialog.Picture2.Visible());
    // Done in the expenditure view saves the lists and closes, but leaves the tasks' rates alone.
    dialog.Command1(3).click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(Slot(3, 1).Resources[2].Rate, (Money{20, 0}));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "costs.rsc"));

    Open();
    dialog.Command1(7).click();
    dialog.m_ProjectResources_Done.click();
    EXPECT_EQ(Slot(3, 1).Resources[2].Rate, (Money{33, 0}));
    EXPECT_EQ(Current(1).Resources[2].Rate, (Money{33, 0}));
}

TEST_F(ProjectResourcesDialog, DoneGivesBackAndRefreshesTheTaskCostsDialogOnlyWhenItOpenedIt) {
    F_TaskResourcesForm& costs = F_TaskResources();
    RefreshResourceLists();
    costs.Show();
    costs.Command1(2).click();  // Define
    ASSERT_TRUE(dialog.Visible());
    EXPECT_FALSE(costs.Enabled());
    // Assigned while the dialog is open, so the two lines found in the cost dialog afterwards can
    // come only from the refresh by Done.
    AssignMasonsAcrossSubprojects();
    TypeResource("Joiner", "15", "1");
    dialog.Command1(0).click();
    dialog.Command1(3).click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(costs.Enabled());
    EXPECT_EQ(costs.Combo1.ListCount(), 3);
    EXPECT_EQ(costs.List1.ListCount(), 2);

    // Opened by a window that leaves nothing to it, Done does not reach the dialog opened before.
    costs.SetEnabled(false);
    Open();
    TypeResource("Roofer", "18", "1");
    dialog.Command1(0).click();
    dialog.m_ProjectResources_Done.click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(costs.Enabled());
    // The project has four resources by now; three here means that this drop-down was not filled
    // again.
    EXPECT_EQ(costs.Combo1.ListCount(), 3);
}

TEST_F(ProjectResourcesDialog, TheHelpPanelFollowsItsSettingAndIsSaved) {
    Open();
    EXPECT_EQ(dialog.Height(), 5820);
    EXPECT_FALSE(dialog.m_ProjectResources_WhatsThis.Enabled());
    (void)program_.TakeSettingsWrite();
    // The write flag was taken just above, so the one found next comes from this click.
    dialog.Command2.click();
    EXPECT_TRUE(program_.TakeSettingsWrite());
    EXPECT_EQ(dialog.Height(), 5190);
    EXPECT_EQ(dialog.Picture1.Top(), 600);
    EXPECT_EQ(dialog.Picture2.Top(), 600);
    // The menu item brings the panel back, so it is enabled only while the panel is hidden.
    EXPECT_TRUE(dialog.m_ProjectResources_WhatsThis.Enabled());
    EXPECT_EQ(Shared().Options.ProjectResourcesHelpShown, 0);
    dialog.m_ProjectResources_WhatsThis.click();
    EXPECT_EQ(dialog.Height(), 5820);
    EXPECT_EQ(Shared().Options.ProjectResourcesHelpShown, -1);
    EXPECT_TRUE(program_.TakeSettingsWrite());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv
