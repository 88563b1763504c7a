/*
 * Checks how a print request prepares the dialog before the user sees it: which printers and
 * papers are listed, which are chosen, and what happens when no usable printer exists. PERT
 * requests fill the lists once and then leave them to the user, remembered in PertPrinterListed,
 * while Gantt requests refill the printers each time and the papers only when LastPrinterName no
 * longer matches. The tests therefore repeat requests and compare the state between them.
 */
#include "ui/pert/chart_print_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "forms/f_printer_dialog2.h"
#include "printing_fixture.h"
#include "ui/pert/chart_paper_list.h"

namespace kv::test {
namespace {

// The fixture's printer "Office" takes letter, legal and A4 and is loaded with A4 here.
class ChartPrintPreparation : public PrintingTest {
  protected:
    // A4 is loaded because it is not the first entry: a test can then tell taking the first paper
    // (letter) from keeping the loaded one. "Broken" takes only an envelope size, which the paper
    // list does not offer, so it counts as not accessible although it appears among the printers.
    ChartPrintPreparation() {
        EXPECT_TRUE(ThePrinter().SetPaperSize(paper::kA4));
        PrinterInfo none;
        none.deviceName = "Broken";
        none.paperSizes = {paper::kEnvelope10};
        Printers().Install(none);
    }

    static F_PrinterDialog2Form& Dialog() { return F_PrinterDialog2(); }
    // Reads the entry at ListIndex, so it is meant for a list that has a selection.
    static std::string ChosenPrinter() {
        const ComboBox& printers = Dialog().Combo2;
        return printers.List(printers.ListIndex());
    }
    static std::string ChosenPaper() {
        const ComboBox& papers = Dialog().Combo1;
        return papers.List(papers.ListIndex());
    }
    // Counts the event loop runs during which the please-wait box is up, not the number of boxes.
    // Only a change in the count between two requests means something. The box may not be loaded
    // at all, hence the null check.
    void WatchPleaseWait() {
        program_.Windows().events.EveryRun([this](int) {
            const Form* box = Forms().FindLoaded("F_Announce");
            if (box != nullptr && box->Visible() && box->Caption() == "Printer") {
                ++runsWithTheBox;
            }
        });
    }

    int runsWithTheBox = 0;
};

// The page number "3" and the cancel flag -1 stand for leftovers of an earlier job and must be
// cleared, or the new job would start out cancelled. The list has three entries because "Broken"
// is listed too.
TEST_F(ChartPrintPreparation, TheFirstPertRequestFillsTheListsAndTakesTheFirstPaper) {
    Dialog().Label5(0).SetCaption("3");
    Shared().ChartPrintCancel = -1;
    WatchPleaseWait();
    PreparePertPrinting();
    F_PrinterDialog2Form& dialog = Dialog();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.Enabled());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_EQ(dialog.Label5(0).Caption(), "");
    EXPECT_EQ(Shared().ChartPrintCancel, 0);
    ASSERT_EQ(dialog.Combo2.ListCount(), 3);
    EXPECT_EQ(dialog.Combo2.List(2), kGraphicsEntry);
    EXPECT_EQ(ChosenPrinter(), "Office");
    EXPECT_EQ(dialog.Combo1.ListCount(), 3);
    EXPECT_EQ(ChosenPaper(), "Letter, 8.5x11");
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kLetter) << "the first entry is taken over";
    EXPECT_EQ(Shared().PertPrinterListed, -1);
    EXPECT_EQ(Shared().LastPrinterName, "Office");
    EXPECT_EQ(Shared().ControlUpdateFlag, 0);
    const int runsOfTheFirst = runsWithTheBox;
    EXPECT_GT(runsOfTheFirst, 0);

    // The second request shows the lists as the user left them.
    dialog.Combo1.selectItem(1);
    // Hiding the dialog first makes its being visible afterwards the work of the second request.
    dialog.Hide();
    PreparePertPrinting();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(ChosenPaper(), "Legal, 8.5x14");
    EXPECT_EQ(runsWithTheBox, runsOfTheFirst) << "no please-wait box";
}

// A target of "file" makes the request choose the graphics entry. The classes are filled anew with
// the first one selected, so "C" falls back to "A". The selection goes to Options.PageSize, not to
// the printer, which keeps its A4.
TEST_F(ChartPrintPreparation, APertRequestAfterAFileChoiceRefillsTheClassesWithClassA) {
    Shared().ChartPrintTarget = "file";
    Shared().Options.PageSize = "C";
    PreparePertPrinting();
    EXPECT_EQ(ChosenPrinter(), kGraphicsEntry);
    EXPECT_EQ(ChosenPaper(), "Letter, 8.5x11");
    EXPECT_EQ(Shared().Options.PageSize, "A");
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kA4);
}

// Unlike a PERT request, this one looks for the paper the printer is loaded with and selects it,
// so A4 stays although letter comes first.
TEST_F(ChartPrintPreparation, TheGanttListsAreFilledEveryTimeAndKeepTheLoadedPaper) {
    PrepareGanttPrinting();
    F_PrinterDialog2Form& dialog = Dialog();
    EXPECT_EQ(dialog.Combo2.ListCount(), 2) << "no graphics entry";
    EXPECT_EQ(ChosenPrinter(), "Office");
    EXPECT_EQ(ChosenPaper(), "A4");
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kA4);
    EXPECT_TRUE(dialog.Enabled());

    // The same printer keeps its paper list; another one refills it.
    dialog.Combo1.Clear();
    // A marker no printer would supply: if it survives the request, the paper list was not
    // refilled.
    dialog.Combo1.AddItem("kept");
    PrepareGanttPrinting();
    EXPECT_EQ(dialog.Combo1.List(0), "kept");
    PrinterInfo plotter;
    plotter.deviceName = "Plotter";
    plotter.paperSizes = {paper::k11x17};
    plotter.paperSize = paper::k11x17;
    Printers().Install(plotter);
    ASSERT_TRUE(ThePrinter().SelectPrinter("Plotter"));
    PrepareGanttPrinting();
    EXPECT_EQ(ChosenPrinter(), "Plotter");
    EXPECT_EQ(dialog.Combo1.ListCount(), 1);
    EXPECT_EQ(Shared().LastPrinterName, "Plotter");
}

// A failed request must leave no trace: PertPrinterListed stays 0 and LastPrinterName empty, so
// the second request tries again and shows its own message. The dialog stays hidden and the main
// form enabled, otherwise the user would be locked out. The Gantt request adds the third message.
TEST_F(ChartPrintPreparation, APrinterTakingNoPaperIsNotAccessibleAndTriedAgainNextTime) {
    ASSERT_TRUE(ThePrinter().SelectPrinter("Broken"));
    for (int request = 1; request <= 2; ++request) {
        Boxes().QueueAnswer(1);
        PreparePertPrinting();
        ASSERT_EQ(Boxes().Shown().size(), static_cast<size_t>(request));
        EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{"Printer Not Accessible", 0, ""}));
        EXPECT_FALSE(Dialog().Visible());
        EXPECT_TRUE(F_MAIN1().Enabled());
        EXPECT_EQ(Shared().PertPrinterListed, 0);
        EXPECT_EQ(Shared().LastPrinterName, "");
    }
    Boxes().QueueAnswer(1);
    PrepareGanttPrinting();
    EXPECT_EQ(Boxes().Shown().size(), 3u);
}

// Starts from the open project fixture instead of PrintingTest, so that no printer is installed.
class ChartPrintWithoutPrinters : public OpenProjectTest<UiPrintingRun> {};

// For PERT the graphics entry alone is enough to open the dialog, with its three page size
// classes. Gantt charts have no such entry, so the printer list ends up empty and the request is
// refused.
TEST_F(ChartPrintWithoutPrinters, ThePertDialogOffersThePictureEntryAloneAndGanttNone) {
    Shared().Options.PageSize = "B";
    PreparePertPrinting();
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    ASSERT_EQ(dialog.Combo2.ListCount(), 1);
    EXPECT_EQ(dialog.Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog.Combo1.ListCount(), 3);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(Shared().PertPrinterListed, -1);

    // Takes away the page size classes left by the PERT request, so the Gantt request starts
    // without paper entries.
    dialog.Combo1.Clear();
    Boxes().QueueAnswer(1);
    PrepareGanttPrinting();
    EXPECT_EQ(dialog.Combo2.ListCount(), 0);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Printer Not Accessible");
}

}  // namespace
}  // namespace kv::test
