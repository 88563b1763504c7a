// Real mouse events on the planning board of the Qt window: a press on one task, a move with
// the left button held and a release on another task link the two.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

#include "app/busy.h"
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

class BoardDragQt : public MainWindowQt {
  protected:
    // Pour at (row 0, column 0), Cure at (0, 2), Strip at (1, last visible column).
    void MakeSubproject(int16_t lastColumn) {
        SharedState& shared = Shared();
        shared.SubprojectCount = 1;
        shared.SubprojectTable[1] = {FixedText("Site", 20), 3, 2};
        const struct {
            const char* description;
            int16_t row, column;
        } tasks[] = {{"Pour", 0, 0}, {"Cure", 0, 2}, {"Strip", 1, lastColumn}};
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
            label.label = FixedText("Row " + std::to_string(row), 60);
            Work().all.labels.Write(SlotRecordNumber(1, row), label);
        }
        shared.CurrentSubproject = 1;
        MakeTaskCurrentForTest(shared, 1);
        LoadSubproject(1);
    }

    // The middle of a visible cell, in the board widget's pixels.
    QPointF CellCentre(int column, int row) {
        QWidget* board = WidgetOf(F_MAIN1().Picture3);
        return {(column + 0.5) * board->width() / Shared().VisibleColumns,
                (row + 0.5) * board->height() / Shared().VisibleRows};
    }

    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* board = WidgetOf(F_MAIN1().Picture3);
        QMouseEvent event(type, at, board->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(board, &event);
        Settle();
    }

    // The board keeps the mouse while the button is held, so the move and the release go to
    // it wherever they are.
    void LeftDrag(QPointF from, QPointF to) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    int16_t FirstPredecessor(int16_t task) {
        return Work().current.predecessors.Read(task).words[1];
    }
};

TEST_F(BoardDragQt, APressMoveAndReleaseLinkTwoTasks) {
    SizeWindow(9600, 7200);
    ShowEntryView(-1);
    Settle();
    const int16_t lastColumn = static_cast<int16_t>(Shared().VisibleColumns - 1);
    MakeSubproject(lastColumn);
    // The tasks stay in the cells they were put in, where the drags below start and end.
    F_MAIN1().m1_AutoReposition.SetChecked(false);
    ShowEntryView(-1);
    Settle();
    ASSERT_EQ(FirstPredecessor(2), 0);

    LeftDrag(CellCentre(0, 0), CellCentre(2, 0));
    EXPECT_EQ(FirstPredecessor(2), 1) << "Pour comes before Cure";
    EXPECT_FALSE(F_MAIN1().Line2.Visible());
    EXPECT_EQ(Shared().DragSourceTask, 0);
    EXPECT_EQ(Shared().SelectedColumn, 2);
    EXPECT_EQ(Shared().SelectedRow, 0);

    // Released right of the board, level with Strip: the nearest edge cell is Strip's.
    QWidget* board = WidgetOf(F_MAIN1().Picture3);
    LeftDrag(CellCentre(2, 0), QPointF(board->width() + 40, CellCentre(0, 1).y()));
    EXPECT_EQ(FirstPredecessor(3), 2) << "Cure comes before Strip";
    EXPECT_EQ(Shared().SelectedColumn, lastColumn);
    EXPECT_EQ(Shared().SelectedRow, 1);
    SavePicture(F_MAIN1(), "board-linked");
}

// The release of a press on a task can be refused (it came while the press still ran): the
// drag it leaves ends with a switch to the PERT view and back, chosen from the menus.
TEST_F(BoardDragQt, AViewSwitchEndsADragWhoseReleaseWasRefused) {
    SizeWindow(9600, 7200);
    MakeSubproject(4);
    ShowEntryView(-1);
    Settle();
    Send(QEvent::MouseButtonPress, CellCentre(0, 0), Qt::LeftButton, Qt::LeftButton);
    SetBusy();
    Send(QEvent::MouseButtonRelease, CellCentre(0, 0), Qt::LeftButton, Qt::NoButton);
    ClearBusy();
    ASSERT_TRUE(WidgetOf(F_MAIN1().Line2)->isVisible());

    Backend().ActionOf(F_MAIN1().m1_Pert)->trigger();
    Settle();
    Backend().ActionOf(F_MAIN1().m1_Entry)->trigger();
    Settle();
    ASSERT_EQ(Shared().ViewKey, ViewKeys::Entry);
    Send(QEvent::MouseMove, CellCentre(3, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(WidgetOf(F_MAIN1().Line2)->isVisible());
    EXPECT_FALSE(F_MAIN1().Line2.Visible());
    EXPECT_EQ(Shared().DragSourceTask, 0);
}

}  // namespace
}  // namespace kv::test
