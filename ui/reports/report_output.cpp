/*
 * Sends report lines to the printer, the screen or a text file, whichever
 * Shared().ReportOutputTarget names. Every report goes through the same three steps, open, write
 * and close, and the target must stay the same across them. Printed lines go out as they come,
 * while screen and file lines gather in Reports() and are delivered on closing. A
 * ReportOutputFamily holds what differs between reports, such as the text box to fill, and the
 * named functions at the end tie each report to its family.
 */
#include "ui/reports/report_output.h"

#include <filesystem>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "forms/f_earned_value.h"
#include "forms/f_expenditures.h"
#include "forms/f_project_cost.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/reports/reports_state.h"

namespace kv {

namespace {

// Views, so that the test of every report line compares lengths first.
constexpr std::string_view kPrinterTarget = "printer";
constexpr std::string_view kScreenTarget = "screen";
constexpr double kReportFontSize = 10;
constexpr std::string_view kPrintIndent = "        ";

Printer& ReportPrinter() {
    return *Platform().printer;
}

// The printer's font and size are saved before they are changed, for CloseOnPrinter to put back.
// The reports align by column, which calls for a fixed-width font such as Courier; if the printer
// lists none by that name, its font and size stay as they are.
void OpenOnPrinter() {
    Printer& printer = ReportPrinter();
    SharedState& shared = Shared();
    shared.SavedPrinterFontName = printer.FontName();
    shared.SavedPrinterFontSize = static_cast<float>(printer.FontSize());
    for (const std::string& font : printer.Fonts()) {
        if (ToLowerCp1252(font) == "courier") {
            printer.SetFontName(font);
            printer.SetFontSize(kReportFontSize);
            return;
        }
    }
}

// False for the page-break marker, which only starts a new page.
bool PrintLine(const ReportOutputFamily& family, std::string_view text) {
    Printer& printer = ReportPrinter();
    if (text == kPageBreakMarker) {
        printer.NewPage();
        if (family.countsPageLines) {
            Shared().PageLineCount = 0;
        }
        return false;
    }
    const std::string line = std::string(kPrintIndent) + std::string(text);
    // The page is full when the line would pass the lower edge: at 700 with a height of 12, a page
    // ending at 710 has no room, as 712 is greater.
    const bool pageFull =
        printer.CurrentY() + printer.TextHeight(line) > printer.ScaleTop() + printer.ScaleHeight();
    // The test for printed items avoids starting a new page when nothing has been printed yet.
    if (pageFull && !printer.Items().empty()) {
        printer.NewPage();
    }
    printer.Print(line);
    return true;
}

Status CloseOnPrinter() {
    Printer& printer = ReportPrinter();
    // The job is ended before the font goes back, and the result is kept so that the font is
    // restored even when the job fails.
    Status sent = printer.EndDoc();
    const SharedState& shared = Shared();
    printer.SetFontName(shared.SavedPrinterFontName);
    printer.SetFontSize(shared.SavedPrinterFontSize);
    return sent;
}

Status CloseTextFile() {
    ReportsState& reports = Reports();
    if (!reports.TextFilePath) {
        return Status::Ok();
    }
    // Path and lines are taken out and the shared state is reset before writing, so a failed write
    // leaves no file pending for the next run.
    const std::filesystem::path path = *reports.TextFilePath;
    const TextWriter lines = std::move(reports.TextFileLines);
    reports.TextFilePath.reset();
    reports.TextFileLines = TextWriter{};
    return lines.WriteTo(path);
}

// Each box is reached through a function, so its form is looked up when the box is needed and not
// while these constants are set up.
const ReportOutputFamily kProjectDataOutput{[]() -> TextBox& { return F_Reports1().Text1; }, false,
                                            true};
const ReportOutputFamily kTaskCostOutput{[]() -> TextBox& { return F_Reports2().Text1; }, true,
                                         false};
const ReportOutputFamily kProjectCostOutput{[]() -> TextBox& { return F_ProjectCost().Text1; },
                                            true, false};
const ReportOutputFamily kEarnedValueOutput{[]() -> TextBox& { return F_EarnedValue().Text1; },
                                            true, false};
const ReportOutputFamily kExpendituresOutput{[]() -> TextBox& { return F_Expenditures().Text1; },
                                             true, false};

}  // namespace

void OpenReportOutput(const ReportOutputFamily& family, std::string_view path) {
    const std::string& target = Shared().ReportOutputTarget;
    if (target == kPrinterTarget) {
        OpenOnPrinter();
    } else if (target == kScreenTarget) {
        Reports().ScreenText = TextWriter{};
        family.screenBox().SetText("");
    } else {
        // A file an unfinished run left open is no report: it is dropped unwritten.
        ReportsState& reports = Reports();
        reports.TextFileLines = TextWriter{};
        // Only the path is noted here, converted from code page 1252 to UTF-8; the file itself is
        // written on closing. Any target other than printer or screen ends up here.
        reports.TextFilePath = std::filesystem::path(Utf8FromCp1252(path));
    }
}

// The page-break marker has an effect on the printer only; for the other targets it is neither
// written nor counted. A line for a file with no path open is dropped, also uncounted.
void WriteReportOutputLine(const ReportOutputFamily& family, std::string_view text) {
    const std::string& target = Shared().ReportOutputTarget;
    if (target == kPrinterTarget) {
        if (!PrintLine(family, text)) {
            return;
        }
    } else if (text == kPageBreakMarker) {
        return;
    } else if (target == kScreenTarget) {
        Reports().ScreenText.Line(text);
    } else if (Reports().TextFilePath) {
        Reports().TextFileLines.Line(text);
    } else {
        return;
    }
    // Reached only for a line that was written. Starting from 0, three lines, a marker and two
    // lines leave 2 on the printer, where the marker resets the count, and 5 on the screen.
    if (family.countsPageLines) {
        ++Shared().PageLineCount;
    }
}

Status CloseReportOutput(const ReportOutputFamily& family) {
    const std::string& target = Shared().ReportOutputTarget;
    if (target == kPrinterTarget) {
        return CloseOnPrinter();
    }
    if (target == kScreenTarget) {
        // The box receives the whole text in one step, and the exchange leaves an empty buffer
        // behind.
        family.screenBox().SetText(std::exchange(Reports().ScreenText, TextWriter{}).Text());
        return family.closesFileOnScreen ? CloseTextFile() : Status::Ok();
    }
    return CloseTextFile();
}

// The plain functions from here on can be passed as pointers, as the open step of a ReportDialog
// or the line writer given to WriteCostReportHeading.
void OpenProjectDataOutput(std::string_view path) {
    OpenReportOutput(kProjectDataOutput, path);
}
void WriteProjectDataLine(std::string_view text) {
    WriteReportOutputLine(kProjectDataOutput, text);
}
Status CloseProjectDataOutput() {
    return CloseReportOutput(kProjectDataOutput);
}
void OpenTaskCostOutput(std::string_view path) {
    OpenReportOutput(kTaskCostOutput, path);
}
void WriteTaskCostLine(std::string_view text) {
    WriteReportOutputLine(kTaskCostOutput, text);
}
Status CloseTaskCostOutput() {
    return CloseReportOutput(kTaskCostOutput);
}
void OpenProjectCostOutput(std::string_view path) {
    OpenReportOutput(kProjectCostOutput, path);
}
void WriteProjectCostLine(std::string_view text) {
    WriteReportOutputLine(kProjectCostOutput, text);
}
Status CloseProjectCostOutput() {
    return CloseReportOutput(kProjectCostOutput);
}
void OpenEarnedValueOutput(std::string_view path) {
    OpenReportOutput(kEarnedValueOutput, path);
}
void WriteEarnedValueLine(std::string_view text) {
    WriteReportOutputLine(kEarnedValueOutput, text);
}
Status CloseEarnedValueOutput() {
    return CloseReportOutput(kEarnedValueOutput);
}
void OpenExpendituresOutput(std::string_view path) {
    OpenReportOutput(kExpendituresOutput, path);
}
void WriteExpendituresLine(std::string_view text) {
    WriteReportOutputLine(kExpendituresOutput, text);
}
// As with the other closing steps, the Status must reach the caller: a print job is ended and a
// text file written only now, so this is where their failures show.
Status CloseExpendituresOutput() {
    return CloseReportOutput(kExpendituresOutput);
}

}  // namespace kv
