/*
 * Drives the open, write and close steps that send a report to the printer, the screen or a text
 * file, depending on the shared output target. Most tests use one short run of the task cost steps
 * and then look at the print jobs, the text box, the file or the shared line count. The project
 * data and earned value steps are tested where they behave differently or where a long report is
 * needed. Errors are read from the status that the closing step returns.
 */
#include "ui/reports/report_output.h"

#include <gtest/gtest.h>

#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "tests/ui/reports/reports_fixture.h"

namespace kv::test {
namespace {

class ReportOutput : public ReportsTest {
  protected:
    std::string FilePath(const std::string& name) { return (Folder() / name).string(); }

    // Three lines with a page-break marker after the second, through the task cost steps.
    Status WriteTaskCostRun(const std::string& target, const std::string& file = "run.txt") {
        // Set before opening, because the steps choose their destination from this shared value.
        Shared().ReportOutputTarget = target;
        OpenTaskCostOutput(FilePath(file));
        WriteTaskCostLine("one");
        WriteTaskCostLine("two  ");
        WriteTaskCostLine(kPageBreakMarker);
        WriteTaskCostLine("three");
        return CloseTaskCostOutput();
    }
};

// The marker starts a second page and is not printed itself, and the trailing blanks of "two  "
// survive. Arial at 12 has to be back after the close so that the report's font does not leak into
// later printing.
TEST_F(ReportOutput, PrintsEachLineBehindEightBlanksInCourierTenAndPutsTheFontBack) {
    ASSERT_TRUE(WriteTaskCostRun("printer").ok());
    ASSERT_EQ(Printed().size(), 1u);
    const std::vector<PrintedPage>& pages = Printed()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(PageTexts(pages[0]), (std::vector<std::string>{"        one", "        two  "}));
    EXPECT_EQ(PageTexts(pages[1]), std::vector<std::string>{"        three"});
    const auto& first = std::get<DrawnText>(pages[0].items[0]);
    EXPECT_EQ(first.font.name, "COURIER");
    EXPECT_EQ(first.font.size, 10);
    EXPECT_EQ(ReportPrinter().FontName(), "Arial");
    EXPECT_EQ(ReportPrinter().FontSize(), 12);
}

// Starting from 7, the printer run counts two lines to 9, returns to 0 at the marker and ends at 1
// after "three". On the screen and in a file the three lines give 10 and the marker counts for
// nothing.
TEST_F(ReportOutput, TheMarkerResetsTheLineCountOnPaperOnly) {
    struct Case {
        const char* target;
        int16_t count;
    };
    for (const Case& c : {Case{"printer", 1}, Case{"screen", 10}, Case{"file", 10}}) {
        Shared().PageLineCount = 7;
        ASSERT_TRUE(WriteTaskCostRun(c.target).ok());
        EXPECT_EQ(Shared().PageLineCount, c.count) << c.target;
    }
}

// The same starting value stays at 7 for all three targets, marker or not, unlike in the task cost
// steps.
TEST_F(ReportOutput, TheProjectDataStepsKeepNoLineCount) {
    for (const char* target : {"printer", "screen", "file"}) {
        Shared().PageLineCount = 7;
        Shared().ReportOutputTarget = target;
        OpenProjectDataOutput(FilePath("data.txt"));
        WriteProjectDataLine("one");
        WriteProjectDataLine(kPageBreakMarker);
        ASSERT_TRUE(CloseProjectDataOutput().ok());
        EXPECT_EQ(Shared().PageLineCount, 7) << target;
    }
}

TEST_F(ReportOutput, TheScreenGetsEveryLineWithCrLfAndNoMarker) {
    // Old text is planted so that a run which appended instead of starting afresh would fail.
    F_Reports2().Text1.SetText("old report");
    ASSERT_TRUE(WriteTaskCostRun("screen").ok());
    EXPECT_EQ(F_Reports2().Text1.Text(), "one\r\ntwo  \r\nthree\r\n");
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "run.txt"));
}

TEST_F(ReportOutput, AFileGetsWindowsLinesAndNoMarker) {
    ASSERT_TRUE(WriteTaskCostRun("file").ok());
    EXPECT_EQ(FileText("run.txt"), "one\r\ntwo  \r\nthree\r\n");
}

// Targets are compared by exact letter case. "Screen" and "PRINTER" match neither known target, so
// the run lands in a file, and the text box and printer stay untouched.
TEST_F(ReportOutput, ATargetInOtherLetterCaseIsAFile) {
    for (const char* target : {"Screen", "PRINTER"}) {
        F_Reports2().Text1.SetText("kept");
        ASSERT_TRUE(WriteTaskCostRun(target, std::string(target) + ".txt").ok());
        EXPECT_EQ(FileText(std::string(target) + ".txt"), "one\r\ntwo  \r\nthree\r\n");
        EXPECT_EQ(F_Reports2().Text1.Text(), "kept");
    }
    EXPECT_TRUE(Printed().empty());
}

TEST_F(ReportOutput, OpeningAFileDropsOneAnUnfinishedRunLeftOpen) {
    Shared().ReportOutputTarget = "file";
    OpenProjectDataOutput(FilePath("first.txt"));
    WriteProjectDataLine("lost");
    // Opened without closing the first run. The abandoned text is discarded, and no first.txt is
    // left behind.
    OpenProjectDataOutput(FilePath("second.txt"));
    WriteProjectDataLine("kept");
    ASSERT_TRUE(CloseProjectDataOutput().ok());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "first.txt"));
    EXPECT_EQ(FileText("second.txt"), "kept\r\n");
}

TEST_F(ReportOutput, TheProjectDataCloseOnTheScreenClosesTheTextFile) {
    Shared().ReportOutputTarget = "file";
    OpenProjectDataOutput(FilePath("data.txt"));
    WriteProjectDataLine("filed");
    // The target changes between open and close, so the close runs as a screen close while a file
    // is still open. The project data close finishes that file anyway.
    Shared().ReportOutputTarget = "screen";
    ASSERT_TRUE(CloseProjectDataOutput().ok());
    EXPECT_EQ(FileText("data.txt"), "filed\r\n");
    // The other dialogs' screen close leaves the file open.
    Shared().ReportOutputTarget = "file";
    OpenTaskCostOutput(FilePath("costs.txt"));
    WriteTaskCostLine("filed");
    Shared().ReportOutputTarget = "screen";
    ASSERT_TRUE(CloseTaskCostOutput().ok());
    // The close reported success, yet there is no file: the text reaches its path only once the
    // file itself is closed.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "costs.txt"));
}

TEST_F(ReportOutput, AFileThatCannotBeWrittenFailsAndLeavesNothing) {
    // The run goes through all its steps despite the bad folder, and the failure comes out at the
    // end. The missing folder is not created.
    const Status closed = WriteTaskCostRun("file", "no such folder/run.txt");
    ASSERT_FALSE(closed.ok());
    EXPECT_FALSE(closed.error().empty());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "no such folder"));
}

TEST_F(ReportOutput, PrintingWithoutAPrinterFailsAndPutsTheFontBack) {
    program_.Windows().printers.FailPrinting("The printer is out of paper.");
    const Status closed = WriteTaskCostRun("printer");
    ASSERT_FALSE(closed.ok());
    EXPECT_EQ(closed.error(), "The printer is out of paper.");
    // The font has to be restored on the failing path as well, not just after a successful job.
    EXPECT_EQ(ReportPrinter().FontName(), "Arial");
}

TEST_F(ReportOutput, APrinterWithoutCourierKeepsItsFont) {
    PrinterInfo plain;
    plain.deviceName = "Plain";
    plain.paperSizes = {paper::kLetter};
    // "Courier New" is offered but plain Courier is not. A similar name does not count as a match,
    // so the printer keeps the Arial set below.
    plain.fonts = {"Arial", "Courier New"};
    program_.Windows().printers.Install(plain);
    ASSERT_TRUE(ReportPrinter().SelectPrinter("Plain").ok());
    ReportPrinter().SetFontName("Arial");
    ASSERT_TRUE(WriteTaskCostRun("printer").ok());
    EXPECT_EQ(std::get<DrawnText>(Printed()[0].pages[0].items[0]).font.name, "Arial");
}

// No marker is written, so the page turns come from the output steps themselves. Each line is one
// drawn item; the total of 200 over several pages shows that none went missing at a turn, and the
// height check that none was drawn below the paper.
TEST_F(ReportOutput, AFullPageGoesOnToTheNext) {
    Shared().ReportOutputTarget = "printer";
    OpenEarnedValueOutput("");
    for (int i = 0; i < 200; ++i) {
        WriteEarnedValueLine("line " + std::to_string(i));
    }
    ASSERT_TRUE(CloseEarnedValueOutput().ok());
    ASSERT_EQ(Printed().size(), 1u);
    size_t lines = 0;
    for (const PrintedPage& page : Printed()[0].pages) {
        for (const DrawItem& item : page.items) {
            EXPECT_LE(std::get<DrawnText>(item).y, page.height);
        }
        lines += page.items.size();
    }
    EXPECT_GT(Printed()[0].pages.size(), 1u);
    EXPECT_EQ(lines, 200u);
}

}  // namespace
}  // namespace kv::test
