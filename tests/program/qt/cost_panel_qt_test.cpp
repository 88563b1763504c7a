// The timeline window's cost panel as a real Qt window: the pointer the user sees over it and
// over the splitter beside it, and a name typed in a list that the tool strip's Save keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <fstream>
#include <iterator>
#include <string>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "tests/support/open_project.h"
#include "tests/support/qt_program.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_task_openers.h"

namespace kv::test {
namespace {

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
        MoveOver(form.Picture1);
        EXPECT_EQ(WindowCursor(), Qt::SizeHorCursor);
        MoveOver(*panelPart);
        EXPECT_TRUE(WindowOf(form).testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(WindowCursor(), Qt::ArrowCursor);
        MoveOver(form.Picture1);
        EXPECT_EQ(WindowCursor(), Qt::SizeHorCursor);
    }
}

// "Survey" on the timeline window, the resource list holding Soudeur.
class CostPanelSaveQt : public QtProgramTest {
  protected:
    CostPanelSaveQt() {
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan",
                        {{"One", {Task("Survey", 0, 0)}, {}}});
        NormalizeCellPositions();
        Shared().Options.TimelineTaskColumnWidths = SettingsValues{}.TimelineTaskColumnWidths;
        Shared().Rows = RowMode::Tasks;
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText("Soudeur", 30), {20, 0}, 0};
        OpenTimelineView();
        Settle();
    }

    std::string SavedLists() {
        std::ifstream in(folder_.path() / "plan.rsc", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The tool strip's button and a menu item take no focus from the editor in Qt: the click itself
// stores the name, typed with dead keys, before the save.
TEST_F(CostPanelSaveQt, ANameTypedInTheResourceListIsSavedByTheToolStripsSave) {
    F_Timeline2Form& window = F_Timeline2();
    ClickOnScreen(window.PB1(7));
    ClickOnScreen(window.MSFlexGrid3, 2, 1);
    ASSERT_EQ(window.ActiveControl(), &window.Text2);
    TypeWithDeadKeysAtFocus(window, QString::fromUtf8("Peintre Cr\xC3\xAApe"));
    ClickOnScreen(window.PB1(2));
    EXPECT_EQ(Shared().ResourceCount, 2);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_NE(SavedLists().find("Peintre Cr\xEApe"), std::string::npos) << SavedLists();
}

}  // namespace
}  // namespace kv::test
