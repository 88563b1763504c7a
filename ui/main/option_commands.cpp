/*
 * Carries out the option menus' commands, from critical path marking and currency to the info box
 * fields. InstallOptionCommands binds the main window's items to the functions above it. The usual
 * path is to change a mark or a shared option, save the settings and refresh what shows the
 * option; critical path marking and repositioning also recompute the plan before the view is
 * drawn. Numeric flags in the option state are -1 for on and 0 for off.
 */
#include "ui/main/option_commands.h"

#include <optional>
#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/view_keys.h"
#include "files/files_state.h"
#include "files/save_settings.h"
#include "forms/f_iobox1.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/map_grid.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/schedule/schedule_operations.h"
#include "model/schedule/schedule_state.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/current_view_redraw.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/option_marks.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_commits.h"
#include "ui/planning/task_repositioning.h"
#include "ui/planning/task_style.h"

namespace kv {

// The task field bar shows money texts in the new currency form; a time-line view of
// resources has no task fields to refill.
void RefreshTaskFieldBar() {
    SharedState& shared = Shared();
    if (IsTimeSheetView() && shared.Rows != RowMode::Tasks) {
        return;
    }
    ShowTaskDetails(shared.CurrentTask);
}

namespace {

// What the reschedule came to; nothing while another change holds the busy flag.
std::optional<ScheduleOutcome> ChooseCriticalPath(CriticalPathMarking chosen) {
    if (IsBusy()) {
        return std::nullopt;
    }
    const BusyScope busy;
    // Important works as a switch: choosing it while its mark is set falls back to Normal. The
    // other three choices just set themselves, however often they are chosen.
    CriticalPathMarking marking = chosen;
    if (chosen == CriticalPathMarking::Important && F_MAIN1().m1_IndicateImportant.Checked()) {
        marking = CriticalPathMarking::Normal;
    }
    // Marks first, so that the saved settings and the reschedule both come after the new choice.
    SetCriticalPathMarks(marking);
    SaveSettings();
    // A failed run has put every record back; the view is redrawn either way.
    const ScheduleOutcome outcome = RescheduleWithChange();
    RedrawCurrentView();
    return outcome;
}

}  // namespace

std::string EuroNotice() {
    const std::string lines[] = {
        std::string("Some Computers or Printers may not display the EUR Symbol (") + kEuroSign +
            ") Properly.",
        "Even if the current screen is correct, others may be wrong.",
        "You may see a solid box instead of a proper symbol.",
        "",
        "If so, we recommend that you use the choice for",
        "'Select A Character' and use 'E' or something similar.",
    };
    // Starting with the first line and putting CR LF before each further one leaves no break at
    // the end; the empty fourth line becomes a blank line.
    std::string notice = lines[0];
    for (size_t index = 1; index < std::size(lines); ++index) {
        notice += "\r\n" + lines[index];
    }
    return notice;
}

// Gives one character for every choice; no currency is a blank, not an empty text. The pound sign
// is the single byte A3 of the Western Windows code page, not UTF-8.
std::string CurrencySymbolOf(CurrencyChoice choice) {
    switch (choice) {
        case CurrencyChoice::Dollars:
            return "$";
        case CurrencyChoice::Euro:
            return std::string(1, kEuroSign);
        case CurrencyChoice::Pounds:
            return "\xA3";
        default:
            return " ";
    }
}

void ChooseCurrency(CurrencyChoice choice, MirroredOn windows) {
    CheckCurrencyItem(choice, windows);
    Shared().Options.Currency.Symbol = CurrencySymbolOf(choice);
    if (choice == CurrencyChoice::Euro) {
        ShowMessage(EuroNotice(), 0, "Notice");
    }
    F_MAIN1().m1_CurrencySymbolCharacter.SetCaption(TranslateText("Select A Character"));
    SaveSettings();
    RefreshTaskFieldBar();
}

void ChooseCurrencyPosition(bool before, MirroredOn windows) {
    MenuItem& chosen =
        before ? F_MAIN1().m1_CurrencySymbolBefore : F_MAIN1().m1_CurrencySymbolAfterValue;
    // An item already marked skips the change, but the field bar and the settings are still
    // brought up to date.
    if (!chosen.Checked()) {
        SetCurrencyPosition(before, windows);
    }
    RefreshTaskFieldBar();
    SaveSettings();
}

void SelectCurrencyCharacter() {
    SelectCurrencyCharacter(F_MAIN1(), "F_Main1");
}

// The opener is disabled and stays so when this returns; whatever ends the dialog has to enable it
// again. CurrencyDialogCaller records which window that is.
void SelectCurrencyCharacter(Form& opener, const std::string& callerName) {
    SharedState& shared = Shared();
    opener.SetEnabled(false);
    shared.CurrencyDialogCaller = callerName;
    F_IOBOX1Form& dialog = F_IOBOX1();
    dialog.Show();
    dialog.Text1.SetText("");
    // Only an own character is offered for editing; with a fixed symbol the text stays empty and
    // the position boxes are not set here.
    if (F_MAIN1().m1_CurrencySymbolCharacter.Checked()) {
        dialog.Text1.SetText(shared.Options.Currency.Symbol);
        const bool before = shared.Options.Currency.Before == -1;
        dialog.Check1(0).SetValue(before ? CheckState::Checked : CheckState::Unchecked);
        dialog.Check2.SetValue(before ? CheckState::Unchecked : CheckState::Checked);
    }
}

void ToggleHintBar() {
    // Read before the marks change, because both the new mark and the word passed to SetHintBar
    // depend on the old state: a bar that was on gets false and "hide".
    const bool wasOn = F_MAIN1().m1_ShowHintBar.Checked();
    SetHintBarMarks(!wasOn);
    SetHintBar("", wasOn ? "hide" : "show");
    DoEvents();
    SaveSettings();
}

void ToggleFileInUse() {
    SetFileInUseOption(Files().IndicateFileInUse != -1);
    SaveSettings();
}

std::string LevellingAlapNote() {
    return "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
           "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n"
           "\r\n"
           "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
           "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
           "Then return here.";
}

namespace {

// Levelling can always be turned off, but is turned on only when no task is ALAP; otherwise the
// note tells the user what to change first.
void ToggleLevelling() {
    if (Schedule().LevellingEnabled == -1) {
        SetLevelling(false);
    } else if (AnyTaskIsAlap() != 0) {
        ShowMessage(LevellingAlapNote(), 0, "Note");
    } else {
        SetLevelling(true);
    }
    // These two steps follow in all three cases, the refusal included. The duration is committed
    // as on a press of Return.
    SaveSettings();
    CommitDurationEdit(Key::Return);
}

// Unlike RedrawCurrentView: the PERT chart or the planning board only, the field bar not held.
void RedrawDataView() {
    RedrawPertOrGanttChart();
    if (Shared().ViewKey == ViewKeys::Entry) {
        RedrawPlanningGrid();
    }
}

void ToggleAutoReposition() {
    MenuItem& item = F_MAIN1().m1_AutoReposition;
    item.SetChecked(!item.Checked());
    SaveSettings();
    // The order counts: tasks are placed before the map grid is rebuilt, and both before the
    // drawing. This runs whether the option was turned on or off.
    RepositionTasks(1);
    BuildMapGrid();
    RedrawDataView();
}

// An option held in its own mark, with its copy where it has one, redrawn in one view (none
// when empty).
void Toggle(MenuItem& item, MenuItem* copy, std::string_view redrawnView) {
    item.SetChecked(!item.Checked());
    // The copy takes over the item's new mark instead of flipping its own, so the two agree again
    // even if they had drifted apart.
    if (copy != nullptr) {
        copy->SetChecked(item.Checked());
    }
    SaveSettings();
    if (!redrawnView.empty() && Shared().ViewKey == redrawnView) {
        RedrawDataView();
    }
}

// The handler keeps references to the menu items and a view of the key text, so the forms and that
// text must live as long as the handler can be called.
void BindToggle(MenuItem& item, MenuItem* copy, std::string_view redrawnView) {
    item.onClick = [&item, copy, redrawnView] { Toggle(item, copy, redrawnView); };
}

using InfoFlag = int16_t OptionState::*;

// A pair's other item is cleared when this one is turned on; turning it off touches only
// itself.
void ToggleInfoField(MenuItem& item, InfoFlag flag, MenuItem* pairedItem, InfoFlag pairedFlag) {
    OptionState& options = Shared().Options;
    // With start date off and start date with time on, a click on start date gives -1 and 0; a
    // second click gives 0 and 0, so both of a pair may be off.
    const bool on = options.*flag != -1;
    options.*flag = on ? -1 : 0;
    item.SetChecked(on);
    if (on && pairedItem != nullptr) {
        options.*pairedFlag = 0;
        pairedItem->SetChecked(false);
    }
}

void InstallInfoBox(F_MAIN1Form& main) {
    struct Field {
        MenuItem& item;
        InfoFlag flag;
        MenuItem* paired;
        InfoFlag pairedFlag;
    };
    // Each pair is listed from both sides, as a click clears only the item named in its own row.
    // Unpaired rows carry null for both, and the null flag is never used because pairedItem is
    // tested first.
    const Field fields[] = {
        {main.m1_InfoStartDate, &OptionState::InfoBoxStartDate, &main.m1_InfoStartDateAndTime,
         &OptionState::InfoBoxStartDateTime},
        {main.m1_InfoStartDateAndTime, &OptionState::InfoBoxStartDateTime, &main.m1_InfoStartDate,
         &OptionState::InfoBoxStartDate},
        {main.m1_InfoEndDate, &OptionState::InfoBoxEndDate, &main.m1_InfoEndDateAndTime,
         &OptionState::InfoBoxEndDateTime},
        {main.m1_InfoEndDateAndTime, &OptionState::InfoBoxEndDateTime, &main.m1_InfoEndDate,
         &OptionState::InfoBoxEndDate},
        {main.m1_InfoDuration, &OptionState::InfoBoxDuration, nullptr, nullptr},
        {main.m1_InfoPercentComplete, &OptionState::InfoBoxPercentComplete, nullptr, nullptr},
    };
    for (const Field& field : fields) {
        MenuItem& item = field.item;
        // Flag and pair are copied into the handler, since the table ends with this function; the
        // item is a reference to the form's own.
        item.onClick = [&item, flag = field.flag, paired = field.paired,
                        pairedFlag = field.pairedFlag] {
            ToggleInfoField(item, flag, paired, pairedFlag);
        };
    }
}

}  // namespace

void InstallOptionCommands() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    using enum CriticalPathMarking;
    main.m1_CP_Normal.onClick = [] { ChooseCriticalPath(Normal); };
    main.m1_CP_AllCritical.onClick = [] { ChooseCriticalPath(AllCritical); };
    main.m1_CP_NonCritical.onClick = [] { ChooseCriticalPath(NonCritical); };
    main.m1_IndicateImportant.onClick = [] { ChooseCriticalPath(Important); };
    main.m1_DollarSign.onClick = [] { ChooseCurrency(CurrencyChoice::Dollars); };
    main.m1_Euro.onClick = [] { ChooseCurrency(CurrencyChoice::Euro); };
    main.m1_Pounds.onClick = [] { ChooseCurrency(CurrencyChoice::Pounds); };
    main.m1_NoCurrency.onClick = [] { ChooseCurrency(CurrencyChoice::None); };
    main.m1_CurrencySymbolBefore.onClick = [] { ChooseCurrencyPosition(true); };
    main.m1_CurrencySymbolAfterValue.onClick = [] { ChooseCurrencyPosition(false); };
    main.m1_CurrencySymbolCharacter.onClick = [] { SelectCurrencyCharacter(); };
    main.m1_ResourceLevelingEnabled.onClick = ToggleLevelling;
    main.m1_ShowHintBar.onClick = ToggleHintBar;
    main.m1_AutoReposition.onClick = ToggleAutoReposition;
    main.m1_IndicateFileInUse.onClick = ToggleFileInUse;
    main.m1_TaskStyleNumbers.onClick = [] { SetTaskStyle(1); };
    main.m1_TaskStyleOutline.onClick = [] { SetTaskStyle(2); };
    main.m1_TaskStyleOutlineIndented.onClick = [] { SetTaskStyle(3); };
    BindToggle(main.m1_MarkEntryCompletion, nullptr, ViewKeys::Entry);
    BindToggle(main.m1_MarkPertCompletion, nullptr, ViewKeys::Pert);
    BindToggle(main.m1_PertLargeFonts, nullptr, ViewKeys::Pert);
    BindToggle(main.m1_MarkGanttCompletion, nullptr, ViewKeys::Gantt);
    BindToggle(main.m1_OutlinePrintHours, nullptr, {});
    // The time-line window's items are passed only as copies to keep in step; their own clicks are
    // not bound here. The empty key means no redraw.
    BindToggle(main.m1_TimelineShowTaskDescription, &timeline.m3_ShowTaskDescription, {});
    BindToggle(main.m1_TimelineShowTaskStartEnd, &timeline.m3_ShowTaskStartEnd, {});
    BindToggle(main.m1_TimelineShowTaskDuration, &timeline.m3_ShowTaskDuration, {});
    BindToggle(main.m1_TimelineShowTaskNotes, &timeline.m3_ShowTaskNotes, {});
    BindToggle(main.m1_TimeSheetMarkCompletion, &timeline.m3_MarkCompletion, {});
    InstallInfoBox(main);
}

}  // namespace kv
