/*
 * Drives the chart print dialog through its controls, as a user would, and checks what reaches the
 * printers, the picture files and the shared state. Choosing an entry in Combo2 sets the print
 * target and refills Combo1 with papers or page size classes, so the printer has to be chosen
 * before the paper. Command1(0) then runs the job and Command2 cancels it. Hooks on the event loop
 * look at the dialog while a job is still running, because it is hidden again once the job ends.
 */
#include "ui/printing/chart_print_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/cp1252.h"

#include "forms/f_main1.h"
#include "forms/f_printer_dialog2.h"
#include "printing_fixture.h"
#include "tests/support/script_names.h"
#include "ui/pert/chart_paper_list.h"

namespace kv::test {
namespace {

class ChartPrintDialog : public PrintingTest {
  protected:
    // The second printer lists its fonts in another order of preference than "Office" yields and
    // takes 11x17, so the tests can tell which printer a choice went to.
    ChartPrintDialog() {
        PrinterInfo second;
        second.deviceName = "Plotter";
        second.paperSizes = {paper::kLetter, paper::k11x17};
        second.fonts = {"Arial", "Times New Roman"};
        Printers().Install(second);
    }

    // Opens the dialog as the PERT or Gantt print command does.
    F_PrinterDialog2Form& Open(std::string_view viewKey) {
        // The view key must be set first: it decides whether the list gets the graphics entry, and
        // later which chart the print button prints. The main form is disabled here so that a test
        // can see the dialog enable it again.
        Shared().ViewKey = viewKey;
        F_MAIN1().SetEnabled(false);
        F_PrinterDialog2().Show();
        ListChartPrinters(Shared().ViewKey == ViewKeys::Pert);
        return F_PrinterDialog2();
    }

    // Latched by an event hook during the print, since Frame3 is hidden again by the time the
    // click returns.
    bool framesShown = false;
};

// Reopening for the Gantt view has to drop the graphics entry of the PERT list, which leaves the
// two printers.
TEST_F(ChartPrintDialog, ThePertListEndsWithTheGraphicsEntryAndTheGanttListHasNone) {
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    ASSERT_EQ(dialog.Combo2.ListCount(), 3);
    EXPECT_EQ(dialog.Combo2.List(0), "Office");
    EXPECT_EQ(dialog.Combo2.List(1), "Plotter");
    EXPECT_EQ(dialog.Combo2.List(2), kGraphicsEntry);
    EXPECT_TRUE(Printers().Documents().empty()) << "filling the list does not act";
    Open("gantt_n");
    EXPECT_EQ(dialog.Combo2.ListCount(), 2);
}

// With the graphics entry chosen, Combo1 holds page size classes, so its second entry sets
// Options.PageSize to "B" and no printer paper. Each page is filed under the chosen name with its
// number before the extension, chart.bmp becoming chart1.bmp, and nothing is drawn on the printer.
TEST_F(ChartPrintDialog, TheGraphicsEntrySetsThePageSizeClassAndPrintFilesThePages) {
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    dialog.Combo2.selectItem(2);
    EXPECT_EQ(Shared().ChartPrintTarget, "file");
    ASSERT_EQ(dialog.Combo1.ListCount(), 3);
    dialog.Combo1.selectItem(1);
    EXPECT_EQ(Shared().Options.PageSize, "B");
    dialog.Option2(1).click();
    EXPECT_EQ(Shared().Options.PageOrientation, "landscape");
    dialog.Option2(0).click();
    program_.Windows().fileDialogs.QueueChoice((Folder() / "chart.bmp").string());
    program_.Windows().events.EveryRun(
        [this, &dialog](int) { framesShown = framesShown || dialog.Frame3.Visible(); });
    dialog.Command1(0).click();
    EXPECT_TRUE(framesShown);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "chart1.bmp"));
    EXPECT_TRUE(ThePrinter().Items().empty());
    EXPECT_EQ(Shared().Options.PageOrientation, "portrait");
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Frame3.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

// The chosen path goes in as the program's own text and the file is looked up by its real name, so
// a letter lost in conversion would make the lookup fail. A finished print hides the dialog, hence
// the fresh Open for each row.
TEST_F(ChartPrintDialog, PagePicturesKeepTheChosenNameAndFolderInEveryScript) {
    for (const ScriptName& row : kScriptNames) {
        SCOPED_TRACE(row.script);
        F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
        dialog.Combo2.selectItem(2);
        const std::filesystem::path folder = Folder() / row.folder;
        std::filesystem::create_directory(folder);
        program_.Windows().fileDialogs.QueueChoice(
            PathTextFromUtf8((folder / row.name).string() + ".bmp"));
        dialog.Command1(0).click();
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(row.name) + "1.bmp")));
    }
}

// Paper goes to the printer as soon as it is selected, while orientation and font are checked
// after the print. The font is Arial because "Plotter" lists it before Times New Roman.
TEST_F(ChartPrintDialog, APrinterTakesThePaperAndOrientationAndThePreferredFont) {
    MakeProject("plan", {{"one", {Task("a")}, {}}});
    F_PrinterDialog2Form& dialog = Open("gantt_n");
    dialog.Combo2.selectItem(1);
    EXPECT_EQ(ThePrinter().DeviceName(), "Plotter");
    EXPECT_EQ(Shared().ChartPrintTarget, "printer");
    ASSERT_EQ(dialog.Combo1.List(1), "B - 11x17");
    dialog.Combo1.selectItem(1);
    EXPECT_EQ(ThePrinter().PaperSize(), paper::k11x17);
    dialog.Option2(1).click();
    dialog.Command1(0).click();
    EXPECT_EQ(Printers().Documents().size(), 1u) << "the Gantt chart printed";
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
    EXPECT_EQ(Shared().ChartPrintOrientation, kLandscape);
    EXPECT_EQ(Shared().ChartPrintFontName, "Arial");
    EXPECT_EQ(Shared().ChartPrintFontSize, 8);
    EXPECT_EQ(ThePrinter().FontName(), "Arial");
}

// The envelope size is not offered in Combo1, so the list holds legal alone and nothing is
// selected. Printing with index -1 must leave the loaded paper as it is, not switch to the first
// entry.
TEST_F(ChartPrintDialog, PrintWithoutAPaperEntryKeepsThePrintersPaper) {
    PrinterInfo envelopes;
    envelopes.deviceName = "Envelopes";
    envelopes.paperSizes = {paper::kLegal, paper::kEnvelope10};
    envelopes.paperSize = paper::kEnvelope10;
    Printers().Install(envelopes);
    F_PrinterDialog2Form& dialog = Open("gantt_n");
    dialog.Combo2.selectItem(2);
    ASSERT_EQ(dialog.Combo1.ListCount(), 1);
    EXPECT_EQ(dialog.Combo1.ListIndex(), -1);
    Boxes().QueueAnswer(answer::kOk);
    dialog.Command1(0).click();
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kEnvelope10);
    // The Gantt printing is what refuses the printer's paper.
    EXPECT_EQ(Boxes().Shown(),
              (std::vector<ShownMessage>{{"This Page Size Not Supported.", 0, ""}}));
}

// The same button as in the Gantt tests prints the PERT chart here, because the view key was set
// to PERT. Entry 0 is the fixture's own printer.
TEST_F(ChartPrintDialog, ThePertViewPrintsThePertChartOnAPrinter) {
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    dialog.Combo2.selectItem(0);
    dialog.Command1(0).click();
    ASSERT_EQ(Printers().Documents().size(), 1u);
    EXPECT_EQ(Printers().Documents()[0].deviceName, "Office");
    EXPECT_FALSE(dialog.Visible());
}

// The project folder travels with the printed document as its fileFolder, for a printer whose
// output goes to a file.
TEST_F(ChartPrintDialog, APrintToAFileIsProposedWhereSaveAsStarts) {
    Shared().ProjectFile.Folder = "/home/user/plans/";
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    dialog.Combo2.selectItem(0);
    dialog.Command1(0).click();
    ASSERT_EQ(Printers().Documents().size(), 1u);
    EXPECT_EQ(Printers().Documents()[0].fileFolder, "/home/user/plans/");
}

// The printer's own font order decides, not the order of the preferred names: both printers offer
// Times New Roman, yet "Plotter" gives Arial, which it lists first. For "Plain" the name "ARIAL
// NARROW" is passed over, and the answer is Courier, the font set on the printer just before.
TEST_F(ChartPrintDialog, ThePreferredFontIsTheFirstOfFourInThePrintersOrder) {
    EXPECT_EQ(FindPreferredPrinterFont(), "Times New Roman");
    ASSERT_TRUE(ThePrinter().SelectPrinter("Plotter"));
    EXPECT_EQ(FindPreferredPrinterFont(), "Arial");
    PrinterInfo plain;
    plain.deviceName = "Plain";
    plain.paperSizes = {paper::kLetter};
    plain.fonts = {"Courier", "ARIAL NARROW"};
    Printers().Install(plain);
    ASSERT_TRUE(ThePrinter().SelectPrinter("Plain"));
    ThePrinter().SetFontName("Courier");
    EXPECT_EQ(FindPreferredPrinterFont(), "Courier");
}

// The task in column 30 stretches the chart beyond one page, so there is something left to cancel.
// The hook clicks Command2 while the box shows page 1; the job then ends with that single page,
// and the document is still delivered.
TEST_F(ChartPrintDialog, CancelAsksTheRunningJobToStop) {
    MakeProject("plan", {{"one", {Task("far", 0, 30)}, {}}});
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    dialog.Combo2.selectItem(0);
    // The click has to come from inside the event loop, because the click on Command1(0) below
    // returns only when the job is over.
    program_.Windows().events.EveryRun([&dialog](int) {
        if (dialog.Frame3.Visible() && dialog.Label5(0).Caption() == "1") {
            dialog.Command2.click();
        }
    });
    dialog.Command1(0).click();
    EXPECT_EQ(Shared().ChartPrintCancel, -1);
    ASSERT_EQ(Printers().Documents().size(), 1u);
    EXPECT_EQ(Printers().Documents()[0].pages.size(), 1u);
}

}  // namespace
}  // namespace kv::test
