/*
 * Opens the print dialog over the main window and checks what it offers for different views and
 * printers, and where Print then sends the job. Open sets the view key, prepares the time-line
 * metrics where the view has a time scale, and runs OpenPrinterDialog. The dialog is one form
 * shared by all openings, so a reference from the first Open stays good and choices can carry over
 * to the next. Results are read from the fake printers' documents, the message boxes shown and the
 * files in the project folder.
 */
#include "ui/printing/printer_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/view_keys.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/planning/task_slots.h"
#include "printing_fixture.h"
#include "ui/pert/chart_paper_list.h"
#include "ui/timesheet/timesheet_metrics.h"

namespace kv::test {
namespace {

// The print dialog opened over the main window on a week time-line of one task, with a second
// printer "Plotter" that has A4 loaded.
class PrinterDialog : public PrintingTest {
  protected:
    PrinterDialog() {
        PrinterInfo plotter;
        plotter.deviceName = "Plotter";
        plotter.paperSizes = {paper::kLetter, paper::kA4};
        plotter.paperSize = paper::kA4;
        plotter.fonts = {"Arial", "Courier"};
        // Plotter joins the fixture's Office, which stays the current printer until a test selects
        // the other.
        Printers().Install(plotter);
        TaskPlan task = Task("Survey");
        task.start = DayNumberFromDate(2025, 1, 8);
        MakeProject("plan", {{"one", {task}, {}}});
        NormalizeCellPositions();
        Shared().Rows = RowMode::Tasks;
        Shared().ViewStartDate = DayNumberFromDate(2025, 1, 8);
        F_MAIN1().Show();
    }

    static F_PrinterDialogForm& Open(std::string_view viewKey) {
        // The dialog adapts to the view key as it opens, so the key has to be set first.
        kv::Shared().ViewKey = viewKey;
        if (viewKey != ViewKeys::Entry) {
            SetTimeSheetMetrics();
        }
        OpenPrinterDialog();
        return F_PrinterDialog();
    }

    static std::vector<std::string> Entries(const ComboBox& list) {
        std::vector<std::string> entries;
        for (int index = 0; index < list.ListCount(); ++index) {
            entries.push_back(list.List(index));
        }
        return entries;
    }

    static void ChooseGraphicsEntry(F_PrinterDialogForm& dialog) {
        // The graphics entry follows the printers, so its index moves with their number and is
        // taken from the end.
        dialog.Combo1.selectItem(dialog.Combo1.ListCount() - 1);
    }
};

TEST_F(PrinterDialog, ListsThePrintersThenTheGraphicsEntryWithTheCurrentPrinterChosen) {
    // Selected before the dialog opens, so index 1 comes from the current printer and not from a
    // default of 0.
    ASSERT_TRUE(ThePrinter().SelectPrinter("Plotter"));
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    EXPECT_EQ(Entries(dialog.Combo1),
              (std::vector<std::string>{"Office", "Plotter", kGraphicsEntry}));
    EXPECT_EQ(dialog.Combo1.ListIndex(), 1);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
}

TEST_F(PrinterDialog, ThePaperListOffersWhatThePrinterTakesWithTheLoadedPaperChosen) {
    ASSERT_TRUE(ThePrinter().SelectPrinter("Plotter"));
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    ASSERT_EQ(dialog.Combo2.ListCount(), 2);
    EXPECT_EQ(dialog.Combo2.ItemData(0), paper::kLetter);
    EXPECT_EQ(dialog.Combo2.ItemData(1), paper::kA4);
    EXPECT_EQ(dialog.Combo2.ListIndex(), 1);
    // A choice in the list reaches the printer at once, without waiting for Print.
    dialog.Combo2.selectItem(0);
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kLetter);
}

TEST_F(PrinterDialog, TheGraphicsEntryListsTheSizeClassesAndSelectsNoneForAnUnknownClass) {
    // D is none of the three classes listed, so nothing is chosen until a selection writes a class
    // back, here B for index 1.
    Shared().Options.PageSize = "D";
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    ChooseGraphicsEntry(dialog);
    EXPECT_EQ(Shared().ChartPrintTarget, "file");
    EXPECT_EQ(dialog.Combo2.ListCount(), 3);
    EXPECT_EQ(dialog.Combo2.ListIndex(), -1);
    EXPECT_EQ(Entries(dialog.Combo3), (std::vector<std::string>{"Arial"}));
    dialog.Combo2.selectItem(1);
    EXPECT_EQ(Shared().Options.PageSize, "B");
}

TEST_F(PrinterDialog, AFontIndexOfZeroBecomesThePrintersCurrentFontAndIsSaved) {
    ThePrinter().SetFontName("Times New Roman");
    // Zero counts as no font chosen. Opening then looks up the printer's current font in its list,
    // where Times New Roman is at 1 after Courier, and stores that index.
    Shared().Options.PrintDialogFontIndex = 0;
    (void)program_.TakeSettingsWrite();
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    EXPECT_EQ(Shared().Options.PrintDialogFontIndex, 1);
    EXPECT_EQ(dialog.Combo3.Text(), "Times New Roman");
    EXPECT_EQ(dialog.Label9.FontName(), "Times New Roman");
    // The pending write was taken before the opening, so this one comes from replacing the index.
    EXPECT_TRUE(program_.TakeSettingsWrite());
    dialog.Combo3.selectItem(2);
    EXPECT_EQ(Shared().Options.PrintDialogFontIndex, 2);
    EXPECT_TRUE(program_.TakeSettingsWrite());
}

TEST_F(PrinterDialog, ThePlanningViewPrintsPortraitWithoutDatesAndTheTimeLineMayTurn) {
    F_PrinterDialogForm& dialog = Open(ViewKeys::Entry);
    EXPECT_FALSE(dialog.Option2(1).Enabled());
    // The fixture's printer stands at landscape, so portrait here is forced by the view.
    EXPECT_TRUE(dialog.Option2(0).Value());
    EXPECT_EQ(dialog.Text1(0).Text(), "");
    EXPECT_EQ(dialog.Text1(1).Text(), "");
    EXPECT_FALSE(dialog.Frame2.Enabled());
    dialog.Command1(1).click();
    Open("TimeSheet-Week");
    EXPECT_TRUE(dialog.Option2(1).Enabled());
    EXPECT_TRUE(dialog.Frame2.Enabled());
    EXPECT_EQ(dialog.Text1(0).Text(), "");
}

TEST_F(PrinterDialog, ThePlanningViewKeepsTheDatesChosenForTheTimeLine) {
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    dialog.Option1(2).SetValue(true);
    dialog.Text1(0).SetText("1/8/2025");
    dialog.Text1(1).SetText("1/15/2025");
    dialog.Command1(1).click();
    Open(ViewKeys::Entry);
    EXPECT_EQ(dialog.Text1(0).Text(), "1/8/2025");
    EXPECT_EQ(dialog.Text1(1).Text(), "1/15/2025");
    dialog.Command1(1).click();
    Open("TimeSheet-Week");
    // Printing without a message shows that the select range and both dates outlived the opening
    // in the planning view.
    dialog.Command1(0).click();
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Printers().Documents().size(), 1u);
}

TEST_F(PrinterDialog, AllIsOffInTheDayScaleAndBackAtTheNextOpeningInAnother) {
    F_PrinterDialogForm& dialog = Open("TimeSheet-Day");
    EXPECT_FALSE(dialog.Option1(0).Enabled());
    dialog.Command1(1).click();
    // The same form opens again, so the opening has to enable what the day scale turned off.
    Open("TimeSheet-Week");
    EXPECT_TRUE(dialog.Option1(0).Enabled());
}

TEST_F(PrinterDialog, PrintGoesToTheOutlineJobInThePlanningView) {
    F_PrinterDialogForm& dialog = Open(ViewKeys::Entry);
    dialog.Command1(0).click();
    ASSERT_EQ(Printers().Documents().size(), 1u);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

TEST_F(PrinterDialog, PrintGoesToTheTimeLineRunOnAPrinterAndToPicturesOnTheGraphicsEntry) {
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    // Option1(1) is the current range; with one task it makes a single page, whose r1, c1 label
    // marks it as the time-line run's.
    dialog.Option1(1).SetValue(true);
    dialog.Command1(0).click();
    ASSERT_EQ(Printers().Documents().size(), 1u);
    const std::vector<PrintedPage>& pages = Printers().Documents()[0].pages;
    ASSERT_EQ(pages.size(), 1u);
    bool labelled = false;
    for (const DrawItem& item : pages[0].items) {
        const auto* text = std::get_if<DrawnText>(&item);
        labelled = labelled || (text != nullptr && text->text == "Page r1, c1");
    }
    EXPECT_TRUE(labelled);

    Open("TimeSheet-Week");
    ChooseGraphicsEntry(dialog);
    // The file dialog answers from this queue, so the choice has to be there before the click. The
    // run puts the page number before the extension: line.bmp becomes line1.bmp.
    program_.Windows().fileDialogs.QueueChoice((Folder() / "line.bmp").string());
    dialog.Command1(0).click();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "line1.bmp"));
    EXPECT_EQ(Printers().Documents().size(), 1u);
}

TEST_F(PrinterDialog, ABadSelectDateKeepsTheDialogOpenWithAMessage) {
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    dialog.Option1(2).SetValue(true);
    dialog.Text1(0).SetText("1/8/2025");
    dialog.Text1(1).SetText("Friday");
    // Queued before the click, because the message box opens and is answered inside it.
    Boxes().QueueAnswer(1);
    dialog.Command1(0).click();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Invaid Date Entry");
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
    EXPECT_TRUE(Printers().Documents().empty());
    // The dialog stays open for the date to be corrected, and the main window stays disabled under
    // it.
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_TRUE(dialog.Frame1.Enabled());
    EXPECT_FALSE(dialog.Frame3.Visible());
}

TEST_F(PrinterDialog, DoneHidesTheDialogAndEnablesTheMainWindow) {
    F_PrinterDialogForm& dialog = Open("TimeSheet-Week");
    dialog.Command1(1).click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(Printers().Documents().empty());
}

// No printer installed at all.
class PrinterDialogWithoutPrinters : public OpenProjectTest<UiPrintingRun> {};

TEST_F(PrinterDialogWithoutPrinters, ListsTheGraphicsEntryAloneAndChoosesIt) {
    // This fixture does not derive from PrintingTest, whose constructor would install Office.
    Shared().ViewKey = "TimeSheet-Week";
    OpenPrinterDialog();
    const F_PrinterDialogForm& dialog = F_PrinterDialog();
    ASSERT_EQ(dialog.Combo1.ListCount(), 1);
    EXPECT_EQ(dialog.Combo1.List(0), kGraphicsEntry);
    EXPECT_EQ(dialog.Combo1.ListIndex(), 0);
    EXPECT_EQ(dialog.Combo2.ListCount(), 3);
}

}  // namespace
}  // namespace kv::test
