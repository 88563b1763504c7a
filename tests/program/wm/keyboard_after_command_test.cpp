// The keyboard stays where the user is: after a command of the timeline window the keys typed at
// once go to the grid's cell under the cursor, never into the cost panel's lists, and keys typed
// at full speed all arrive, in order. Real presses through the X server under a window manager.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "app/please_wait.h"
#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"
#include "forms/f_announce.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/saved_lists.h"
#include "tests/program/wm/six_tasks_with_lists.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"
#include "ui/costs/cost_grid_editors.h"

namespace kv::test {
namespace {

enum class Command {
    ImportantMarker,
    ResourceLeveling,
    DeleteTask,
    InsertTask,
    TaskNotesCancelled,
    TaskNotesClosed,
    LinkManagerDone,
    PercentPicked,
    Save,
    SaveAWhileAgo,
    SaveAsNotReplacing,
};

struct CommandRoad {
    Command command;
    const char* name;
    // The column of T02's row clicked before the command.
    int column;
    // The grid's names after the command on T02's row, then "Neu" and Enter.
    std::vector<std::string> names;
};

void PrintTo(const CommandRoad& road, std::ostream* out) {
    *out << road.name;
}

const std::vector<std::string> kT02Renamed{"T01", "Neu", "T03", "T04", "T05", "T06"};

const CommandRoad kRoads[] = {
    {Command::ImportantMarker, "ImportantMarker", kNameColumn, kT02Renamed},
    {Command::ResourceLeveling, "ResourceLeveling", kNameColumn, kT02Renamed},
    {Command::DeleteTask, "DeleteTask", kNameColumn, {"T01", "Neu", "T04", "T05", "T06"}},
    // From the duration column too, the new task's name takes the keys.
    {Command::InsertTask,
     "InsertTask",
     kDaysColumn,
     {"T01", "Neu", "T02", "T03", "T04", "T05", "T06"}},
    {Command::TaskNotesCancelled, "TaskNotesCancelled", kNameColumn, kT02Renamed},
    {Command::TaskNotesClosed, "TaskNotesClosed", kNameColumn, kT02Renamed},
    {Command::LinkManagerDone, "LinkManagerDone", kNameColumn, kT02Renamed},
    {Command::PercentPicked, "PercentPicked", kNameColumn, kT02Renamed},
    {Command::Save, "Save", kNameColumn, kT02Renamed},
    {Command::SaveAWhileAgo, "SaveAWhileAgo", kNameColumn, kT02Renamed},
    {Command::SaveAsNotReplacing, "SaveAsNotReplacing", kNameColumn, kT02Renamed},
};

class KeysAfterACommand : public KeyboardAfterCommandQt,
                          public ::testing::WithParamInterface<std::tuple<CommandRoad, int>> {
  protected:
    // The command on T02's row as a hand gives it, with every window it shows closed.
    void Give(Command command) {
        F_Timeline2Form& form = F_Timeline2();
        switch (command) {
            case Command::ImportantMarker:
                Click(form.Label2);
                break;
            case Command::ResourceLeveling:
                ChooseSubmenuItem(form.m3_Options, form.m3_Overall,
                                  form.m3_ResourceLevelingEnabled);
                break;
            case Command::DeleteTask:
                ChooseRowCommand("T02", "Delete Task");
                break;
            case Command::InsertTask:
                ChooseRowCommand("T02", "Insert Task");
                break;
            case Command::TaskNotesCancelled: {
                Click(form.PB1(5));
                F_NOTESForm& notes = F_NOTES();
                ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
                Click(notes.Command1(0));
                break;
            }
            case Command::TaskNotesClosed: {
                Click(form.PB1(5));
                F_NOTESForm& notes = F_NOTES();
                ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
                ClickTheCloseBox(WindowOf(notes));
                // The window manager asks the window to close.
                ASSERT_TRUE(RunEventsUntil([&notes] { return !notes.Visible(); }));
                break;
            }
            case Command::LinkManagerDone: {
                Click(form.PB1(4));
                F_LinkManagerForm& links = F_LinkManager();
                ASSERT_TRUE(RunEventsUntil([this, &links] { return Active(links); }));
                Click(links.Command2);
                break;
            }
            case Command::PercentPicked:
                ClickTheArrow(form.Combo2);
                ChooseInTheOpenList(form.Combo2, "25");
                break;
            case Command::Save:
                Click(form.PB1(2));
                break;
            case Command::SaveAWhileAgo:
                Click(form.PB1(2));
                RunEventsFor(3000);
                break;
            case Command::SaveAsNotReplacing:
                SaveAsOverAPlanAnsweredByEscape("other.prm");
                break;
        }
    }
};

// A click on a cell of T02's row, the command, then a name typed at once and Enter: the name goes
// into the grid's cell the cursor stands on (for Insert Task, the new task's name), whichever of
// the cost panel's tabs is open, and no list entry nor any task's item is renamed.
TEST_P(KeysAfterACommand, GoToTheGridsCellAndLeaveTheListsAlone) {
    const auto& [road, tab] = GetParam();
    F_Timeline2Form& form = F_Timeline2();
    if (tab != kPanelClosed) {
        OpenThePanelOn(tab);
    }
    ClickCell(TimelineGrid(), RowOf("T02"), road.column);
    ASSERT_TRUE(RunEventsUntil([&form] { return form.ActiveControl() == &form.Text1; }));
    Give(road.command);
    // A name typed where the grid takes a duration is refused in a box.
    const ModalHand boxes({});
    PressKeys(Strokes("Neu"));
    PressKeys({{kReturn}});
    EXPECT_EQ(boxes.Unexpected(), std::vector<std::string>{});
    EXPECT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn), road.names);
    EXPECT_EQ(SavedLists(), std::make_pair(kPlannedResources, kPlannedExpenditures));
    const std::vector<std::string> items{"Anker", "Builder", "Painter", "Zange"};
    EXPECT_EQ(TasksItems(), items);
}

std::string RoadName(const ::testing::TestParamInfo<std::tuple<CommandRoad, int>>& info) {
    static constexpr const char* kPanel[] = {"PanelClosed", "OnTaskResources", "OnTaskExpenditures",
                                             "OnResources", "OnCommonExpenditures"};
    return std::string(std::get<0>(info.param).name) + kPanel[std::get<1>(info.param) + 1];
}

INSTANTIATE_TEST_SUITE_P(Commands, KeysAfterACommand,
                         ::testing::Combine(::testing::ValuesIn(kRoads),
                                            ::testing::Values(kPanelClosed, 0, 1, 2, 3)),
                         RoadName);

class KeysAfterAPanelButton : public KeyboardAfterCommandQt,
                              public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        KeyboardAfterCommandQt::SetUp();
        if (GetParam() != kPanelClosed) {
            OpenThePanelOn(GetParam());
        }
    }
};

// "Assign Resources, Costs to Selected Task" after a click on T04's name: the panel's editor on
// T04's first quantity takes the keyboard, and a number typed at once with Enter is its quantity.
TEST_P(KeysAfterAPanelButton, AssignResourcesGivesTheQuantityTheKeyboard) {
    ClickCell(TimelineGrid(), RowOf("T04"), kNameColumn);
    Click(F_Timeline2().PB1(6));
    PressKeys(Strokes("3"));
    PressKeys({{kReturn}});
    EXPECT_EQ(Work().current.resources.Read(4).UsageValue[1], 3);
    EXPECT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn),
              (std::vector<std::string>{"T01", "T02", "T03", "T04", "T05", "T06"}));
}

// "Create a Project-Wide Resource List" on a plan without resources, after a click on T02's name:
// a name typed at once with Enter is the list's first entry.
TEST_P(KeysAfterAPanelButton, CreatingTheResourceListGivesItsEditorTheKeyboard) {
    Shared().ResourceCount = 0;
    for (const int16_t task : {4, 5}) {
        Work().current.resources.Write(task, TaskResourceRecord{});
    }
    ClickCell(TimelineGrid(), RowOf("T02"), kNameColumn);
    Click(F_Timeline2().PB1(7));
    PressKeys(Strokes("Zed"));
    PressKeys({{kReturn}});
    EXPECT_EQ(SavedLists().first, (Entries{{"Zed", 1}}));
    EXPECT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn),
              (std::vector<std::string>{"T01", "T02", "T03", "T04", "T05", "T06"}));
}

INSTANTIATE_TEST_SUITE_P(Panel, KeysAfterAPanelButton,
                         ::testing::Values(kPanelClosed, CostTab::TaskResources,
                                           CostTab::ProjectResources),
                         [](const ::testing::TestParamInfo<int>& info) -> std::string {
                             return info.param == kPanelClosed
                                        ? "PanelClosed"
                                        : "OnTab" + std::to_string(info.param);
                         });

// The planning view: a click on T01 on the board, then ">T". The new task's name has the keyboard,
// and a name typed at once with Enter names it.
class KeyboardInThePlanningViewQt : public XServerClickTest {
  protected:
    void SetUp() override { ShowAPlanOf({Task("T01", 0, 0), Task("T02", 0, 1)}); }

    // The middle of a cell of the board, as its widget shows it.
    QPoint BoardCell(int column, int row) {
        QWidget* board = WidgetOf(F_MAIN1().Picture3);
        return {(2 * column + 1) * board->width() / (2 * Shared().VisibleColumns),
                (2 * row + 1) * board->height() / (2 * Shared().VisibleRows)};
    }
};

TEST_F(KeyboardInThePlanningViewQt, ANameTypedAfterInsertTaskNamesTheNewTask) {
    F_MAIN1Form& main = F_MAIN1();
    Click(*WidgetOf(main.Picture3), BoardCell(0, 0));
    ASSERT_EQ(Shared().CurrentTask, 1);
    Click(main.Command3(1));
    PressKeys(Strokes("Neu"));
    PressKeys({{kReturn}});
    ASSERT_EQ(Shared().TaskCount, 3);
    std::vector<std::string> names;
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        names.push_back(TrimBlanks(Work().current.tasks.Read(task).Description));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"T01", "T02", "Neu"}));
}

// A click in T01's name box, then the tool strip's Task Notes and the notes' Cancel: a name typed
// at once goes on in the box.
TEST_F(KeyboardInThePlanningViewQt, KeysAfterTaskNotesGoOnInTheNameBox) {
    F_MAIN1Form& main = F_MAIN1();
    Click(*WidgetOf(main.Picture3), BoardCell(0, 0));
    Click(main.Text4);
    ASSERT_EQ(main.ActiveControl(), &main.Text4);
    Click(main.Picture10(7));
    F_NOTESForm& notes = F_NOTES();
    ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
    Click(notes.Command1(0));
    PressKeys(Strokes("Neu"));
    PressKeys({{kReturn}});
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "T01Neu");
}

// Keys that reach the program while a click's or a menu item's command runs (its first step lets
// events run) wait for the command, then go to the grid's cell it leaves the keyboard on.
TEST_F(KeyboardAfterCommandQt, KeysTypedWhileACommandRunsGoToTheCellAfterIt) {
    F_Timeline2Form& form = F_Timeline2();
    form.Label2.onClick = TypedMeanwhile(form.Label2.onClick);
    ClickCell(TimelineGrid(), RowOf("T02"), kNameColumn);
    Click(form.Label2);
    PressKeys({{kReturn}});
    MenuItem& leveling = form.m3_ResourceLevelingEnabled;
    leveling.onClick = TypedMeanwhile(leveling.onClick);
    ClickCell(TimelineGrid(), RowOf("T03"), kNameColumn);
    ChooseSubmenuItem(form.m3_Options, form.m3_Overall, leveling);
    PressKeys({{kReturn}});
    const std::vector<std::string> names{"T01", "Ne", "Ne", "T04", "T05", "T06"};
    EXPECT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn), names);
}

// Keys that reach a window while its button's command closes it (the Link Manager's Done, the
// notes' Cancel) go to the grid's cell the keyboard went back to.
TEST_F(KeyboardAfterCommandQt, KeysTypedWhileAButtonClosesItsWindowGoToTheCellAfterIt) {
    F_Timeline2Form& form = F_Timeline2();
    ClickCell(TimelineGrid(), RowOf("T02"), kNameColumn);
    Click(form.PB1(4));
    F_LinkManagerForm& links = F_LinkManager();
    ASSERT_TRUE(RunEventsUntil([this, &links] { return Active(links); }));
    links.Command2.onClick = TypedMeanwhile(links.Command2.onClick);
    Click(links.Command2);
    PressKeys({{kReturn}});
    ClickCell(TimelineGrid(), RowOf("T04"), kNameColumn);
    Click(form.PB1(5));
    F_NOTESForm& notes = F_NOTES();
    ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
    notes.Command1(0).onClick = TypedMeanwhile(notes.Command1(0).onClick);
    Click(notes.Command1(0));
    PressKeys({{kReturn}});
    const std::vector<std::string> names{"T01", "Ne", "T03", "Ne", "T05", "T06"};
    EXPECT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn), names);
}

// A long operation's please-wait box comes into view without the keyboard: the window the user
// works in keeps it all the while (a box the window manager activated as it came would leave the
// keys with a window no one sees once it hid), and a name typed once the box has gone renames
// the cursor's task.
TEST_F(KeyboardAfterCommandQt, APleaseWaitBoxLeavesTheKeyboardWhereTheUserIs) {
    ClickCell(TimelineGrid(), RowOf("T02"), kNameColumn);
    {
        const PleaseWait working(&F_Timeline2(), "Kestrovan", "Working");
        QWindow* box = WindowOf(F_Announce()).windowHandle();
        ASSERT_TRUE(RunEventsUntil([box] { return box != nullptr && box->isExposed(); }));
        // What the window manager did as the box came into view has reached the program.
        ASSERT_TRUE(TheWindowManagersWorkReached(WindowOf(F_Announce())));
        EXPECT_FALSE(box->isActive());
        EXPECT_TRUE(Active(F_Timeline2()));
    }
    PressKeys(Strokes("Neu"));
    PressKeys({{kReturn}});
    const std::vector<std::string> names{"T01", "Neu", "T03", "T04", "T05", "T06"};
    EXPECT_EQ(ColumnDownToEmpty(TimelineGrid(), kNameColumn), names);
}

// Resource levelling's box, which the user may cancel: its Cancel takes the first click, though
// the box never took the keyboard.
TEST_F(KeyboardAfterCommandQt, APleaseWaitBoxsCancelTakesTheFirstClick) {
    F_AnnounceForm& box = F_Announce();
    box.Command1.SetVisible(true);
    box.Show();
    Shared().CancelFlag = 0;
    QWindow* window = WindowOf(box).windowHandle();
    ASSERT_TRUE(RunEventsUntil([window] { return window != nullptr && window->isExposed(); }));
    Click(box.Command1);
    EXPECT_TRUE(RunEventsUntil([] { return Shared().CancelFlag == -1; }));
    box.Command1.SetVisible(false);
    box.Hide();
}

// Each key pressed and released through the X server, one after the other at the server's own
// pace, from another thread while the program takes them as they come.
class Typist {
  public:
    explicit Typist(std::vector<XServerClickTest::KeyStroke> strokes)
        : thread_([strokes = std::move(strokes), this] {
              for (const XServerClickTest::KeyStroke& stroke : strokes) {
                  XServerClickTest::SendKeys({stroke});
              }
              done_ = true;
          }) {}
    ~Typist() { thread_.join(); }
    Typist(const Typist&) = delete;
    Typist& operator=(const Typist&) = delete;
    bool Done() const { return done_; }

  private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

// Thirty tasks typed at full speed, each a name, Tab, its duration, Enter and Shift+Tab back to
// the name column of the next empty row: every one is stored with its duration.
TEST_F(KeyboardAfterCommandQt, ThirtyTasksTypedAtFullSpeedAreAllStored) {
    ClickCell(TimelineGrid(), RowOf("T06") + 1, kNameColumn);
    std::vector<KeyStroke> keys;
    std::map<std::string, int> expected;
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        expected[TrimBlanks(Work().current.tasks.Read(task).Description)] = 1;
    }
    for (int k = 1; k <= 30; ++k) {
        const std::string name = "N" + std::to_string(10 + k);
        const int days = 1 + k % 9;
        expected[name] = days;
        std::ranges::copy(Strokes(name), std::back_inserter(keys));
        keys.push_back({kTab});
        std::ranges::copy(Strokes(std::to_string(days)), std::back_inserter(keys));
        keys.push_back({kReturn});
        keys.push_back({kTab, true});
    }
    const auto stored = [] {
        std::map<std::string, int> durations;
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            const TaskRecord record = Work().current.tasks.Read(task);
            durations[TrimBlanks(record.Description)] = record.Duration;
        }
        return durations;
    };
    {
        const Typist typist(std::move(keys));
        RunEventsUntil([&typist] { return typist.Done(); }, 30000);
    }
    RunEventsUntil([&] { return stored() == expected; }, 10000);
    EXPECT_EQ(stored(), expected);
}

}  // namespace
}  // namespace kv::test
