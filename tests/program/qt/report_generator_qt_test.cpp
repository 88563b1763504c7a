// A report of the report generator printed through Qt into a PDF file: as many pages as the
// display lists of a printer that keeps them, and each page's frames where the lists put them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <string>

#include "app/shared_state.h"
#include "forms/f_report_generator.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/qt/qt_printers.h"
#include "tests/support/qt_program.h"
#include "ui/report_generator/report_printing.h"
#include "ui/report_generator/report_state.h"

namespace kv::test {
namespace {

class ReportGeneratorQt : public QtProgramTest {
  protected:
    ReportGeneratorQt() {
        F_ReportGeneratorForm& window = F_ReportGenerator();
        window.Text2.SetText("Staffing-Costs Report");
        ReportLineStore& store = ReportGenerator().Store;
        EXPECT_TRUE(store.Open(folder_.path()).ok());
        store.BeginReport();
        store.WriteLine(".          .                         .");
        store.WriteLine(" Headcount/");
        store.WriteLine(" Outline    Description               Cost");
        store.WriteLine(" -------    -----------               ----");
        for (int n = 1; n <= 130; ++n) {
            store.WriteLine(" " + std::to_string(n));
            store.WriteCodedLine("Task " + std::to_string(n), 2);
        }
        store.FinishReport();
    }

    // The report printed on the printer, which is put in place of the installed one.
    static void PrintOn(Printer& printer) {
        EXPECT_TRUE(printer.SetPaperSize(paper::kLetter).ok());
        Printer* installed = Platform().printer;
        Platform().printer = &printer;
        PrintReport();
        Platform().printer = installed;
    }
};

TEST_F(ReportGeneratorQt, ThePdfHoldsThePagesOfTheDisplayListsWithTheirFrames) {
    FakePrinters kept;
    PrinterInfo info;
    info.deviceName = "Kept";
    info.paperSizes = {paper::kLetter};
    kept.Install(info);
    Printer keeping(kept, *Platform().textMetrics);
    PrintOn(keeping);
    ASSERT_EQ(kept.Documents().size(), 1u);
    const std::vector<PrintedPage>& pages = kept.Documents()[0].pages;
    ASSERT_GE(pages.size(), 2u);

    const std::filesystem::path file = folder_.path() / "report.pdf";
    QueuedFileDialogs dialogs;
    dialogs.QueueChoice(file.string());
    QtPrinters printers(dialogs, *Platform().textMetrics);
    Printer pdf(printers, *Platform().textMetrics);
    ASSERT_TRUE(pdf.SelectPrinter(QtPrinters::kPdfPrinter).ok());
    PrintOn(pdf);
    QFile written(QString::fromStdString(file.string()));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"),
              static_cast<qsizetype>(pages.size()));

    const std::string rendered = (folder_.path() / "page").string();
    const std::string command = "pdftoppm -r 144 -png -f 1 -l 1 '" + file.string() + "' '" +
                                rendered + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    QImage image(QString::fromStdString(rendered + "-1.png"));
    ASSERT_FALSE(image.isNull());
    // 144 dots an inch: ten twips a dot. Each frame's left edge is dark where the list puts
    // it, halfway down the box, and the margin left of it blank.
    int frames = 0;
    for (const DrawItem& item : pages[0].items) {
        const auto* box = std::get_if<DrawnBox>(&item);
        if (box == nullptr) {
            continue;
        }
        ++frames;
        const int x = static_cast<int>(box->left / 10);
        const int y = static_cast<int>((box->top + box->bottom) / 2 / 10);
        int darkest = 255;
        for (int dx = -2; dx <= 2; ++dx) {
            darkest = std::min(darkest, qGray(image.pixel(x + dx, y)));
        }
        EXPECT_LT(darkest, 128) << "frame at " << box->left << ", " << box->top;
        EXPECT_GT(qGray(image.pixel(x - 20, y)), 200);
    }
    // The title's box, its date's and the body's: the header and footer boxes are left at
    // their prompts, which print nothing.
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace kv::test
