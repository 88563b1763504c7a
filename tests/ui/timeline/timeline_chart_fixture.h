#pragma once
// An open subproject beside the timeline chart: one task a grid row, the chart scaled to the
// scale's columns and a number of rows, and what is drawn on it read back in chart units as
// one text each ("box 3.5 2.2 1.5 0.6 blue/pink", "line 0 1 7 1 grey w2", "text 2.2 2 bold
// Task"), colours named where the chart uses them.

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/color.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_timeline_run.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {

class TimelineChartTest : public OpenProjectTest<UiTimelineRun> {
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

    void EditTask(int16_t task, const std::function<void(TaskRecord&)>& edit) {
        TaskRecord record = work_.current.tasks.Read(task);
        edit(record);
        work_.current.tasks.Write(task, record);
    }

    void SetPercentComplete(int16_t task, int16_t percent) {
        TaskResourceRecord record = work_.current.resources.Read(task);
        record.PercentComplete = percent;
        work_.current.resources.Write(task, record);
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
        std::vector<std::string> drawn;
        for (const DrawItem& item : Chart().Items()) {
            const std::string text = std::visit([](const auto& i) { return Describe(i); }, item);
            if (kinds.find(text.substr(0, text.find(' '))) != std::string_view::npos) {
                drawn.push_back(text);
            }
        }
        return drawn;
    }

    static std::string Number(double value) {
        const double rounded = std::round(value * 1000) / 1000;
        std::ostringstream out;
        out << (rounded == 0 ? 0.0 : rounded);
        return out.str();
    }

    static std::string ColourName(Color colour) {
        struct Named {
            Color colour;
            const char* name;
        };
        const Named names[] = {
            {QBColor(0), "black"},          {QBColor(8), "grey"},
            {QBColor(9), "blue"},           {QBColor(10), "green"},
            {QBColor(12), "red"},           {QBColor(14), "yellow"},
            {Rgb(255, 128, 128), "pink"},   {Rgb(128, 128, 255), "lilac"},
            {Rgb(192, 192, 192), "dayoff"}, {Rgb(224, 224, 224), "custom"},
        };
        for (const Named& named : names) {
            if (named.colour == colour) {
                return named.name;
            }
        }
        std::ostringstream out;
        out << std::hex << colour;
        return out.str();
    }

  private:
    static std::string X(double twips) { return Number(Chart().UserX(twips)); }
    static std::string Y(double twips) { return Number(Chart().UserY(twips)); }

    static std::string Describe(const DrawnLine& line) {
        return "line " + X(line.x1) + " " + Y(line.y1) + " " + X(line.x2) + " " + Y(line.y2) + " " +
               ColourName(line.color) +
               (line.penWidth == 1 ? "" : " w" + std::to_string(line.penWidth));
    }

    static std::string Describe(const DrawnBox& box) {
        const std::string width = Number(Chart().UserX(box.right) - Chart().UserX(box.left));
        const std::string height = Number(Chart().UserY(box.bottom) - Chart().UserY(box.top));
        std::string fill =
            box.fill == FillStyle::Transparent ? "" : "/" + ColourName(box.fillColor);
        if (box.fill == FillStyle::Solid && box.fillColor == box.outline) {
            fill = "/=";
        }
        return "box " + X(box.left) + " " + Y(box.top) + " " + width + " " + height + " " +
               ColourName(box.outline) + fill;
    }

    static std::string Describe(const DrawnText& text) {
        return "text " + X(text.x) + " " + Y(text.y) + (text.font.bold ? " bold " : " ") +
               text.text;
    }

    static std::string Describe(const DrawnImage& image) {
        return "image " + X(image.x) + " " + Y(image.y);
    }
};

}  // namespace kv::test
