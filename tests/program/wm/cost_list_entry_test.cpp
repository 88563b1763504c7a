// The cost panel's two project lists typed into through the X server as a hand types: each name
// typed on an empty row makes an entry of its own, and what is typed after a click goes into the
// cell clicked wherever the name sort put its entry. A file opened with its lists added to the
// project's shows them in name order.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "tests/program/wm/saved_lists.h"
#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {
namespace {

constexpr int kResourcesTab = 2;
constexpr int kExpendituresTab = 3;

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
        const auto [resources, expenditures] = ListsSavedIn(folder_.path() / "plan.rsc");
        return tab == kResourcesTab ? resources : expenditures;
    }
};

using XKeys = XServerClickTest;
using Keys = std::vector<XKeys::KeyStroke>;

constexpr xcb_keysym_t kDown = 0xff54;

// The keys of a text at full speed, "\t" standing for Tab, "\n" for Enter and "_" for Down.
Keys KeysOf(std::string_view text) {
    Keys keys;
    for (const char letter : text) {
        if (letter == '\t' || letter == '\n' || letter == '_') {
            keys.push_back({letter == '\t'   ? XKeys::kTab
                            : letter == '\n' ? XKeys::kReturn
                                             : kDown});
        } else {
            const Keys strokes = XKeys::Strokes(std::string_view(&letter, 1));
            keys.insert(keys.end(), strokes.begin(), strokes.end());
        }
    }
    return keys;
}

// What the hand does next: the keys of a text, or without one a click on the cell.
struct Step {
    const char* keys;
    int row = 0;
    int col = 0;
};

struct NewEntryRoad {
    const char* road;
    int tab;
    // Rows between the first empty row and the one whose name is clicked first.
    int below;
    std::vector<Step> steps;
    Entries saved;
    // Where the editor ends: row 0 for the first empty row.
    int endRow;
    int endCol;
};

void PrintTo(const NewEntryRoad& road, std::ostream* out) {
    *out << road.road;
}

class NewEntries : public CostListEntryQt, public ::testing::WithParamInterface<NewEntryRoad> {};

// Names typed on empty rows, one after another, each make an entry of their own: Enter or Down
// after a name, or Enter on the cells of the entry just made, go on to the first empty row. A
// click after a name goes to the cell clicked, whose entry the sort may move.
TEST_P(NewEntries, EachNameTypedIsAnEntry) {
    const NewEntryRoad& road = GetParam();
    OpenTheTimelineWindow();
    OpenThePanelOn(road.tab);
    FlexGrid& grid = ListGrid(road.tab);
    ClickCell(grid, ListCount(road.tab) + 1 + road.below, 1);
    for (const Step& step : road.steps) {
        if (step.keys != nullptr) {
            PressKeys(KeysOf(step.keys));
        } else {
            ClickCell(grid, step.row, step.col);
        }
    }
    EXPECT_EQ(grid.Row(), road.endRow == 0 ? ListCount(road.tab) + 1 : road.endRow);
    EXPECT_EQ(grid.Col(), road.endCol);
    EXPECT_EQ(SavedList(road.tab), road.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NewEntries,
    ::testing::Values(
        NewEntryRoad{
            "ResourcesByEnter",
            kResourcesTab,
            0,
            {{"Dora\nEmil\n"}},
            {{"Architect", 20}, {"Builder", 40}, {"Dora", 1}, {"Emil", 1}, {"Painter", 60}},
            0,
            1},
        NewEntryRoad{"ExpendituresByDownOnAFarRow",
                     kExpendituresTab,
                     2,
                     {{"Kitt_Leim_"}},
                     {{"Chair", 5}, {"Kitt", 1}, {"Leim", 1}, {"Trash removal", 7}},
                     0,
                     1},
        NewEntryRoad{
            "ResourcesByTabAcrossThenEnter",
            kResourcesTab,
            0,
            {{"Zimmer\t40\nDora\n"}},
            {{"Architect", 20}, {"Builder", 40}, {"Dora", 1}, {"Painter", 60}, {"Zimmer", 40}},
            0,
            1},
        NewEntryRoad{"ExpendituresByTabAcrossThenEnter",
                     kExpendituresTab,
                     0,
                     {{"Zimmer\t40\nDora\n"}},
                     {{"Chair", 5}, {"Dora", 1}, {"Trash removal", 7}, {"Zimmer", 40}},
                     0,
                     1},
        NewEntryRoad{"ResourcesByAClickOnRowOnesCost",
                     kResourcesTab,
                     3,
                     {{"Aardvark"}, {nullptr, 1, 2}, {"65\n"}},
                     {{"Aardvark", 1}, {"Architect", 65}, {"Builder", 40}, {"Painter", 60}},
                     3,
                     2},
        NewEntryRoad{"ResourcesByAClickOnTheFirstEmptyRow",
                     kResourcesTab,
                     3,
                     {{"Zed"}, {nullptr, 4, 1}, {"Yew\n"}},
                     {{"Architect", 20}, {"Builder", 40}, {"Painter", 60}, {"Yew", 1}, {"Zed", 1}},
                     0,
                     1},
        NewEntryRoad{"ExpendituresByAClickOnRowOnesCost",
                     kExpendituresTab,
                     3,
                     {{"Bench"}, {nullptr, 1, 2}, {"65\n"}},
                     {{"Bench", 1}, {"Chair", 65}, {"Trash removal", 7}},
                     3,
                     2}),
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
    // The lists question, answered with a click on No once the window manager made it active,
    // or once it has been in sight a while: on a loaded machine the window manager may leave out
    // the activation of a window shown right after a please-wait box hid, and the click makes it
    // active.
    QTimer answerer;
    bool asked = false;
    QElapsedTimer inSight;
    QElapsedTimer clicked;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->button(QMessageBox::No) == nullptr) {
            return;
        }
        if (!inSight.isValid()) {
            inSight.start();
        }
        // A click the loaded server gave to no window is made again.
        if ((!box->isActiveWindow() && inSight.elapsed() < 2000) ||
            (clicked.isValid() && clicked.elapsed() < 1000)) {
            return;
        }
        clicked.start();
        asked = true;
        QAbstractButton* no = box->button(QMessageBox::No);
        Click(*no, no->rect().center());
    });
    answerer.start(20);
    ChooseMenuItem(F_MAIN1().M1_File, F_MAIN1().M1_Open);
    ASSERT_TRUE(RunEventsUntil([] { return Shared().ResourceCount == 5; }));
    answerer.stop();
    EXPECT_TRUE(asked);
    // The please-wait box never took the keyboard, so the main window has it back.
    EXPECT_TRUE(RunEventsUntil([this] { return Active(F_MAIN1()); }));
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
