#include "ui/printing/chart_print_dialog.h"

#include <gtest/gtest.h>

#include "app/upward_services.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog2.h"
#include "printing_fixture.h"

namespace kv::test {
namespace {

class ChartPrintDialog : public PrintingTest {
  protected:
    ChartPrintDialog() {
        PrinterInfo second;
        second.deviceName = "Plotter";
        second.paperSizes = {paper::kLetter, paper::k11x17};
        second.fonts = {"Arial", "Times New Roman"};
        Printers().Install(second);
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        Upward().FillPaperSizeList = [this] {
            calls.push_back("FillPaperSizeList");
            ComboBox& papers = F_PrinterDialog2().Combo1;
            papers.Clear();
            if (GraphicsEntryChosen()) {
                for (const char* size : {"Letter, 8.5x11", "B - 11x17", "C - 17x22"}) {
                    papers.AddItem(size);
                }
                return;
            }
            for (int16_t code : {paper::kLetter, paper::kLegal, paper::k11x17}) {
                papers.AddItem("code " + std::to_string(code));
                papers.SetItemData(papers.NewIndex(), code);
            }
        };
        Upward().PrintGanttChart = record("PrintGanttChart");
        Upward().PrintPertChart = record("PrintPertChart");
        Upward().FileChartAsBitmaps = [this](float scale, int16_t mode) {
            calls.push_back("FileChartAsBitmaps " + std::to_string(scale) + " " +
                            std::to_string(mode));
            EXPECT_TRUE(F_PrinterDialog2().Frame3.Visible());
        };
    }

    // Opens the dialog as the PERT or Gantt print command does.
    F_PrinterDialog2Form& Open(std::string_view viewKey) {
        Shared().ViewKey = viewKey;
        F_MAIN1().SetEnabled(false);
        F_PrinterDialog2().Show();
        ListChartPrinters(Shared().ViewKey == ViewKeys::Pert);
        return F_PrinterDialog2();
    }

    std::vector<std::string> calls;
};

TEST_F(ChartPrintDialog, ThePertListEndsWithTheGraphicsEntryAndTheGanttListHasNone) {
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    ASSERT_EQ(dialog.Combo2.ListCount(), 3);
    EXPECT_EQ(dialog.Combo2.List(0), "Office");
    EXPECT_EQ(dialog.Combo2.List(1), "Plotter");
    EXPECT_EQ(dialog.Combo2.List(2), kGraphicsEntry);
    EXPECT_TRUE(calls.empty()) << "filling the list does not act";
    Open("gantt_n");
    EXPECT_EQ(dialog.Combo2.ListCount(), 2);
}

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
    dialog.Command1(0).click();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"FillPaperSizeList", "FileChartAsBitmaps 1.000000 0"}));
    EXPECT_EQ(Shared().Options.PageOrientation, "portrait");
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Frame3.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

TEST_F(ChartPrintDialog, APrinterTakesThePaperAndOrientationAndThePreferredFont) {
    F_PrinterDialog2Form& dialog = Open("gantt_n");
    dialog.Combo2.selectItem(1);
    EXPECT_EQ(ThePrinter().DeviceName(), "Plotter");
    EXPECT_EQ(Shared().ChartPrintTarget, "printer");
    dialog.Combo1.selectItem(2);
    EXPECT_EQ(ThePrinter().PaperSize(), paper::k11x17);
    dialog.Option2(1).click();
    dialog.Command1(0).click();
    EXPECT_EQ(calls, (std::vector<std::string>{"FillPaperSizeList", "PrintGanttChart"}));
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
    EXPECT_EQ(Shared().ChartPrintOrientation, kLandscape);
    EXPECT_EQ(Shared().ChartPrintFontName, "Arial");
    EXPECT_EQ(Shared().ChartPrintFontSize, 8);
    EXPECT_EQ(ThePrinter().FontName(), "Arial");
}

TEST_F(ChartPrintDialog, APaperThePrinterRefusesIsSaidAndTheOldOneKept) {
    F_PrinterDialog2Form& dialog = Open("gantt_n");
    dialog.Combo2.selectItem(1);
    Boxes().QueueAnswer(1);
    dialog.Combo1.selectItem(1);
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kLetter);
}

TEST_F(ChartPrintDialog, ThePertViewPrintsThePertChartOnAPrinter) {
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    dialog.Combo2.selectItem(0);
    dialog.Command1(0).click();
    EXPECT_EQ(calls.back(), "PrintPertChart");
}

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

TEST_F(ChartPrintDialog, CancelAsksTheRunningJobToStop) {
    F_PrinterDialog2Form& dialog = Open(ViewKeys::Pert);
    Upward().PrintPertChart = [&dialog] { dialog.Command2.click(); };
    dialog.Combo2.selectItem(0);
    dialog.Command1(0).click();
    EXPECT_EQ(Shared().ChartPrintCancel, -1);
}

}  // namespace
}  // namespace kv::test
