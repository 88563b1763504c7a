#pragma once
// The commands the five text-report dialogs share: the report rebuilt in the dialog's text
// box under the please-wait box, printed, or saved as a text file, each time leaving the text
// box as it was.

#include <string_view>

#include "base/result.h"

namespace kv {

class Form;
class Label;
class TextBox;

struct ReportDialog {
    Form& (*form)();
    TextBox& (*text)();
    // The status label shown while the report prints or is saved.
    Label& (*status)();
    const char* waitTitle;
    const char* printingText;
    const char* savingText;
    // The first line of the message that names the saved file.
    const char* savedName;
    // What the report's output is opened with: the project's name and this extension.
    const char* pathExtension;
    void (*open)(std::string_view path);
    // Writes the report and closes the output.
    Status (*run)();
    // The target a print leaves; nullptr leaves what the report left.
    const char* targetAfterPrint;
};

// The main window disabled, the dialog shown and its report built on the screen.
void OpenReportDialog(const ReportDialog& dialog);
void RebuildReportOnScreen(const ReportDialog& dialog);
void PrintReport(const ReportDialog& dialog);
void SaveReportAsText(const ReportDialog& dialog);
// Hides the dialog and gives the main window back.
void CloseReportDialog(const ReportDialog& dialog);

}  // namespace kv
