/*
 * Tests the two lists of the chart printer dialog, the printers in one combo box and the paper
 * sizes in the other. The fixture installs a printer, makes it current and selects its entry,
 * because FillPaperSizeList works from the entry selected in the printer list. The tests then
 * compare the returned number and the rendered list, and check that filling changes neither the
 * printer's loaded paper nor the stored page size.
 */
#include "ui/pert/chart_paper_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_printer_dialog2.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/ui/pert/pert_fixture.h"

namespace kv::test {
namespace {

class PaperList : public PertTest {
  protected:
    // Installs and chooses a printer taking these sizes with one loaded, and lists it.
    void Choose(std::vector<int16_t> sizes, int16_t loaded) {
        PrinterInfo printer;
        // The counter gives each printer its own name, so a test may call Choose repeatedly.
        // Earlier printers stay installed and listed.
        printer.deviceName = "Printer " + std::to_string(++installed_);
        printer.paperSizes = std::move(sizes);
        printer.paperSize = loaded;
        program_.Windows().printers.Install(printer);
        ASSERT_TRUE(ThePrinter().SelectPrinter(printer.deviceName));
        ComboBox& printers = Dialog().Combo2;
        // ListChartPrinters returns the index of the current printer's entry; true adds the
        // graphics entry after the printers.
        printers.SetListIndex(ListChartPrinters(true));
    }

    static Printer& ThePrinter() { return *Platform().printer; }
    static F_PrinterDialog2Form& Dialog() { return F_PrinterDialog2(); }

    // The paper list as "text=code", the selected entry marked with a star.
    static std::vector<std::string> Papers() {
        const ComboBox& papers = Dialog().Combo1;
        std::vector<std::string> entries;
        for (int i = 0; i < papers.ListCount(); ++i) {
            entries.push_back((i == papers.ListIndex() ? "*" : "") + papers.List(i) + "=" +
                              std::to_string(papers.ItemData(i)));
        }
        return entries;
    }

  private:
    int installed_ = 0;
};

using Entries = std::vector<std::string>;

TEST_F(PaperList, EightSizesAreTriedInOrderAndTheLoadedOneChosen) {
    Choose({24, 17, 9, 8, 5, 3, 2, 1, paper::kEnvelope10}, paper::kLetter);
    // The result is the last index of the list, not the selected one: eight entries give 7 while
    // the star stands on entry 0. The sizes are offered in descending order to show that the list
    // has its own order, and the envelope is offered but not listed.
    EXPECT_EQ(FillPaperSizeList(), 7);
    EXPECT_EQ(Papers(),
              (Entries{"*Letter, 8.5x11=1", "Small Letter, 8.5x11=2", "Tabloid, 11x17=3",
                       "Legal, 8.5x14=5", "A3=8", "A4=9", "B - 11x17=17", "C - 17x22=24"}));
    EXPECT_EQ(Shared().ControlUpdateFlag, 0);
}

TEST_F(PaperList, ThePrinterKeepsItsPaperAndTheListItsLoadedOneOrEntryOne) {
    // If the loaded paper is not listed, entry 1 is selected, which is the second: Letter and
    // Legal with an envelope loaded select Legal. A list of one has no entry 1, so nothing is
    // selected, and an empty list gives -1.
    const struct {
        std::vector<int16_t> sizes;
        int16_t loaded;
        int16_t result;
        Entries papers;
    } rows[] = {
        {{paper::kLetter, paper::kA4, paper::k11x17},
         paper::kA4,
         2,
         {"Letter, 8.5x11=1", "*A4=9", "B - 11x17=17"}},
        {{paper::kLetter, paper::kLegal, paper::kEnvelope10},
         paper::kEnvelope10,
         1,
         {"Letter, 8.5x11=1", "*Legal, 8.5x14=5"}},
        {{paper::kA3, paper::kEnvelope10}, paper::kEnvelope10, 0, {"A3=8"}},
        {{paper::kEnvelope10}, paper::kEnvelope10, -1, {}},
    };
    for (const auto& row : rows) {
        Choose(row.sizes, row.loaded);
        EXPECT_EQ(FillPaperSizeList(), row.result) << row.loaded;
        EXPECT_EQ(Papers(), row.papers);
        EXPECT_EQ(ThePrinter().PaperSize(), row.loaded);
    }
}

TEST_F(PaperList, TheGraphicsEntryListsTheThreeClassesAndLeavesThePrinterAlone) {
    Choose({paper::kLetter, paper::kA4}, paper::kA4);
    ComboBox& printers = Dialog().Combo2;
    printers.SetListIndex(printers.ListCount() - 1);
    ASSERT_TRUE(GraphicsEntryChosen());
    const std::pair<const char*, Entries> rows[] = {
        {"A", {"*Letter, 8.5x11=1", "B - 11x17=17", "C - 17x22=24"}},
        {"B", {"Letter, 8.5x11=1", "*B - 11x17=17", "C - 17x22=24"}},
        {"C", {"Letter, 8.5x11=1", "B - 11x17=17", "*C - 17x22=24"}},
        {"D", {"Letter, 8.5x11=1", "B - 11x17=17", "C - 17x22=24"}},
    };
    for (const auto& [size, papers] : rows) {
        // A page size without an entry, such as D, leaves nothing selected. The result is 0 in
        // each row, so here it tells neither the selection nor the number of entries.
        Shared().Options.PageSize = size;
        EXPECT_EQ(FillPaperSizeList(), 0) << size;
        EXPECT_EQ(Papers(), papers) << size;
    }
    EXPECT_EQ(ThePrinter().PaperSize(), paper::kA4);
    EXPECT_EQ(Shared().Options.PageSize, "D");
}

TEST_F(PaperList, ThePrinterListChoosesTheCurrentPrinterAndEndsWithTheGraphicsEntry) {
    Choose({paper::kLetter}, paper::kLetter);
    Choose({paper::kLetter}, paper::kLetter);
    ASSERT_TRUE(ThePrinter().SelectPrinter("Printer 1"));
    EXPECT_EQ(ListChartPrinters(true), 0);
    ASSERT_TRUE(ThePrinter().SelectPrinter("Printer 2"));
    // Each call builds the list anew: the three entries of the call before shrink to the two
    // printers.
    EXPECT_EQ(ListChartPrinters(false), 1);
    EXPECT_EQ(Dialog().Combo2.ListCount(), 2);
    EXPECT_EQ(ListChartPrinters(true), 1);
    EXPECT_EQ(Dialog().Combo2.List(2), kGraphicsEntry);
}

TEST_F(PaperList, WithoutAChosenPrinterEntryNoPrinterIsTried) {
    EXPECT_EQ(ListChartPrinters(false), 0);
    EXPECT_EQ(Dialog().Combo2.ListCount(), 0);
    EXPECT_EQ(FillPaperSizeList(), -1);
    EXPECT_TRUE(Papers().empty());
}

}  // namespace
}  // namespace kv::test
