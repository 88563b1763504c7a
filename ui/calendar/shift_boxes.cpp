/*
 * Carries shift times between the twelve boxes and the working schedule copy. Buttons and loaders
 * change the copy and then show it, while typed text is checked and committed to the copy as a
 * whole. From there CommitShiftEdit stores it with the custom day or weekday and rebuilds the
 * work-unit table.
 */
#include "ui/calendar/shift_boxes.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_calendar.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/schedule_copies.h"
#include "model/calendar/shift_check.h"
#include "model/calendar/working_time.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/calendar/day_kinds.h"

namespace kv {

namespace {

void SetScheduleButtonsEnabled(bool enabled) {
    for (int i = 0; i <= 2; ++i) {
        F_Calendar().Command3(i).SetEnabled(enabled);
    }
}

// Buttons 1 and 4 also change the kind of the selected day, to standard and to custom. The copy is
// filled first because making a day custom stores the working schedule with it.
void PressScheduleButton(int index) {
    switch (index) {
        case 0:
            ResetStandardDay();
            break;
        case 1:
            CopyStandardToThisWorkday();
            DoEvents();
            MakeDayKind(0);
            break;
        case 2:
            ClearThisWorkday();
            break;
        case 3:
            SetStandardDayFullDay();
            break;
        default:
            SetThisWorkdayFullDay();
            DoEvents();
            MakeDayKind(1);
            break;
    }
    ShowShiftTimes();
}

}  // namespace

void ShowShiftTimes() {
    F_CalendarForm& form = F_Calendar();
    const ScheduleCopy& working = Calendar().StandardDayTimes;
    for (int i = 0; i < 12; ++i) {
        form.Text4(i).SetText(working[i].Text);
    }
}

void EnableShiftBoxes() {
    for (int i = 0; i < 12; ++i) {
        F_Calendar().Text4(i).SetEnabled(true);
    }
    SetScheduleButtonsEnabled(true);
    ShowShiftTimes();
}

// Only the boxes are emptied. The working copy keeps its times, so EnableShiftBoxes can show them
// again.
void DisableShiftBoxes() {
    for (int i = 0; i < 12; ++i) {
        TextBox& box = F_Calendar().Text4(i);
        box.SetText("");
        box.SetEnabled(false);
    }
    SetScheduleButtonsEnabled(false);
}

void ShowStandardAsThisWorkday() {
    CopyStandardToThisWorkday();
    ShowShiftTimes();
}

void LoadCustomDaySchedule(int16_t index) {
    LoadCustomDayIntoCopies(index);
    ShowShiftTimes();
}

void LoadWeekdaySchedule(int16_t weekday) {
    LoadWeekdayIntoCopies(weekday);
    ShowShiftTimes();
}

// All twelve texts are read before the commit, so they are judged together. Showing the copy
// afterwards serves both outcomes: it displays the committed times or replaces the refused text.
void ValidateShiftTimes() {
    ShiftBoxTexts boxes;
    for (int i = 0; i < 12; ++i) {
        boxes[i] = F_Calendar().Text4(i).Text();
    }
    if (std::optional<std::string> refusal = CommitShiftBoxes(boxes)) {
        ShowMessage(*refusal, 0, "Error");
    }
    ShowShiftTimes();
}

// Validation comes first because the store takes its times from the copy, not from the boxes.
// After a refusal the copy still holds the earlier times, and those are stored.
void CommitShiftEdit(bool customArrowShown) {
    ValidateShiftTimes();
    const CalendarWindowState& window = Calendar().Window;
    if (customArrowShown) {
        int16_t index = 0;
        // The custom arrow can come from the date's own entry or from its weekday; without an
        // entry, or on the heading row, the weekday receives the schedule.
        if (window.SelectedGridRow != 1 &&
            FindCustomDay(Calendar(), window.SelectedDate(), index)) {
            StoreScheduleToCustomDay(index);
        } else {
            StoreScheduleToWeekday(window.SelectedWeekday);
        }
    }
    BuildWorkUnitTable(Calendar(), Calendar().WorkUnitTableBase);
}

void InstallShiftBoxHandlers() {
    F_CalendarForm& form = Forms().Instance<F_CalendarForm>();
    form.Text4.Wire([](TextBox& box) {
        box.onKeyDown = [](int& keyCode, int) {
            if (keyCode == Key::Return) {
                CommitShiftEdit(F_Calendar().Label6(1).Visible());
            }
        };
        box.onMouseDown = [&box](int, int, double, double) {
            CalendarState& c = Calendar();
            // A value outside 0 to 11 means there is no earlier box to commit. Clicking from box 2
            // into box 5 commits the edit first and only then records 5.
            if (c.EditedShiftBox >= 0 && c.EditedShiftBox <= 11) {
                CommitShiftEdit(F_Calendar().Label6(1).Visible());
            }
            c.EditedShiftBox = static_cast<int16_t>(box.Index());
        };
    });
    form.Command3.Wire([](CommandButton& button) {
        button.onClick = [&button] { PressScheduleButton(button.Index()); };
    });
}

}  // namespace kv
