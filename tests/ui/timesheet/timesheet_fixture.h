#pragma once
// An open subproject in the main window's time-line: one task a grid row, the view key and
// start set, the metrics and the panel laid out for them, and what PictureGrid1 holds read
// back in chart units.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_timesheet_run.h"
#include "tests/ui/timeline/drawn_items.h"
#include "tests/ui/timeline/task_editing_test.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_panel.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {

class TimeSheetTest : public TaskEditingTest<OpenProjectTest<UiTimesheetRun>> {
  protected:
    static PictureBox& Grid() { return F_MAIN1().PictureGrid1; }
    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // One task a grid row, in order, in the task mode, none of them begun.
    void Open(const std::vector<TaskPlan>& tasks) {
        MakeProject("sheet", {{"One", tasks, {}}});
        NormalizeCellPositions();
        Shared().Rows = RowMode::Tasks;
        for (int16_t t = 1; t <= static_cast<int16_t>(tasks.size()); ++t) {
            SetPercentComplete(t, 0);
        }
    }

    // The view key and start, the metrics and the laid-out panel for them, nothing drawn.
    void Show(std::string_view viewKey, double start) {
        SharedState& shared = Shared();
        shared.ViewKey = viewKey;
        shared.ViewStartDate = start;
        SetTimeSheetMetrics();
        ArrangeTimeSheetPanel();
    }

    static std::vector<std::string> Drawn(std::string_view kinds = "box line text") {
        return DrawnItems(Grid(), kinds);
    }

    static bool Has(const std::vector<std::string>& drawn, const std::string& item) {
        return std::find(drawn.begin(), drawn.end(), item) != drawn.end();
    }
};

}  // namespace kv::test
