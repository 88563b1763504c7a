#include "ui/summary/summary_handlers.h"

#include "forms/f_summary.h"
#include "model/planning/subproject_rollup.h"
#include "ui/main/main_window_close.h"
#include "ui/summary/summary_fields.h"
#include "ui/summary/summary_hints.h"
#include "ui/summary/summary_list.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_save_key.h"
#include "ui/summary/summary_views.h"
#include "ui/summary/summary_window.h"

namespace kv {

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
    for (int index : {0, 1, 2, 4, 5}) {
        form.Command2(index).onClick = [index] { ClickListButton(index); };
    }
    InstallSummaryHints();
}

void InstallSummaryServices(UpwardServices& services) {
    services.ShowSummaryView = ShowSummaryView;
    services.RefreshSummaryView = RefreshSummaryView;
    services.RollUpSubprojectSchedules = RollUpSubprojectSchedules;
    services.SyncSubprojectFromSummaryRow = SyncSubprojectFromSummaryRow;
    services.StoreSummaryRowTitle = StoreSummaryRowTitle;
}

}  // namespace kv
