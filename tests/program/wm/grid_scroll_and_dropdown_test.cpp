// The timeline window's percent box opened by one click while the grid's editor has the keyboard,
// and the grid's rows brought back by the wheel, Page Up or Ctrl+Home after its scroll bar was
// dragged to its bottom. The real program under a window manager, its keys, clicks and drags sent
// through the X server.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <cstdio>
#include <string>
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
        QScrollBar* bar = VerticalScrollBarOf(*WidgetOf(Grid()));
        ASSERT_NE(bar, nullptr);
        DragTheThumb(*bar, QPoint(0, bar->height() + 40));
        EXPECT_EQ(bar->value(), bar->maximum()) << "the thumb stays where it was let go";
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
        case Back::CtrlHome:
            PressKeys({{kHome, false, true}});
            break;
        case Back::Wheel:
            TurnTheWheel(*WidgetOf(Grid()), kWheelUp, 15);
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
    EXPECT_TRUE(RunEventsUntil([list] { return list->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Reaches, PercentListQt,
                         ::testing::Values(Reach::Arrow, Reach::TextThenArrow),
                         [](const ::testing::TestParamInfo<Reach>& info) {
                             return info.param == Reach::Arrow ? "Arrow" : "TextThenArrow";
                         });

}  // namespace
}  // namespace kv::test
