/*
 * Prints stored reports through the report window and checks the pages that come out as lists of
 * draw items. The fixture installs a printer, sets the text styles and fills the title, header and
 * footer boxes. A test then stores report lines, calls PrintReport and reads the recorded
 * documents. Each print adds a document, so a second print in the same test is read at index 1.
 * Printer settings and window state are compared before and after, because a print must leave both
 * as it found them.
 */
#include "ui/report_generator/report_printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

using Lines = std::vector<std::string>;

// Starts each test with a selected printer, filled text boxes, the three repeat boxes ticked and
// grid lines off. A test changes only what it is about.
class ReportPrintingTest : public ReportTest {
  protected:
    ReportPrintingTest() {
        PrinterInfo laser;
        laser.deviceName = "Laser";
        laser.paperSizes = {paper::kLetter};
        laser.fonts = {"Arial", "Courier"};
        program_.Windows().printers.Install(laser);
        // Selecting works by device name, so the printer has to be installed before this line.
        EXPECT_TRUE(ThePrinter().SelectPrinter("Laser").ok());
        OptionState& options = Shared().Options;
        // The sizes 10, 14, 10 and 8 leave 12 unused, which lets the tests set 12 on the printer
        // beforehand and notice any size a print leaves behind.
        options.DataScreenTextStyle = {"courier", 10, false, false};
        options.TitleTextStyle = {"arial", 14, true, false};
        options.HeaderTextStyle = {"arial", 10, false, false};
        options.FooterTextStyle = {"arial", 8, false, true};
        Window().Text2.SetText("Costs Report");
        Window().Text3.SetText("Header one\r\nHeader two");
        Window().Text4.SetText("Footer");
        for (int index = 0; index < 3; ++index) {
            // With these ticked, the title, header and footer are printed on later pages too.
            // Unticked, they appear on the first page only.
            Tick(Window().Check7(index), true);
        }
        // Grid lines are off so that a page holds no DrawnLine items unless a test asks for them.
        Tick(Window().Check8, false);
    }

    Printer& ThePrinter() { return program_.Windows().printer; }
    const std::vector<PrintedDocument>& Printed() {
        return program_.Windows().printers.Documents();
    }

    // Keeps the order in which the texts were drawn and skips boxes and lines. The tests rely on
    // that order when they index the result: title, date, header lines, footer, then the report.
    static Lines Texts(const PrintedPage& page) {
        Lines texts;
        for (const DrawItem& item : page.items) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                texts.push_back(text->text);
            }
        }
        return texts;
    }
    // Gives the first match in drawing order, or null when the page has none. The pointer refers
    // into the page's own items, so it is good only while that page stays in place.
    static const DrawnText* TextStarting(const PrintedPage& page, const std::string& start) {
        for (const DrawItem& item : page.items) {
            if (const auto* text = std::get_if<DrawnText>(&item);
                text != nullptr && text->text.starts_with(start)) {
                return text;
            }
        }
        return nullptr;
    }
    // Copies the items of one kind in drawing order, so an index into the result tells which frame
    // or line is meant.
    template <class Item>
    static std::vector<Item> ItemsOf(const PrintedPage& page) {
        std::vector<Item> found;
        for (const DrawItem& item : page.items) {
            if (const auto* one = std::get_if<Item>(&item)) {
                found.push_back(*one);
            }
        }
        return found;
    }

    // A heading of three lines and n body lines "line 1" ... under stops 1 and 11.
    static Lines ReportOf(int bodyLines) {
        Lines report = {".         .", "Heading 1", "Heading 2", "Heading 3"};
        for (int n = 1; n <= bodyLines; ++n) {
            report.push_back("line " + std::to_string(n));
        }
        return report;
    }

    // Counts by the lower-case prefix that ReportOf gives its body lines. Heading, title, header
    // and footer texts start differently and do not count.
    static int BodyRows(const PrintedPage& page) {
        const Lines texts = Texts(page);
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.starts_with("line ");
        }));
    }
};

TEST_F(ReportPrintingTest, AHeadingOnlyReportPrintsOnePageWithItsBlocksAndFrames) {
    ThePrinter().SetFontName("Arial");
    // Size 12 and the pen width of 2 below differ from what the print uses, so a setting that was
    // not put back would show at the end.
    ThePrinter().SetFontSize(12);
    ThePrinter().SetDrawWidth(2);
    const Canvas::SavedScale scale = ThePrinter().SaveScale();
    StoreReport(ReportOf(0));
    PrintReport();
    ASSERT_EQ(Printed().size(), 1u);
    ASSERT_EQ(Printed()[0].pages.size(), 1u);
    const PrintedPage& page = Printed()[0].pages[0];
    const Lines texts = Texts(page);
    // Title, date, two header lines and the footer make five. The other six belong to the three
    // heading lines, which fits one piece for each of the two column stops.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], "Costs Report");
    EXPECT_TRUE(texts[1].starts_with("Date: "));
    // The footer is drawn with a blank in front, which is part of the text. Searches for it must
    // include that blank.
    EXPECT_EQ(Lines(texts.begin() + 2, texts.begin() + 5),
              (Lines{"Header one", "Header two", " Footer"}));
    // The room between stops 1 and 11 is ten columns, so the nine characters of the heading bring
    // one trailing blank with them.
    EXPECT_EQ(texts[5], "Heading 1 ");
    // Title (two boxes), header, footer and body frames, drawn with the wide pen.
    const std::vector<DrawnBox> boxes = ItemsOf<DrawnBox>(page);
    ASSERT_EQ(boxes.size(), 5u);
    for (const DrawnBox& box : boxes) {
        // The width 4 is the print's own. The printer's width was set to 2 above and must be 2
        // again afterwards.
        EXPECT_EQ(box.penWidth, 4);
    }
    // The header box ends where the body frame starts; the footer box ends where it does.
    EXPECT_DOUBLE_EQ(boxes[2].bottom, boxes[4].top);
    EXPECT_DOUBLE_EQ(boxes[3].top, boxes[4].bottom);
    // Header lines run top to bottom.
    EXPECT_LT(TextStarting(page, "Header one")->y, TextStarting(page, "Header two")->y);
    // The printer is as it was.
    EXPECT_EQ(ThePrinter().FontName(), "Arial");
    EXPECT_EQ(ThePrinter().FontSize(), 12);
    EXPECT_EQ(ThePrinter().DrawWidth(), 2);
    EXPECT_EQ(ThePrinter().Orientation(), kPortrait);
    EXPECT_EQ(ThePrinter().SaveScale().user, scale.user);
    EXPECT_TRUE(Window().Enabled());
}

TEST_F(ReportPrintingTest, BoxesLeftAtTheirPromptsPrintNoHeaderOrFooter) {
    Window().Text3.SetText("Enter Header Text Here");
    Window().Text4.SetText("Enter Footer Text Here");
    StoreReport(ReportOf(2));
    PrintReport();
    ASSERT_EQ(Printed().size(), 1u);
    const Lines texts = Texts(Printed()[0].pages.at(0));
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("Enter"), std::string::npos) << text;
    }
    // The body still has to print, otherwise the search above would pass on an empty page.
    EXPECT_EQ(BodyRows(Printed()[0].pages[0]), 2);
}

TEST_F(ReportPrintingTest, LaterPagesRepeatTheHeadingAndTheBlocksTheBoxesAsk) {
    StoreReport(ReportOf(120));
    PrintReport();
    ASSERT_EQ(Printed().size(), 1u);
    const std::vector<PrintedPage>& pages = Printed()[0].pages;
    // A third page guarantees that the second one is full, which makes its row count comparable
    // with the first.
    ASSERT_GE(pages.size(), 3u);
    for (const PrintedPage& page : pages) {
        EXPECT_EQ(Texts(page)[0], "Costs Report");
        EXPECT_NE(TextStarting(page, "Heading 3"), nullptr);
    }
    // Kept as a plain number because the next print adds a document to the vector that pages
    // refers into.
    const int firstPageRows = BodyRows(pages[0]);
    EXPECT_EQ(BodyRows(pages[1]), firstPageRows);

    Tick(Window().Check7(0), false);
    Tick(Window().Check7(1), false);
    Tick(Window().Check7(2), false);
    PrintReport();
    // The second print is the second document. Its first page keeps the title, while its second
    // starts straight with the heading.
    const std::vector<PrintedPage>& bare = Printed()[1].pages;
    EXPECT_EQ(Texts(bare[0])[0], "Costs Report");
    EXPECT_EQ(Texts(bare[1])[0], "Heading 1 ");
    EXPECT_EQ(TextStarting(bare[1], " Footer"), nullptr);
    // Without the blocks the body holds more rows, and every line is printed once.
    EXPECT_GT(BodyRows(bare[1]), firstPageRows);
    // Adding up the rows of all pages shows that no line is lost or printed twice at a page break.
    int printed = 0;
    for (const PrintedPage& page : bare) {
        printed += BodyRows(page);
    }
    EXPECT_EQ(printed, 120);
}

TEST_F(ReportPrintingTest, GridLinesSeparateTheRowsOnlyWhenTheBoxIsTicked) {
    StoreReport(ReportOf(3));
    PrintReport();
    EXPECT_TRUE(ItemsOf<DrawnLine>(Printed()[0].pages[0]).empty());
    Tick(Window().Check8, true);
    PrintReport();
    const std::vector<DrawnLine> lines = ItemsOf<DrawnLine>(Printed()[1].pages[0]);
    // Three lines for three rows: one above the first row, which leaves two for the gaps between
    // rows.
    ASSERT_EQ(lines.size(), 3u);
    // The first separates the heading from the first body row, above its text.
    EXPECT_LT(lines[0].y1, TextStarting(Printed()[1].pages[0], "line 1")->y);
    // Positions grow down the page, so the line lies below the start of the last heading text and
    // above the first body row.
    EXPECT_GT(lines[0].y1, TextStarting(Printed()[1].pages[0], "Heading 3")->y);
}

TEST_F(ReportPrintingTest, CodedLinesAreCutByTheirPrintedWidthOnTheRowAbove) {
    // Ten characters of the body font are 9.3 columns wide: in a room of 4 columns the text
    // keeps 4 characters; at the last stop it keeps all.
    StoreReport({".         .   .", "H1", "H2", "H3", "row one", ";2abcdefghij", ";3kept whole",
                 ";4beyond the stops"});
    // The stop line has its dots at columns 1, 11 and 15, so stop 2 has columns 11 to 14. The
    // digit after the semicolon picks the stop, and with three stops the text for stop 4 is
    // dropped.
    PrintReport();
    const PrintedPage& page = Printed()[0].pages[0];
    const DrawnText* cut = TextStarting(page, "abc");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->text, "abcd");
    // Equal heights show that a coded line takes no row of its own but shares that of the line
    // before it.
    EXPECT_DOUBLE_EQ(cut->y, TextStarting(page, "row one")->y);
    EXPECT_NE(TextStarting(page, "kept whole"), nullptr);
    EXPECT_EQ(TextStarting(page, "beyond"), nullptr);
}

TEST_F(ReportPrintingTest, LongTitleHeaderAndFooterTextsStayInsideTheirBoxes) {
    const std::string longText(200, 'W');
    Window().Text2.SetText(longText);
    Window().Text3.SetText(longText);
    Window().Text4.SetText(longText);
    StoreReport(ReportOf(0));
    PrintReport();
    const Lines texts = Texts(Printed()[0].pages[0]);
    ASSERT_GE(texts.size(), 4u);
    // Title, date, header line, footer line: the date keeps its own box.
    EXPECT_TRUE(texts[1].starts_with("Date: "));
    for (const std::string& text : {texts[0], texts[2], texts[3]}) {
        EXPECT_FALSE(text.empty());
        EXPECT_LT(text.size(), longText.size()) << text;
        // The leading blank of the footer is skipped before comparing. What remains must be the
        // start of the long text, cut at its end.
        EXPECT_TRUE(longText.starts_with(text.substr(text.starts_with(" ") ? 1 : 0))) << text;
    }
    EXPECT_LT(texts[0].size(), texts[2].size()) << "the title's room ends at the date box";
}

TEST_F(ReportPrintingTest, AFailedPrintSaysSoOncePutsThePrinterBackAndEnablesTheWindow) {
    ThePrinter().SetFontName("Arial");
    ThePrinter().SetFontSize(12);
    // The failure has to be set before the print. Its text reappears as the end of the message.
    program_.Windows().printers.FailPrinting("paper jam");
    StoreReport(ReportOf(100));
    Boxes().QueueAnswer(1);
    PrintReport();
    // 120 lines fill at least three pages with these blocks, so a page holds fewer than 60 rows
    // and 100 lines need at least two. The failure is still announced only once.
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "The report was not printed: paper jam");
    EXPECT_EQ(ThePrinter().FontName(), "Arial");
    EXPECT_EQ(ThePrinter().FontSize(), 12);
    EXPECT_TRUE(Window().Enabled());
}

}  // namespace
}  // namespace kv::test
