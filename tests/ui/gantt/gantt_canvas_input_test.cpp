/*
 * Sends key and mouse presses to the Gantt chart and checks the row and column positions, the
 * current task and the task panel that result. The tests open a project, show the view, write a
 * position straight into GanttState where they need one, and then call PressGanttKey or
 * PressGanttCanvas. Rows count from 1 along the outline, where a label row takes a place of its
 * own among the task rows.
 */
#include "ui/gantt/gantt_canvas_input.h"

#include <gtest/gtest.h>

#include "model/planning/planning_state.h"
#include "platform/keys.h"
#include "tests/ui/gantt/gantt_fixture.h"

namespace kv::test {
namespace {

// 30 tasks, one a row: the outline walk ends at 31, so with 12 rows a screen the first row
// goes as far as 24.
class GanttKeys : public GanttTest {
  protected:
    void OpenThirtyRows() {
        std::vector<TaskPlan> tasks;
        for (int16_t row = 0; row < 30; ++row) {
            // The 46-day task ends 45 days after the chart's start, which makes the span three
            // screens of 20 days. The first column can therefore go as far as 60 - 20 = 40, the
            // limit the Right key cases rely on.
            tasks.push_back(Dated("Task " + std::to_string(row + 1), row, Date(2024, 3, 15),
                                  row == 1 ? 46 : 1));
        }
        Open(tasks);
        ShowView();
    }
};

struct KeyCase {
    const char* name;
    int key;
    int16_t firstRow;
    int16_t currentRow;
    int16_t firstColumn;
    // First row, current row and first column afterwards.
    std::array<int16_t, 3> after;
};

class GanttKeyTable : public GanttKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GanttKeyTable, MoveTheRowOrScrollWithinTheChart) {
    const KeyCase& c = GetParam();
    OpenThirtyRows();
    GanttState& gantt = Gantt();
    gantt.FirstRow = c.firstRow;
    gantt.CurrentRow = c.currentRow;
    gantt.FirstColumn = c.firstColumn;
    PressGanttKey(c.key);
    EXPECT_EQ((std::array<int16_t, 3>{gantt.FirstRow, gantt.CurrentRow, gantt.FirstColumn}),
              c.after);
    // The positions were written past the scroll bar, so it agrees only if the key press brings it
    // into step, even for a key that moves nothing. Its value stops at 30 while the current row
    // can reach 35.
    EXPECT_EQ(F_MAIN1().VScroll1.Value(), std::min<int16_t>(gantt.CurrentRow, 30));
}

// With 12 rows a screen, first row 1 shows rows 1 to 12, so Down on row 12 gives row 13 and first
// row 2. Paging moves both rows by the same amount: PageUp from 15 and 20 gives 3 and 8, but from
// 3 and 5 the first row can go up only 2, so the current row becomes 3. At first row 24 the last
// row on screen is 24 + 11 = 35, and neither Down nor PageDown goes further.
INSTANTIATE_TEST_SUITE_P(
    Keys, GanttKeyTable,
    ::testing::Values(KeyCase{"DownWithinTheScreen", Key::Down, 1, 1, 1, {1, 2, 1}},
                      KeyCase{"DownOnTheLastRowScrolls", Key::Down, 1, 12, 1, {2, 13, 1}},
                      KeyCase{"DownStopsAtTheRowLimit", Key::Down, 24, 35, 1, {24, 35, 1}},
                      KeyCase{"UpWithinTheScreen", Key::Up, 3, 5, 1, {3, 4, 1}},
                      KeyCase{"UpOnTheFirstRowScrolls", Key::Up, 3, 3, 1, {2, 2, 1}},
                      KeyCase{"UpStopsAtTheTop", Key::Up, 1, 1, 1, {1, 1, 1}},
                      KeyCase{"PageUpNearTheTopKeepsTheRowsPlace", Key::PageUp, 3, 5, 1, {1, 3, 1}},
                      KeyCase{"PageUpByAScreen", Key::PageUp, 15, 20, 1, {3, 8, 1}},
                      KeyCase{"PageDownByAScreen", Key::PageDown, 1, 4, 1, {13, 16, 1}},
                      KeyCase{"PageDownStopsAtTheRowLimit", Key::PageDown, 24, 26, 1, {24, 26, 1}},
                      KeyCase{"RightScrollsOneColumn", Key::Right, 1, 1, 39, {1, 1, 40}},
                      KeyCase{"RightStopsAtTheSpan", Key::Right, 1, 1, 40, {1, 1, 40}},
                      KeyCase{"LeftScrollsOneColumn", Key::Left, 1, 1, 5, {1, 1, 4}},
                      KeyCase{"LeftStopsAtTheFirstColumn", Key::Left, 1, 1, 1, {1, 1, 1}},
                      KeyCase{"OtherKeysDoNothing", Key::Home, 2, 3, 2, {2, 3, 2}}),
    RowName<KeyCase>);

TEST_F(GanttKeys, ATaskRowBecomesTheCurrentTaskAndALabelRowClearsThePanel) {
    // The outline reads Ground, Dig, Walls, Pour, so the view opens on a label row, the first Down
    // reaches task 1 and the second reaches the label Walls. That is row 3, which puts the marker
    // at 20 + 2 * 10 = 40.
    Open({Task("Dig", 0), Task("Pour", 1)}, {"Ground", "Walls"});
    ShowView();
    F_MAIN1Form& form = F_MAIN1();
    EXPECT_FALSE(form.Picture2.Enabled());
    PressGanttKey(Key::Down);
    EXPECT_EQ(Shared().CurrentTask, 1);
    EXPECT_TRUE(form.Picture2.Enabled());
    EXPECT_EQ(form.Text4.Text(), "Dig");
    PressGanttKey(Key::Down);
    EXPECT_FALSE(form.Picture2.Enabled());
    EXPECT_EQ(form.Text4.Text(), "");
    EXPECT_EQ(form.Label21.Top(), 40);
}

TEST_F(GanttKeys, RowsPastTheTableReadAsEmptyRows) {
    OpenThirtyRows();
    // The outline is stretched by hand so that row 400 is task 3 and the walk ends at 401. The
    // second Down lands on 401, which has to show a disabled panel, and PageDown has no screen
    // left to move to.
    Planning().OutlineRowEnd = 401;
    Planning().OutlineRowTable[400] = {RowOrderEntry::kTask, 3};
    GanttState& gantt = Gantt();
    gantt.FirstRow = 399;
    gantt.CurrentRow = 399;
    PressGanttKey(Key::Down);
    EXPECT_EQ(Shared().CurrentTask, 3);
    PressGanttKey(Key::Down);
    EXPECT_EQ(gantt.CurrentRow, 401);
    EXPECT_FALSE(F_MAIN1().Picture2.Enabled());
    PressGanttKey(Key::PageDown);
    EXPECT_EQ(gantt.FirstRow, 399);
}

struct ClickCase {
    const char* name;
    double y;
    int16_t currentRow;
};

class GanttClicks : public GanttKeys, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GanttClicks, SelectARowOfTheListOnly) {
    OpenThirtyRows();
    Gantt().FirstRow = 5;
    Gantt().CurrentRow = 5;
    PressGanttCanvas(GetParam().y);
    EXPECT_EQ(Gantt().CurrentRow, GetParam().currentRow);
}

// The list runs from y 20 to 140 in rows of 10, starting here at row 5. A press at 45 is 25 units
// down, two whole rows, so it picks row 7. At 140 the division gives 12 rows and would mean row
// 17, but the edge counts as the last row, 16. Presses outside leave row 5 as it was.
INSTANTIATE_TEST_SUITE_P(Places, GanttClicks,
                         ::testing::Values(ClickCase{"ListTop", 20, 5},
                                           ClickCase{"ThirdRow", 45, 7},
                                           ClickCase{"ListBottomIsTheLastRow", 140, 16},
                                           ClickCase{"Header", 19.5, 5},
                                           ClickCase{"BelowTheList", 141, 5}),
                         RowName<ClickCase>);

TEST_F(GanttKeys, AClickKeepsThePlanningSelectionInStep) {
    OpenThirtyRows();
    // 35 units below the list's top is the fourth row. Task and label row count from 1 and read 4,
    // while SelectedRow counts grid rows from 0 and reads 3.
    PressGanttCanvas(55);
    EXPECT_EQ(Shared().CurrentTask, 4);
    EXPECT_EQ(Shared().SelectedRow, 3);
    EXPECT_EQ(Shared().SelectedLabelRow, 4);
}

}  // namespace
}  // namespace kv::test
