/*
 * Shows the sort dialog over the disabled summary window and passes the choice on as two values,
 * the index of the key and whether the first option is set. The key list is built at load time,
 * with the summary's own field captions after the fixed keys. Sorting leaves the dialog open for
 * another try.
 */
#include "ui/summary/sort_dialog.h"

#include "app/form_translation.h"
#include "app/window_placement.h"
#include "forms/f_sort.h"
#include "forms/f_summary.h"
#include "platform/platform.h"
#include "ui/summary/summary_sort.h"

namespace kv {

namespace {

void LoadSortDialog() {
    F_SortForm& dialog = F_Sort();
    CentreOnScreen(dialog);
    dialog.Combo1.Clear();
    // SortProjectList receives only the position: "Project Name" is 0, "%Complete" is 4 and the
    // Label9 captions take 5 to 8. Changing the order here changes what each index sorts by.
    for (const char* key : {"Project Name", "Start Date", "End Date", "Duration", "%Complete"}) {
        dialog.Combo1.AddItem(key);
    }
    const F_SummaryForm& summary = F_Summary();
    for (int i = 0; i < 4; ++i) {
        dialog.Combo1.AddItem(summary.Label9(i).Caption());
    }
    dialog.Combo1.SetListIndex(0);
    dialog.Option1(0).SetValue(true);
    PrepareProjectSortData();
    DoEvents();
    TranslateForm(dialog.Name());
}

}  // namespace

void OpenSortDialog() {
    F_Summary().SetEnabled(false);
    F_Sort().Show();
}

void SortByDialogChoice() {
    const F_SortForm& dialog = F_Sort();
    SortProjectList(dialog.Combo1.ListIndex(), dialog.Option1(0).Value());
}

void CloseSortDialog() {
    F_Summary().SetEnabled(true);
    F_Sort().Unload();
}

void InstallSortDialogHandlers() {
    F_SortForm& dialog = Forms().Instance<F_SortForm>();
    dialog.onLoad = LoadSortDialog;
    dialog.Command1(0).onClick = SortByDialogChoice;
    dialog.Command1(1).onClick = CloseSortDialog;
    // The close box is Done: the summary is never left disabled.
    dialog.onUnload = [](int&) { F_Summary().SetEnabled(true); };
}

}  // namespace kv
