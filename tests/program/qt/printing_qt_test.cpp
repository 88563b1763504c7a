// The print preview and the chart print dialog as real Qt windows, with an outline whose page
// runs on over a continuation sheet, and the outline printed through Qt into a PDF file.
// Pictures of the windows go to KV_SCREENSHOT_DIR when that is set.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <string>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog2.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/qt/qt_printers.h"
#include "tests/support/qt_program.h"
#include "ui/pert/chart_paper_list.h"
#include "ui/pert/pert_print_job.h"
#include "ui/printing/chart_print_dialog.h"
#include "ui/printing/outline_print_job.h"
#include "ui/printing/print_preview.h"

namespace kv::test {
namespace {

class PrintingQt : public QtProgramTest {
  protected:
    PrintingQt() {
        Upward().SetNotesButtonState = [](int16_t, int16_t) {};
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    // Three outline rows of 16 tasks, linked one after the other, and one task far right when
    // asked: the list of the first page runs on over a continuation sheet.
    static void MakeOutline(bool farTask) {
        SharedState& shared = Shared();
        WorkFiles& work = Work();
        const char* rows[] = {"Foundations", "Walls and roof", "Fitting out"};
        int16_t t = 0;
        for (int16_t row = 0; row < 3; ++row) {
            for (int16_t col = 0; col < 16; ++col) {
                ++t;
                TaskRecord task;
                task.ID = t;
                task.Description = FixedText("Step " + std::to_string(t) + " of the works", 75);
                task.Row = row;
                task.Col = col;
                task.Start = DayNumberFromDate(2024, 3, 18) + col;
                task.End = task.Start;
                task.EndUnit = 31;
                task.Duration = t % 7 == 0 ? 0 : 1;
                task.Critical = row == 1 ? -1 : 0;
                work.all.tasks.Write(SlotRecordNumber(1, t), task);
                PredecessorRecord links;
                links.words[1] = col > 0 ? static_cast<int16_t>(t - 1) : 0;
                work.all.predecessors.Write(SlotRecordNumber(1, t), links);
            }
            LabelRecord label;
            label.level = 1;
            label.d1 = static_cast<int16_t>(row + 1);
            label.label = FixedText(rows[row], 60);
            work.all.labels.Write(SlotRecordNumber(1, row + 1), label);
        }
        if (farTask) {
            ++t;
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText("Hand over", 75);
            task.Col = 30;
            task.Start = DayNumberFromDate(2024, 4, 19);
            task.End = task.Start;
            task.Duration = 1;
            work.all.tasks.Write(SlotRecordNumber(1, t), task);
        }
        shared.SubprojectCount = 1;
        shared.SubprojectTable[1] = {FixedText("Site", 20), t, 3};
        shared.CurrentSubproject = 1;
        shared.ProjectName = "site";
        shared.Options.TaskNumberingStyle = 2;
        LoadSubproject(1);
    }
};

TEST_F(PrintingQt, ThePreviewShowsAnOutlinePageAndItsContinuationSheet) {
    MakeOutline(false);
    Shared().ViewKey = "gantt_n";
    F_PrinterDialog2().Show();
    ListChartPrinters(false);
    Settle();
    SavePicture(F_PrinterDialog2(), "chart-print-dialog");
    F_PrinterDialog2().Command3.click();
    Settle();
    F_PreviewForm& preview = F_Preview();
    ASSERT_TRUE(preview.Visible());
    EXPECT_EQ(preview.Label1.Caption(), "Row  1 / 1,  Column  1 / 1,  Sheet  1 /  2");
    for (const Control* control :
         {static_cast<Control*>(&preview.Picture2), static_cast<Control*>(&preview.Picture14),
          static_cast<Control*>(&preview.Picture16), static_cast<Control*>(&preview.Label1),
          static_cast<Control*>(&preview.Command1(4))}) {
        ExpectInside(preview, *control);
    }
    SavePicture(preview, "preview-outline-page");
    preview.Picture4(7).click();
    Settle();
    EXPECT_EQ(preview.Label1.Caption(), "Row  1 / 1,  Column  1 / 1,  Sheet  2 /  2");
    SavePicture(preview, "preview-outline-sheet-2");
}

TEST_F(PrintingQt, TheOutlinePrintsItsTwoBandsIntoAPdf) {
    MakeOutline(true);
    const std::filesystem::path file = folder_.path() / "outline.pdf";
    QueuedFileDialogs dialogs;
    dialogs.QueueChoice(file.string());
    QtPrinters printers(dialogs, *Platform().textMetrics);
    Printer printer(printers, *Platform().textMetrics);
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter));
    Printer* installed = Platform().printer;
    Platform().printer = &printer;
    PrintOutlinePages();
    Platform().printer = installed;
    QFile pdf(QString::fromStdString(file.string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Band 1 and its continuation sheet, then band 2.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);
}

TEST_F(PrintingQt, ThePertChartPrintsAPdfPageForEveryPageCounted) {
    MakeOutline(true);
    const std::filesystem::path file = folder_.path() / "pert.pdf";
    QueuedFileDialogs dialogs;
    dialogs.QueueChoice(file.string());
    QtPrinters printers(dialogs, *Platform().textMetrics);
    Printer printer(printers, *Platform().textMetrics);
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter));
    Printer* installed = Platform().printer;
    Platform().printer = &printer;
    Shared().ChartPrintOrientation = printer.Orientation();
    Shared().ChartPrintFontName = FindPreferredPrinterFont();
    F_PrinterDialog2().Show();
    PrintPertChart();
    Platform().printer = installed;
    QFile pdf(QString::fromStdString(file.string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const int pages = static_cast<int>(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
    EXPECT_GT(pages, 1);
    EXPECT_EQ(std::to_string(pages), F_PrinterDialog2().Label5(1).Caption());
}

}  // namespace
}  // namespace kv::test
