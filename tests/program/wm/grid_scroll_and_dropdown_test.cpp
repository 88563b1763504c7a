// The timeline window's percent box opened by one click while the grid's editor has the keyboard,
// and the grid's rows brought back by the wheel, Page Up or Ctrl+Home after its scroll bar was
// dragged to its bottom. The real program under a window manager, its keys, clicks and drags sent
// through the X server.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "forms/f_timeline2.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

constexpr int kGridTasks = 30;

std::string TaskNamed(int task) {
    char name[8];
    std::snprintf(name, sizeof name, "T%02d", task);
    return name;
}

// T01 to T30 in one subproject, in the timeline window.
class GridScrollQt : public XServerClickTest {
  protected:
    void SetUp() override {
        std::vector<TaskPlan> tasks;
        for (int task = 1; task <= kGridTasks; ++task) {
            tasks.push_back(Task(TaskNamed(task), static_cast<int16_t>(task - 1), 0));
        }
        ShowAPlanOf(tasks);
        OpenTheTimelineWindow();
    }

    static const FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }

    static bool FirstTaskInSight() {
        const int row = RowOf(TaskNamed(1));
        return row != 0 && Grid().RowIsVisible(row);
    }

    // The grid's vertical scroll bar, its thumb pressed, moved to the bar's bottom and let go.
    void DragTheScrollBarToItsBottom() {
        QScrollBar* bar = nullptr;
        for (QScrollBar* child : WidgetOf(Grid())->findChildren<QScrollBar*>()) {
            if (child->orientation() == Qt::Vertical) {
                bar = child;
            }
        }
        ASSERT_TRUE(bar != nullptr && bar->isVisible());
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarSlider, bar);
        const QPoint from = bar->mapToGlobal(thumb.center());
        const QPoint to = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() + 40));
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
        const auto moveTo = [&](QPoint at) {
            xcb_test_fake_input(x.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                                static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
            WaitForTheServer(x.get());
            RunEventsFor(50);
        };
        moveTo(from);
        xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
        RunEventsFor(50);
        for (int step = 1; step <= 4; ++step) {
            moveTo(from + (to - from) * step / 4);
        }
        xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
        RunEventsFor(300);
        EXPECT_EQ(bar->value(), bar->maximum()) << "the thumb stays where it was let go";
    }

    void TurnTheWheelUp(int notches) {
        constexpr uint8_t kWheelUp = 4;
        QWidget& grid = *WidgetOf(Grid());
        const QPoint at = grid.mapToGlobal(grid.rect().center());
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
        xcb_test_fake_input(x.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
        for (int notch = 0; notch < notches; ++notch) {
            xcb_test_fake_input(x.get(), XCB_BUTTON_PRESS, kWheelUp, XCB_CURRENT_TIME, XCB_NONE, 0,
                                0, 0);
            xcb_test_fake_input(x.get(), XCB_BUTTON_RELEASE, kWheelUp, XCB_CURRENT_TIME, XCB_NONE,
                                0, 0, 0);
        }
        WaitForTheServer(x.get());
        RunEventsFor(300);
    }
};

// How the user asks for the first rows again.
enum class Back { CtrlHome, Wheel, PageUps };

class RowsBackQt : public GridScrollQt, public ::testing::WithParamInterface<Back> {};

TEST_P(RowsBackQt, AfterTheScrollBarWasDraggedToItsBottom) {
    ClickCell(Grid(), RowOf(TaskNamed(1)), 1);
    ASSERT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text1);
    DragTheScrollBarToItsBottom();
    ASSERT_GT(Grid().TopRow(), RowOf(TaskNamed(kGridTasks))) << "only empty rows in sight";
    switch (GetParam()) {
        case Back::CtrlHome: {
            constexpr xcb_keysym_t kControl = 0xffe3;
            const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
            for (const auto& [type, keysym] :
                 {std::pair{XCB_KEY_PRESS, kControl}, std::pair{XCB_KEY_PRESS, kHome},
                  std::pair{XCB_KEY_RELEASE, kHome}, std::pair{XCB_KEY_RELEASE, kControl}}) {
                xcb_test_fake_input(x.get(), type, KeycodeOf(x.get(), keysym), XCB_CURRENT_TIME,
                                    XCB_NONE, 0, 0, 0);
            }
            WaitForTheServer(x.get());
            RunEventsFor(300);
            break;
        }
        case Back::Wheel:
            TurnTheWheelUp(15);
            break;
        case Back::PageUps:
            PressKeys(std::vector<KeyStroke>(12, KeyStroke{kPageUp}));
            break;
    }
    EXPECT_TRUE(FirstTaskInSight()) << "top row " << Grid().TopRow();
}

INSTANTIATE_TEST_SUITE_P(Ways, RowsBackQt,
                         ::testing::Values(Back::CtrlHome, Back::Wheel, Back::PageUps),
                         [](const ::testing::TestParamInfo<Back>& info) {
                             switch (info.param) {
                                 case Back::CtrlHome:
                                     return "CtrlHome";
                                 case Back::Wheel:
                                     return "Wheel";
                                 case Back::PageUps:
                                     return "PageUps";
                             }
                             return "";
                         });

// Where the first click lands on the percent box: its arrow, or its text and then the arrow.
enum class Reach { Arrow, TextThenArrow };

class PercentListQt : public GridScrollQt, public ::testing::WithParamInterface<Reach> {};

TEST_P(PercentListQt, OpensOnTheFirstClickOnItsArrowFromTheGridsEditor) {
    ClickCell(Grid(), RowOf(TaskNamed(1)), 1);
    ASSERT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text1);
    auto* combo = WidgetOf<QComboBox>(F_Timeline2().Combo2);
    ASSERT_NE(combo, nullptr);
    if (GetParam() == Reach::TextThenArrow) {
        Click(*combo, QPoint(8, combo->height() / 2));
        ASSERT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Combo2);
    }
    Click(*combo, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    EXPECT_TRUE(RunEventsUntil([list] { return list->isVisible(); }, 1000));
}

INSTANTIATE_TEST_SUITE_P(Reaches, PercentListQt,
                         ::testing::Values(Reach::Arrow, Reach::TextThenArrow),
                         [](const ::testing::TestParamInfo<Reach>& info) {
                             return info.param == Reach::Arrow ? "Arrow" : "TextThenArrow";
                         });

}  // namespace
}  // namespace kv::test
