// A text report printed through Qt to a PDF file: the report's pages become the file's pages,
// and its lines are set in a fixed-pitch font, so its columns line up on paper.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

#include "app/shared_state.h"
#include "base/whole_file.h"
#include "forms/f_project_cost.h"
#include "platform/file_dialog.h"
#include "platform/printer.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_printers.h"
#include "tests/support/qt_program.h"
#include "ui/reports/report_output.h"
#include "ui/reports/reports_handlers.h"

namespace kv::test {
namespace {

class TextReportsQt : public QtProgramTest {
  protected:
    TextReportsQt()
        : printers_(dialogs_, *Windows().Services().textMetrics),
          printer_(printers_, *Windows().Services().textMetrics) {
        EXPECT_TRUE(printer_.SelectPrinter(QtPrinters::kPdfPrinter).ok());
        EXPECT_TRUE(printer_.SetPaperSize(paper::kLetter).ok());
        previous_ = Windows().Services().printer;
        Windows().Services().printer = &printer_;
    }
    ~TextReportsQt() override { Windows().Services().printer = previous_; }

    // The pages of a PDF file: its page objects, not the page tree.
    static size_t PdfPages(const std::string& pdf) {
        size_t pages = 0;
        for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
             at = pdf.find("/Type /Page", at + 1)) {
            pages += pdf.compare(at, 12, "/Type /Pages") != 0;
        }
        return pages;
    }

    QueuedFileDialogs dialogs_;
    QtPrinters printers_;
    Printer printer_;
    Printer* previous_ = nullptr;
};

TEST_F(TextReportsQt, AReportOfTwoHundredLinesFillsSeveralPdfPagesInAFixedPitchFont) {
    const auto file = folder_.path() / "report.pdf";
    dialogs_.QueueChoice(file.string());
    Shared().ReportOutputTarget = "printer";
    OpenProjectCostOutput("");
    for (int i = 1; i <= 200; ++i) {
        WriteProjectCostLine("Line " + std::to_string(i) + "     12345     67890");
    }
    ASSERT_TRUE(CloseProjectCostOutput().ok());
    const Result<std::string> pdf = ReadWholeFile(file);
    ASSERT_TRUE(pdf.ok());
    const size_t pages = PdfPages(pdf.value());
    // Ten-point lines on a letter page: some fifty to sixty of them a page.
    EXPECT_GE(pages, 3u);
    EXPECT_LE(pages, 5u);
    Font courier;
    courier.name = "Courier";
    courier.size = 10;
    EXPECT_TRUE(QFontInfo(ToQFont(courier)).fixedPitch());
}

TEST_F(TextReportsQt, TheCostSummaryPrintsToAPdfFromItsDialog) {
    const auto file = folder_.path() / "summary.pdf";
    OpenCostSummary();
    const std::string shown = F_ProjectCost().Text1.Text();
    dialogs_.QueueChoice(file.string());
    ASSERT_TRUE(F_ProjectCost().Command1(0).click());
    EXPECT_EQ(F_ProjectCost().Text1.Text(), shown);
    const Result<std::string> pdf = ReadWholeFile(file);
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(PdfPages(pdf.value()), 1u);
}

}  // namespace
}  // namespace kv::test
