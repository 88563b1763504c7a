// How often a view's canvas is painted on the real window when the user switches to it or
// zooms it: once a step, however many times the command lets events run while it draws.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <map>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/program/qt/full_paints.h"
#include "tests/program/qt/main_window_qt.h"
#include "tests/support/current_task_for_test.h"
#include "ui/main/view_switching.h"
#include "ui/timeline/timeline_navigation.h"

namespace kv::test {
namespace {

// Counts the paints of each widget of the application, whole or in part.
class PaintsPerWidget : public QObject {
  public:
    PaintsPerWidget() { qApp->installEventFilter(this); }
    ~PaintsPerWidget() override { qApp->removeEventFilter(this); }
    PaintsPerWidget(const PaintsPerWidget&) = delete;
    PaintsPerWidget& operator=(const PaintsPerWidget&) = delete;
    std::map<const QObject*, int> counts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts[watched];
        }
        return false;
    }
};

class ViewPaintsQt : public MainWindowQt {
  protected:
    // Twelve tasks on three rows in the planning view of the standard window.
    ViewPaintsQt() {
        SizeWindow(9600, 7200);
        ShowEntryView(-1);
        SharedState& shared = Shared();
        shared.SubprojectCount = 1;
        shared.SubprojectTable[1] = {FixedText("Site", 20), 12, 3};
        for (int16_t t = 1; t <= 12; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText("Task " + std::to_string(t), 75);
            task.Row = static_cast<int16_t>((t - 1) / 4);
            task.Col = static_cast<int16_t>((t - 1) % 4);
            task.Start = DayNumberFromDate(2009, 1, 5) + t;
            task.End = task.Start + 2;
            task.EndUnit = 31;
            task.Duration = 3;
            Work().all.tasks.Write(SlotRecordNumber(1, t), task);
        }
        for (int16_t row = 1; row <= 3; ++row) {
            LabelRecord label;
            label.level = 1;
            label.d1 = row;
            label.label = FixedText("Phase " + std::to_string(row), 60);
            Work().all.labels.Write(SlotRecordNumber(1, row), label);
        }
        shared.CurrentSubproject = 1;
        MakeTaskCurrentForTest(shared, 1);
        LoadSubproject(1);
        Settle();
    }

    // A press of one of the timeline window's navigation buttons, as the user makes it.
    void PressTimelineButton(int index) {
        WidgetOf<QAbstractButton>(F_Timeline2().Command1(index))->click();
        Settle();
    }
};

TEST_F(ViewPaintsQt, TheSwitchToThePertViewPaintsItsCanvasOnce) {
    QWidget& canvas = *WidgetOf(F_MAIN1().Picture1);
    const FullPaints paints(canvas);
    Backend().ActionOf(F_MAIN1().m1_Pert)->trigger();
    Settle();
    ASSERT_EQ(Shared().ViewKey, ViewKeys::Pert);
    EXPECT_EQ(paints.count, 1);
}

// The switch lays out the window in steps and lets events run between them: a control that
// moves or toggles on the way is still painted once, when the switch is done.
TEST_F(ViewPaintsQt, TheSwitchToThePertViewPaintsEachControlOnceAtMost) {
    const PaintsPerWidget paints;
    Backend().ActionOf(F_MAIN1().m1_Pert)->trigger();
    Settle();
    ASSERT_EQ(Shared().ViewKey, ViewKeys::Pert);
    for (const Control* control : F_MAIN1().Controls()) {
        if (const QWidget* widget = WidgetOf(*control); widget != nullptr) {
            const auto painted = paints.counts.find(widget);
            EXPECT_LE(painted == paints.counts.end() ? 0 : painted->second, 1) << control->Name();
        }
    }
}

TEST_F(ViewPaintsQt, EachZoomOfTheTimelinePaintsItsChartOnce) {
    SetTimelineScaleMonth();
    Settle();
    ASSERT_TRUE(F_Timeline2().Visible());
    QWidget& chart = *WidgetOf(F_Timeline2().Picture4);
    for (const char* step : {"in", "in", "out"}) {
        const FullPaints paints(chart);
        const std::string before = Shared().ViewKey;
        PressTimelineButton(std::string(step) == "in" ? 10 : 11);
        ASSERT_NE(Shared().ViewKey, before) << "zoom " << step;
        EXPECT_EQ(paints.count, 1) << "zoom " << step << " to " << Shared().ViewKey;
    }
}

}  // namespace
}  // namespace kv::test
