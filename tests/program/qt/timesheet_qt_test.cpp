// The main window's time-line painted by the Qt backend: the colours the user sees are those the
// chart reads back under the pointer, and the row editor is a real text box on the cursor row.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/calendar/timescale_dates.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "tests/support/qt_program.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {
namespace {

class TimeSheetQt : public QtProgramTest {
  protected:
    // Two tasks from this week's Monday, the second critical and half done, in the main
    // window's time-line at the week scale from its Sunday.
    void ShowWeek() {
        SharedState& shared = Shared();
        const double sunday = SundayOnOrBefore(Platform().clock->Today());
        shared.SubprojectCount = 1;
        shared.SubprojectTable[1] = {FixedText("Site", 20), 2, 0};
        for (int16_t t = 1; t <= 2; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText(t == 1 ? "Pour" : "Cure", 75);
            task.Row = static_cast<int16_t>(t - 1);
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
        F_MAIN1().m1_TimeSheetMarkCompletion.SetChecked(true);
        shared.ModeWord = "tasks";
        shared.ViewStartDate = sunday;
        F_MAIN1().Show();
        SetTimeSheetScaleWeek();
        Settle();
        image_ = RenderCanvas(Grid(), *Platform().textMetrics);
    }

    static PictureBox& Grid() { return F_MAIN1().PictureGrid1; }

    // The painted colour at the chart point, as a colour of the window system.
    Color Painted(double x, double y) const {
        const int px = static_cast<int>(Grid().Mapping().TwipsX(x) / Grid().TwipsPerPixel());
        const int py = static_cast<int>(Grid().Mapping().TwipsY(y) / Grid().TwipsPerPixel());
        const QColor colour = image_.pixelColor(px, py);
        return Rgb(colour.red(), colour.green(), colour.blue());
    }

    QImage image_;
};

TEST_F(TimeSheetQt, WhatIsPaintedIsWhatThePointerReads) {
    ShowWeek();
    ASSERT_FALSE(image_.isNull());
    // The legend is 2 columns wide; Monday is the second day column.
    struct Sample {
        const char* what;
        double x, y;
        Color colour;
    };
    const Sample samples[] = {
        {"normal bar", 3.5, 2.35, Rgb(128, 128, 255)},
        {"critical bar", 4.5, 3.35, Rgb(255, 128, 128)},
        {"completed strip", 4.5, 3.5, QBColor(10)},
        {"Sunday", 2.5, 6.5, Rgb(192, 192, 192)},
        {"empty row", 5.5, 6.5, Rgb(255, 255, 255)},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(Grid().Point(sample.x, sample.y), sample.colour) << sample.what;
        EXPECT_EQ(Painted(sample.x, sample.y), sample.colour) << sample.what;
    }
}

TEST_F(TimeSheetQt, TheRowEditorIsATextBoxOnTheCursorRow) {
    ShowWeek();
    auto* editor = WidgetOf<QLineEdit>(F_MAIN1().TextT1);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text().toStdString(), TimeSheet().Rows[1]);
    const double rowTop = Grid().Mapping().TwipsY(2) / Grid().TwipsPerPixel();
    EXPECT_NEAR(editor->geometry().top(), rowTop + Grid().BorderPixels(), 2);
}

}  // namespace
}  // namespace kv::test
