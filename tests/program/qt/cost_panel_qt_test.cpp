// The timeline window's cost panel as a real Qt window: the pointer the user sees over it and
// over the splitter beside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "forms/f_timeline2.h"
#include "tests/support/qt_program.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_task_openers.h"

namespace kv::test {
namespace {

// Opens the timeline with its task costs and sends mouse moves to single controls, then reads the
// cursor from the window that holds them. Each move is settled before the cursor is read.
class CostPanelQt : public QtProgramTest {
  protected:
    CostPanelQt() {
        OpenTimelineView();
        OpenTaskCosts();
        Settle();
    }

    void MoveOver(const Control& control) {
        QWidget* widget = WidgetOf(control);
        const QPointF at = widget->rect().center();
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        Settle();
    }
    Qt::CursorShape WindowCursor() { return WindowOf(F_Timeline2()).cursor().shape(); }
};

TEST_F(CostPanelQt, ThePanelShowsTheArrowAndTheSplitterItsSizingPointerAfterIt) {
    F_Timeline2Form& form = F_Timeline2();
    for (const Control* panelPart : {static_cast<const Control*>(&form.Picture9),
                                     static_cast<const Control*>(&form.MSFlexGrid2)}) {
        SCOPED_TRACE(panelPart->Name());
        // Starting on the splitter leaves the sizing pointer set, so the arrow found afterwards
        // must come from moving over the panel part.
        MoveOver(form.Picture1);
        EXPECT_EQ(WindowCursor(), Qt::SizeHorCursor);
        MoveOver(*panelPart);
        // A window with no cursor of its own also reports the arrow, so the shape alone would not
        // prove that one was set.
        EXPECT_TRUE(WindowOf(form).testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(WindowCursor(), Qt::ArrowCursor);
        MoveOver(form.Picture1);
        EXPECT_EQ(WindowCursor(), Qt::SizeHorCursor);
    }
}

}  // namespace
}  // namespace kv::test
