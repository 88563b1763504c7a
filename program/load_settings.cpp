/*
 * Brings the saved settings into the shared state and onto the windows' menu marks. LoadSettings
 * gathers a context from the clock, the screen and the window sizes, applies the defaults made
 * from it, and then lays the values of the settings file over them if the file gives some. Both
 * passes use the same helpers for placement, text styles and reminders. The windows are placed
 * after that, when the state holds the final values.
 */
#include "program/load_settings.h"

#include "app/option_state.h"
#include "app/program_files.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_report_generator.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "program/window_restore.h"
#include "ui/costs/currency_symbol.h"
#include "ui/planning/option_marks.h"
#include "ui/planning/task_style.h"

namespace kv {

namespace {

// On is -1, with every bit set, so that a bitwise not turns it into 0 and back.
int16_t Flag(bool on) {
    return on ? -1 : 0;
}

// Gathers what the settings depend on outside the file: today's date, the screen's width and the
// positions that centre the two windows at their present sizes.
SettingsContext CurrentContext() {
    const Screen& screen = *Platform().screen;
    const F_Timeline2Form& timeline = F_Timeline2();
    const F_MAIN1Form& main = F_MAIN1();
    SettingsContext context;
    context.Today = static_cast<int32_t>(Platform().clock->Today());
    // Half of the space left over: a window 6000 high on a screen 9000 high gets the top 1500. A
    // window larger than the screen gets a negative position.
    context.CentredTimelineTop = (screen.Height() - timeline.Height()) * 0.5;
    context.CentredTimelineLeft = ToInt32Clamped((screen.Width() - timeline.Width()) * 0.5);
    context.CentredMainTop = (screen.Height() - main.Height()) * 0.5;
    context.CentredMainLeft = ToInt32Clamped((screen.Width() - main.Width()) * 0.5);
    context.ScreenWidth = screen.Width();
    return context;
}

// Window placement and column widths take their values as the file is read.
void TakePlacement(const SettingsValues& values) {
    OptionState& options = Shared().Options;
    options.TimelineWindowHeight = values.TimelineWindowHeight;
    options.TimelineWindowWidth = values.TimelineWindowWidth;
    options.TimelineWindowTop = values.TimelineWindowTop;
    options.TimelineWindowLeft = ToInt32Clamped(values.TimelineWindowLeft);
    Shared().MainWindowTop = values.MainWindowTop;
    Shared().MainWindowLeft = ToInt32Clamped(values.MainWindowLeft);
    options.SummaryWindowHeight = values.SummaryWindowHeight;
    options.SummaryWindowWidth = values.SummaryWindowWidth;
    options.TimelineTaskColumnWidths = values.TimelineTaskColumnWidths;
    options.TimelineResourceColumnWidth = values.TimelineResourceColumnWidth;
    options.TimelineResourceTaskColumnWidths = values.TimelineResourceTaskColumnWidths;
}

void TakeTextStyles(const SettingsValues& values) {
    OptionState& options = Shared().Options;
    options.DefaultTextStyle = values.DefaultTextStyle;
    // The style for editing starts as a copy of the default style.
    options.EditTextStyle = values.DefaultTextStyle;
    options.DataScreenTextStyle = values.DataScreenTextStyle;
    options.TitleTextStyle = values.TitleTextStyle;
    options.HeaderTextStyle = values.HeaderTextStyle;
    options.FooterTextStyle = values.FooterTextStyle;
}

// Runs once with the defaults and, when a file is read, again with its values, so it must set each
// option afresh and not build on what it finds.
void TakeReminders(const SettingsValues& values) {
    OptionState& options = Shared().Options;
    options.ReportGridLines = Flag(values.ReportGridLines);
    options.ReminderEventStarts = Flag(values.ReminderEventStarts);
    options.ReminderEventEnds = Flag(values.ReminderEventEnds);
    options.ReminderEventInProgress = Flag(values.ReminderEventInProgress);
    // A negative index means that no choice is stored; the list then keeps the one it has.
    if (values.ReminderPeriodIndex >= 0) {
        // The window's first load fills the list afresh, so it loads before the choice is set.
        F_ReportGenerator().Combo2.SetListIndex(values.ReminderPeriodIndex);
    }
    options.ReminderCustomRange = Flag(values.ReminderCustomRange);
    // Switched off on both passes, whatever the values hold.
    options.ReminderOnOpen = 0;
    options.ReminderStart = values.ReminderStart;
    options.ReminderEnd = values.ReminderEnd;
}

// Puts options and menu marks into a known state. Some values are fixed here and others come from
// the defaults handed in; what is set here stands when no file is read, so a new option needs its
// default here as well as its line in TakeSettings.
void DefaultOptions(const SettingsValues& defaults) {
    OptionState& options = Shared().Options;
    F_MAIN1Form& main = F_MAIN1();
    F_Timeline2Form& timeline = F_Timeline2();

    SetCurrencyMarks(CurrencyChoice::Dollars, "$");
    // The argument is the one TakeSettings fills from CurrencyBefore.
    SetCurrencyPosition(true);
    TakeReminders(defaults);
    options.TimelineOutlineColumn = 0;
    options.TimelineOutlineLevels = 2;
    // The argument is the one TakeSettings fills from GanttScaleDays, so true chooses days.
    SetGanttScale(true);
    options.PageOrientation = defaults.PageOrientation;
    options.PageSize = defaults.PageSize;
    // The items belong to two windows, so the loop runs over their addresses.
    for (MenuItem* item : {&main.m1_MarkPertCompletion, &main.m1_MarkGanttCompletion,
                           &main.m1_MarkEntryCompletion, &main.m1_TimeSheetMarkCompletion,
                           &timeline.m3_MarkCompletion, &main.m1_AutoFitTimeSheetLegend}) {
        item->SetChecked(false);
    }
    main.HScrollT5.SetEnabled(true);
    SetRowsMode(RowMode::Tasks);
    SetHintBarMarks(true);
    // In order: task description, start and end, duration, notes, as TakeSettings passes them.
    SetBarTextMarks(false, false, false, false);
    main.m1_ShowNetworkDiagram.SetChecked(true);
    main.m1_PertLargeFonts.SetChecked(true);
    SetCalendarUnit(false);
    SetCriticalPathMarks(CriticalPathMarking::Normal);
    main.m1_OutlinePrintHours.SetChecked(false);
    main.m1_ASAP.SetChecked(false);
    // The info-box items keep their marks: only a file read sets them.
    options.InfoBoxDescription = Flag(defaults.InfoBoxDescription);
    options.InfoBoxStartDate = Flag(defaults.InfoBoxStartDate);
    options.InfoBoxStartDateTime = Flag(defaults.InfoBoxStartDateTime);
    options.InfoBoxEndDate = Flag(defaults.InfoBoxEndDate);
    options.InfoBoxEndDateTime = Flag(defaults.InfoBoxEndDateTime);
    options.InfoBoxDuration = Flag(defaults.InfoBoxDuration);
    options.InfoBoxPercentComplete = Flag(defaults.InfoBoxPercentComplete);
    SetReportFieldLabels(defaults.ReportFieldLabels);
    TakeTextStyles(defaults);
    options.ReportMarginTop = defaults.ReportMarginTop;
    options.ReportMarginBottom = defaults.ReportMarginBottom;
    options.ReportMarginLeft = defaults.ReportMarginLeft;
    options.ReportMarginRight = defaults.ReportMarginRight;
    // Replaces what TakeReminders stored above, so grid lines start switched on whatever the
    // defaults hold.
    options.ReportGridLines = -1;
    // One choice is held in three places, a mark in each of two windows and an option, and the
    // three have to agree.
    main.m1_TimelineDisplaySummaryInformation.SetChecked(true);
    timeline.m3_DisplaySummaryInformation.SetChecked(true);
    options.DisplaySummaryInformation = -1;
    main.m1_AutoReposition.SetChecked(true);
    options.ShowFullTaskName = -1;
    SetLevelling(false);
    // The option and the menus must name the same style, so a change of this number belongs in the
    // next line too.
    options.TaskNumberingStyle = 1;
    UpdateTaskStyleMenus(1);
    SetFileInUseOption(false);
    Shared().StartViewName = ViewKeys::Entry;
    options.ProjectResourcesHelpShown = -1;
    TakePlacement(defaults);
}

// Sorts the stored symbol into a choice first. Dollars and euro are then set by their names, the
// others through their marks.
void TakeCurrency(const SettingsValues& values) {
    const CurrencyChoice choice = CurrencyChoiceOf(values.CurrencySymbol);
    switch (choice) {
        case CurrencyChoice::Dollars:
            SetCurrencySymbol("dollars");
            break;
        case CurrencyChoice::Euro:
            SetCurrencySymbol("euro");
            break;
        case CurrencyChoice::None:
            // No currency is marked by a blank, not by the stored text.
            SetCurrencyMarks(choice, " ");
            break;
        case CurrencyChoice::Pounds:
        case CurrencyChoice::Character:
            // Here the stored text itself becomes the mark.
            SetCurrencyMarks(choice, values.CurrencySymbol);
            break;
    }
}

// Each value read takes effect, in the order the windows expect.
void TakeSettings(const SettingsValues& values) {
    SharedState& shared = Shared();
    OptionState& options = shared.Options;
    F_MAIN1Form& main = F_MAIN1();

    options.PrintDialogFontIndex = values.PrintDialogFontIndex;
    TakePlacement(values);
    // Raised while reminders, margins, text styles, header and footer lines and the currency
    // change, and lowered right after. A return added between the two would leave it raised.
    shared.ReportUpdateHold = -1;
    TakeReminders(values);
    options.ReportMarginTop = values.ReportMarginTop;
    options.ReportMarginBottom = values.ReportMarginBottom;
    options.ReportMarginLeft = values.ReportMarginLeft;
    options.ReportMarginRight = values.ReportMarginRight;
    TakeTextStyles(values);
    for (size_t line = 0; line < values.ReportHeaderFooterLines.size(); ++line) {
        // An empty line does not clear the option: the text already there stays. Lines are matched
        // by index, so the options need room for as many lines as the values have.
        if (!values.ReportHeaderFooterLines[line].empty()) {
            options.ReportHeaderFooterLines[line] = values.ReportHeaderFooterLines[line];
        }
    }
    TakeCurrency(values);
    shared.ReportUpdateHold = 0;
    options.PageOrientation = values.PageOrientation;
    options.PageSize = values.PageSize;
    SetGanttScale(values.GanttScaleDays);
    main.m1_MarkPertCompletion.SetChecked(values.MarkPertCompletion);
    main.m1_MarkGanttCompletion.SetChecked(values.MarkGanttCompletion);
    main.m1_MarkEntryCompletion.SetChecked(values.MarkEntryCompletion);
    main.m1_ShowNetworkDiagram.SetChecked(values.ShowNetworkDiagram);
    main.m1_PertLargeFonts.SetChecked(values.PertLargeFonts);
    SetCalendarUnit(values.CalendarUnitHours);
    SetTimeSheetMarkCompletion(values.TimeSheetMarkCompletion);
    SetRowsMode(values.Rows);
    SetHintBarMarks(values.ShowHintBar);
    SetBarTextMarks(values.TimelineShowTaskDescription, values.TimelineShowTaskStartEnd,
                    values.TimelineShowTaskDuration, values.TimelineShowTaskNotes);
    SetCriticalPathMarks(values.CriticalPath);
    main.m1_OutlinePrintHours.SetChecked(values.OutlinePrintHours);
    SetInfoBox(values);
    SetAsapPanel(values.ASAP);
    SetReportFieldLabels(values.ReportFieldLabels);
    SetCurrencyPosition(values.CurrencyBefore);
    main.m1_AutoReposition.SetChecked(values.AutoReposition);
    options.ShowFullTaskName = Flag(values.ShowFullTaskName);
    SetLevelling(values.LevellingEnabled);
    options.TaskNumberingStyle = values.TaskNumberingStyle;
    SetTaskStyle(values.TaskNumberingStyle);
    options.ProjectResourcesHelpShown = Flag(values.ProjectResourcesHelpShown);
    shared.StartViewName = values.StartViewName;
    SetFileInUseOption(values.FileInUseOption);
}

}  // namespace

void LoadSettings() {
    OptionState& options = Shared().Options;
    // Stays -1 through defaults, file and placement until the last line, so that code run by these
    // steps can tell a load from a later change.
    options.SettingsLoading = -1;
    // Taken once, before the defaults touch the windows, so that the defaults and the file reading
    // work from the same date and sizes.
    const SettingsContext context = CurrentContext();
    DefaultOptions(DefaultSettings(context));
    // With no values read, the defaults just applied stay in force.
    if (std::optional<SettingsValues> read =
            ReadSettingsFile(ProgramFile(kSettingsFileName), context)) {
        TakeSettings(*read);
    }
    {
        // The inner block bounds the hold's life: it covers the restoring of the placement and
        // ends before the summary window is placed.
        const TimelineLayoutHold hold(options);
        RestoreWindowPlacement();
    }
    PlaceSummaryWindow();
    options.SettingsLoading = 0;
}

}  // namespace kv
