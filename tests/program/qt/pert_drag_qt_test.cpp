// Real mouse events on the PERT canvas of the Qt window: a press on one task, a move with the
// left button held and a release on a task of another row link the two.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/program/qt/main_window_qt.h"
#include "tests/support/current_task_for_test.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

class PertDragQt : public MainWindowQt {
  protected:
    // Survey at (row 0, column 0), Design at (0, 1), Permit at (1, 2).
    void MakeSubproject() {
        SharedState& shared = Shared();
        shared.SubprojectCount = 1;
        shared.SubprojectTable[1] = {FixedText("Site", 20), 3, 2};
        const struct {
            const char* description;
            int16_t row, column;
        } tasks[] = {{"Survey", 0, 0}, {"Design", 0, 1}, {"Permit", 1, 2}};
        for (int16_t t = 1; t <= 3; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText(tasks[t - 1].description, 75);
            task.Row = tasks[t - 1].row;
            task.Col = tasks[t - 1].column;
            task.Start = DayNumberFromDate(2009, 1, 7);
            task.End = task.Start;
            task.EndUnit = 31;
            task.Duration = 1;
            Work().all.tasks.Write(SlotRecordNumber(1, t), task);
        }
        for (int16_t row = 1; row <= 2; ++row) {
            LabelRecord label;
            label.level = 1;
            label.d1 = row;
            label.label = FixedText("Phase " + std::to_string(row), 60);
            Work().all.labels.Write(SlotRecordNumber(1, row), label);
        }
        shared.CurrentSubproject = 1;
        MakeTaskCurrentForTest(shared, 1);
        LoadSubproject(1);
    }

    // The middle of a visible cell, in the canvas widget's pixels: the canvas spans the cells
    // with a margin of a tenth of a cell on every side.
    QPointF CellCentre(int column, int row) {
        QWidget* canvas = WidgetOf(F_MAIN1().Picture1);
        const double across = Shared().MapVisibleColumns * 100 + 20;
        const double down = Shared().MapVisibleRows * 100 + 20;
        return {(column * 100 + 60) * canvas->width() / across,
                (row * 100 + 60) * canvas->height() / down};
    }

    // The standard window in the PERT view of the three tasks, chosen from the View menu.
    void ShowPertOfTheSubproject() {
        SizeWindow(9600, 7200);
        ShowEntryView(-1);
        Settle();
        MakeSubproject();
        Backend().ActionOf(F_MAIN1().m1_Pert)->trigger();
        Settle();
        ASSERT_EQ(Shared().ViewKey, ViewKeys::Pert);
    }

    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* canvas = WidgetOf(F_MAIN1().Picture1);
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
        Settle();
    }
};

TEST_F(PertDragQt, APressMoveAndReleaseLinkTasksOfTwoRows) {
    ASSERT_NO_FATAL_FAILURE(ShowPertOfTheSubproject());
    ASSERT_EQ(Work().current.predecessors.Read(3).words[1], 0);

    Send(QEvent::MouseButtonPress, CellCentre(1, 0), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, CellCentre(2, 1), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(WidgetOf(F_MAIN1().Line1)->isVisible());
    EXPECT_TRUE(WidgetOf(F_MAIN1().Label1)->isVisible());
    SavePicture(F_MAIN1(), "pert-dragging");
    Send(QEvent::MouseButtonRelease, CellCentre(2, 1), Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(Work().current.predecessors.Read(3).words[1], 2) << "Design comes before Permit";
    EXPECT_FALSE(F_MAIN1().Line1.Visible());
    EXPECT_EQ(Shared().DragSourceTask, 0);
    EXPECT_EQ(Shared().CurrentTask, 3);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    SavePicture(F_MAIN1(), "pert-linked");
}

// A quick click: the release is already queued when the press is handled, and arrives while the
// press's redraw lets pending events run. The click selects the task and leaves no drag behind.
TEST_F(PertDragQt, AReleaseArrivingWhileThePressIsHandledEndsTheDrag) {
    ASSERT_NO_FATAL_FAILURE(ShowPertOfTheSubproject());

    QWidget* canvas = WidgetOf(F_MAIN1().Picture1);
    const QPointF at = CellCentre(1, 0);
    QCoreApplication::postEvent(
        canvas, new QMouseEvent(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);

    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_FALSE(F_MAIN1().Line1.Visible());
    EXPECT_FALSE(F_MAIN1().Label1.Visible());
    EXPECT_EQ(Shared().DragSourceTask, 0);
}

}  // namespace
}  // namespace kv::test
