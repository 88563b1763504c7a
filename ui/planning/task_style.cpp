/*
 * Applies a task numbering style chosen from the menu of either window. The handlers of both menus
 * end in SetTaskStyle, which marks the style in both windows, stores and saves it, and then
 * redraws according to the current view.
 */
#include "ui/planning/task_style.h"

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv {

void SetTaskStyle(int32_t style) {
    // Goes before SaveSettings because it also sets Options.DisplaySummaryInformation, so both
    // options have their new values when the settings are saved.
    UpdateTaskStyleMenus(style);
    SharedState& shared = Shared();
    shared.Options.TaskNumberingStyle = style;
    SaveSettings();
    const std::string view = ToLowerCp1252(shared.ViewKey);
    if (view == ViewKeys::Entry) {
        DrawLabelRows();
        ShowTaskDetails(shared.CurrentTask);
    }
    if (IsTimeSheetView()) {
        TimelineWindow().refresh();
    }
}

void UpdateTaskStyleMenus(int32_t style) {
    if (style < 1 || style > 3) {
        return;
    }
    F_MAIN1Form& main = F_MAIN1();
    // Each mark is set from its own comparison, so exactly one of the three is on and the previous
    // one is cleared without knowing the old style.
    main.m1_TaskStyleNumbers.SetChecked(style == 1);
    main.m1_TaskStyleOutline.SetChecked(style == 2);
    main.m1_TaskStyleOutlineIndented.SetChecked(style == 3);
    main.Command12(0).SetEnabled(style == 3);
    main.Command12(1).SetEnabled(style == 3);
    F_Timeline2Form& timeline = F_Timeline2();
    timeline.m3_TaskStyleNumbers.SetChecked(style == 1);
    timeline.m3_TaskStyleOutline.SetChecked(style == 2);
    timeline.m3_TaskStyleOutlineIndented.SetChecked(style == 3);
    timeline.m3_DisplaySummaryInformation.SetChecked(style != 1);
    timeline.Command4(0).SetVisible(style == 3);
    timeline.Command4(1).SetVisible(style == 3);
    timeline.Command4(2).SetVisible(false);
    timeline.Command4(3).SetVisible(false);
    // -1 is the on value here and agrees with the check mark set above: off for style 1, on for 2
    // and 3.
    Shared().Options.DisplaySummaryInformation = style == 1 ? 0 : -1;
}

void InstallTaskStyleHandlers() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.m1_TaskStyleNumbers.onClick = [] { SetTaskStyle(1); };
    form.m1_TaskStyleOutline.onClick = [] { SetTaskStyle(2); };
    form.m1_TaskStyleOutlineIndented.onClick = [] { SetTaskStyle(3); };
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    timeline.m3_TaskStyleNumbers.onClick = [] { SetTaskStyle(1); };
    timeline.m3_TaskStyleOutline.onClick = [] { SetTaskStyle(2); };
    timeline.m3_TaskStyleOutlineIndented.onClick = [] { SetTaskStyle(3); };
}

}  // namespace kv
