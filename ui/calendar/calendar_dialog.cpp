/*
 * Opens the calendar window as working-time editor or date picker and answers the clicks in its
 * month grid. ShowCalendarPicker stores the opener, lays the window out for the mode, reads the
 * calendar file again and draws the month of ShownDate. From then on the handlers move ShownDate
 * or select a cell, and a selection shows the day's kind and its shift times. Shown date,
 * selection and grid live in Calendar().Window, which the button steps use as well. The handlers
 * must be installed before the window loads, since the load handler is one of them.
 */
#include "ui/calendar/calendar_dialog.h"
#include "files/save_settings.h"
#include "ui/calendar/time_picker.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "app/window_placement.h"
#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/month_grid.h"
#include "model/calendar/schedule_copies.h"
#include "model/calendar/time_text.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/calendar/calendar_commit.h"
#include "ui/calendar/day_kinds.h"
#include "ui/calendar/main_duration_unit.h"
#include "ui/calendar/month_grid_view.h"
#include "ui/calendar/picker_openers.h"
#include "ui/calendar/shift_boxes.h"
#include "ui/calendar/workday_calculator.h"

namespace kv {

namespace {

// Month navigation reaches this far from today.
constexpr double kDaysBack = 21360;
constexpr double kDaysAhead = 18250;

void LoadCalendarWindow() {
    F_CalendarForm& form = Forms().Instance<F_CalendarForm>();
    // Tab stops are taken from all controls first, so that of these only the shift boxes get
    // theirs back below.
    for (Control* control : form.Controls()) {
        control->SetTabStop(false);
    }
    // Tab moves between boxes three apart: 0 to 3, 1 to 4, 2 to 5, and likewise 6 to 9, 7 to 10, 8
    // to 11.
    static const int tabOrder[12] = {0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11};
    for (int position = 0; position < 12; ++position) {
        TextBox& box = form.Text4(tabOrder[position]);
        box.SetTabIndex(position);
        box.SetTabStop(true);
    }
    form.Label2(1).SetVisible(true);
    form.Label6(1).SetEnabled(true);
    form.Text5.SetVisible(true);
    form.Text5.SetEnabled(true);
    form.Label8.SetVisible(true);
    form.Label8.SetEnabled(true);
    form.Label24.SetVisible(true);
    form.SetHeight(6495);
    CentreOnScreen(form);
    ResetStandardDay();
    // Follows the reset, so that this workday starts from the fresh standard times.
    CopyStandardToThisWorkday();
    DoEvents();
    TranslateForm("F_Calendar");
}

bool PicksEndDate(const std::string& tag) {
    // Tags are compared in lower case, and one that is not listed counts as a start date.
    const std::string lower = ToLowerCp1252(tag);
    return lower == "f_summaryenddate" || lower == "f_summarytimelineenddate" ||
           lower == "f_main1enddate";
}

void PlaceDialog(bool picker) {
    F_CalendarForm& form = F_Calendar();
    const SharedState& shared = Shared();
    if (!picker) {
        CentreOnScreen(form);
    } else if (shared.CalendarPickerLeft != 0 || shared.CalendarPickerTop != 0) {
        form.Move(shared.CalendarPickerLeft, shared.CalendarPickerTop, form.Width(), form.Height());
    } else {
        F_MAIN1Form& main = F_MAIN1();
        const double top = main.Top() + main.Picture2.Height() + main.Picture8.Height() + 300;
        const double left = main.Left() + main.Text6.Left();
        form.Move(static_cast<int>(left), static_cast<int>(top), form.Width(), form.Height());
    }
}

void NavigateMonth(int index) {
    CalendarWindowState& window = Calendar().Window;
    window.DaySelected = 0;
    HideKindArrows();
    const double today = Platform().clock->Today();
    const int day = DateFromDayNumber(DayOfDateValue(window.ShownDate)).day;
    // Index 0 and 3 step a year, 1 and 2 a month. The choice of 28 or 35 days lands in the
    // neighbouring month from any day: 31 March less 28 is still 3 March, but less 35 it falls in
    // February; 1 March plus 28 is 29 March, plus 35 it is 5 April. At the limit the date stays
    // and the same month is drawn again.
    if (index <= 1 && window.ShownDate > today - kDaysBack) {
        window.ShownDate -= index == 0 ? 365 : (day < 28 ? 28 : 35);
    } else if (index >= 2 && window.ShownDate < today + kDaysAhead) {
        window.ShownDate += index == 3 ? 365 : (day > 7 ? 28 : 35);
    }
    window.MonthGrid = BuildMonthGrid(window.ShownDate);
    RedrawMonthGrid();
    F_CalendarForm& form = F_Calendar();
    form.Text1.SetText("");
    form.Text2.SetText("");
    form.Label7.SetCaption("");
}

// Shows the kind of the selected weekday's column and loads its schedule.
void ShowWeekdayKind(int16_t column) {
    const WeekdayEntry& weekday = Calendar().WeekdayTable[column];
    // Weekend and Part both at -1 mean a weekday with its own schedule, shown by arrow 1. Weekend
    // alone means a day off, arrow 2, with the shift boxes locked. Anything else is a standard
    // day, arrow 0.
    if (weekday.Weekend == -1 && weekday.Part == -1) {
        ShowKindArrow(1);
        LoadWeekdaySchedule(column);
        EnableShiftBoxes();
    } else if (weekday.Weekend == -1) {
        ShowKindArrow(2);
        DisableShiftBoxes();
    } else {
        ShowKindArrow(0);
        ShowStandardAsThisWorkday();
        EnableShiftBoxes();
    }
}

void SelectGridCell(double x, double y) {
    CalendarWindowState& window = Calendar().Window;
    // A click on the picture's border may fall just outside the seven columns and rows.
    const int16_t column = static_cast<int16_t>(std::clamp(std::floor(x / 100) + 1, 1.0, 7.0));
    // The picture is scaled to 700 by 700, so a cell measures 100: y = 250 gives row 3, and y =
    // 700 would give 8 and is held at 7.
    const int16_t row = static_cast<int16_t>(std::clamp(std::floor(y / 100) + 1, 1.0, 7.0));
    RedrawMonthGrid();
    HideKindArrows();
    // A second click on the selected cell clears the selection. The grid was just redrawn, so its
    // frame is already gone.
    if (window.DaySelected == -1 && window.SelectedWeekday == column &&
        window.SelectedGridRow == row) {
        window.DaySelected = 0;
        return;
    }
    window.DaySelected = -1;
    window.SelectedWeekday = column;
    window.SelectedGridRow = row;
    F_CalendarForm& form = F_Calendar();
    // Row 1 is the weekday heading and selects the whole column: the frame covers the six rows
    // below it, and the date boxes are emptied because no single date is meant.
    if (row == 1) {
        DrawSelectionFrame(100.0 * column - 100, 100, 100, 600);
        ShowStandardAsThisWorkday();
        EnableShiftBoxes();
        ShowWeekdayKind(column);
        form.Text1.SetText("");
        form.Label7.SetCaption("");
        form.Text2.SetText("0");
        return;
    }
    DrawSelectionFrame(100.0 * column - 100, 100.0 * row - 100, 100, 100);
    const double date = window.SelectedDate();
    // A cell without a date keeps its frame, but no kind or date text is shown for it, and
    // ApplyPickedDate ignores it too.
    if (date == 0) {
        return;
    }
    // The standard times go in first as the base; the branches below replace them only where the
    // day has its own schedule.
    ShowStandardAsThisWorkday();
    EnableShiftBoxes();
    // The weekday's column first; a holiday or a custom day on the date overrides it.
    const WeekdayEntry& weekday = Calendar().WeekdayTable[column];
    if (weekday.Weekend == -1 && weekday.Part == -1) {
        ShowKindArrow(1);
        LoadWeekdaySchedule(column);
        EnableShiftBoxes();
    } else if (weekday.Weekend == -1) {
        ShowKindArrow(2);
        DisableShiftBoxes();
    } else {
        ShowKindArrow(0);
    }
    int16_t index = 0;
    if (FindHoliday(Calendar(), date, index)) {
        ShowKindArrow(2);
        DisableShiftBoxes();
    }
    // Checked after the holiday, so a custom day on the same date wins and unlocks the shift boxes
    // again.
    if (FindCustomDay(Calendar(), date, index)) {
        ShowKindArrow(1);
        EnableShiftBoxes();
        LoadCustomDaySchedule(index);
    }
    const std::string dateText = Platform().dateFormat->Format(static_cast<int32_t>(date));
    form.Text1.SetText(dateText);
    form.Text5.SetText(FormatTimeUnit(Calendar(), 0, date, 0, 0));
    form.Text2.SetText("0");
    form.Label7.SetCaption(dateText);
}

// The button the mouse came up on is the unit chosen, whichever order its Click took.
void ChooseDefaultTimeUnit(bool hours) {
    // The main window's duration is switched only while its label still shows the other unit, so
    // choosing the current unit again does not switch it a second time.
    if (F_MAIN1().Label24.Caption() == (hours ? "Days" : "Hours")) {
        SwitchDefaultTimeUnitWithMainDuration(hours);
    }
    SelectDefaultTimeUnit(hours);
    SaveSettings();
}

}  // namespace

void LayoutCalendarDialog(int16_t mode) {
    F_CalendarForm& form = F_Calendar();
    CalendarWindowState& window = Calendar().Window;
    const bool picker = mode == 0;
    form.Check1.SetValue(CheckState::Unchecked);
    form.SetHeight(picker ? 4000 : 6495);
    form.SetWidth(picker ? 4000 : 6930);
    form.Picture1.SetHeight(picker ? 2700 : 3000);
    form.Picture1.SetWidth(picker ? 3500 : 4000);
    form.Picture2.SetHeight(picker ? 2200 : 2500);
    form.Picture2.SetWidth(picker ? 3300 : 3800);
    form.Label1.SetWidth(picker ? 2115 : 2595);
    // Each arrow button is placed against the right edge of the control before it, so Label1's
    // width has to be set first.
    form.Command1(2).SetLeft(form.Label1.Left() + form.Label1.Width());
    form.Command1(3).SetLeft(form.Command1(2).Left() + form.Command1(2).Width());
    form.Check1.SetTop(picker ? 3360 : 3540);
    if (!picker) {
        form.Check1.SetVisible(false);
    }
    form.Command2(1).SetLeft(picker ? 2460 : 2940);
    form.Command2(2).SetLeft(180);
    form.Command2(1).SetVisible(picker);
    form.Command2(2).SetVisible(picker);
    if (picker) {
        // Depends on the field tag, which the opener must have stored before the layout.
        form.Command2(2).SetCaption(TranslateText(PicksEndDate(Shared().CallingFormName)
                                                      ? "Select As End Date"
                                                      : "Select As Start Date"));
    }
    form.Line1.SetVisible(!picker);
    // The picker starts on its field's date with that day selected, the editor on the reference
    // date with nothing selected.
    window.ShownDate = picker ? window.PickerDate : Shared().ReferenceDate;
    window.DaySelected = picker ? -1 : 0;
    form.SetCaption(picker ? "Date-Picker Calendar" : "Project Working Calendar");
    // Comes after the sizes are set, because placing uses the window's width and height.
    PlaceDialog(picker);
}

CalendarOpener& CurrentCalendarOpener() {
    return InstalledPickerOpeners().calendar;
}

bool CalendarOpenerTookItsWindowBack(CalendarExit exit) {
    const CalendarOpener& opener = CurrentCalendarOpener();
    // An opener without this callback counts as not having taken its window back.
    return opener.takeBack && opener.takeBack(exit);
}

void ShowCalendarPicker(int16_t mode) {
    // The empty opener replaces the previous one, whose callbacks would otherwise run for this
    // window.
    ShowCalendarPicker(mode, CalendarOpener{});
}

void ShowCalendarPicker(int16_t mode, const CalendarOpener& opener) {
    // Stored by value, so the caller's object need not outlive this call.
    CurrentCalendarOpener() = opener;
    F_CalendarForm& form = F_Calendar();
    // Laid out and placed before the window system shows it.
    const ShowingHold hold(form);
    form.Show();
    form.Hide();
    DoEvents();
    // Has to follow the loading of the window, since LoadCalendarWindow sets the editor's height
    // and centres it, which would undo a picker's layout.
    LayoutCalendarDialog(mode);
    // Gives the cells of 100 units that SelectGridCell divides by, whatever size the layout chose.
    form.Picture2.Scale(0, 0, 700, 700);
    if (std::optional<std::string> problem =
            InitializeCalendar(CalendarFilePath(Shared().ProgramFolder))) {
        ShowMessage(*problem, 0, "Warning");
    }
    CalendarWindowState& window = Calendar().Window;
    window.MonthGrid = BuildMonthGrid(window.ShownDate);
    RedrawMonthGrid();
    EnableShiftBoxes();
    // True only for the picker; the editor opens with no day marked.
    if (window.DaySelected == -1) {
        MarkGridDate(window.ShownDate);
    }
    form.Show();
    DoEvents();
}

void InstallCalendarWindowHandlers() {
    F_CalendarForm& form = Forms().Instance<F_CalendarForm>();
    form.onLoad = LoadCalendarWindow;
    form.Command1.Wire([](CommandButton& button) {
        button.onClick = [&button] { NavigateMonth(button.Index()); };
    });
    form.Picture2.onMouseDown = [](int, int, double x, double y) { SelectGridCell(x, y); };
    form.Label2.Wire(
        [](Label& label) { label.onClick = [&label] { MakeDayKind(label.Index()); }; });
    form.Option1.Wire([](OptionButton& option) {
        option.onMouseUp = [&option](int, int, double, double) {
            ChooseDefaultTimeUnit(option.Index() == 1);
        };
    });
    for (TextBox* box : {&form.Text1, &form.Text2, &form.Text5}) {
        box->onKeyUp = [](int& keyCode, int) {
            if (keyCode == Key::Return) {
                AddWorkdayCalculator();
            }
        };
    }
    InstallShiftBoxHandlers();
    InstallCalendarButtons();
}

}  // namespace kv
