#include "ui/timesheet/timesheet_handlers.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "ui/planning/hint_bar.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_keys.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_panel.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_rows.h"

namespace kv {

void InstallTimesheetHandlers() {
    // Installing must not load the window.
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    for (int16_t index = 0; index < 12; ++index) {
        CommandButton& button = main.CommandT2(index);
        button.onClick = [index] {
            int16_t step = index;
            StepTimeSheetView(step);
        };
        button.onMouseMove = [index](int, int, double, double) {
            SetHintBar(TimeSheetButtonHint(index), "");
        };
    }
    main.LabelT1.onMouseMove = [](int, int, double, double) { SetHintBar(" ", ""); };
    main.VScrollT1.onChange = [] { ScrollTimeSheetRows(true); };
    // Only the task mode moves by keys.
    main.PictureGrid1.onKeyUp = [](int& keyCode, int) {
        if (Shared().ModeWord == "tasks") {
            HandleTimeSheetKey(keyCode);
        }
    };
}

void InstallTimesheetServices(UpwardServices& services) {
    services.ShowTimeSheetPanel = ShowTimeSheetPanel;
    services.BuildTimeSheetRows = BuildTimeSheetRows;
    services.RefreshTimeSheet = RefreshTimeSheet;
    services.DrawTimeSheetChart = [](double startDate) { DrawTimeSheetChart(startDate); };
}

}  // namespace kv
