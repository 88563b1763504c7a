/*
 * Gathers the program's present options into one settings value and writes it to the settings
 * file. The values come from two kinds of place: check marks and measures read straight from the
 * open windows, and flags and numbers held in the shared, schedule and file state. Small helpers
 * each fill one part of the same value, and the save takes the finished value and reports a failed
 * write to the user. Gathering is not purely a read, because it also corrects a negative print
 * font index in the shared options.
 */
#include "files/save_settings.h"

#include "app/message_box.h"
#include "app/program_files.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_report_generator.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/schedule/schedule_state.h"
#include "platform/message_box.h"

namespace kv {

namespace {

// Folds four separate menu marks into one value. The tests run in order and the first checked mark
// wins, so with both m1_CP_NonCritical and m1_IndicateImportant checked the result is NonCritical.
// With no mark at all it is Normal, so a value is always stored.
CriticalPathMarking CriticalPathOfMarks() {
    const F_MAIN1Form& main = F_MAIN1();
    using enum CriticalPathMarking;
    if (main.m1_CP_Normal.Checked()) {
        return Normal;
    }
    if (main.m1_CP_AllCritical.Checked()) {
        return AllCritical;
    }
    if (main.m1_CP_NonCritical.Checked()) {
        return NonCritical;
    }
    return main.m1_IndicateImportant.Checked() ? Important : Normal;
}

// The mode without a test of its own is ResourcesByTask: it is what remains when neither the tasks
// mark nor the resources summary mark is checked. A new mode needs its test before that last line,
// or it would be saved as ResourcesByTask.
RowMode RowsModeOfMarks() {
    const F_Timeline2Form& timeline = F_Timeline2();
    if (timeline.m3_TimelineTasks.Checked()) {
        return RowMode::Tasks;
    }
    return timeline.m3_ResourcesSummary.Checked() ? RowMode::Resources : RowMode::ResourcesByTask;
}

// Sizes are asked for through NormalHeight and NormalWidth, while positions are the plain Top and
// Left at the moment of the call. The main window gives only its position and the summary window
// only its size, so a complete rectangle is kept for the timeline alone.
void TakeWindowMeasures(SettingsValues& values) {
    const F_Timeline2Form& timeline = F_Timeline2();
    values.TimelineWindowHeight = timeline.NormalHeight();
    values.TimelineWindowWidth = timeline.NormalWidth();
    values.TimelinePicture5Width = timeline.Picture5.Width();
    values.TimelineWindowTop = timeline.Top();
    values.TimelineWindowLeft = timeline.Left();
    values.MainWindowTop = F_MAIN1().Top();
    values.MainWindowLeft = F_MAIN1().Left();
    values.SummaryWindowHeight = F_Summary().NormalHeight();
    values.SummaryWindowWidth = F_Summary().NormalWidth();
}

// The menu marks themselves are the source here, with no copy in the shared options consulted.
// Code that changes one of these options must therefore set its mark, or the old choice is what
// gets saved.
void TakeMainWindowMarks(SettingsValues& values) {
    const F_MAIN1Form& main = F_MAIN1();
    values.MarkPertCompletion = main.m1_MarkPertCompletion.Checked();
    values.MarkGanttCompletion = main.m1_MarkGanttCompletion.Checked();
    values.MarkEntryCompletion = main.m1_MarkEntryCompletion.Checked();
    values.ShowNetworkDiagram = main.m1_ShowNetworkDiagram.Checked();
    values.PertLargeFonts = main.m1_PertLargeFonts.Checked();
    values.TimeSheetMarkCompletion = main.m1_TimeSheetMarkCompletion.Checked();
    values.AutoFitTimeSheetLegend = main.m1_AutoFitTimeSheetLegend.Checked();
    values.ShowHintBar = main.m1_ShowHintBar.Checked();
    values.TimelineShowTaskDescription = main.m1_TimelineShowTaskDescription.Checked();
    values.TimelineShowTaskStartEnd = main.m1_TimelineShowTaskStartEnd.Checked();
    values.TimelineShowTaskDuration = main.m1_TimelineShowTaskDuration.Checked();
    values.TimelineShowTaskNotes = main.m1_TimelineShowTaskNotes.Checked();
    values.CriticalPath = CriticalPathOfMarks();
    values.OutlinePrintHours = main.m1_OutlinePrintHours.Checked();
    values.ASAP = main.m1_ASAP.Checked();
    values.AutoReposition = main.m1_AutoReposition.Checked();
}

// Flags in the option state are numbers in which any nonzero value means on, so -1 and 1 both
// become true. Comparing with 0 rather than with one particular value keeps both forms working.
void TakeReportOptions(const OptionState& options, SettingsValues& values) {
    values.DefaultTextStyle = options.DefaultTextStyle;
    values.DataScreenTextStyle = options.DataScreenTextStyle;
    values.TitleTextStyle = options.TitleTextStyle;
    values.HeaderTextStyle = options.HeaderTextStyle;
    values.FooterTextStyle = options.FooterTextStyle;
    values.ReportHeaderFooterLines = options.ReportHeaderFooterLines;
    values.ReportMarginTop = options.ReportMarginTop;
    values.ReportMarginBottom = options.ReportMarginBottom;
    values.ReportMarginLeft = options.ReportMarginLeft;
    values.ReportMarginRight = options.ReportMarginRight;
    values.ReportGridLines = options.ReportGridLines != 0;
    values.ReminderOnOpen = options.ReminderOnOpen != 0;
    values.ReminderEventStarts = options.ReminderEventStarts != 0;
    values.ReminderEventEnds = options.ReminderEventEnds != 0;
    values.ReminderEventInProgress = options.ReminderEventInProgress != 0;
    values.ReminderCustomRange = options.ReminderCustomRange != 0;
    // The list position is read only when no custom range is chosen. With a custom range,
    // ReminderPeriodIndex keeps the value SettingsValues gives it at construction, and the start
    // and end below describe the period instead.
    if (!values.ReminderCustomRange) {
        values.ReminderPeriodIndex =
            static_cast<int16_t>(Forms().Instance<F_ReportGeneratorForm>().Combo2.ListIndex());
    }
    // The range is stored in whole numbers and the cast drops any fraction, so 45000.75 would be
    // saved as 45000. Both ends are stored even when the custom range is off.
    values.ReminderStart = static_cast<int32_t>(options.ReminderStart);
    values.ReminderEnd = static_cast<int32_t>(options.ReminderEnd);
}

}  // namespace

// Must run while the windows hold the user's choices, since much of the result is read from them.
// Each call builds a fresh value, so nothing carries over from an earlier save.
SettingsValues CurrentSettings() {
    SharedState& shared = Shared();
    OptionState& options = shared.Options;
    SettingsValues values;
    values.CurrencySymbol = options.Currency.Symbol;
    values.PageOrientation = options.PageOrientation;
    values.PageSize = options.PageSize;
    values.GanttScaleDays = options.GanttScaleDays != 0;
    TakeMainWindowMarks(values);
    // Stored the opposite way round from the button: Option1(0) being chosen gives false, and any
    // other state gives true.
    values.CalendarUnitHours = !F_Calendar().Option1(0).Value();
    values.Rows = RowsModeOfMarks();
    // A negative index, such as -1 for no selection in a list, is raised to 0 in the shared
    // options themselves, not just in the saved value. The running program and the file then agree
    // on the font index.
    if (options.PrintDialogFontIndex < 0) {
        options.PrintDialogFontIndex = 0;
    }
    values.PrintDialogFontIndex = options.PrintDialogFontIndex;
    values.InfoBoxDescription = options.InfoBoxDescription != 0;
    values.InfoBoxStartDate = options.InfoBoxStartDate != 0;
    values.InfoBoxStartDateTime = options.InfoBoxStartDateTime != 0;
    values.InfoBoxEndDate = options.InfoBoxEndDate != 0;
    values.InfoBoxEndDateTime = options.InfoBoxEndDateTime != 0;
    values.InfoBoxDuration = options.InfoBoxDuration != 0;
    values.InfoBoxPercentComplete = options.InfoBoxPercentComplete != 0;
    // The four labels come from summary record 1 only, so labels that differ in other records do
    // not reach the file. Blanks around the text are trimmed before it is stored.
    const SummaryRecord& first = shared.SummaryRecords[1];
    values.ReportFieldLabels = {TrimBlanks(first.FieldLabel1), TrimBlanks(first.FieldLabel2),
                                TrimBlanks(first.FieldLabel3), TrimBlanks(first.FieldLabel4)};
    values.DisplaySummaryInformation = options.DisplaySummaryInformation != 0;
    values.AutomaticDataBackup = F_Summary().m2_AutomaticDataBackup.Checked();
    values.CurrencyBefore = options.Currency.Before != 0;
    values.ShowFullTaskName = options.ShowFullTaskName != 0;
    // Levelling is kept by the schedule state and the file-in-use choice by the file state, not by
    // the shared options, so both are fetched from their owners.
    values.LevellingEnabled = Schedule().LevellingEnabled != 0;
    values.ProjectResourcesHelpShown = options.ProjectResourcesHelpShown != 0;
    values.TaskNumberingStyle = options.TaskNumberingStyle;
    values.StartViewName = shared.ViewKey;
    values.FileInUseOption = Files().IndicateFileInUse != 0;
    TakeWindowMeasures(values);
    values.TimelineTaskColumnWidths = options.TimelineTaskColumnWidths;
    values.TimelineResourceColumnWidth = options.TimelineResourceColumnWidth;
    values.TimelineResourceTaskColumnWidths = options.TimelineResourceTaskColumnWidths;
    TakeReportOptions(options, values);
    return values;
}

void SaveSettings() {
    // While settings are being loaded, marks and options can be a mixture of new and old values.
    // Returning here keeps such a half-applied set from replacing the file being read.
    if (Shared().Options.SettingsLoading != 0) {
        return;
    }
    // The settings are gathered before the write begins, so the font index correction stands even
    // if the write fails. A failure does not stop the caller: the user is told the reason and the
    // program goes on with its options in memory.
    if (Status written = WriteSettingsFile(ProgramFile(kSettingsFileName), CurrentSettings());
        !written) {
        ShowMessage("The settings could not be saved; the next start uses those saved before.\r\n" +
                        written.error(),
                    buttons::kOkOnly, "Warning");
    }
}

}  // namespace kv
