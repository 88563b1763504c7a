// The print preview and the print dialogs as real Qt windows, with an outline whose page runs on
// over a continuation sheet, and the outline and the time-line printed through Qt into PDF
// files. Pictures of the windows, and the time-line's PDF, go to KV_SCREENSHOT_DIR when that is
// set.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdlib>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"
#include "platform/platform.h"
#include "platform/qt/qt_printers.h"
#include "tests/support/qt_program.h"
#include "ui/pert/chart_paper_list.h"
#include "ui/pert/pert_print_job.h"
#include "ui/printing/chart_print_dialog.h"
#include "ui/printing/outline_print_job.h"
#include "ui/printing/print_preview.h"
#include "ui/printing/printer_dialog.h"
#include "ui/printing/timesheet_print_run.h"
#include "ui/timesheet/timesheet_navigation.h"

namespace kv::test {
namespace {

// The tests write their project into the work files and load it, then drive the program's own
// dialogs and print routines. Those that make a PDF put a printer of their own in the platform for
// the time of the printing and count the pages in the file written.
class PrintingQt : public QtProgramTest {
  protected:
    PrintingQt() {
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    // Three outline rows of 16 tasks, linked one after the other, and one task far right when
    // asked: the list of the first page runs on over a continuation sheet.
    static void MakeOutline(bool farTask) {
        SharedState& shared = Shared();
        WorkFiles& work = Work();
        const char* rows[] = {"Foundations", "Walls and roof", "Fitting out"};
        // t numbers the tasks through all rows: 1 to 16 in the first, 17 to 32 in the second, 33
        // to 48 in the third. It is also the slot number within subproject 1 and, at the end, the
        // task count.
        int16_t t = 0;
        for (int16_t row = 0; row < 3; ++row) {
            for (int16_t col = 0; col < 16; ++col) {
                ++t;
                TaskRecord task;
                task.ID = t;
                task.Description = FixedText("Step " + std::to_string(t) + " of the works", 75);
                task.Row = row;
                task.Col = col;
                // Each column is a day later, from 18 March in column 0 to 2 April in column 15,
                // and the rows share these dates.
                task.Start = DayNumberFromDate(2024, 3, 18) + col;
                task.End = task.Start;
                task.EndUnit = 31;
                // Tasks 7, 14, 21, 28, 35 and 42 get a duration of 0, so the outline also holds
                // tasks without length.
                task.Duration = t % 7 == 0 ? 0 : 1;
                task.Critical = row == 1 ? -1 : 0;
                work.all.tasks.Write(SlotRecordNumber(1, t), task);
                PredecessorRecord links;
                // The chain stays inside its row: task 18 follows 17, but 17, in column 0, has no
                // predecessor though 16 comes before it in number.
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
            // Column 30 lies fifteen past the last one filled above, which is what brings a second
            // band of pages.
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
        // Loading comes last, when the records and the table entry with its counts of tasks and
        // label rows are in place.
        LoadSubproject(1);
    }

    // The outline's tasks on the main window's week time-line from Monday 18 March 2024.
    void ShowTimeLine() {
        MakeOutline(false);
        NormalizeCellPositions();
        Shared().Rows = RowMode::Tasks;
        Shared().ViewStartDate = DayNumberFromDate(2024, 3, 18);
        SetTimeSheetScaleWeek();
        Settle();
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
    // The outline fills a single page of the row and column grid, so only the sheet number moves:
    // 1 of 2 here, 2 of 2 after the button below.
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
    // The choice is queued before printing, so the request for a file name is answered without a
    // window.
    dialogs.QueueChoice(file.string());
    QtPrinters printers(dialogs, *Platform().textMetrics);
    Printer printer(printers, *Platform().textMetrics);
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter));
    // The test's printer is a local object, so the platform's own one is kept and put back
    // straight after the printing, before a failed assert could leave the test with the platform
    // pointing at a dead object.
    Printer* installed = Platform().printer;
    Platform().printer = &printer;
    PrintOutlinePages();
    Platform().printer = installed;
    QFile pdf(QString::fromStdString(file.string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The search text for a page also matches the page tree's /Type /Pages, so those are taken
    // off: three pages under one tree node count 4 - 1 = 3.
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
    // Orientation and font are read after the PDF printer is selected and in place, so the font is
    // looked up with it as the platform's printer.
    Shared().ChartPrintOrientation = printer.Orientation();
    Shared().ChartPrintFontName = FindPreferredPrinterFont();
    F_PrinterDialog2().Show();
    PrintPertChart();
    Platform().printer = installed;
    QFile pdf(QString::fromStdString(file.string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const int pages = static_cast<int>(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
    // More than one page is asked for, so that the comparison with the dialog's count says
    // something about a chart that spreads over several.
    EXPECT_GT(pages, 1);
    EXPECT_EQ(std::to_string(pages), F_PrinterDialog2().Label5(1).Caption());
}

TEST_F(PrintingQt, TheTimeLinesPrintDialogOffersLandscapeAndTheDateRange) {
    ShowTimeLine();
    OpenPrinterDialog();
    Settle();
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    ASSERT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.Option2(1).Enabled());
    EXPECT_TRUE(dialog.Frame2.Enabled());
    // The field starts at the view's first day set by ShowTimeLine; formatting the expected date
    // with the platform's own format keeps the check independent of its order and separators.
    EXPECT_EQ(dialog.Text1(0).Text(),
              Platform().dateFormat->Format(static_cast<int32_t>(DayNumberFromDate(2024, 3, 18))));
    for (const Control* control :
         {static_cast<Control*>(&dialog.Frame1), static_cast<Control*>(&dialog.Frame2),
          static_cast<Control*>(&dialog.Frame3), static_cast<Control*>(&dialog.Command1(0)),
          static_cast<Control*>(&dialog.Command1(1))}) {
        ExpectInside(dialog, *control);
    }
    SavePicture(dialog, "timeline-print-dialog");
    dialog.Command1(1).click();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

TEST_F(PrintingQt, TheTimeLinePrintsAPdfPageForEachPageOfItsGrid) {
    ShowTimeLine();
    const char* kept = std::getenv("KV_SCREENSHOT_DIR");
    const std::filesystem::path file =
        (kept != nullptr ? std::filesystem::path(kept) : folder_.path()) / "timeline.pdf";
    QueuedFileDialogs dialogs;
    dialogs.QueueChoice(file.string());
    QtPrinters printers(dialogs, *Platform().textMetrics);
    Printer printer(printers, *Platform().textMetrics);
    ASSERT_TRUE(printer.SelectPrinter(QtPrinters::kPdfPrinter));
    Printer* installed = Platform().printer;
    Platform().printer = &printer;
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    // This test does not go through OpenPrinterDialog, so the font sizes are set up here before
    // the options are chosen.
    InitPrintDialogFontSizes();
    dialog.Option2(1).SetValue(true);
    dialog.Option1(2).SetValue(true);
    const ShortDateFormat& dates = *Platform().dateFormat;
    dialog.Text1(0).SetText(dates.Format(static_cast<int32_t>(DayNumberFromDate(2024, 3, 18))));
    // 25 March is the Monday after the start, so the range reaches into a second week. Each week
    // needs two pages for 51 rows, 30 on the first and 21 on the second, which gives 2 x 2 = 4.
    dialog.Text1(1).SetText(dates.Format(static_cast<int32_t>(DayNumberFromDate(2024, 3, 25))));
    EXPECT_TRUE(PrintTimeSheet());
    Platform().printer = installed;
    QFile pdf(QString::fromStdString(file.string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // 51 rows at 30 a landscape page, over two weeks.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 4);
}

}  // namespace
}  // namespace kv::test
