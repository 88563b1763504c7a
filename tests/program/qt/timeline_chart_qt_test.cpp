// The timeline chart painted by the Qt backend: the colours the user sees are those the chart
// reads back under the pointer, and the bar text is bold in the chart's font.

#include <gtest/gtest.h>

#include <QImage>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_colors.h"
#include "tests/support/qt_program.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

// Draws a small week of tasks into the timeline chart, renders the same canvas to an image, and
// checks the two against each other. DrawWeek fills the shared state and work files, loads the
// subproject, draws the chart and keeps the rendering in image_. Each test calls it first, because
// Painted only looks up pixels in that stored image. One test compares colours at chosen points;
// the other inspects the drawn text items and then looks for their black pixels.
class TimelineChartQt : public QtProgramTest {
  protected:
    // Two tasks from this week's Monday, the second critical and half done, in the week shown
    // over five rows.
    void DrawWeek() {
        SharedState& shared = Shared();
        const double sunday = SundayOnOrBefore(Platform().clock->Today());
        shared.SubprojectCount = 1;
        // The 2 is the task count and must match the number of records the loop writes.
        shared.SubprojectTable[1] = {FixedText("Site", 20), 2, 0};
        for (int16_t t = 1; t <= 2; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText(t == 1 ? "Pour" : "Cure", 75);
            task.Row = static_cast<int16_t>(t - 1);
            // Sunday is column 0, so task 1 covers x = 1 to 4 (Monday to Wednesday) and task 2
            // covers x = 2 to 5.
            task.Start = sunday + t;
            task.End = task.Start + 2;
            task.EndUnit = 31;
            task.ProgressDate = task.Start + 1;
            task.ProgressUnit = 31;
            task.Duration = 3;
            task.Critical = t == 2 ? -1 : 0;
            Work().all.tasks.Write(SlotRecordNumber(1, t), task);
            TaskResourceRecord resources;
            resources.PercentComplete = t == 2 ? 50 : 0;
            Work().all.resources.Write(SlotRecordNumber(1, t), resources);
        }
        shared.CurrentSubproject = 1;
        LoadSubproject(1);
        NormalizeCellPositions();
        F_MAIN1().m1_TimelineShowTaskDescription.SetChecked(true);
        F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(true);
        shared.Rows = RowMode::Tasks;
        BuildTimelineRows();
        shared.ViewKey = ViewKeys::TimeSheetWeek;
        shared.ViewStartDate = sunday;
        TimelineState& timeline = Timeline();
        timeline.TimelineColumns = 7;
        timeline.TimelineRowsPerScreen = 5;
        F_Timeline2().MSFlexGrid1.SetRows(400);
        // One unit is one day across and one row down: the first task row starts at y = 2, so five
        // rows end at 7.
        Chart().Scale(0, 0, 7, 7);
        DrawTimelineGrid();
        DrawTimelineChart(shared.ViewStartDate);
        // Rendered last, since the image holds only what was drawn before this call.
        image_ = RenderCanvas(Chart(), *Platform().textMetrics);
    }

    static PictureBox& Chart() { return F_Timeline2().Picture4; }

    // The painted colour at the chart point, as a colour of the window system.
    Color Painted(double x, double y) const {
        // The cast drops the fraction, giving the pixel that contains the point.
        const int px = static_cast<int>(Chart().Mapping().TwipsX(x) / Chart().TwipsPerPixel());
        const int py = static_cast<int>(Chart().Mapping().TwipsY(y) / Chart().TwipsPerPixel());
        const QColor colour = image_.pixelColor(px, py);
        return Rgb(colour.red(), colour.green(), colour.blue());
    }

    QImage image_;
};

TEST_F(TimelineChartQt, WhatIsPaintedIsWhatThePointerReads) {
    DrawWeek();
    // Stops here on a null image, which has no pixels to sample.
    ASSERT_FALSE(image_.isNull());
    struct Sample {
        const char* what;
        double x, y;
        Color colour;
    };
    // Task 1 lies in y = 2 to 3 and task 2 in 3 to 4. The critical bar is sampled at 3.35 to miss
    // the completed strip at 3.5, and the lines are sampled where no bar covers them.
    const Sample samples[] = {
        {"normal bar", 2.5, 2.35, Rgb(128, 128, 255)},
        {"critical bar", 3.5, 3.35, Rgb(255, 128, 128)},
        {"completed strip", 2.5, 3.5, QBColor(10)},
        {"Sunday", 0.5, 4.5, Rgb(192, 192, 192)},
        {"empty row", 3.5, 5.5, Rgb(255, 255, 255)},
        {"row line", 3.5, 5, QBColor(8)},
        {"column line", 3, 5.5, QBColor(8)},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(Chart().Point(sample.x, sample.y), sample.colour) << sample.what;
        EXPECT_EQ(Painted(sample.x, sample.y), sample.colour) << sample.what;
    }
}

TEST_F(TimelineChartQt, BarTextsArePaintedBoldInTheChartsFont) {
    DrawWeek();
    int bold = 0;
    for (const DrawItem& item : Chart().Items()) {
        const auto* text = std::get_if<DrawnText>(&item);
        // Text that isn't bold is skipped, so the count covers bold items alone.
        if (text == nullptr || !text->font.bold) {
            continue;
        }
        ++bold;
        EXPECT_EQ(text->font.name, Chart().FontName());
        EXPECT_TRUE(ToQFont(text->font).bold());
    }
    // "Pour" beside the first bar, which ends at x = 4; the second bar leaves no room.
    EXPECT_EQ(bold, 1);
    int black = 0;
    // Scans the first row just right of the bar's end at x = 4, stopping short of the cell's
    // edges. Samples closer than a pixel can count the same pixel twice, so the total is only a
    // lower bound to pass, not a pixel count.
    for (double x = 4.25; x < 4.9; x += 0.02) {
        for (double y = 2.05; y < 2.95; y += 0.05) {
            black += Painted(x, y) == QBColor(0) ? 1 : 0;
        }
    }
    EXPECT_GT(black, 5);
}

}  // namespace
}  // namespace kv::test
