/*
 * Lets the user pick a time from three lists and applies it to a start or end time field. The tag
 * in CallingFormName names the field and its window, and the stored opener supplies callbacks for
 * windows that need their own handling. ShowTimePicker places the window and presets the lists;
 * ApplyPickedTime then either runs the field's setter through the main window's boxes or cancels.
 * Because the window is modeless, the tag is read again at that point, so it must still name the
 * same field.
 */
#include "ui/calendar/time_picker.h"

#include <string_view>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "model/planning/subproject_rollup.h"
#include "platform/platform.h"
#include "ui/calendar/main_window_return.h"
#include "ui/calendar/picker_openers.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/task_date_setters.h"
#include "ui/planning/time_sheet_view.h"

namespace kv {

namespace {

constexpr const char* kInvalidTime =
    "Invalid Time Selection.\r\nFormat may be incorrect, or\r\nTime may not be part of\r\n"
    "this workday's schedule.";
// Whose time field a tag names: the summary window's boxes, the main window's time-line in
// summary mode, or the current task of the main window or of the window that opened it.
enum class Opener { Summary, SummaryMode, Main };

// The window that owns the field, and whether it is the end field or the start field.
struct TimeField {
    Opener opener;
    bool end;
};

// The tag is compared in lower case. An unknown tag is not an error: it counts as the start field
// of the main window.
TimeField FieldOfTag(const std::string& callingFormName) {
    const std::string tag = ToLowerCp1252(callingFormName);
    if (tag == "f_summarystarthours") {
        return {Opener::Summary, false};
    }
    if (tag == "f_summaryendhours") {
        return {Opener::Summary, true};
    }
    if (tag == "f_summarytimelinestarthours") {
        return {Opener::SummaryMode, false};
    }
    if (tag == "f_summarytimelineendhours") {
        return {Opener::SummaryMode, true};
    }
    return {Opener::Main, tag == "f_main1endhours"};
}

// The picker is modeless: the continuation of the window that opened it lasts until it closes.
TimePickerOpener& CurrentOpener() {
    // Returned by reference so that ShowTimePicker can replace the stored opener by assigning to
    // it.
    return InstalledPickerOpeners().timePicker;
}

// False both when the opener left no callback and when the callback declined; in either case the
// caller gives the main window back itself.
bool OpenerTookItsWindowBack() {
    const TimePickerOpener& opener = CurrentOpener();
    return opener.takeBack && opener.takeBack();
}

void ShowSetTime() {
    if (const TimePickerOpener& opener = CurrentOpener(); opener.timeSet) {
        opener.timeSet();
    }
}

void LoadTimePicker() {
    F_HoursForm& form = Forms().Instance<F_HoursForm>();
    for (int hour = 1; hour <= 12; ++hour) {
        form.Combo1.AddItem(" " + std::to_string(hour));
    }
    // List indexes count from 0, so 7 selects hour 8 and the lists start out at 8:00 AM.
    // PresetLists relies on the same order, with each hour at its number less one.
    form.Combo1.SetListIndex(7);
    for (const char* minutes : {":00", ":15", ":30", ":45"}) {
        form.Combo2.AddItem(minutes);
    }
    form.Combo2.SetListIndex(0);
    form.Combo3.AddItem("AM");
    form.Combo3.AddItem("PM");
    form.Combo3.SetListIndex(0);
    DoEvents();
    TranslateForm("F_Hours");
}

// Summary fields are read from the summary window and summary-mode fields from the main window.
// For a task field the opener's own reader goes first, with the main window's boxes as the
// fallback.
std::string FieldTime(const TimeField& field) {
    F_MAIN1Form& main = F_MAIN1();
    switch (field.opener) {
        case Opener::Summary:
            return (field.end ? F_Summary().Text10 : F_Summary().Text9).Text();
        case Opener::SummaryMode:
            return (field.end ? main.Text8 : main.Text3).Text();
        case Opener::Main:
            break;
    }
    if (const TimePickerOpener& opener = CurrentOpener(); opener.fieldTime) {
        return opener.fieldTime(field.end);
    }
    return (field.end ? main.Text8 : main.Text3).Text();
}

// The time boxes read "08:15 PM"; a minute other than a quarter falls back to ":00".
void PresetLists(F_HoursForm& form, const std::string& time) {
    // "08:15 PM" selects index 7 for the hour, 1 for the minutes and 1 for PM. An hour outside 1
    // to 12 leaves the hour list without a selection.
    const double hour = LeadingNumber(std::string_view(time).substr(0, 2));
    form.Combo1.SetListIndex(hour >= 1 && hour <= 12 ? ToInt16Clamped(hour) - 1 : -1);
    // The length is checked first because substr throws when its start lies beyond the end of the
    // text.
    const std::string minutes = time.size() >= 5 ? time.substr(3, 2) : std::string();
    static const std::string_view quarters[] = {"00", "15", "30", "45"};
    int minuteIndex = 0;
    for (int index = 1; index <= 3; ++index) {
        if (minutes == quarters[index]) {
            minuteIndex = index;
        }
    }
    form.Combo2.SetListIndex(minuteIndex);
    form.Combo3.SetListIndex(time.find("PM") != std::string::npos ? 1 : 0);
}

// The box gets the focus with the caret after its text, or after its text without the
// surrounding blanks.
void FocusAtEnd(TextBox& box, bool trimmed) {
    box.SetFocus();
    box.SetSelStart(static_cast<int>(trimmed ? TrimBlanks(box.Text()).size() : box.Text().size()));
}

// The time-line in summary mode shows the subproject rows again after a change of one.
void ReturnFromHoursToSummaryTimeLine(TextBox& box) {
    // The changed row is written to its subproject before the schedules are rolled up, and the
    // view is recomputed before it is redrawn, so each step works on the result of the one before.
    // The main window is enabled before its box takes the focus, which a disabled window cannot
    // receive.
    SharedState& shared = Shared();
    SyncSubprojectFromSummaryRow(shared.CurrentTask);
    RollUpSubprojectSchedules();
    GiveMainWindowBack();
    F_Hours().Hide();
    ChartViewOf(MainView::TimeLine).recompute();
    ChartViewOf(MainView::TimeLine).redraw();
    FocusAtEnd(box, true);
    shared.ProjectChanged = -1;
    shared.DurationEditPending = 0;
    shared.CallingFormName = "F_Summary";
}

// Writes the picked time into the field's box and runs the field's setter; on a refusal the
// time boxes get back what they held before.
bool FieldAccepted(const TimeField& field, const std::string& picked) {
    F_MAIN1Form& main = F_MAIN1();
    // Saved before anything is written, because the picked time overwrites one of these boxes and
    // a setter may change them further.
    const std::string startTime = main.Text3.Text();
    const std::string endTime = main.Text8.Text();
    const auto restore = [&] {
        main.Text3.SetText(startTime);
        main.Text8.SetText(endTime);
    };
    // The setters work on the main window's boxes, so the summary window's four fields are copied
    // there first, with the picked time in place of the start or end time.
    if (field.opener == Opener::Summary) {
        F_SummaryForm& summary = F_Summary();
        main.Text6.SetText(summary.Text6.Text());
        main.Text3.SetText(field.end ? summary.Text9.Text() : picked);
        main.Text7.SetText(summary.Text8.Text());
        main.Text8.SetText(field.end ? picked : summary.Text10.Text());
    } else {
        (field.end ? main.Text8 : main.Text3).SetText(picked);
    }
    if (field.end) {
        // The end setter reports success as an empty error, so any content means the end was
        // refused.
        if (!SetTaskEndDate().empty()) {
            restore();
            return false;
        }
        return true;
    }
    // A setter's own refusal was told already; a start box reading "error" was not.
    const bool accepted = SetTaskStartDate().has_value();
    // The box is checked before the setter's result, so a start box reading "error" counts as a
    // refusal even if the setter returned a value. It must also be read before restore, which
    // would wipe the word.
    if (ToLowerCp1252(main.Text3.Text()).find("error") != std::string::npos) {
        restore();
        ShowMessage(kInvalidTime, 0, "Warning");
        return false;
    }
    if (!accepted) {
        restore();
    }
    return accepted;
}

// A refused time returns before any window is touched, so the picker stays open for another
// choice. After an accepted one, the owner of the field decides which window comes back and what
// is redrawn.
void SetPickedTime() {
    const TimeField field = FieldOfTag(Shared().CallingFormName);
    if (!FieldAccepted(field, PickedTimeText())) {
        return;
    }
    F_MAIN1Form& main = F_MAIN1();
    switch (field.opener) {
        case Opener::Summary:
            if (field.end) {
                F_Summary().SetEnabled(true);
                F_Hours().Hide();
                // The opener's callback runs before the caret is placed, because FocusAtEnd
                // measures the text the box holds at that moment.
                ShowSetTime();
                FocusAtEnd(F_Summary().Text10, false);
            } else {
                RedrawPertOrGanttChart();
                ShowSetTime();
                F_Summary().SetEnabled(true);
                F_Summary().Show();
                F_Hours().Hide();
                Shared().CallingFormName = "F_Summary";
            }
            return;
        case Opener::SummaryMode:
            ReturnFromHoursToSummaryTimeLine(field.end ? main.Text8 : main.Text3);
            return;
        case Opener::Main:
            RedrawPertOrGanttChart();
            // A task field may have been opened from a window other than the main one. Such an
            // opener takes its own window back, and the main window is given back only if it did
            // not.
            if (!OpenerTookItsWindowBack()) {
                GiveMainWindowBack();
            }
            F_Hours().Hide();
            return;
    }
}

// Runs no setter and writes no time box, so the field keeps its value. What remains is to give the
// right window back and return the caret to the field.
void CancelPickedTime() {
    const TimeField field = FieldOfTag(Shared().CallingFormName);
    F_MAIN1Form& main = F_MAIN1();
    switch (field.opener) {
        case Opener::Summary:
            F_Summary().SetEnabled(true);
            F_Summary().Show();
            FocusAtEnd(field.end ? F_Summary().Text10 : F_Summary().Text9, false);
            break;
        case Opener::SummaryMode:
            GiveMainWindowBack();
            FocusAtEnd(field.end ? main.Text8 : main.Text3, false);
            Shared().CallingFormName = "F_Summary";
            break;
        case Opener::Main:
            // When the opener takes its window back, the focus is left to it as well.
            if (!OpenerTookItsWindowBack()) {
                GiveMainWindowBack();
                FocusAtEnd(field.end ? main.Text8 : main.Text3, false);
            }
            break;
    }
    F_Hours().Hide();
}

}  // namespace

// Storing an opener without callbacks also drops those of the previous one, so the picker falls
// back to the main window's boxes.
void ShowTimePicker() {
    ShowTimePicker(TimePickerOpener{});
}

// The opener is stored first because FieldTime below already asks it for the field's time. The
// caller must have set CallingFormName by then, since the caption and the preset both depend on
// it.
void ShowTimePicker(const TimePickerOpener& opener) {
    CurrentOpener() = opener;
    F_HoursForm& form = F_Hours();
    const SharedState& shared = Shared();
    // Left and top both at 0 count as no remembered place, and the default position is used.
    if (shared.TimePickerLeft != 0 || shared.TimePickerTop != 0) {
        form.Move(shared.TimePickerLeft, shared.TimePickerTop, form.Width(), form.Height());
    } else {
        // Below the task field bar, at its start time box.
        const F_MAIN1Form& main = F_MAIN1();
        const double top = main.Picture2.Height() + main.Top() + main.Picture8.Height() + 300;
        const double left = main.Text3.Left() + main.Left();
        form.Move(ToInt32Clamped(left), ToInt32Clamped(top), form.Width(), form.Height());
    }
    const TimeField field = FieldOfTag(shared.CallingFormName);
    form.Command1(0).SetCaption(
        TranslateText(field.end ? "Select As End Time" : "Select As Start Time"));
    // Trimmed because PresetLists takes hour and minutes from fixed positions, which a leading
    // blank would shift.
    PresetLists(form, TrimBlanks(FieldTime(field)));
}

// Joins the three lists as they read: hour 8, quarter past, PM gives " 8:15PM", with the blank of
// the hour entry in front and none before PM.
std::string PickedTimeText() {
    const F_HoursForm& form = F_Hours();
    return form.Combo1.Text() + form.Combo2.Text() + form.Combo3.Text();
}

// Button 0 applies the time and any other index cancels. The window's place is remembered
// afterwards, clamped to the 16-bit range of the shared fields, for the next opening.
void ApplyPickedTime(int16_t index) {
    if (index == 0) {
        SetPickedTime();
    } else {
        CancelPickedTime();
    }
    SharedState& shared = Shared();
    shared.TimePickerLeft = ToInt16Clamped(F_Hours().Left());
    shared.TimePickerTop = ToInt16Clamped(F_Hours().Top());
    if (const TimePickerOpener& opener = CurrentOpener(); opener.closed) {
        opener.closed();
    }
}

// Has to run before the form loads, because the load handler is what fills the three lists.
void InstallTimePickerHandlers() {
    F_HoursForm& form = Forms().Instance<F_HoursForm>();
    form.onLoad = LoadTimePicker;
    form.Command1.Wire([](CommandButton& button) {
        button.onClick = [&button] { ApplyPickedTime(static_cast<int16_t>(button.Index())); };
    });
}

}  // namespace kv
