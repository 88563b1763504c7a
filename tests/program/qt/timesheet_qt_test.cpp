// The main window's time-line painted by the Qt backend: the colours the user sees are those the
// chart reads back under the pointer, and the row editor is a real text box on the cursor row.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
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
#include "platform/window_system.h"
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
        shared.Rows = RowMode::Tasks;
        shared.ViewStartDate = sunday;
        F_MAIN1().Show();
        SetTimeSheetScaleWeek();
        Settle();
        image_ = RenderCanvas(Grid(), *Platform().textMetrics);
    }

    // Crew 1 (at most 1) on both tasks, Monday to Wednesday and Tuesday to Thursday, so over
    // its limit on Tuesday and Wednesday; the row list of the mode at the week scale.
    void ShowLoads(RowMode mode) {
        ShowWeek();
        SharedState& shared = Shared();
        shared.ResourceCount = 1;
        shared.ProjectResources[1].Name = FixedText("Crew 1", 30);
        shared.ProjectResources[1].Amount = 1;
        for (int16_t t = 1; t <= 2; ++t) {
            TaskResourceRecord resources = Work().current.resources.Read(t);
            resources.NResources = 1;
            resources.Resources[1].Name = FixedText("Crew 1", 30);
            resources.UsageFactor[1] = 1;
            Work().current.resources.Write(t, resources);
        }
        shared.Rows = mode;
        SetTimeSheetScaleWeek();
        Settle();
        image_ = RenderCanvas(Grid(), *Platform().textMetrics);
    }

    static PictureBox& Grid() { return F_MAIN1().PictureGrid1; }

    // The pixel column of a chart x.
    static int PixelX(double x) {
        return static_cast<int>(Grid().Mapping().TwipsX(x) / Grid().TwipsPerPixel());
    }
    static int PixelY(double y) {
        return static_cast<int>(Grid().Mapping().TwipsY(y) / Grid().TwipsPerPixel());
    }

    // The painted colour at the chart point, as a colour of the window system.
    Color Painted(double x, double y) const {
        const QColor colour = image_.pixelColor(PixelX(x), PixelY(y));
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

TEST_F(TimeSheetQt, TheLoadBarsArePaintedInTheirColoursWithATwoPixelOutline) {
    ShowLoads(RowMode::ResourcesByTask);
    SavePicture(F_MAIN1(), "timesheet-resources-by-task");
    // Crew 1, then Pour and Cure (critical) under it; Monday is the second day column, its
    // morning the left half.
    ASSERT_EQ(TimeSheet().Rows[1], "Crew 1");
    const struct {
        const char* what;
        double x, y;
        Color colour;
    } samples[] = {
        {"within the limit", 3.25, 2.5, Rgb(128, 255, 128)},
        {"over the limit", 4.25, 2.5, Rgb(255, 255, 128)},
        {"a task's span", 3.25, 3.5, Rgb(128, 128, 255)},
        {"a critical task's span", 5.25, 4.5, Rgb(255, 128, 128)},
    };
    for (const auto& sample : samples) {
        EXPECT_EQ(Grid().Point(sample.x, sample.y), sample.colour) << sample.what;
        EXPECT_EQ(Painted(sample.x, sample.y), sample.colour) << sample.what;
    }
    // Across the top edge of Monday's load bar (y 2.2), two pixels of dark blue.
    int outline = 0;
    const int across = PixelX(3.2);
    for (int py = PixelY(2.2) - 3; py <= PixelY(2.2) + 3; ++py) {
        const QColor colour = image_.pixelColor(across, py);
        outline += colour == QColor(0, 0, 128) ? 1 : 0;
    }
    EXPECT_EQ(outline, 2);
}

TEST_F(TimeSheetQt, ANameTypedIntoTheRealRowEditorIsStoredOnEnter) {
    ShowWeek();
    auto* editor = WidgetOf<QLineEdit>(F_MAIN1().TextT1);
    ASSERT_NE(editor, nullptr);
    // A window the program left disabled takes no keys.
    F_MAIN1().SetEnabled(true);
    editor->setFocus();
    Settle();
    for (const auto& [key, text] :
         {std::pair{Qt::Key_S, QString("s")}, std::pair{Qt::Key_Return, QString("\r")}}) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QApplication::sendEvent(editor, &event);
        }
        Settle();
    }
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "Pours");
    EXPECT_EQ(TimeSheet().CursorRow, 3);
    EXPECT_EQ(editor->text().toStdString(), TimeSheet().Rows[2]);
}

}  // namespace
}  // namespace kv::test
