// A column hidden with the timeline grid's header pop-up, played with the user's clicks on the
// real windows, stays hidden when the program ends and a new one starts on its folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <array>
#include <vector>

#include "app/settings_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/screen.h"
#include "tests/support/qt_program.h"

namespace kv::test {
namespace {

constexpr int kStartTimeColumn = 4;

class HiddenColumnRestartQt : public QtProgramTest {
  protected:
    HiddenColumnRestartQt() { RunMain(); }

    // As the user does: the View menu's timeline of tasks, unless the program started in it.
    void OpenTheTimelineView() {
        if (!F_Timeline2().Visible()) {
            Backend().ActionOf(F_MAIN1().m1_TimeSheetTasks)->trigger();
            Settle();
        }
        ASSERT_TRUE(F_Timeline2().Visible());
    }

    // The right button clicked on the middle of the grid's header cell, the item of that
    // caption clicked in the pop-up menu it opens.
    void ChooseFromHeaderPopUp(int col, const QString& caption) {
        // The grid runs events before the menu opens: the menu is awaited.
        QTimer waiting;
        bool chosen = false;
        QObject::connect(&waiting, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible()) {
                return;
            }
            waiting.stop();
            for (QAction* action : menu->actions()) {
                if (action->text().remove(u'&') == caption && action->isEnabled()) {
                    chosen = true;
                    ClickOnScreen(*menu, menu->actionGeometry(action).center());
                    return;
                }
            }
            menu->close();
        });
        waiting.start(10);
        const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
        const QPoint at(static_cast<int>(grid.ColAxis().ShownMiddle(col).value() /
                                         Platform().screen->TwipsPerPixelX()),
                        static_cast<int>(grid.RowAxis().ShownMiddle(0).value() /
                                         Platform().screen->TwipsPerPixelY()));
        ClickOnScreen(*WidgetOf(grid), at, Qt::RightButton);
        ASSERT_TRUE(chosen) << "no item " << caption.toStdString() << " to click";
    }

    static std::array<int32_t, 7> TaskGridWidths() {
        std::array<int32_t, 7> widths{};
        for (int col = 0; col < 7; ++col) {
            widths[static_cast<size_t>(col)] = F_Timeline2().MSFlexGrid1.ColWidth(col);
        }
        return widths;
    }
};

TEST_F(HiddenColumnRestartQt, AColumnHiddenBeforeExitIsStillHiddenAtTheNextStart) {
    OpenTheTimelineView();
    ChooseFromHeaderPopUp(kStartTimeColumn, "Hide Column");
    ASSERT_EQ(F_Timeline2().MSFlexGrid1.ColWidth(kStartTimeColumn), 0);
    Backend().ActionOf(F_Timeline2().m3_Exit)->trigger();
    Settle();
    const std::vector<Form*>& forms = Forms().LoadedForms();
    ASSERT_TRUE(
        std::none_of(forms.begin(), forms.end(), [](Form* form) { return form->Visible(); }));

    StartAgain();
    OpenTheTimelineView();
    std::array<int32_t, 7> expected = SettingsValues{}.TimelineTaskColumnWidths;
    expected[kStartTimeColumn] = 0;
    EXPECT_EQ(TaskGridWidths(), expected);
}

}  // namespace
}  // namespace kv::test
