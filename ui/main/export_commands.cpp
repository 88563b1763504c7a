/*
 * Runs the four export commands through one shared sequence, in which a command differs only by
 * the ExportFormat it passes. The sequence checks that the program is free and the time units fit,
 * asks for a file, validates the name, calls the format's writer with the windows blocked, and
 * reports the outcome. Cancelling the dialog or giving a refused name ends it before anything is
 * written.
 */
#include "ui/main/export_commands.h"

#include <cstdint>
#include <functional>
#include <string>

#include "app/busy.h"
#include "app/file_names.h"
#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "files/csv_export.h"
#include "files/lpi_export.h"
#include "files/mpx_export.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/default_time_unit.h"
#include "platform/message_box.h"
#include "platform/pending_events.h"

namespace kv {

namespace {

// The commands fill this by position, and extension and filter have the same type, so swapping
// them would still compile. The extension includes its dot because it is appended straight to the
// name.
struct ExportFormat {
    bool needsDays = false;
    const char* extension;
    const char* filter;
    std::function<int16_t(const FilePathParts&)> writer;
    // The success message after "Schedule Exported To File".
    std::function<std::string(const std::string& file)> done;
};

// The timeline window takes no input while a writer runs; the please-wait box disables the
// main window.
class TimelineDisabled {
  public:
    // Visibility is remembered here, so the destructor undoes exactly what was done even if the
    // window's state changes meanwhile.
    TimelineDisabled() : shown_(F_Timeline2().Visible()) {
        if (shown_) {
            F_Timeline2().SetEnabled(false);
        }
    }
    ~TimelineDisabled() {
        if (shown_) {
            F_Timeline2().SetEnabled(true);
            DoEvents();
            F_Timeline2().SetFocus();
        }
    }
    TimelineDisabled(const TimelineDisabled&) = delete;
    TimelineDisabled& operator=(const TimelineDisabled&) = delete;

  private:
    bool shown_;
};

// Locals end in reverse order: once the writer has returned, the please-wait box goes first, then
// the timeline window is enabled and focused. Swapping the two declarations would reverse that.
int16_t WriteBehindPleaseWait(const ExportFormat& format, const FilePathParts& parts) {
    const bool mainShown = F_MAIN1().Visible();
    const TimelineDisabled timeline;
    const PleaseWait wait(mainShown ? &F_MAIN1() : nullptr, TranslateText("Exporting File"),
                          TranslateText("Exporting File to ") + parts.Name + format.extension);
    // Lets pending events run, so the box can appear before the writer occupies the thread.
    DoEvents();
    return format.writer(parts);
}

void RunExport(const ExportFormat& format) {
    if (IsBusy()) {
        return;
    }
    if (format.needsDays && DefaultTimeUnitIsHours()) {
        ShowMessage("Time Units Must Be Days.\r\nUse Calendar to Set Units To Days.",
                    buttons::kOkOnly, "Warning");
        return;
    }
    SharedState& shared = Shared();
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = 2;
    dialog.FileName = shared.ProjectName + format.extension;
    dialog.Filter = format.filter;
    dialog.InitDir = shared.ProjectFile.Folder;
    if (!dialog.ShowSave()) {
        return;
    }
    const FilePathParts parts = ValidateFileName(dialog.FileName);
    // A folder chosen without a name would write a hidden ".csv".
    if (PathRefused(parts) || parts.Name.empty()) {
        // The blank name is tested first, so it gets its own text rather than the validation
        // status.
        ShowMessage(parts.Name.empty() ? kBlankFilename : parts.Status, buttons::kOkOnly, "Export");
        return;
    }
    // Stored before the write, so the next export's dialog starts in this folder even after a
    // failed one.
    shared.ProjectFile.Folder = parts.Folder;

    const int16_t written = WriteBehindPleaseWait(format, parts);
    if (F_MAIN1().Visible()) {
        DoEvents();
        F_MAIN1().SetFocus();
    }
    DoEvents();
    const std::string file = parts.Name + format.extension;
    // Only -1 from the writer counts as success; any other value gives the problem message.
    ShowMessage(written == -1
                    ? format.done(file)
                    : "Problem Exporting To File\n\r" + file + "\n\rFile may already be open.",
                buttons::kOkOnly, "Export");
}

}  // namespace

void ExportCsv() {
    RunExport({false, ".csv", "Comma-Delimited Spreadsheet Files (.csv)|*.CSV", WriteCsvExportFile,
               [](const std::string& file) { return "Schedule Exported To File\n\r" + file; }});
}

void ExportMsProjectCsv() {
    // Needs day units, unlike the plain CSV export, though both offer the same default file name,
    // the project name with ".csv".
    RunExport({true, ".csv", "MS-project Spreadsheet Files (.csv)|*.csv", WriteMsProjectCsvFile,
               [](const std::string& file) {
                   return "Schedule Exported To File " + file +
                          "\n\rIn MS-Project Use File, Open, and Files of Type '.csv'.\n\r"
                          "Select Import Format 'Top Level Task List' if/when prompted."
                          "Select Comma-delimited (You May Need to choose 'Edit')";
               }});
}

void ExportLpi() {
    RunExport({false, ".lpi", "Lattica Project Integration (.lpi)|*.LPI", WriteLpiFile,
               [](const std::string& file) { return "Schedule Exported To File\n\r" + file; }});
}

// Refused while the default time unit is hours, before the save dialog appears.
void ExportMpx() {
    RunExport({true, ".mpx", "Microsoft Project MPX (.mpx)|*.mpx", WriteMpxFile,
               [](const std::string& file) {
                   return "Schedule Exported To File " + file +
                          "\n\rIn MS-Project Use File, Open, and Files of Type '.mpx'.\n\r";
               }});
}

}  // namespace kv
