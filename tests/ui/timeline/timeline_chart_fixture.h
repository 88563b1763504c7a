#pragma once
// An open subproject beside the timeline chart: one task a grid row, the chart scaled to the
// scale's columns and a number of rows, and what is drawn on it read back in chart units.

#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/color.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_timeline_run.h"
#include "tests/ui/timeline/drawn_items.h"
#include "tests/ui/timeline/task_editing_test.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {

class TimelineChartTest : public TaskEditingTest<OpenProjectTest<UiTimelineRun>> {
  protected:
    TimelineChartTest() { Chart().SetFontName("Arial"); }

    static PictureBox& Chart() { return F_Timeline2().Picture4; }
    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // One task a grid row, in order, in the task mode.
    void Open(const std::vector<TaskPlan>& tasks) {
        MakeProject("chart", {{"One", tasks, {}}});
        NormalizeCellPositions();
        Shared().Rows = RowMode::Tasks;
        BuildTimelineRows();
    }

    // The view key and start, the metrics the window sets for them and the chart scaled to
    // `rows` whole rows under the header.
    void Show(std::string_view viewKey, double start, int rows = 10) {
        SharedState& shared = Shared();
        shared.ViewKey = viewKey;
        shared.ViewStartDate = start;
        TimelineState& timeline = Timeline();
        timeline.TimelineColumns = ColumnsOf(viewKey, start);
        timeline.TimelineHeaderRows = 2;
        timeline.TimelineRowsPerScreen = static_cast<float>(rows);
        FlexGrid& grid = F_Timeline2().MSFlexGrid1;
        grid.SetRows(400);
        grid.SetTopRow(1);
        Chart().Scale(0, 0, timeline.TimelineColumns, 2 + rows);
    }

    static float ColumnsOf(std::string_view viewKey, double start) {
        switch (ChartScaleOf(viewKey)) {
            case TimelineScale::Day:
                return GetTimelineDayHours(start).count;
            case TimelineScale::Week:
                return 7;
            case TimelineScale::Quarter:
                return 12;
            case TimelineScale::Year:
                return kv::Shared().YearsShown == 2 ? 24 : 12;
            case TimelineScale::Month:
                break;
        }
        return 31;
    }

    static TimelinePeriod PeriodShown() {
        const SharedState& shared = kv::Shared();
        return *ChartPeriod(ChartScaleOf(shared.ViewKey), shared.ViewStartDate);
    }

    // What is drawn, in order; `kinds` filters by the first word ("box", "line", "text").
    static std::vector<std::string> Drawn(std::string_view kinds = "box line text") {
        return DrawnItems(Chart(), kinds);
    }

    static std::string Number(double value) { return DrawnNumber(value); }
    static std::string ColourName(Color colour) { return DrawnColourName(colour); }
};

}  // namespace kv::test
