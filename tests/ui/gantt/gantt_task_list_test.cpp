/*
 * Drives the Gantt chart's task list through a whole view and checks the text, boxes and lines it
 * leaves on the canvas. A test opens a small plan, may edit label records, options or chart state,
 * shows the view and then filters the drawn items by their leading words. In those strings the x
 * and y positions come first, and rows are 10 apart, the first text at y 21. State changed after
 * ShowView needs a redraw before the canvas is looked at again.
 */
#include "ui/gantt/gantt_task_list.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "model/planning/planning_state.h"
#include "tests/ui/gantt/gantt_fixture.h"
#include "ui/gantt/gantt_frame.h"

namespace kv::test {
namespace {

class GanttTaskList : public GanttTest {
  protected:
    // Reads the record before changing it, so the fields other than level and text survive. It
    // belongs between Open and ShowView: the edit then lies in the plan the view draws.
    void WriteLabel(int16_t row, int16_t level, const std::string& text) {
        LabelRecord label = work_.current.labels.Read(row);
        label.level = level;
        label.label = FixedText(text, 60);
        work_.current.labels.Write(row, label);
    }
};

// A label row without text keeps its place; the renumbering leaves it out of the count.
TEST_F(GanttTaskList, ListsLabelRowsAndTasksInOutlineOrder) {
    Open({Task("Dig", 0), Task("Pour", 0, 1), Task("Frame", 2)}, {"Ground", "", "Walls"});
    WriteLabel(2, 1, "");
    ShowView();
    // The blank label at y 51 takes a row and shows 0, yet Walls after it is number 2, not 3.
    EXPECT_EQ(Starting(Drawn("text"), "text 0.1"), (std::vector<std::string>{
                                                       "text 0.1 21 1  Ground",
                                                       "text 0.1 31   1.1 Dig",
                                                       "text 0.1 41   1.2 Pour",
                                                       "text 0.1 51 0  ",
                                                       "text 0.1 61 2  Walls",
                                                       "text 0.1 71   2.1 Frame",
                                                   }));
}

TEST_F(GanttTaskList, ALabelOfLevelZeroHasNoNumber) {
    Open({Task("Dig", 1)}, {"Start Project", "Work"});
    // Level 0 takes the number away, so only blanks stand before the text.
    WriteLabel(1, 0, "Start Project");
    ShowView();
    EXPECT_TRUE(Has(Drawn("text"), "text 0.1 21   Start Project"));
}

TEST_F(GanttTaskList, NumbersStyleShowsTasksByTheirIds) {
    Shared().Options.TaskNumberingStyle = 1;
    Open({Task("Dig", 0), Task("Pour", 1)}, {"Ground", "Walls"});
    ShowView();
    const std::vector<std::string> texts = Starting(Drawn("text"), "text 0.1");
    // The two labels take no row in this style: the outline would put Dig at 31 and Pour at 51,
    // here they move up to 21 and 31.
    EXPECT_EQ(texts, (std::vector<std::string>{"text 0.1 21   1 Dig", "text 0.1 31   2 Pour"}));
}

TEST_F(GanttTaskList, RowsPastTheTableAreFramedAndEmpty) {
    Open({Task("Dig")});
    ShowView();
    const std::vector<std::string> drawn = Drawn("box line");
    // The frame is twelve rows of 10 high, from 20 to 140, and the loop expects a line under each
    // row, used or not.
    EXPECT_TRUE(Has(drawn, "box 0 20 50 120 black"));
    for (int row = 1; row <= 12; ++row) {
        const std::string y = std::to_string(20 + 10 * row);
        EXPECT_TRUE(Has(drawn, "line 0 " + y + " 50 " + y + " black")) << row;
    }
    EXPECT_EQ(Starting(Drawn("text"), "text 0.1").size(), 1U);
}

TEST_F(GanttTaskList, PositionsPastTheTablesEndReadAsEmptyRows) {
    Open({Task("Dig")}, {"Ground"});
    ShowView();
    // With 395 as the first row, position 400 is the sixth: 21 + 5 * 10 = 71. The twelve rows run
    // on to position 406, and none after 400 may yield text.
    Planning().OutlineRowTable[400] = {RowOrderEntry::kTask, 1};
    Gantt().FirstRow = 395;
    RedrawGanttChart();
    EXPECT_EQ(Starting(Drawn("text"), "text 0.1"),
              (std::vector<std::string>{"text 0.1 71   1.1 Dig"}));
}

TEST_F(GanttTaskList, LeavesTheCanvasFontAsItFoundIt) {
    Open({Task("Dig")});
    ShowView();
    PictureBox& canvas = Canvas();
    canvas.SetFontName("Courier");
    canvas.SetFontSize(11);
    Gantt().FontName = "Arial";
    // Draws the list alone, so the last item on the canvas is one of its texts. Courier 11 differs
    // from the list's Arial 8 in both name and size, so a font left behind would show.
    DrawGanttTaskList();
    EXPECT_EQ(canvas.FontName(), "Courier");
    EXPECT_EQ(canvas.FontSize(), 11);
    const auto& items = canvas.Items();
    const auto* text = std::get_if<DrawnText>(&items.back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font.name, "Arial");
    EXPECT_EQ(text->font.size, 8);
}

}  // namespace
}  // namespace kv::test
