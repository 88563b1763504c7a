// The timeline window's grid and its cell editor on the real window, with the user's clicks and
// keys: what the editor shows selected is what the typing replaces, and what is typed is stored
// to its last letter, also in the cost panel's lists where a click on Save is the way out.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <fstream>
#include <iterator>
#include <string>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_estimate_help.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "tests/support/open_project.h"
#include "tests/support/qt_program.h"
#include "ui/timeline/timeline_opening.h"

namespace kv::test {
namespace {

class TimelineGridQt : public QtProgramTest {
  protected:
    TimelineGridQt() {
        MakeOpenProject(
            folder_.path(), Platform().clock->Today(), "plan",
            {{"One", {Task("Survey", 0, 0), Task("A\xF1o nuevo", 1, 0), Task("Pack", 2, 0)}, {}}});
        NormalizeCellPositions();
        Shared().Options.TimelineTaskColumnWidths = SettingsValues{}.TimelineTaskColumnWidths;
        Shared().Rows = RowMode::Tasks;
        OpenTimelineView();
        Settle();
    }
    static F_Timeline2Form& T() { return F_Timeline2(); }

    void ClickButton(const CommandButton& button) {
        WidgetOf<QAbstractButton>(button)->click();
        Settle();
    }

    // A left click in the middle of the cell, as it shows on the grid's widget.
    void ClickCell(int row, int col) {
        const FlexGrid& grid = T().MSFlexGrid1;
        const double x = grid.ColAxis().ShownMiddle(col).value();
        const double y = grid.RowAxis().ShownMiddle(row).value();
        const QPointF at(x / Platform().screen->TwipsPerPixelX(),
                         y / Platform().screen->TwipsPerPixelY());
        QWidget* widget = WidgetOf(grid);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
        Settle();
    }

    static std::string Description(int16_t task) {
        return TrimBlanks(Work().current.tasks.Read(task).Description);
    }
    std::string SavedLists() {
        std::ifstream in(folder_.path() / "plan.rsc", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The cost panel's refill takes the focus from the editor and gives it back: the name stays
// selected, so the typing replaces it as it does with the panel closed.
TEST_F(TimelineGridQt, AClickOnADescriptionWithTheCostPanelOpenTypesOverTheName) {
    ClickButton(T().PB1(6));
    ASSERT_TRUE(T().Text2.Visible());
    ClickCell(2, 1);
    ASSERT_EQ(T().ActiveControl(), &T().Text1);
    TypeAtFocus(T(), "Order furniture\r");
    EXPECT_EQ(Description(2), "Order furniture");
}

// The cell editor stores the name at each key's release, the last one a letter of a French
// keyboard, or one made with a dead key, which has no key of its own to come up.
TEST_F(TimelineGridQt, ANameTypedInTheCellEditorIsStoredToItsLastLetter) {
    ClickCell(2, 1);
    ASSERT_EQ(T().ActiveControl(), &T().Text1);
    TypeAtFocus(T(), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(Description(2), "Caf\xE9");
    EXPECT_EQ(T().MSFlexGrid1.TextMatrix(2, 1), "Caf\xE9");
    for (int row : {1, 3}) {
        ClickCell(row, 1);
        ASSERT_EQ(T().ActiveControl(), &T().Text1);
        TypeWithDeadKeysAtFocus(
            T(), QString::fromUtf8(row == 1 ? "Caf\xC3\xA9" : "Cr\xC3\xAApe No\xC3\xAB"));
    }
    EXPECT_EQ(Description(1), "Caf\xE9");
    EXPECT_EQ(Description(3), "Cr\xEApe No\xEB");
}

// The please-wait box of each Save from the tool bar takes the window system's activation and
// gives it back: the keys typed then reach the cell editor clicked.
TEST_F(TimelineGridQt, KeysAfterASaveGoToTheCellEditorClickedThen) {
    for (int16_t row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        ClickOnScreen(T().PB1(2));
        ClickCell(row, 1);
        ASSERT_EQ(T().ActiveControl(), &T().Text1);
        TypeAtKeyboard("Moved");
        EXPECT_EQ(Description(row), "Moved");
    }
}

// The tool strip's Save is a picture box the click gives the focus, which the cost panel's
// editor leaves: the name typed with dead keys on the Available Resources tab is stored before
// the save.
TEST_F(TimelineGridQt, ANameTypedInTheResourceListIsSavedByAClickOnTheToolStripsSave) {
    ClickOnScreen(T().PB1(7));
    ClickOnScreen(T().MSFlexGrid3, 1, 1);
    ASSERT_EQ(T().ActiveControl(), &T().Text2);
    TypeWithDeadKeysAtFocus(T(), QString::fromUtf8("Peintre Cr\xC3\xAApe"));
    ClickOnScreen(T().PB1(2));
    EXPECT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_NE(SavedLists().find("Peintre Cr\xEApe"), std::string::npos) << SavedLists();
}

// The window system may make another window of the program active without a click on any of
// its controls (its title bar, a key of the window manager): the panel's editor is left too.
TEST_F(TimelineGridQt, ANameTypedInTheResourceListIsStoredWhenAnotherWindowBecomesActive) {
    ClickOnScreen(T().PB1(7));
    ClickOnScreen(T().Command7);
    ClickOnScreen(T().MSFlexGrid3, 1, 1);
    // The offscreen platform activates no window on a click, as a window manager does.
    WindowOf(T()).activateWindow();
    Settle();
    ASSERT_EQ(T().ActiveControl(), &T().Text2);
    TypeWithDeadKeysAtFocus(T(), QString::fromUtf8("Clous No\xC3\xAB"));
    WindowOf(F_EstimateHelp()).activateWindow();
    Settle();
    ASSERT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "Clous No\xEB");
}

}  // namespace
}  // namespace kv::test
