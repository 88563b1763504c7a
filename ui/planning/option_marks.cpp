/*
 * Keeps option menu marks in step across the main, summary and time-line windows, and for some
 * options writes the shared value as well. Some functions set marks and store nothing, such as
 * SetCriticalPathMarks; others, such as SetRowsMode and SetLevelling, do both. Choices that
 * exclude each other are handled by comparing each item with the chosen value, so the old mark is
 * cleared in the same pass. On/off options are stored as -1 for on and 0 for off.
 */
#include "ui/planning/option_marks.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/schedule/schedule_state.h"

namespace kv {

namespace {

int16_t Flag(bool on) {
    return on ? -1 : 0;
}

}  // namespace

// Checks the menu item of the choice and clears the four others. No currency setting is stored.
void CheckCurrencyItem(CurrencyChoice choice, MirroredOn windows) {
    F_MAIN1Form& main = F_MAIN1();
    F_SummaryForm& summary = F_Summary();
    F_Timeline2Form& timeline = F_Timeline2();
    // The menu members are references, so the loop sets the forms' own items and not copies.
    struct Group {
        CurrencyChoice choice;
        MenuItem& main;
        MenuItem& summary;
        MenuItem& timeline;
    };
    const Group groups[] = {
        {CurrencyChoice::Dollars, main.m1_DollarSign, summary.m2_DollarSign,
         timeline.m3_Dollarsign},
        {CurrencyChoice::Euro, main.m1_Euro, summary.m2_Euro, timeline.m3_Euro},
        {CurrencyChoice::Pounds, main.m1_Pounds, summary.m2_Pounds, timeline.m3_Pounds},
        {CurrencyChoice::Character, main.m1_CurrencySymbolCharacter,
         summary.m2_CurrencySymbolCharacter, timeline.m3_CurrencySymbolCharacter},
        {CurrencyChoice::None, main.m1_NoCurrency, summary.m2_NoCurrency, timeline.m3_NoCurrency},
    };
    for (const Group& group : groups) {
        const bool chosen = group.choice == choice;
        group.main.SetChecked(chosen);
        group.summary.SetChecked(chosen);
        if (windows == MirroredOn::AllMainWindows) {
            group.timeline.SetChecked(chosen);
        }
    }
}

// Stores the symbol for each choice, not just Character, and copies it, so the caller's text need
// not outlive the call.
void SetCurrencyMarks(CurrencyChoice choice, std::string_view symbol) {
    CheckCurrencyItem(choice);
    // With Character and the symbol kr the caption reads "Character - kr"; another choice puts the
    // prompt back, so no old symbol stays in the menu.
    const std::string caption = choice == CurrencyChoice::Character
                                    ? "Character - " + std::string(symbol)
                                    : TranslateText("Select A Character");
    F_MAIN1().m1_CurrencySymbolCharacter.SetCaption(caption);
    F_Summary().m2_CurrencySymbolCharacter.SetCaption(caption);
    F_Timeline2().m3_CurrencySymbolCharacter.SetCaption(caption);
    Shared().Options.Currency.Symbol = std::string(symbol);
}

// The before and after items get opposite marks. The stored flag changes even when the time-line
// window is left out.
void SetCurrencyPosition(bool before, MirroredOn windows) {
    Shared().Options.Currency.Before = Flag(before);
    F_MAIN1().m1_CurrencySymbolBefore.SetChecked(before);
    F_MAIN1().m1_CurrencySymbolAfterValue.SetChecked(!before);
    F_Summary().m2_CurrencySymbolBefore.SetChecked(before);
    F_Summary().m2_CurrencySymbolAfterValue.SetChecked(!before);
    if (windows == MirroredOn::AllMainWindows) {
        F_Timeline2().m3_CurrencySymbolBefore.SetChecked(before);
        F_Timeline2().m3_CurrencySymbolAfterValue.SetChecked(!before);
    }
}

// Sets the marks without touching Shared().Rows, so a caller that wants the mode to change as well
// uses SetRowsMode.
void CheckRowModeMarks(RowMode chosenMode) {
    F_MAIN1Form& main = F_MAIN1();
    F_SummaryForm& summary = F_Summary();
    F_Timeline2Form& timeline = F_Timeline2();
    struct Mode {
        RowMode mode;
        MenuItem& main;
        MenuItem& summary;
        MenuItem& timeline;
    };
    const Mode modes[] = {
        {RowMode::Tasks, main.m1_TimeSheetTasks, summary.m2_Timeline, timeline.m3_TimelineTasks},
        {RowMode::Resources, main.m1_TimeSheetResources, summary.m2_TimelineResources,
         timeline.m3_ResourcesSummary},
        {RowMode::ResourcesByTask, main.m1_TimeSheetResourcesByTask,
         summary.m2_TimelineResourcesByTask, timeline.m3_ResourcesByTask},
    };
    for (const Mode& mode : modes) {
        const bool chosen = mode.mode == chosenMode;
        mode.main.SetChecked(chosen);
        mode.summary.SetChecked(chosen);
        mode.timeline.SetChecked(chosen);
    }
}

void SetRowsMode(RowMode mode) {
    CheckRowModeMarks(mode);
    Shared().Rows = mode;
}

// Each item is compared with the one marking, so at most one of the four is checked in each
// window. The summary window has no part in this, and the marking itself is not stored.
void SetCriticalPathMarks(CriticalPathMarking marking) {
    F_MAIN1Form& main = F_MAIN1();
    F_Timeline2Form& timeline = F_Timeline2();
    using enum CriticalPathMarking;
    main.m1_CP_Normal.SetChecked(marking == Normal);
    main.m1_CP_AllCritical.SetChecked(marking == AllCritical);
    main.m1_CP_NonCritical.SetChecked(marking == NonCritical);
    main.m1_IndicateImportant.SetChecked(marking == Important);
    timeline.m3_NormalCriticalPath.SetChecked(marking == Normal);
    timeline.m3_MarkAllCritical.SetChecked(marking == AllCritical);
    timeline.m3_AllNonCritical.SetChecked(marking == NonCritical);
    timeline.m3_MarkImportant.SetChecked(marking == Important);
}

// Stores the flag in the schedule state and marks the three windows together; changing only one of
// them would let menu and schedule disagree.
void SetLevelling(bool on) {
    Schedule().LevellingEnabled = Flag(on);
    F_MAIN1().m1_ResourceLevelingEnabled.SetChecked(on);
    F_Summary().m2_ResourceLevelingEnabled.SetChecked(on);
    F_Timeline2().m3_ResourceLevelingEnabled.SetChecked(on);
}

void SetFileInUseOption(bool on) {
    Files().IndicateFileInUse = Flag(on);
    F_MAIN1().m1_IndicateFileInUse.SetChecked(on);
    F_Summary().m2_IndicateFileInUse.SetChecked(on);
    F_Timeline2().m3_IndicateFileInUse.SetChecked(on);
}

// This mark is also the setting itself: SetHintBar and ArmTooltip read the main window's item to
// choose between hint bar and tooltip. The bars are not shown or hidden here.
void SetHintBarMarks(bool on) {
    F_MAIN1().m1_ShowHintBar.SetChecked(on);
    F_Summary().m2_ShowHintBar.SetChecked(on);
}

void SetTimeSheetMarkCompletion(bool on) {
    F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(on);
    F_Timeline2().m3_MarkCompletion.SetChecked(on);
}

// The four flags are independent, so they may be checked in any combination. Being plain bools,
// they must be passed in the order description, start and end, duration, notes.
void SetBarTextMarks(bool description, bool startEnd, bool duration, bool notes) {
    F_MAIN1Form& main = F_MAIN1();
    F_Timeline2Form& timeline = F_Timeline2();
    main.m1_TimelineShowTaskDescription.SetChecked(description);
    timeline.m3_ShowTaskDescription.SetChecked(description);
    main.m1_TimelineShowTaskStartEnd.SetChecked(startEnd);
    timeline.m3_ShowTaskStartEnd.SetChecked(startEnd);
    main.m1_TimelineShowTaskDuration.SetChecked(duration);
    timeline.m3_ShowTaskDuration.SetChecked(duration);
    main.m1_TimelineShowTaskNotes.SetChecked(notes);
    timeline.m3_ShowTaskNotes.SetChecked(notes);
}

void SetCalendarUnit(bool hours) {
    F_CalendarForm& calendar = F_Calendar();
    calendar.Option1(hours ? 1 : 0).SetValue(true);
    // The word comes from the button's value after the change and not from the argument, so the
    // captions agree with what the calendar form shows.
    const char* word = calendar.Option1(0).Value() ? "Days" : "Hours";
    F_MAIN1().Label24.SetCaption(word);
    calendar.Label4.SetCaption(word);
}

void SetGanttScale(bool days) {
    Shared().Options.GanttScaleDays = Flag(days);
    F_MAIN1().M1_TimeScale.SetCaption(days ? TranslateText("Gantt TimeScale = Days")
                                           : std::string("Gantt TimeScale = Weeks"));
}

void SetAsapPanel(bool shown) {
    F_MAIN1Form& main = F_MAIN1();
    main.m1_ASAP.SetChecked(shown);
    main.Picture18.SetEnabled(shown);
    main.Picture18.SetVisible(shown);
}

// The table ties each value to its flag and its menu item, and the flag is a reference, so the
// loop writes straight into the shared options.
void SetInfoBox(const SettingsValues& values) {
    OptionState& options = Shared().Options;
    F_MAIN1Form& main = F_MAIN1();
    struct Item {
        bool on;
        int16_t& flag;
        MenuItem& item;
    };
    const Item items[] = {
        {values.InfoBoxDescription, options.InfoBoxDescription, main.m1_InfoDescription},
        {values.InfoBoxStartDate, options.InfoBoxStartDate, main.m1_InfoStartDate},
        {values.InfoBoxStartDateTime, options.InfoBoxStartDateTime, main.m1_InfoStartDateAndTime},
        {values.InfoBoxEndDate, options.InfoBoxEndDate, main.m1_InfoEndDate},
        {values.InfoBoxEndDateTime, options.InfoBoxEndDateTime, main.m1_InfoEndDateAndTime},
        {values.InfoBoxDuration, options.InfoBoxDuration, main.m1_InfoDuration},
        {values.InfoBoxPercentComplete, options.InfoBoxPercentComplete,
         main.m1_InfoPercentComplete},
    };
    for (const Item& item : items) {
        item.flag = Flag(item.on);
        item.item.SetChecked(item.on);
    }
}

void SetReportFieldLabels(const std::array<std::string, 4>& labels) {
    std::array<std::string, 4>& held = Shared().Options.ReportFieldLabels;
    held = labels;
    // Only the fourth label goes through FixedText, with a length of 25; the other three are kept
    // as given.
    held[3] = FixedText(labels[3], 25);
}

}  // namespace kv
