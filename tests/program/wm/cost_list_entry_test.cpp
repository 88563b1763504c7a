// The cost panel's two project lists typed into through the X server as a hand types: a name on
// an empty row makes an entry, and what is typed next goes into that entry wherever the name
// sort put it. A file opened with its lists added to the project's shows them in name order.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {
namespace {

constexpr int kResourcesTab = 2;
constexpr int kExpendituresTab = 3;

// A list by name and whole units of its rate.
using Entries = std::vector<std::pair<std::string, int32_t>>;

Entries EntriesOf(const std::vector<CostItem>& list, int16_t count) {
    Entries entries;
    for (size_t k = 1; k <= static_cast<size_t>(count); ++k) {
        entries.emplace_back(TrimBlanks(list[k].Name), list[k].Rate.Whole);
    }
    return entries;
}

// The project "plan" of one task, with Architect, Builder and Painter for hire and a Chair and
// Trash removal to buy.
class CostListEntryQt : public XServerClickTest {
  protected:
    void SetUp() override {
        ShowAOneTaskPlan();
        SharedState& shared = Shared();
        const char* resources[] = {"Architect", "Builder", "Painter"};
        for (size_t k = 1; k <= 3; ++k) {
            shared.ProjectResources[k] = {
                1, FixedText(resources[k - 1], 30), {static_cast<int32_t>(20 * k), 0}, 0};
        }
        shared.ResourceCount = 3;
        shared.CommonExpenditures[1] = {0, FixedText("Chair", 30), {5, 0}, 0};
        shared.CommonExpenditures[2] = {0, FixedText("Trash removal", 30), {7, 0}, 0};
        shared.CommonExpenditureCount = 2;
    }

    static FlexGrid& ListGrid(int tab) {
        return tab == kResourcesTab ? F_Timeline2().MSFlexGrid3 : F_Timeline2().MSFlexGrid5;
    }

    static int16_t ListCount(int tab) {
        return tab == kResourcesTab ? Shared().ResourceCount : Shared().CommonExpenditureCount;
    }

    // The tool strip's Save, then the lists read back from the file it wrote.
    Entries SavedList(int tab) {
        Click(F_Timeline2().PB1(2));
        EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
        Result<std::optional<std::vector<std::string>>> lines =
            ReadResourceListLines(folder_.path() / "plan.rsc");
        if (!lines || !*lines) {
            return {};
        }
        ApplyResourceList(*lines, 0);
        const SharedState& shared = Shared();
        return tab == kResourcesTab
                   ? EntriesOf(shared.ProjectResources, shared.ResourceCount)
                   : EntriesOf(shared.CommonExpenditures, shared.CommonExpenditureCount);
    }
};

struct NewEntryRoad {
    const char* road;
    int tab;
    const char* name;
    // Leaves the name by a click on row 1's cost, else by Tab.
    bool byClick;
    Entries saved;
};

void PrintTo(const NewEntryRoad& road, std::ostream* out) {
    *out << road.road;
}

class NewEntries : public CostListEntryQt, public ::testing::WithParamInterface<NewEntryRoad> {};

// A name typed on the second empty row, left by Tab or a click on another entry's cost: the
// editor stands on the new entry's row, so the cost typed next and entered is that entry's.
TEST_P(NewEntries, TakeTheCostTypedNext) {
    const NewEntryRoad& road = GetParam();
    OpenTheTimelineWindow();
    OpenThePanelOn(road.tab);
    FlexGrid& grid = ListGrid(road.tab);
    ClickCell(grid, ListCount(road.tab) + 2, 1);
    PressKeys(Strokes(road.name));
    if (road.byClick) {
        ClickCell(grid, 1, 2);
    } else {
        PressKeys({{kTab}});
    }
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 1), road.name) << "the editor on the new entry's row";
    EXPECT_EQ(grid.Col(), 2);
    PressKeys(Strokes("6"));
    PressKeys({{kReturn}});
    EXPECT_EQ(SavedList(road.tab), road.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NewEntries,
    ::testing::Values(
        NewEntryRoad{"ResourceByTab",
                     kResourcesTab,
                     "Kleber",
                     false,
                     {{"Architect", 20}, {"Builder", 40}, {"Kleber", 6}, {"Painter", 60}}},
        NewEntryRoad{"ResourceByAClickOnRowOnesCost",
                     kResourcesTab,
                     "Aardvark",
                     true,
                     {{"Aardvark", 6}, {"Architect", 20}, {"Builder", 40}, {"Painter", 60}}},
        NewEntryRoad{"ExpenditureByTab",
                     kExpendituresTab,
                     "Kleber",
                     false,
                     {{"Chair", 5}, {"Kleber", 6}, {"Trash removal", 7}}},
        NewEntryRoad{"ExpenditureByAClickOnRowOnesCost",
                     kExpendituresTab,
                     "Desk",
                     true,
                     {{"Chair", 5}, {"Desk", 6}, {"Trash removal", 7}}}),
    [](const ::testing::TestParamInfo<NewEntryRoad>& info) { return info.param.road; });

// File > Open of an MPX file whose resources are added to the list: they come at its end, and
// the panel shows the list in name order.
TEST_F(CostListEntryQt, AnOpenThatAddsToTheListShowsItInNameOrder) {
    const std::filesystem::path file = folder_.path() / "crane.mpx";
    ASSERT_TRUE(WriteFileAtomically(file,
                                    "MPX,Other,4.0,ANSI\r\n"
                                    "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
                                    "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n"
                                    "50,1,Kran,1,90.00/h,0\r\n50,2,Assistant,1,10.00/h,0\r\n"
                                    "70,1,Lift,1d,\"\",,\r\n75,1,1\r\n")
                    .ok());
    QTimer chooser;
    ChooseWhenAsked(chooser, file);
    // The lists question, answered with a click on No once the window manager made it active.
    QTimer answerer;
    bool asked = false;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || !box->isActiveWindow() ||
            box->button(QMessageBox::No) == nullptr) {
            return;
        }
        answerer.stop();
        asked = true;
        QAbstractButton* no = box->button(QMessageBox::No);
        Click(*no, no->rect().center());
    });
    answerer.start(20);
    ChooseMenuItem(F_MAIN1().M1_File, F_MAIN1().M1_Open);
    ASSERT_TRUE(RunEventsUntil([] { return Shared().ResourceCount == 5; }));
    EXPECT_TRUE(asked);
    ASSERT_TRUE(RunEventsUntil([this] { return Active(F_MAIN1()); }));
    OpenTheTimelineWindow();
    OpenThePanelOn(kResourcesTab);
    const std::vector<std::string> sorted{"Architect", "Assistant", "Builder", "Kran", "Painter"};
    EXPECT_EQ(ColumnDownToEmpty(F_Timeline2().MSFlexGrid3, 1), sorted);
    Entries listed = EntriesOf(Shared().ProjectResources, Shared().ResourceCount);
    EXPECT_EQ(
        listed,
        (Entries{
            {"Architect", 20}, {"Assistant", 10}, {"Builder", 40}, {"Kran", 90}, {"Painter", 60}}));
}

}  // namespace
}  // namespace kv::test
