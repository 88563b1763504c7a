// The timeline grid's cell editor left by a key that moves to another column, typed on the
// keyboard through the X server: what was typed is kept as a click elsewhere keeps it, and a
// later click on the row a task was typed on types the next task there. And
// input held while a control's MouseUp runs keeps its place before what comes during the
// click's command.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"
#include "ui/main/view_switching.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

constexpr int kDescriptionColumn = 1;
constexpr int kDurationColumn = 2;

class TimelineGridLeavingQt : public XServerClickTest {
  protected:
    // The user's project of one task lasting a day, in the planning view.
    void SetUp() override { ShowAOneTaskPlan(); }

    enum class Row { Task, Empty };

    // The timeline window opened by the main tool strip, then a click on a cell of the last
    // task's row or of an empty row below it, `below` rows under the first.
    void ClickTimelineCell(Row row, int col, int below = 0) {
        OpenTheTimelineWindow();
        const TimelineState& rows = Timeline();
        int gridRow = rows.TimelineRowCount + 1 + below;
        for (int r = 1; row == Row::Task && r <= rows.TimelineRowCount; ++r) {
            if (rows.TimelineRows[r].Kind == TimelineRowKind::Task) {
                gridRow = r;
            }
        }
        F_Timeline2Form& timeline = F_Timeline2();
        ClickCell(timeline.MSFlexGrid1, gridRow, col);
        ASSERT_EQ(timeline.ActiveControl(), &timeline.Text1);
    }

    // The tasks' durations in days by description, as the current subproject holds them.
    static std::map<std::string, int> TaskDurations() {
        std::map<std::string, int> durations;
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            const TaskRecord record = Work().current.tasks.Read(task);
            durations[TrimBlanks(record.Description)] = record.Duration;
        }
        return durations;
    }

    // The same as the saved file holds them, once the tool strip's Save has written it.
    std::map<std::string, int> SavedTaskDurations() {
        Click(F_Timeline2().PB1(2));
        EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
        std::map<std::string, int> durations;
        const std::string saved = Saved("plan.prm");
        Result<ProjectFileReading> read = ParseProjectFile(saved, {});
        if (read && !read->content.Subprojects.empty()) {
            for (const ProjectFileTask& task : read->content.Subprojects[0].Tasks) {
                durations[TrimBlanks(std::string(task.Task.Description))] = task.Task.Duration;
            }
        }
        return durations;
    }
};

TEST_F(TimelineGridLeavingQt, ANewTasksNameLeftByTabIsSaved) {
    ClickTimelineCell(Row::Empty, kDescriptionColumn);
    PressKeys(Strokes("Cave"));
    PressKeys({{kTab}});
    const std::map<std::string, int> expected{{"Frame", 1}, {"Cave", 1}};
    EXPECT_EQ(SavedTaskDurations(), expected);
}

TEST_F(TimelineGridLeavingQt, ADurationLeftByTabIsSaved) {
    ClickTimelineCell(Row::Task, kDurationColumn);
    PressKeys(Strokes("2"));
    PressKeys({{kTab}});
    const std::map<std::string, int> expected{{"Frame", 2}};
    EXPECT_EQ(SavedTaskDurations(), expected);
}

// The right button takes no focus, yet the name left by it is a task as any other way out makes
// one.
TEST_F(TimelineGridLeavingQt, ANewTasksNameLeftByARightClickOnAnotherRowIsSaved) {
    ClickTimelineCell(Row::Empty, kDescriptionColumn);
    PressKeys(Strokes("Cave"));
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    int frameRow = 0;
    for (int r = 1; r <= Timeline().TimelineRowCount; ++r) {
        if (Timeline().TimelineRows[r].Kind == TimelineRowKind::Task) {
            frameRow = r;
        }
    }
    Click(*WidgetOf(grid), CellMiddle(grid, frameRow, kDurationColumn), 3);
    const std::map<std::string, int> expected{{"Frame", 1}, {"Cave", 1}};
    EXPECT_EQ(SavedTaskDurations(), expected);
}

using XKeys = XServerClickTest;
using Keys = std::vector<XKeys::KeyStroke>;

// How the name typed on an empty row is left.
enum class NameLeft {
    ByTab,
    ByEnter,
    ByAClickOnItsDuration,
    // A click on the description of the first empty row, which the new task takes.
    ByAClickOnTheRowItTakes,
    ByTheSaveButton,
    ByCtrlS,
    ByTheWheel,
};

struct NewTaskRoad {
    const char* road;
    // Rows between the first empty row and the one the name is typed on.
    int below;
    NameLeft left;
    // Typed next, then Enter.
    const char* next;
    std::map<std::string, int> saved;
};

void PrintTo(const NewTaskRoad& road, std::ostream* out) {
    *out << road.road;
}

class NewTasks : public TimelineGridLeavingQt, public ::testing::WithParamInterface<NewTaskRoad> {};

// A name typed on any empty row makes one task in the first. A key or a click on its row takes
// the cursor with it, and what is typed next fills its cells; any other way out goes on to the
// first empty row, where what is typed next is another task. Enter goes on to the empty row
// below.
TEST_P(NewTasks, TakeWhatIsTypedNext) {
    const NewTaskRoad& road = GetParam();
    ClickTimelineCell(Row::Empty, kDescriptionColumn, road.below);
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int typedOn = grid.Row();
    const int firstEmpty = Timeline().TimelineRowCount + 1;
    PressKeys(Strokes("Cave"));
    switch (road.left) {
        case NameLeft::ByTab:
            PressKeys({{kTab}});
            break;
        case NameLeft::ByEnter:
            PressKeys({{kReturn}});
            break;
        case NameLeft::ByAClickOnItsDuration:
            ClickCell(grid, typedOn, kDurationColumn);
            break;
        case NameLeft::ByAClickOnTheRowItTakes:
            ClickCell(grid, firstEmpty, kDescriptionColumn);
            EXPECT_EQ(grid.Row(), firstEmpty + 1) << "the next empty row";
            break;
        case NameLeft::ByTheSaveButton:
            Click(F_Timeline2().PB1(2));
            ASSERT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
            break;
        case NameLeft::ByCtrlS:
            ASSERT_TRUE(SavedBy("plan.prm", [] { PressKeys({{'s', false, true}}); }));
            break;
        case NameLeft::ByTheWheel:
            TurnTheWheel(*WidgetOf(grid), kWheelDown, 1);
            ASSERT_GT(grid.TopRow(), 1) << "the rows moved";
            break;
    }
    PressKeys(Strokes(road.next));
    PressKeys({{kReturn}});
    EXPECT_EQ(grid.Row(), Timeline().TimelineRowCount + 1);
    EXPECT_EQ(SavedTaskDurations(), road.saved);
}

const std::map<std::string, int> kCaveThenDome{{"Frame", 1}, {"Cave", 1}, {"Dome", 1}};

INSTANTIATE_TEST_SUITE_P(
    Roads, NewTasks,
    ::testing::Values(
        NewTaskRoad{"TabOnTheFirstEmptyRow", 0, NameLeft::ByTab, "7", {{"Frame", 1}, {"Cave", 7}}},
        NewTaskRoad{"TabOnAFarEmptyRow", 3, NameLeft::ByTab, "7", {{"Frame", 1}, {"Cave", 7}}},
        NewTaskRoad{"AClickOnItsDurationOnAFarEmptyRow",
                    3,
                    NameLeft::ByAClickOnItsDuration,
                    "7",
                    {{"Frame", 1}, {"Cave", 7}}},
        NewTaskRoad{"EnterOnAFarEmptyRow", 3, NameLeft::ByEnter, "Dome", kCaveThenDome},
        NewTaskRoad{"AClickOnTheRowItTakesFromAFarEmptyRow", 3, NameLeft::ByAClickOnTheRowItTakes,
                    "Dome", kCaveThenDome},
        NewTaskRoad{"TheSaveButton", 0, NameLeft::ByTheSaveButton, "Dome", kCaveThenDome},
        NewTaskRoad{"TheSaveButtonOnAFarEmptyRow", 3, NameLeft::ByTheSaveButton, "Dome",
                    kCaveThenDome},
        NewTaskRoad{"CtrlS", 0, NameLeft::ByCtrlS, "Dome", kCaveThenDome},
        NewTaskRoad{"TheWheel", 0, NameLeft::ByTheWheel, "Dome", kCaveThenDome}),
    [](const ::testing::TestParamInfo<NewTaskRoad>& info) { return info.param.road; });

struct LeavingKeys {
    const char* road;
    int col;
    bool onEmptyRow;
    const char* typed;
    std::vector<XKeys::KeyStroke> leave;
    std::map<std::string, int> expected;
};

void PrintTo(const LeavingKeys& keys, std::ostream* out) {
    *out << keys.road;
}

class EveryWayOut : public TimelineGridLeavingQt,
                    public ::testing::WithParamInterface<LeavingKeys> {};

TEST_P(EveryWayOut, KeepsWhatWasTyped) {
    const LeavingKeys& road = GetParam();
    ClickTimelineCell(road.onEmptyRow ? Row::Empty : Row::Task, road.col);
    PressKeys(Strokes(road.typed));
    PressKeys(road.leave);
    EXPECT_EQ(TaskDurations(), road.expected);
    EXPECT_NE(F_Timeline2().MSFlexGrid1.Col(), road.col);
}

constexpr auto kShiftTab = XKeys::KeyStroke{XKeys::kTab, true};

INSTANTIATE_TEST_SUITE_P(
    LeavingKeys, EveryWayOut,
    ::testing::Values(
        LeavingKeys{"NameByRightAtItsEnd",
                    kDescriptionColumn,
                    true,
                    "Cave",
                    Keys{{XKeys::kRight}},
                    {{"Frame", 1}, {"Cave", 1}}},
        LeavingKeys{
            "DurationByShiftTab", kDurationColumn, false, "3", Keys{kShiftTab}, {{"Frame", 3}}},
        LeavingKeys{"DurationByRightAtItsEnd",
                    kDurationColumn,
                    false,
                    "4",
                    Keys{{XKeys::kRight}},
                    {{"Frame", 4}}},
        LeavingKeys{"DurationByLeftAtItsStart",
                    kDurationColumn,
                    false,
                    "5",
                    Keys{{XKeys::kHome}, {XKeys::kLeft}},
                    {{"Frame", 5}}}),
    [](const ::testing::TestParamInfo<LeavingKeys>& info) { return info.param.road; });

// What comes after the keys typed after the name, before the click on the row it was typed on.
enum class ThenLeft { Nothing, ByAClickOnItsDurationAnd3, ByTheSaveButton };

struct LaterClickRoad {
    const char* road;
    // Typed right after the name: a key to its duration, the duration, any key away from it.
    std::vector<XKeys::KeyStroke> keys;
    ThenLeft then;
    std::map<std::string, int> saved;
};

void PrintTo(const LaterClickRoad& road, std::ostream* out) {
    *out << road.road;
}

class LaterClicks : public TimelineGridLeavingQt,
                    public ::testing::WithParamInterface<LaterClickRoad> {};

// The empty row a task was typed on stands for the task's row only for the key or click that
// left it: a later click on that row makes the row current, and a name typed there is another
// task.
TEST_P(LaterClicks, OnTheRowATaskWasTypedOnMakeAnotherTask) {
    const LaterClickRoad& road = GetParam();
    ClickTimelineCell(Row::Empty, kDescriptionColumn, 3);
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int typedOn = grid.Row();
    Keys typed = Strokes("Elm");
    typed.insert(typed.end(), road.keys.begin(), road.keys.end());
    PressKeys(typed);
    if (road.then == ThenLeft::ByAClickOnItsDurationAnd3) {
        ClickCell(grid, typedOn, kDurationColumn);
        PressKeys(Strokes("3"));
    } else if (road.then == ThenLeft::ByTheSaveButton) {
        Click(F_Timeline2().PB1(2));
        ASSERT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
    }
    ClickCell(grid, typedOn, kDescriptionColumn);
    EXPECT_EQ(grid.Row(), typedOn);
    Keys next = Strokes("Fir");
    next.push_back({XKeys::kReturn});
    PressKeys(next);
    EXPECT_EQ(SavedTaskDurations(), road.saved);
}

const std::map<std::string, int> kElmFor3Days{{"Frame", 1}, {"Elm", 3}, {"Fir", 1}};

INSTANTIATE_TEST_SUITE_P(
    LeftCells, LaterClicks,
    ::testing::Values(LaterClickRoad{"DurationLeftByTheClick", Keys{{XKeys::kTab}, {'3'}},
                                     ThenLeft::Nothing, kElmFor3Days},
                      LaterClickRoad{"DurationLeftByShiftTab",
                                     Keys{{XKeys::kTab}, {'3'}, kShiftTab}, ThenLeft::Nothing,
                                     kElmFor3Days},
                      LaterClickRoad{"LeftByTheArrowKeys",
                                     Keys{{XKeys::kRight}, {'3'}, {XKeys::kHome}, {XKeys::kLeft}},
                                     ThenLeft::Nothing, kElmFor3Days},
                      LaterClickRoad{"NameLeftByAClickOnItsDuration", Keys{},
                                     ThenLeft::ByAClickOnItsDurationAnd3, kElmFor3Days},
                      LaterClickRoad{"NameLeftByTheSaveButton",
                                     Keys{},
                                     ThenLeft::ByTheSaveButton,
                                     {{"Frame", 1}, {"Elm", 1}, {"Fir", 1}}}),
    [](const ::testing::TestParamInfo<LaterClickRoad>& info) { return info.param.road; });

struct PageRoad {
    const char* road;
    int col;
    bool onEmptyRow;
    const char* typed;
    XKeys::KeyStroke leave;
    std::map<std::string, int> saved;
    std::vector<std::string> said;
};

void PrintTo(const PageRoad& road, std::ostream* out) {
    *out << road.road;
}

// Two tasks, so that each key moves the cursor from the last task's row and from the empty row.
class PageKeysOut : public TimelineGridLeavingQt, public ::testing::WithParamInterface<PageRoad> {
  protected:
    void SetUp() override { ShowAPlanOf({Task("Frame"), Task("Roof", 1, 0)}); }
};

// A cell left by Page Up or Page Down: what was typed goes into the saved file, or is refused
// with its word and the cursor stays.
TEST_P(PageKeysOut, KeepWhatWasTypedInTheSavedFile) {
    const PageRoad& road = GetParam();
    ClickTimelineCell(road.onEmptyRow ? Row::Empty : Row::Task, road.col);
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int clicked = grid.Row();
    const MessagesAnswered messages;
    PressKeys(Strokes(road.typed));
    PressKeys({road.leave});
    // The key moves the cursor, but from a refused text, whose cell the user is to put right.
    EXPECT_EQ(grid.Row() != clicked, road.said.empty());
    EXPECT_EQ(SavedTaskDurations(), road.saved);
    EXPECT_EQ(messages.Shown(), road.said);
}

INSTANTIATE_TEST_SUITE_P(PageKeys, PageKeysOut,
                         ::testing::Values(PageRoad{"NameByPageDown",
                                                    kDescriptionColumn,
                                                    true,
                                                    "Cave",
                                                    {XKeys::kPageDown},
                                                    {{"Frame", 1}, {"Roof", 1}, {"Cave", 1}},
                                                    {}},
                                           PageRoad{"NameByPageUp",
                                                    kDescriptionColumn,
                                                    true,
                                                    "Cave",
                                                    {XKeys::kPageUp},
                                                    {{"Frame", 1}, {"Roof", 1}, {"Cave", 1}},
                                                    {}},
                                           PageRoad{"DurationByPageDown",
                                                    kDurationColumn,
                                                    false,
                                                    "2",
                                                    {XKeys::kPageDown},
                                                    {{"Frame", 1}, {"Roof", 2}},
                                                    {}},
                                           PageRoad{"DurationByPageUp",
                                                    kDurationColumn,
                                                    false,
                                                    "2",
                                                    {XKeys::kPageUp},
                                                    {{"Frame", 1}, {"Roof", 2}},
                                                    {}},
                                           PageRoad{"BadDurationByPageDown",
                                                    kDurationColumn,
                                                    false,
                                                    "abc",
                                                    {XKeys::kPageDown},
                                                    {{"Frame", 1}, {"Roof", 1}},
                                                    {"Invalid Duration."}},
                                           PageRoad{"BadDurationByPageUp",
                                                    kDurationColumn,
                                                    false,
                                                    "abc",
                                                    {XKeys::kPageUp},
                                                    {{"Frame", 1}, {"Roof", 1}},
                                                    {"Invalid Duration."}}),
                         [](const ::testing::TestParamInfo<PageRoad>& info) {
                             return info.param.road;
                         });

// Letters typed while a text box's MouseUp lets events run are held; the click's command lets
// events run too, and the letters typed then are held and come after them.
TEST_F(TimelineGridLeavingQt, LettersHeldInAMouseUpGoBeforeThoseTypedInTheClicksCommand) {
    F_MAIN1Form& main = F_MAIN1();
    ASSERT_TRUE(main.Text4.Enabled());
    const auto typedWhileRunning = [&main](const char* letters) {
        const std::string before = main.Text4.Text();
        TypeWhileACommandRuns(Strokes(letters));
        EXPECT_EQ(main.Text4.Text(), before) << letters << " reached the box while it ran";
    };
    main.Text4.onKeyUp = [](int&, int) {};
    main.Text4.onMouseUp = [&](int, int, double, double) { typedWhileRunning("ab"); };
    main.Text4.onClick = [&] { typedWhileRunning("cd"); };
    Click(main.Text4);
    // The box keeps the task's description before what was typed.
    const std::string typed = main.Text4.Text();
    EXPECT_TRUE(typed.ends_with("abcd")) << typed;
}

}  // namespace
}  // namespace kv::test
