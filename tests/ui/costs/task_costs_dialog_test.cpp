/*
 * Drives the dialog where resources and expenditures are assigned to a task, and checks the task's
 * record, the text of the list lines, the prompts and the window that gets control back on Done. A
 * test puts a record into the current subproject, fills the drop-downs and lists by opening the
 * dialog, and then types or clicks. Refused input must leave the record's items as they were. The
 * two tests at the end look at what Done fills and redraws, which depends on the window named as
 * the dialog's caller.
 */
#include "ui/costs/task_costs_dialog.h"

#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_task_resources.h"
#include "model/costs/usage_units.h"
#include "platform/keys.h"
#include "tests/support/board_redraw.h"
#include "tests/ui/costs/cost_dialog_fixture.h"

namespace kv {
namespace {

class TaskCostsDialog : public test::CostDialogTest {
  protected:
    F_TaskResourcesForm& dialog = F_TaskResources();

    // Fills the drop-downs from the project's lists before showing; a test that changes those
    // lists later has to call the refresh again itself.
    void Open() {
        RefreshResourceLists();
        dialog.Show();
    }
    // Chooses project resource k (1-based) with a typed quantity and presses Add.
    void AddResource(int k, const std::string& quantity) {
        // k counts from 1 like the project's list, the drop-down from 0.
        dialog.Combo1.SetListIndex(k - 1);
        dialog.Text1.SetText(quantity);
        dialog.Command1(0).click();
    }
    void TypeExpenditure(const std::string& quantity, const std::string& name,
                         const std::string& cost) {
        dialog.Text2.SetText(quantity);
        dialog.Combo2.SetText(name);
        dialog.Text4.SetText(cost);
    }
};

TEST_F(TaskCostsDialog, ResourceLinesMoveTheirAmountsLeftPastTheThresholds) {
    Open();
    EXPECT_EQ(dialog.Combo1.List(0), "Mason                |     $ 12.05 ");
    EXPECT_EQ(dialog.Combo1.List(1), "Plumber              |     $ 20.00 ");
    std::vector<CostItem> eleven;
    for (int k = 1; k <= 11; ++k) {
        eleven.push_back(test::Entry("Crew " + std::to_string(k), k));
    }
    SetResources(eleven);
    RefreshResourceLists();
    EXPECT_EQ(dialog.Combo1.List(0), "Crew 1               |    $ 1.00   ");

    TaskResourceRecord record;
    // Seven items are filled in but six counted, so raising the count alone crosses the threshold.
    // At seven the rate ends two columns further left; the name is cut to 27 characters in both
    // lines.
    record.NResources = 6;
    for (int i = 1; i <= 7; ++i) {
        record.UsageFactor[i] = 1.5f;
        record.Resources[i] = test::Entry("A name longer than twenty-eight", 7, 5);
    }
    PutCurrent(1, record);
    FillTaskResourceList(1);
    EXPECT_EQ(dialog.List1.List(0), "  1.5 A name longer than twenty-e     $ 7.05 ");
    record.NResources = 7;
    PutCurrent(1, record);
    FillTaskResourceList(1);
    EXPECT_EQ(dialog.List1.List(0), "  1.5 A name longer than twenty-e   $ 7.05   ");
}

// A factor stored for a duration the task no longer has: the line shows the one its usage
// unit gives over the task's 8 hours, and a line picked offers that one to store again.
TEST_F(TaskCostsDialog, TheLinesShowTheFactorsOfTheDurationAsItStands) {
    TaskResourceRecord record;
    record.NResources = 1;
    record.UsageUnit[1] = kUsageHours;
    record.UsageValue[1] = 4;
    // 4 hours of 8 give .5; a line built from this stored factor would show 3.
    record.UsageFactor[1] = 3;
    record.Resources[1] = test::Entry("Mason", 12, 5, 2);
    PutCurrent(1, record);
    Open();
    EXPECT_EQ(dialog.List1.List(0), "   .5 Mason                          $ 12.05 ");
    dialog.List1.selectItem(0);
    EXPECT_EQ(dialog.Text1.Text(), ".5");
}

TEST_F(TaskCostsDialog, ExpenditureLinesMoveTheirAmountsLeftPastFourItems) {
    TaskResourceRecord record;
    // Five are filled in and four counted, so the second fill differs only by the count.
    record.NExpenditures = 4;
    for (int j = 1; j <= 5; ++j) {
        record.Expenditures[j] = {-2, FixedText("Cement bags of fifty kilos", 30), {3, 50}, 0};
    }
    PutCurrent(1, record);
    Open();
    EXPECT_EQ(dialog.List2.List(0), "   -2 Cement bags of fifty            $ 3.50 ");
    record.NExpenditures = 5;
    PutCurrent(1, record);
    FillTaskResourceList(1);
    EXPECT_EQ(dialog.List2.List(0), "   -2 Cement bags of fifty          $ 3.50   ");
    // Five items of -2 at 3.50 come to -35.00.
    EXPECT_EQ(dialog.Label15.Caption(), "$ -35.00");  // a negative quantity lowers the expense
}

TEST_F(TaskCostsDialog, AddingAResourceChecksInOrderAndStoresTheQuantityAsTyped) {
    TaskResourceRecord stale;
    stale.UsageUnit[1] = kUsagePercent;  // left by an assignment removed earlier
    stale.UsageValue[1] = 50;
    PutCurrent(1, stale);
    Open();
    Answer(1, 3);
    // The quantity is good and no resource is chosen, so the first prompt is about the drop-down.
    dialog.Text1.SetText("2");
    dialog.Command1(0).click();
    AddResource(1, "0");
    EXPECT_EQ(dialog.Text1.Text(), "");
    AddResource(1, "1001");
    EXPECT_EQ(dialog.Text1.Text(), "");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Must Select A Resource From Drop-Down List / ",
                                                   "Resource must have a non-zero quantity / ",
                                                   "Qty Cannot Exceed = 1000 / Error"}));
    EXPECT_EQ(Current(1).NResources, 0);

    AddResource(1, "2.5");
    const TaskResourceRecord added = Current(1);
    ASSERT_EQ(added.NResources, 1);
    // A typed quantity is both factor and value. The unit has to be overwritten: the stale percent
    // left in this place would otherwise give 2.5 another meaning.
    EXPECT_EQ(added.UsageFactor[1], 2.5f);
    EXPECT_EQ(added.UsageValue[1], 2.5f);
    EXPECT_EQ(added.UsageUnit[1], kUsageTyped);
    EXPECT_EQ(added.Resources[1], test::Entry("Mason", 12, 5, 2));
    EXPECT_EQ(Slot(1, 1), added);  // stored into the subproject's slot
    EXPECT_EQ(dialog.Label13.Caption(), "2.5");
}

TEST_F(TaskCostsDialog, TheFiftyFirstResourceIsRefusedWithAWarning) {
    TaskResourceRecord record;
    record.NResources = 50;
    PutCurrent(1, record);
    Open();
    Answer(1);
    AddResource(2, "1");
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Cannot Exceed 50 Resources Per One Task. / Warning"}));
    EXPECT_EQ(Current(1).NResources, 50);
    EXPECT_EQ(dialog.List1.ListCount(), 50);
}

TEST_F(TaskCostsDialog, ChoosingAnAssignmentFindsItsResourceByTheStoredNameWhateverItsLength) {
    // The second name has 29 characters and a list line shows 27, so a search by the shown text
    // would miss it.
    SetResources({test::Entry("Mason", 12), test::Entry("Senior structural engineer AB", 90)});
    Open();
    AddResource(2, "3");
    dialog.List1.selectItem(0);
    EXPECT_EQ(dialog.Combo1.ListIndex(), 1);
    EXPECT_EQ(dialog.Text1.Text(), "3");
    // Setting the drop-down from code must not drop the selected line, since Enter below acts on
    // it.
    EXPECT_EQ(dialog.List1.ListIndex(), 0);

    // Enter with the line selected changes the assignment's quantity instead of adding one.
    dialog.Text1.SetText("4");
    dialog.Text1.typeKey(Key::Return);
    const TaskResourceRecord changed = Current(1);
    ASSERT_EQ(changed.NResources, 1);
    EXPECT_EQ(changed.UsageFactor[1], 4);
    EXPECT_EQ(changed.UsageValue[1], 4);
    EXPECT_EQ(changed.UsageUnit[1], kUsageTyped);
    EXPECT_EQ(changed.Resources[1], test::Entry("Senior structural engineer AB", 90));
}

// A line whose resource the list no longer holds fills no box: what the boxes held for another
// line is not stored into it.
TEST_F(TaskCostsDialog, ALineWithoutAListEntryTakesNothingTypedForAnotherLine) {
    Open();
    AddResource(1, "3");
    AddResource(2, "2");
    // Plumber leaves the project's list but stays in the task as its second line.
    SetResources({test::Entry("Mason", 12, 5, 2)});
    RefreshResourceLists();
    const TaskResourceRecord before = Current(1);
    dialog.List1.selectItem(0);
    ASSERT_EQ(dialog.Combo1.ListIndex(), 0);
    dialog.Text1.SetText("5");
    // The drop-down still stands on Mason with 5 typed. Choosing the plumber's line has to clear
    // that choice, or Enter would store it into the wrong line.
    dialog.List1.selectItem(1);
    Answer(1);
    dialog.Text1.typeKey(Key::Return);
    EXPECT_EQ(Current(1), before);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Must Select A Resource From Drop-Down List / "}));
}

TEST_F(TaskCostsDialog, QuantitiesAboveTenThousandAreRefusedAndEmptied) {
    Open();
    AddResource(1, "2");
    Answer(1, 2);
    dialog.List1.selectItem(0);
    // The remove button checks the quantity box first, so 10001 stops the removal although a line
    // is selected.
    dialog.Text1.SetText("10001");
    dialog.Command1(1).click();
    EXPECT_EQ(dialog.Text1.Text(), "");
    EXPECT_EQ(Current(1).NResources, 1);
    // With no line selected the button asks for one; further down, with the box empty and a line
    // selected, it removes.
    dialog.List1.SetListIndex(-1);
    dialog.Command1(1).click();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{
                             "Qty Cannot Exceed = 10,000 / Error",
                             "Must Click/Select A Resource from List of Assigned Resources. / "}));
    dialog.List1.SetListIndex(0);
    dialog.Command1(1).click();
    EXPECT_EQ(Current(1).NResources, 0);
}

TEST_F(TaskCostsDialog, ExpenditureAddChecksInOrderAndAcceptsANegativeQuantity) {
    Open();
    Answer(1, 5);
    // The first four attempts are wrong in one box each: quantity too large, no number, no
    // description, no cost. The fifth prompt comes from the remove button with no line selected.
    TypeExpenditure("20000", "Sand", "3");
    dialog.Command1(3).click();
    TypeExpenditure("abc", "Sand", "3");
    dialog.Command1(3).click();
    TypeExpenditure("2", "", "3");
    dialog.Command1(3).click();
    TypeExpenditure("2", "Sand", "");
    dialog.Command1(3).click();
    dialog.Command1(4).click();
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "Qty Cannot Exceed = 10,000 / Error", "Must Enter a Quantity / Warning",
                  "Must Enter a Description / Warning", "Must Enter a Cost / Warning",
                  "No Expenditure selected.\r\nOne must be selected from the assigned list. / "}));
    EXPECT_EQ(Current(1).NExpenditures, 0);

    // A currency sign is accepted in the cost: $3.25 is stored as 3 and 25, and -2 of them show as
    // -6.50.
    TypeExpenditure("-2", "Sand", "$3.25");
    dialog.Text4.typeKey(Key::Return);
    const TaskResourceRecord added = Current(1);
    ASSERT_EQ(added.NExpenditures, 1);
    EXPECT_EQ(added.Expenditures[1], (CostItem{-2, FixedText("Sand", 30), {3, 25}, 0}));
    EXPECT_EQ(dialog.Label15.Caption(), "$ -6.50");
}

TEST_F(TaskCostsDialog, ExpendituresStopAtTheMaximumPerTask) {
    Shared().MaxExpendituresPerTask = 2;
    TaskResourceRecord record;
    record.NExpenditures = 2;
    PutCurrent(1, record);
    Open();
    Answer(1);
    TypeExpenditure("1", "Sand", "3");
    dialog.Command1(3).click();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Max Expenditures Per Task = 2 / Warning"}));
    EXPECT_EQ(Current(1).NExpenditures, 2);
}

TEST_F(TaskCostsDialog, PercentIsFlooredClampedAndKeptWhenNoNumber) {
    Open();
    struct Row {
        const char* typed;
        int16_t stored;
    };
    // The rows depend on their order: 45.7 is cut to 45, and the two that are no numbers keep that
    // 45 because it was stored just before. 250 falls to 100 and -3 rises to 0.
    for (const Row& row :
         {Row{"250", 100}, Row{"45.7", 45}, Row{"abc", 45}, Row{"", 45}, Row{"-3", 0}}) {
        dialog.Text5.SetText(row.typed);
        dialog.Text5.typeKey(Key::Return);
        EXPECT_EQ(Current(1).PercentComplete, row.stored) << row.typed;
        EXPECT_EQ(dialog.Text5.Text(), std::to_string(row.stored)) << row.typed;
    }
}

TEST_F(TaskCostsDialog, TheExpenditureBoxTakesTheFocusWithTheCaretAfterItsName) {
    Open();
    dialog.Text2.SetFocus();
    // Seven characters, of which the last three are blanks: the caret belongs after the fourth,
    // and the selection of 3 made next has to go.
    dialog.Combo2.SetText("Sand   ");
    dialog.Combo2.SetSelLength(3);
    dialog.Combo2.SetFocus();
    EXPECT_EQ(dialog.Combo2.SelStart(), 4);
    EXPECT_EQ(dialog.Combo2.SelLength(), 0);
}

TEST_F(TaskCostsDialog, DoneFromTheMainWindowRedrawsItsView) {
    Shared().ResourceDialogCaller = "F_Main1";
    Shared().ViewKey = ViewKeys::Entry;
    F_MAIN1().Show();
    // Disabled, as an opener is while a dialog has the user; Done must enable it again.
    F_MAIN1().SetEnabled(false);
    Open();
    AddResource(1, "2");
    std::string costDuringRedraw = "no redraw";
    // Reads the cost label at the moment of the redraw; if none happened, the text stays "no
    // redraw" and the check fails.
    test::AtNextBoardRedraw([&] { costDuringRedraw = F_MAIN1().Label16.Caption(); });
    dialog.Command2(1).click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_EQ(F_MAIN1().Text4.Text(), "a");
    // 2 masons at 12.05 over 8 hours are 192.80, shown as 193.
    EXPECT_EQ(costDuringRedraw, " $ 193") << "the bar is filled before the board is redrawn";
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskCostsDialog, DoneFromTheSummaryWindowGivesItBackAndRedrawsNoMainView) {
    Shared().ResourceDialogCaller = "F_Summary";
    Shared().ViewKey = ViewKeys::Pert;
    F_Summary().SetEnabled(false);
    Open();
    AddResource(1, "2");
    // Taken after the assignment, so a changed number could come only from Done.
    const uint64_t board = F_MAIN1().Picture3.DrawingVersion();
    dialog.Command2(1).click();
    EXPECT_TRUE(F_Summary().Enabled());
    // The main window's boxes are still filled, though its board is not drawn again.
    EXPECT_EQ(F_MAIN1().Text4.Text(), "a");
    EXPECT_EQ(F_MAIN1().Label16.Caption(), " $ 193");
    EXPECT_EQ(F_MAIN1().Picture3.DrawingVersion(), board);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv
