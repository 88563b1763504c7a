// The Link Manager names the tasks as the grid stored them, right after a name typed in the
// timeline grid: a task inserted and named at once, a task renamed. Real presses through the X
// server under a window manager.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_link_manager.h"
#include "forms/f_timeline2.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/x_server_clicks.h"
#include "ui/timeline/timeline_grid.h"

namespace kv::test {
namespace {

enum class Naming { InsertedAndNamedAtOnce, Renamed };

const char* NamingName(Naming naming) {
    return naming == Naming::InsertedAndNamedAtOnce ? "InsertedAndNamedAtOnce" : "Renamed";
}

void PrintTo(Naming naming, std::ostream* out) {
    *out << NamingName(naming);
}

class LinkManagerNames : public XServerClickTest, public ::testing::WithParamInterface<Naming> {
  protected:
    void SetUp() override { ShowSixTasksInTheTimelineWindow(); }

    static FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }

    // The names the task list shows, in its order.
    static std::vector<std::string> ListedTasks() {
        const ListBox& tasks = F_LinkManager().List4;
        std::vector<std::string> names;
        for (int i = 0; i < tasks.ListCount(); ++i) {
            const std::string line = tasks.List(i);
            names.push_back(TrimBlanks(line.substr(line.find('|') + 1)));
        }
        return names;
    }
};

// A name typed at once and Enter, then a click on T01 and the tool strip's Links: the task list
// names every other task as the grid shows it.
TEST_P(LinkManagerNames, AreTheNamesTheGridStored) {
    std::vector<std::string> listed;
    if (GetParam() == Naming::InsertedAndNamedAtOnce) {
        RightClickThenAnswer(OnTheServer(*WidgetOf(Grid()), CellMiddle(Grid(), RowOf("T02"), 0)),
                             {{"Insert Task"}});
        listed = {"Neu", "T02", "T03", "T04", "T05", "T06"};
    } else {
        ClickCell(Grid(), RowOf("T04"), kDescriptionColumn);
        listed = {"T02", "T03", "Neu", "T05", "T06"};
    }
    PressKeys(Strokes("Neu"));
    PressKeys({{kReturn}});
    ClickCell(Grid(), RowOf("T01"), kDescriptionColumn);
    Click(F_Timeline2().PB1(4));
    F_LinkManagerForm& links = F_LinkManager();
    ASSERT_TRUE(RunEventsUntil([&links] { return links.Visible(); }));
    EXPECT_EQ(ListedTasks(), listed);
    Click(links.Command2);
}

INSTANTIATE_TEST_SUITE_P(Namings, LinkManagerNames,
                         ::testing::Values(Naming::InsertedAndNamedAtOnce, Naming::Renamed),
                         [](const ::testing::TestParamInfo<Naming>& info) {
                             return std::string(NamingName(info.param));
                         });

}  // namespace
}  // namespace kv::test
