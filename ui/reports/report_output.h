#pragma once
// The output of the fixed-width text reports: a report's lines go, one at a time, to the
// printer, to its dialog's text box or to a text file, as ReportOutputTarget says ("printer",
// "screen", anything else a file; compared exactly). A run is an open step, line steps and a
// close step; one run ends before the next starts.
//
// Printer: the open step remembers the printer's font and takes the first font named
// "courier" (in any letter case) at 10 points; each line is printed behind eight blanks, a
// page-break marker starts a new page and a full page goes on to the next; the close step
// sends the document and puts the font back.
// Screen: the open step empties the box; each line ends with CR LF; the close step fills the
// box once with the whole text.
// File: the open step drops a file left open by an unfinished run and opens the path; each
// line ends with CR LF in the file; the close step writes the file whole, through a temporary
// file, or not at all.
// The marker leaves no trace on the screen or in a file. The steps of every dialog but the
// Project Data Report count the lines in PageLineCount (the marker sets it to 0 on paper);
// the Project Data Report's close step closes the text file on the screen target too.

#include <string>
#include <string_view>

#include "base/result.h"

namespace kv {

class TextBox;

inline constexpr std::string_view kPageBreakMarker = "CHR$(12)";

struct ReportOutputFamily {
    TextBox& (*screenBox)();
    bool countsPageLines;
    bool closesFileOnScreen;
};

// The path is a Windows-1252 text; only the file target reads it.
void OpenReportOutput(const ReportOutputFamily& family, std::string_view path);
void WriteReportOutputLine(const ReportOutputFamily& family, std::string_view text);
// Fails with the reason when the printer or the file did not take the report.
[[nodiscard]] Status CloseReportOutput(const ReportOutputFamily& family);

// The dialogs' own steps.
void OpenProjectDataOutput(std::string_view path);
void WriteProjectDataLine(std::string_view text);
[[nodiscard]] Status CloseProjectDataOutput();
void OpenTaskCostOutput(std::string_view path);
void WriteTaskCostLine(std::string_view text);
[[nodiscard]] Status CloseTaskCostOutput();
void OpenProjectCostOutput(std::string_view path);
void WriteProjectCostLine(std::string_view text);
[[nodiscard]] Status CloseProjectCostOutput();
void OpenEarnedValueOutput(std::string_view path);
void WriteEarnedValueLine(std::string_view text);
[[nodiscard]] Status CloseEarnedValueOutput();
void OpenExpendituresOutput(std::string_view path);
void WriteExpendituresLine(std::string_view text);
[[nodiscard]] Status CloseExpendituresOutput();

}  // namespace kv
