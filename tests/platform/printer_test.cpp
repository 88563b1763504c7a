/*
 * Runs a Printer against fake devices that keep the finished documents in memory. A test sets
 * paper, orientation, font and scale on the Printer and draws on its current page; NewPage closes
 * that page, and EndDoc hands the pages over as one document, which the test reads back from
 * Documents(). Each page keeps the orientation and paper it was drawn with. Refused settings and
 * failed documents come back as a Status and leave the Printer usable.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// A4 is loaded although it is not the first size listed, so a test can tell the loaded paper from
// the first one. The orientations are left at their default, under which this printer takes both
// portrait and landscape.
PrinterInfo Office() {
    PrinterInfo info;
    info.deviceName = "Office Laser";
    info.paperSizes = {paper::kLetter, paper::kA4, paper::k11x17};
    info.fonts = {"Courier", "Arial", "Times New Roman"};
    info.paperSize = paper::kA4;
    return info;
}

// Differs from the office printer in every setting the tests compare, so a setting left over after
// a change of printer would show.
PrinterInfo Plotter() {
    PrinterInfo info;
    info.deviceName = "Plotter";
    info.paperSizes = {paper::kCSheet, paper::kDSheet};
    info.orientations = {kLandscape};
    info.fonts = {"Helvetica"};
    info.paperSize = paper::kDSheet;
    info.orientation = kLandscape;
    return info;
}

class PrinterTest : public ::testing::Test {
  protected:
    // The order counts: the first printer installed is the one a new Printer starts with.
    PrinterTest() {
        printers.Install(Office());
        printers.Install(Plotter());
    }

    // Each test makes its Printer as a local from these two, so they outlive it.
    FixedTextMetrics metrics;
    FakePrinters printers;
};

TEST_F(PrinterTest, StartsWithTheDefaultPrinterAndItsLoadedPaper) {
    Printer printer(printers, metrics);
    EXPECT_EQ(printer.DeviceNames(), (std::vector<std::string>{"Office Laser", "Plotter"}));
    EXPECT_EQ(printer.DeviceName(), "Office Laser");
    EXPECT_EQ(printer.PaperSize(), paper::kA4);
    EXPECT_EQ(printer.Orientation(), kPortrait);
    EXPECT_EQ(printer.Fonts(), Office().fonts);
    EXPECT_EQ(printer.PageWidth(), 11906);
    EXPECT_EQ(printer.PageHeight(), 16838);
    // Until Scale is called the scale units are twips, so the scale width equals the page width.
    EXPECT_EQ(printer.ScaleWidth(), 11906);
}

TEST_F(PrinterTest, PaperSizeThePrinterDoesNotTakeIsRefused) {
    Printer printer(printers, metrics);
    // A refused size changes neither the paper nor the page measurements; both are still those of
    // A4.
    const Status refused = printer.SetPaperSize(paper::kLegal);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "The printer \"Office Laser\" does not take paper size 5.");
    EXPECT_EQ(printer.PaperSize(), paper::kA4);
    EXPECT_EQ(printer.PageWidth(), 11906);

    ASSERT_TRUE(printer.SetPaperSize(paper::k11x17).ok());
    EXPECT_EQ(printer.PaperSize(), paper::k11x17);
    // 11 x 17 inches at 1440 twips an inch: 15840 by 24480.
    EXPECT_EQ(printer.PageWidth(), 15840);
    EXPECT_EQ(printer.PageHeight(), 24480);
}

TEST_F(PrinterTest, TryingEverySizeFindsWhatThePrinterTakes) {
    Printer printer(printers, metrics);
    const int16_t loaded = printer.PaperSize();
    std::vector<int16_t> taken;
    for (int16_t code : {1, 2, 3, 5, 8, 9, 17, 24}) {
        // Each accepted code really changes the paper, and so the loop ends with 17 set. The
        // original size has to be kept beforehand and put back afterwards.
        if (printer.SetPaperSize(code).ok()) {
            taken.push_back(code);
        }
    }
    ASSERT_TRUE(printer.SetPaperSize(loaded).ok());
    EXPECT_EQ(taken, (std::vector<int16_t>{1, 9, 17}));
    EXPECT_EQ(printer.PaperSize(), paper::kA4);
}

TEST_F(PrinterTest, LandscapeTurnsThePage) {
    Printer printer(printers, metrics);
    // Only the page's sides are exchanged: the 11906 x 16838 of A4 become 16838 x 11906.
    ASSERT_TRUE(printer.SetOrientation(kLandscape).ok());
    EXPECT_EQ(printer.Orientation(), kLandscape);
    EXPECT_EQ(printer.PageWidth(), 16838);
    EXPECT_EQ(printer.PageHeight(), 11906);
    // 3 is neither of the two orientations. It is refused and landscape stays.
    EXPECT_FALSE(printer.SetOrientation(3).ok());
    EXPECT_EQ(printer.Orientation(), kLandscape);
}

TEST_F(PrinterTest, ChoosingAnotherPrinterTakesItsSettings) {
    Printer printer(printers, metrics);
    ASSERT_TRUE(printer.SelectPrinter("Plotter").ok());
    EXPECT_EQ(printer.PaperSize(), paper::kDSheet);
    EXPECT_EQ(printer.Orientation(), kLandscape);
    EXPECT_EQ(printer.Fonts(), (std::vector<std::string>{"Helvetica"}));
    // The sheet lies on its side, so the width is its long side: 34 inches * 1440 = 48960 twips.
    EXPECT_EQ(printer.PageWidth(), 48960);
    // This one only prints landscape.
    EXPECT_FALSE(printer.SetOrientation(kPortrait).ok());

    // An unknown name is refused and leaves the current printer selected.
    EXPECT_FALSE(printer.SelectPrinter("Nowhere").ok());
    EXPECT_EQ(printer.DeviceName(), "Plotter");
}

TEST_F(PrinterTest, PagesBecomeOneDocument) {
    Printer printer(printers, metrics);
    // The page now spans 420 units across and 1020 down, with its top-left corner at (-10, -10)
    // instead of (0, 0).
    printer.Scale(-10, -10, 410, 1010);
    printer.SetFontName("Arial");
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    printer.Print("r1, c1");
    printer.Line(0, 0, 100, 100, QBColor(0), LineShape::Box);
    printer.NewPage();

    // Settings carry over; the position starts at the page's top-left corner.
    EXPECT_EQ(printer.CurrentX(), -10);
    EXPECT_EQ(printer.CurrentY(), -10);
    EXPECT_TRUE(printer.Items().empty());
    // Turning the page between two pages affects only the one that follows; the first is still
    // recorded as portrait below.
    ASSERT_TRUE(printer.SetOrientation(kLandscape).ok());
    printer.Print("r1, c2");
    ASSERT_TRUE(printer.EndDoc().ok());

    ASSERT_EQ(printers.Documents().size(), 1u);
    const PrintedDocument& document = printers.Documents()[0];
    EXPECT_EQ(document.deviceName, "Office Laser");
    ASSERT_EQ(document.pages.size(), 2u);
    const PrintedPage& first = document.pages[0];
    EXPECT_EQ(first.orientation, kPortrait);
    EXPECT_EQ(first.paperSize, paper::kA4);
    ASSERT_EQ(first.items.size(), 2u);
    const auto& caption = std::get<DrawnText>(first.items[0]);
    EXPECT_EQ(caption.text, "r1, c1");
    EXPECT_EQ(caption.font.name, "Arial");
    // Items are kept in twips from the page corner, not in scale units. The text at x = 0 lies 10
    // units in from -10, and 10 * 11906 / 420 is about 283.5 twips.
    EXPECT_DOUBLE_EQ(caption.x, 10 * 11906 / 420.0);
    const auto& box = std::get<DrawnBox>(first.items[1]);
    // The box ends at 100, which is 110 units from the corner on both axes. Each axis has its own
    // factor: 11906 / 420 across and 16838 / 1020 down.
    EXPECT_DOUBLE_EQ(box.right, 110 * 11906 / 420.0);
    EXPECT_DOUBLE_EQ(box.bottom, 110 * 16838 / 1020.0);

    const PrintedPage& second = document.pages[1];
    EXPECT_EQ(second.orientation, kLandscape);
    EXPECT_EQ(second.width, 16838);
    EXPECT_EQ(std::get<DrawnText>(second.items[0]).text, "r1, c2");
}

TEST_F(PrinterTest, NewPageBeforeEndDocLeavesNoBlankPage) {
    Printer printer(printers, metrics);
    for (const char* line : {"page one", "page two"}) {
        printer.Print(line);
        // Leaves an empty page as the current one. EndDoc drops such a last page, so each round of
        // the loop gives a document of one page.
        printer.NewPage();
        ASSERT_TRUE(printer.EndDoc().ok());
    }
    ASSERT_EQ(printers.Documents().size(), 2u);
    EXPECT_EQ(printers.Documents()[0].pages.size(), 1u);
    EXPECT_EQ(printers.Documents()[1].pages.size(), 1u);
}

TEST_F(PrinterTest, NewPageOnAnEmptyPageKeepsTheBlankPage) {
    Printer printer(printers, metrics);
    // An empty page is dropped only at the end of a document. Here another page follows it, so it
    // is kept as page one without items.
    printer.NewPage();
    printer.Print("second");
    ASSERT_TRUE(printer.EndDoc().ok());
    ASSERT_EQ(printers.Documents().size(), 1u);
    ASSERT_EQ(printers.Documents()[0].pages.size(), 2u);
    EXPECT_TRUE(printers.Documents()[0].pages[0].items.empty());
}

TEST_F(PrinterTest, EndDocWithNothingDrawnSendsNothing) {
    Printer printer(printers, metrics);
    // Nothing to print counts as success, not as an error, and no empty document reaches the
    // printers.
    EXPECT_TRUE(printer.EndDoc().ok());
    EXPECT_TRUE(printers.Documents().empty());
}

TEST_F(PrinterTest, AFailedDocumentIsReportedAndDropped) {
    Printer printer(printers, metrics);
    printers.FailPrinting("The printer is out of paper.");
    printer.Print("lost");
    // The pages are dropped along with the error, so there is no second try with the same drawing.
    // The next document holds "next" alone, without "lost".
    const Status failed = printer.EndDoc();
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "The printer is out of paper.");

    printers.FailPrinting("");
    printer.Print("next");
    ASSERT_TRUE(printer.EndDoc().ok());
    ASSERT_EQ(printers.Documents().size(), 1u);
    ASSERT_EQ(printers.Documents()[0].pages.size(), 1u);
    EXPECT_EQ(std::get<DrawnText>(printers.Documents()[0].pages[0].items[0]).text, "next");
}

TEST_F(PrinterTest, NoOtherPrinterWhileADocumentIsOpen) {
    Printer printer(printers, metrics);
    printer.Print("page one");
    EXPECT_FALSE(printer.SelectPrinter("Plotter").ok());
    printer.NewPage();
    // The current page is empty after NewPage, but page one still waits for EndDoc, so the
    // document counts as open and the printer cannot change.
    EXPECT_FALSE(printer.SelectPrinter("Plotter").ok());
    ASSERT_TRUE(printer.EndDoc().ok());
    EXPECT_TRUE(printer.SelectPrinter("Plotter").ok());
}

TEST_F(PrinterTest, PenWidthIsInPrinterDots) {
    Printer printer(printers, metrics);
    printer.SetDrawWidth(10);
    printer.Line(1000, 1000, 5000, 1000);
    // The item keeps the width in dots as it was set; it is not converted to twips like the
    // coordinates.
    EXPECT_EQ(std::get<DrawnLine>(printer.Items()[0]).penWidth, 10);
    // 600 dots an inch: ten dots are 24 twips, 12 on either side.
    EXPECT_EQ(printer.Point(3000, 1011), QBColor(0));
    // The line runs along y = 1000 and covers up to 1012, so 13 twips away the white paper shows.
    EXPECT_EQ(printer.Point(3000, 1013), Rgb(255, 255, 255));
}

// Without a device the getters answer with empty or zero values and the setters refuse, but
// drawing still works. The missing printer is reported by EndDoc.
TEST(PrinterWithoutPrinters, DrawsButCannotPrint) {
    FixedTextMetrics metrics;
    FakePrinters none;
    Printer printer(none, metrics);
    EXPECT_TRUE(printer.DeviceNames().empty());
    EXPECT_EQ(printer.DeviceName(), "");
    EXPECT_EQ(printer.PaperSize(), 0);
    EXPECT_EQ(printer.Orientation(), 0);
    EXPECT_TRUE(printer.Fonts().empty());
    EXPECT_FALSE(printer.SetPaperSize(paper::kLetter).ok());
    EXPECT_FALSE(printer.SetOrientation(kPortrait).ok());

    printer.Print("nowhere to go");
    const Status failed = printer.EndDoc();
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "No printer is installed.");
    // The failed EndDoc has cleared the page, just as when a printer reports an error.
    EXPECT_TRUE(printer.Items().empty());
}

TEST(PaperDimensions, KnownCodesPortraitInTwips) {
    struct Row {
        int16_t code;
        double width, height;
    };
    // Widths and heights are rounded to whole twips: 210 mm of A4 are 11905.5, given as 11906. The
    // last row holds a code that is not known, which gets the measurements of Letter.
    const Row rows[] = {{paper::kLetter, 12240, 15840},    {paper::kLegal, 12240, 20160},
                        {paper::kA3, 16838, 23811},        {paper::kA4, 11906, 16838},
                        {paper::kCSheet, 24480, 31680},    {paper::kESheet, 48960, 63360},
                        {paper::kEnvelope10, 5940, 13680}, {99, 12240, 15840}};
    for (const Row& r : rows) {
        // The checks share one loop, so the code is added to the message to tell which row failed.
        EXPECT_EQ(DimensionsOfPaper(r.code).width, r.width) << r.code;
        EXPECT_EQ(DimensionsOfPaper(r.code).height, r.height) << r.code;
    }
}

}  // namespace
}  // namespace kv
