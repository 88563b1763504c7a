// The main window's Gantt view painted by the Qt backend: a completed critical task is a solid
// red bar, a begun one is cross-hatched in its colour over the white chart, and the row marker is
// a real label beside the task list.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <set>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "tests/support/qt_program.h"
#include "ui/gantt/gantt_view.h"

namespace kv::test {
namespace {

class GanttQt : public QtProgramTest {
  protected:
    // Two five-day tasks from today in the Gantt view by days, with Mark Completion on: the
    // first critical and done, the second begun.
    void ShowChart() {
        SharedState& shared = Shared();
        const double today = Platform().clock->Today();
        shared.SubprojectCount = 1;
        shared.SubprojectTable[1] = {FixedText("Site", 20), 2, 0};
        for (int16_t t = 1; t <= 2; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText(t == 1 ? "Pour" : "Cure", 75);
            task.Row = static_cast<int16_t>(t - 1);
            task.Start = today;
            task.End = today + 4;
            task.Duration = 5;
            task.Critical = t == 1 ? -1 : 0;
            Work().all.tasks.Write(SlotRecordNumber(1, t), task);
            TaskResourceRecord resources;
            resources.PercentComplete = t == 1 ? 100 : 40;
            Work().all.resources.Write(SlotRecordNumber(1, t), resources);
        }
        shared.CurrentSubproject = 1;
        LoadSubproject(1);
        NormalizeCellPositions();
        shared.Options.GanttScaleDays = -1;
        F_MAIN1().m1_MarkGanttCompletion.SetChecked(true);
        F_MAIN1().Show();
        ShowGanttView();
        Settle();
        image_ = RenderCanvas(Canvas(), *Platform().textMetrics);
    }

    static PictureBox& Canvas() { return F_MAIN1().Picture1; }

    // The painted colours inside a square of chart units around the point.
    std::set<Color> PaintedAround(double x, double y, double half) const {
        std::set<Color> colours;
        const ScaleMapping mapping = Canvas().Mapping();
        const double pixel = Canvas().TwipsPerPixel();
        const int left = static_cast<int>(mapping.TwipsX(x - half) / pixel);
        const int right = static_cast<int>(mapping.TwipsX(x + half) / pixel);
        const int top = static_cast<int>(mapping.TwipsY(y - half) / pixel);
        const int bottom = static_cast<int>(mapping.TwipsY(y + half) / pixel);
        for (int py = top; py <= bottom; ++py) {
            for (int px = left; px <= right; ++px) {
                const QColor colour = image_.pixelColor(px, py);
                colours.insert(Rgb(colour.red(), colour.green(), colour.blue()));
            }
        }
        return colours;
    }

    QImage image_;
};

TEST_F(GanttQt, DoneBarsAreSolidAndBegunBarsCrossHatched) {
    ShowChart();
    ASSERT_FALSE(image_.isNull());
    // Bars start at x = 50 (the list is 5 columns wide); rows are 10 units from y = 20.
    EXPECT_EQ(PaintedAround(75, 25, 2), (std::set<Color>{QBColor(12)}));
    const std::set<Color> hatched = PaintedAround(75, 35, 3);
    EXPECT_TRUE(hatched.count(QBColor(1)) == 1 && hatched.count(Rgb(255, 255, 255)) == 1);
}

TEST_F(GanttQt, TheRowMarkerStandsLeftOfTheCurrentRow) {
    ShowChart();
    auto* marker = WidgetOf<QLabel>(F_MAIN1().Label21);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->text().toStdString(), "->");
    const double rowTop = Canvas().Mapping().TwipsY(20) / Canvas().TwipsPerPixel();
    EXPECT_NEAR(marker->geometry().top(), rowTop + Canvas().BorderPixels(), 2);
}

}  // namespace
}  // namespace kv::test
