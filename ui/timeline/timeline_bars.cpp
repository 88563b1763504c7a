/*
 * Paints the task bars over the rows of the timeline grid. DrawTimelineTaskBars looks up each
 * task's row, reads the record and hands it to BarPainter, which lays down the whole bar, its
 * text, the completed strip and the overdue strip in that order, later paint covering earlier. The
 * outline row table and the Timeline() state must already describe the rows on show, since both
 * the rows and the room for text are taken from them.
 */
#include "ui/timeline/timeline_bars.h"

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/platform.h"
#include "ui/timeline/saved_pens.h"
#include "ui/timeline/time_scale_bar_extent.h"
#include "ui/timeline/timeline_bar_label.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// The main window's swatches whose fill colours fill the bars.
constexpr int kNormalBarSwatch = 2;
constexpr int kRedBarSwatch = 4;

// Heights are parts of the row, from its top.
struct BarStyle {
    Color outline;
    Color fill;
    double top;
    double height;
};

// The option swaps one flag for the other, it does not add them: while important tasks are
// indicated, a critical task that is not important is drawn as a normal one. A set flag is -1.
bool IsRedTask(const TaskRecord& task) {
    const bool importantShown = F_MAIN1().m1_IndicateImportant.Checked();
    return (importantShown ? task.Important : task.Critical) == -1;
}

BarStyle WholeBarStyle(const TaskRecord& task) {
    if (IsRedTask(task)) {
        return {QBColor(Palette::Red), F_MAIN1().PicturePattern1(kRedBarSwatch).FillColor(), 0.2,
                0.6};
    }
    return {QBColor(Palette::Blue), F_MAIN1().PicturePattern1(kNormalBarSwatch).FillColor(), 0.2,
            0.6};
}

// The strips lie inside the whole bar. In a row whose top is 3 the bar spans 3.2 to 3.8 and a
// strip 3.4 to 3.6, so the bar's own fill still shows above and below.
BarStyle CompletedStyle() {
    return {QBColor(Palette::Black), QBColor(Palette::Green), 0.4, 0.2};
}
BarStyle OverdueStyle() {
    return {QBColor(Palette::Black), QBColor(Palette::Yellow), 0.4, 0.2};
}

// The first row of each task among the rows shown, by task number; 0 for a task without one.
std::vector<int32_t> FirstRowOfTasks(int16_t taskCount) {
    // One slot more than there are tasks, so that a task number is its own index and slot 0 stays
    // unused. A negative count is taken as none.
    std::vector<int32_t> rows(static_cast<size_t>(std::max<int16_t>(taskCount, 0)) + 1, 0);
    const OutlineRowArray& table = Planning().OutlineRowTable;
    const int32_t rowCount = std::min<int32_t>(Timeline().TimelineRowCount, kOutlineRowCapacity);
    // Runs from the bottom up so that the uppermost row is written last and wins: a task on rows 7
    // and 3 ends with 3.
    for (int32_t m = rowCount; m >= 1; --m) {
        const RowOrderEntry& entry = table[static_cast<size_t>(m)];
        // The range test protects the index into rows from an entry whose number is beyond the
        // current task count.
        if (entry.Kind == RowOrderEntry::kTask && entry.Value >= 1 && entry.Value <= taskCount) {
            rows[static_cast<size_t>(entry.Value)] = m;
        }
    }
    return rows;
}

class BarPainter {
  public:
    explicit BarPainter(const TimelinePeriod& period)
        : period_(period), chart_(F_Timeline2().Picture4) {}

    void DrawTask(const TaskRecord& task, int16_t taskNumber, double rowTop) const {
        const BarSegment whole{WholeDay(task.Start), task.StartUnit, WholeDay(task.End),
                               task.EndUnit};
        // A task outside the period gets neither text nor strips.
        const std::optional<BarExtent> bar = Extent(whole);
        if (!bar) {
            return;
        }
        DrawBoxes(*bar, WholeBarStyle(task), rowTop);
        PrintBarText(task, taskNumber, bar->endX, rowTop);
        // The percentage only decides whether there are strips at all; their length comes from the
        // progress date and unit.
        const int16_t percent =
            Work().current.resources.file().Word(taskNumber, kPercentCompleteOffset);
        if (percent == 0 || !F_MAIN1().m1_TimeSheetMarkCompletion.Checked()) {
            return;
        }
        const double progress = WholeDay(task.ProgressDate);
        const BarSegment completed{whole.start, whole.startUnit, progress, task.ProgressUnit};
        const std::optional<BarExtent> done = Extent(completed);
        if (!done) {
            return;
        }
        DrawBoxes(*done, CompletedStyle(), rowTop);
        const double today = Platform().clock->Today();
        if (today <= progress) {
            return;
        }
        // The overdue part runs from the progress to today, but not past the task's end. With
        // progress at day 10 and the end at day 20, today 15 gives 10 to 15, and today 25 gives 10
        // to 20 through the task's end unit.
        BarSegment overdue{progress, task.ProgressUnit, today, 0};
        if (today > whole.end) {
            overdue.end = whole.end;
            overdue.endUnit = whole.endUnit;
        }
        if (const std::optional<BarExtent> late = Extent(overdue)) {
            DrawBoxes(*late, OverdueStyle(), rowTop);
        }
    }

  private:
    // The extent code matches a segment's days to calendar days with ==, so dates are reduced to
    // whole days first.
    static double WholeDay(double date) { return DayOfDateValue(date); }

    std::optional<BarExtent> Extent(const BarSegment& segment) const {
        // The whole bar and both strips go through the same arguments, which keeps the strips
        // lined up with the bar.
        return TimeScaleBarExtent(period_, 0, period_.dayHours.count, segment, kTimelineWindowBars);
    }

    void DrawBoxes(const BarExtent& extent, const BarStyle& style, double rowTop) const {
        chart_.SetFillStyle(FillStyle::Solid);
        chart_.SetFillColor(style.fill);
        for (const BarBox& box : extent.boxes) {
            chart_.LineStep(box.x, rowTop + style.top, box.width, style.height, style.outline,
                            LineShape::Box);
        }
    }

    // The room to the right of the bar, in columns.
    double TextRoom(double endX) const {
        // The result falls to zero or below when the bar reaches the edge. FitBarLabel then
        // returns an empty text and nothing is printed.
        const TimelineState& timeline = Timeline();
        const double legend = timeline.ChartLeftOffset;
        switch (period_.scale) {
            case TimelineScale::Day:
                return timeline.TimelineColumns + 7 + legend - endX;
            case TimelineScale::Year:
                return DayX(period_, period_.days) - endX + legend;
            case TimelineScale::Quarter:
                return 12 - endX;
            case TimelineScale::Week:
            case TimelineScale::Month:
                break;
        }
        return timeline.TimelineColumns - 2 - endX + legend;
    }

    double TextGap() const {
        switch (period_.scale) {
            case TimelineScale::Year:
                // At 30 days a column this is the width of one day.
                return 1.0 / 30;
            case TimelineScale::Quarter:
                return 1.0 / 12;
            case TimelineScale::Day:
            case TimelineScale::Week:
            case TimelineScale::Month:
                break;
        }
        return 0.2;
    }

    void PrintBarText(const TaskRecord& task, int16_t taskNumber, double endX,
                      double rowTop) const {
        const std::string label = FormatTimelineBarLabel(task, taskNumber);
        if (label.empty()) {
            return;
        }
        // Bold goes on before the text is measured, because FitBarLabel must cut it for the face
        // it is printed in. It goes off again below even if nothing fitted.
        chart_.SetFontBold(true);
        const std::string text = FitBarLabel(chart_, label, TextRoom(endX));
        if (!text.empty()) {
            chart_.SetForeColor(QBColor(Palette::Black));
            chart_.SetCurrentX(endX + TextGap());
            chart_.SetCurrentY(rowTop);
            chart_.Print(text);
        }
        chart_.SetFontBold(false);
    }

    // Held by reference, so the period must outlive the painter.
    const TimelinePeriod& period_;
    Canvas& chart_;
};

}  // namespace

void DrawTimelineTaskBars(const TimelinePeriod& period) {
    Canvas& chart = F_Timeline2().Picture4;
    // Taken before the first change to the canvas, so that what it saves are the caller's
    // settings.
    const SavedPens saved(chart);
    chart.SetFillStyle(FillStyle::Transparent);
    chart.SetDrawWidth(1);
    const int16_t taskCount = Shared().TaskCount;
    const std::vector<int32_t> rows = FirstRowOfTasks(taskCount);
    const BarPainter painter(period);
    TaskRecord task;
    for (int16_t t = 1; t <= taskCount; ++t) {
        const int32_t row = rows[static_cast<size_t>(t)];
        // Row 0 means the task has no row. Such a task, or one whose row has no top on the grid,
        // is passed over before its record is read.
        const std::optional<double> top = row > 0 ? GridRowTop(row) : std::nullopt;
        if (!top) {
            continue;
        }
        Work().current.tasks.ReadInto(t, task);
        painter.DrawTask(task, t, *top);
    }
}

}  // namespace kv
