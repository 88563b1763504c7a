/*
 * Connects the summary window's events to the functions that carry them out. Installing must come
 * before the window's first load, because the load handler is among those set here. Most key
 * handlers do the control's own work first and then pass the key to the save-key test, so that a
 * save finds the latest text already stored. The time-line view gets its way back to the summary
 * separately, through a hook.
 */
#include "ui/summary/summary_handlers.h"

#include "forms/f_summary.h"
#include "ui/main/main_window_close.h"
#include "ui/planning/time_sheet_view.h"
#include "ui/subprojects/template_menu.h"
#include "ui/summary/sort_dialog.h"
#include "ui/summary/summary_field_editors.h"
#include "ui/summary/summary_fields.h"
#include "ui/summary/summary_hints.h"
#include "ui/summary/summary_list.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_save_key.h"
#include "ui/summary/summary_schedule_edits.h"
#include "ui/summary/summary_transfer.h"
#include "ui/summary/summary_views.h"
#include "ui/summary/summary_window.h"

namespace kv {

namespace {

void InstallFieldEditorHandlers(F_SummaryForm& form) {
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, because the loop variable is gone by the time the event
        // comes. The form is captured by reference elsewhere and must outlive its handlers.
        form.Label9(i).onMouseUp = [i](int, int, double, double) { StartFieldNameEditing(i); };
        form.Text4(i).onKeyUp = [i](int& keyCode, int) { HandleFieldNameKey(i, keyCode); };
        form.Text4(i).onLostFocus = [&form] {
            // EndFieldNameEditing clears the flag and then hides the editors, which can make the
            // focused one lose its focus. Without this test that event would run the ending again
            // from inside itself.
            if (form.EditingFieldNames == -1) {
                EndFieldNameEditing();
            }
        };
        TextBox& value = form.Text3(i);
        value.onGotFocus = [i] { EnterFieldValue(i); };
        value.onKeyUp = [i, &value](int& keyCode, int shift) {
            // The value is stored before the save key is tested, so a save started by this key
            // includes the last character typed.
            HandleFieldValueKey(i, keyCode);
            SaveOnControlKey(keyCode, shift, value);
        };
        // A click into a value box closes the name editors, taking over the names typed in them.
        value.onMouseDown = [](int, int, double, double) { EndFieldNameEditing(); };
    }
    form.Text2.onKeyUp = [&form](int& keyCode, int shift) {
        HandleCommentsKey();
        SaveOnControlKey(keyCode, shift, form.Text2);
    };
    form.Combo1.onClick = ChooseSummaryPercent;
    form.Combo1.onGotFocus = EnterSummaryPercentBox;
    form.Combo1.onKeyUp = [&form](int& keyCode, int shift) {
        CommitSummaryPercentKey(keyCode);
        SaveOnControlKey(keyCode, shift, form.Combo1);
    };
    form.Text11.onKeyUp = [](int&, int) { LeavePercentCaption(); };
    form.Label3.onClick = ToggleSummaryImportant;
}

// The schedule boxes commit and test the save key on the key press.
void InstallScheduleBoxHandlers(F_SummaryForm& form) {
    struct ScheduleBox {
        TextBox& box;
        void (*commit)(int16_t keyCode);
        void (*press)();
    };
    // Each row pairs a box with what commits its text and what a mouse press in it does, so the
    // loop below can treat them alike.
    const ScheduleBox boxes[] = {
        {form.Text6, CommitSummaryStartDateEdit, PressSummaryStartDate},
        {form.Text9, CommitSummaryStartTimeEdit, PressSummaryStartTime},
        {form.Text7, CommitSummaryDurationEdit, PressSummaryDuration},
        {form.Text8, CommitSummaryEndDateEdit, PressSummaryEndDate},
        {form.Text10, CommitSummaryEndTimeEdit, PressSummaryEndTime},
    };
    for (const ScheduleBox& schedule : boxes) {
        TextBox& box = schedule.box;
        // The table is local and gone after the installation. The handler therefore refers to the
        // text box itself and holds a copy of the function pointer, not a reference to the table's
        // row.
        box.onKeyDown = [&box, commit = schedule.commit](int& keyCode, int shift) {
            commit(static_cast<int16_t>(keyCode));
            SaveOnControlKey(keyCode, shift, box);
        };
        box.onMouseDown = [press = schedule.press](int, int, double, double) { press(); };
    }
}

}  // namespace

void InstallSummaryHandlers() {
    F_SummaryForm& form = Forms().Instance<F_SummaryForm>();
    form.onLoad = LoadSummaryForm;
    form.onResize = [&form] {
        // A hidden window is laid out and filled when it is shown.
        if (form.Visible()) {
            ResizeSummaryForm();
        }
    };
    // Closing the summary closes the project and ends the program, as the main window's close.
    form.onUnload = CloseMainWindow;
    form.onKeyUp = SaveOnWindowKey;
    form.MSFlexGrid1.onMouseUp = [](int, int, double, double) { SelectSummaryRow(); };
    form.MSFlexGrid1.onScroll = FollowListScroll;
    form.MSFlexGrid1.onKeyUp = [&form](int& keyCode, int shift) {
        SaveOnControlKey(keyCode, shift, form.MSFlexGrid1);
    };
    form.Text5.onKeyUp = [&form](int& keyCode, int shift) {
        HandleTitleEditorKey(keyCode);
        SaveOnControlKey(keyCode, shift, form.Text5);
    };
    form.Text5.onDblClick = OpenSelectedSubprojectDetail;
    // There is no button 3 in this list, and ClickListButton ignores that index as well.
    for (int index : {0, 1, 2, 4, 5}) {
        form.Command2(index).onClick = [index] { ClickListButton(index); };
    }
    InstallFieldEditorHandlers(form);
    InstallScheduleBoxHandlers(form);
    InstallSummaryHints();
    InstallSortDialogHandlers();
    InstallTemplateMenuHandlers(
        {ImportProjectAsSubproject, ExportSubprojectAsProject, [] { RefreshSummaryView(0); }});
}

void InstallSummaryServices() {
    // The time-line view calls this when a summary row gets a new title, and so needs no knowledge
    // of the summary's own functions.
    TimeSheetView().retitleSummaryRow = StoreSummaryRowTitle;
}

}  // namespace kv
