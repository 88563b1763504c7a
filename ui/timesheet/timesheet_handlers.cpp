#include "ui/timesheet/timesheet_handlers.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/hint_bar.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_deletion.h"
#include "ui/timesheet/timesheet_keys.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_panel.h"
#include "ui/timesheet/timesheet_pointer.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_row_names.h"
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
        if (Shared().Rows == RowMode::Tasks) {
            HandleTimeSheetKey(keyCode);
        }
    };
    // Only the release acts; a press and a drag do nothing.
    main.PictureGrid1.onMouseMove = [](int, int, double x, double y) {
        SetHintBar(TimeSheetPointerHint(x, y), "");
    };
    main.PictureGrid1.onMouseUp = [](int, int, double x, double y) { ReleaseOnTimeSheet(x, y); };
    main.TextT1.onGotFocus = [] { EnterRowEditor(); };
    main.TextT1.onKeyUp = [](int& keyCode, int) { ReleaseKeyInRowEditor(keyCode); };
    main.TextT1.onMouseMove = [](int, int, double, double) {
        SetHintBar("Edit/Display task names here.", "");
    };
}

void InstallTimeSheetView(TimeSheetViewHooks& view) {
    view.show = ShowTimeSheetPanel;
    view.rebuildRows = [](int16_t allSubprojects) { BuildTimeSheetRows(allSubprojects); };
    view.drawChart = [](double startDate) { DrawTimeSheetChart(startDate); };
    // No time-line command adds a task; the hand-over only redraws.
    view.addTask = RedrawTimeSheet;
    view.deleteTask = [] { (void)DeleteTaskFromTimeSheet(); };
}

void InstallTimeSheetChartView() {
    ChartView timeLine;
    timeLine.redraw = RefreshTimeSheet;
    // A load file that cannot be rebuilt leaves the time-line without load bars.
    timeLine.recompute = RebuildTimeSheetLoads;
    InstalledChartViews().Register(MainView::TimeLine, timeLine);
}

}  // namespace kv
