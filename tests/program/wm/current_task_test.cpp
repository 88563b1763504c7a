// One current task in the timeline window: after Page Down or a turn of the wheel, every command
// reads and writes the task the grid's cursor stands on, never the task the chart shows on its
// top row. The real program under a window manager, its keys and clicks sent through the X server.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "tests/program/wm/assigned_resources.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"
#include "ui/planning/percent_box.h"

namespace kv::test {
namespace {

// Sends real keys and clicks to the timeline window and checks that an edit lands on one task and
// leaves the others as they were. The fixture builds numbered tasks with every percent at 0, opens
// the plan and records the durations it then holds. Tests that move the rows start from T01, shift
// the grid so that the cursor's row is not the top one, and only then run a command. The verdict
// comes mainly from the saved plan, parsed into one SavedTask per task and compared by position
// and name, so a value written to the wrong task shows up even when the screen looks right.
constexpr int16_t kTasks = 40;
// The one task with a resource: an Architect at $60 an hour, full time.
constexpr int16_t kArchitectsTask = 11;

// Two digits keep the names equal in length, so no name is the beginning of another: task 1 gives
// "T01" and task 11 gives "T11". Rows are found, and saved tasks matched, by this name.
std::string NameOf(int task) {
    char name[8];
    std::snprintf(name, sizeof name, "T%02d", task);
    return name;
}

// What the saved plan holds of a task.
struct SavedTask {
    std::string name;
    int16_t duration = 0;
    int16_t percent = 0;
    int16_t important = 0;
    std::string note;
    float firstUsageFactor = 0;
};

// How the grid's rows are moved away from the cursor's.
enum class Move { PageDown, Wheel };

// Supplies the suffix of the parameterized test names, which googletest requires to be unique and
// made of letters, digits and underscores.
std::string MoveName(const ::testing::TestParamInfo<Move>& info) {
    return info.param == Move::PageDown ? "PageDown" : "Wheel";
}

// T01 to T40 in one subproject, task i lasting i days, in the timeline window.
class CurrentTaskQt : public XServerClickTest {
  protected:
    // The order matters: the program runs first, then the project and its resource records are
    // written, and only then is the plan shown and the timeline opened. The durations are read
    // last, from the opened plan.
    void SetUp() override {
        RunMain();
        SharedState& shared = Shared();
        std::vector<TaskPlan> tasks;
        for (int16_t i = 1; i <= kTasks; ++i) {
            TaskPlan task = Task(NameOf(i), static_cast<int16_t>(i - 1), 0);
            // A different length for each task makes a duration written to the wrong one visible:
            // T03 lasts 3 days and T04 lasts 4, so neither can stand in for the other.
            task.days = i;
            tasks.push_back(task);
        }
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan", {{"Works", tasks, {}}});
        shared.ProjectResources[1] = {1, FixedText("Architect", 30), {60, 0}, 0};
        shared.ResourceCount = 1;
        // Nothing done yet: a percent typed lands on 0.
        for (int16_t task = 1; task <= kTasks; ++task) {
            const int32_t slot = SlotRecordNumber(1, task);
            // Only the Architect's task gets a new assignment record; the others keep what the
            // project was made with, apart from the percent reset below.
            TaskResourceRecord record =
                task == kArchitectsTask ? Assigned(1, 1) : Work().all.resources.Read(slot);
            record.PercentComplete = 0;
            Work().all.resources.Write(slot, record);
        }
        ASSERT_NO_FATAL_FAILURE(ShowTheOpenPlan());
        OpenTheTimelineWindow();
        // The baseline is what the program holds once the plan is open, not the days asked for
        // above, so later comparisons show only what a test's own commands changed.
        for (int16_t task = 1; task <= kTasks; ++task) {
            durations_.push_back(Work().current.tasks.Read(task).Duration);
        }
    }

    static const FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }

    static std::string TaskUnderTheCursor() { return Grid().TextMatrix(Grid().Row(), 1); }

    // A click on T01's description, then the move: returns the task the cursor stands on, whose
    // row is not the top row.
    std::string MoveTheRows(Move move) {
        // Starting from T01 gives both moves the same known cursor position, whatever was selected
        // when the window opened.
        ClickCell(Grid(), RowOf(NameOf(1)), 1);
        if (move == Move::PageDown) {
            PressKeys({{kPageDown}});
        } else {
            TurnTheWheel(*WidgetOf(Grid()), kWheelDown, 2);
        }
        // Read after the move, because the two moves differ: the wheel scrolls the rows and leaves
        // the cursor's row above the top one, while after Page Down the cursor may stand on
        // another task.
        const std::string task = TaskUnderTheCursor();
        // EXPECT rather than ASSERT, since googletest's fatal assertions cannot be used in a
        // function that returns a value. A failed check is recorded and the test goes on.
        EXPECT_NE(Grid().Row(), Grid().TopRow()) << task;
        if (move == Move::Wheel) {
            EXPECT_LT(Grid().Row(), Grid().TopRow()) << "the cursor's row is out of sight";
        }
        return task;
    }

    // Waits for ProjectChanged to be 0 before reading the file back. If that wait fails, the
    // failure is recorded and the file is parsed all the same.
    std::vector<SavedTask> SaveWithTheToolStrip() {
        Click(F_Timeline2().PB1(2));
        EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
        return SavedPlan();
    }

    // Reads the file already on disk without saving first, so a caller can inspect the result of
    // one particular save. An unreadable plan, or one with no subproject, records a failure and
    // gives an empty list, so callers check the size before indexing.
    std::vector<SavedTask> SavedPlan() {
        std::vector<SavedTask> saved;
        Result<ProjectFileReading> read = ParseProjectFile(Saved("plan.prm"), {});
        if (!read || read->content.Subprojects.empty()) {
            ADD_FAILURE() << "the plan was not saved";
            return saved;
        }
        for (const ProjectFileTask& task : read->content.Subprojects[0].Tasks) {
            SavedTask& into = saved.emplace_back();
            into.name = TrimBlanks(std::string(task.Task.Description));
            into.duration = task.Task.Duration;
            into.percent = task.Resources.PercentComplete;
            into.important = task.Task.Important;
            into.note = TrimBlanks(std::string(task.Note));
            // A task with no assignment keeps the factor 0 from SavedTask's initializer.
            if (!task.Resources.Assignments.empty()) {
                into.firstUsageFactor = task.Resources.Assignments[0].UsageFactor;
            }
        }
        return saved;
    }

    // Every task of the saved plan keeps its duration; `changed` is the one task whose field
    // holds `value`, every other one `otherwise`.
    template <class Field, class Value>
    void ExpectSavedOnlyOn(const std::string& changed, Field field, Value value, Value otherwise) {
        const std::vector<SavedTask> saved = SaveWithTheToolStrip();
        // Must stop here on a wrong count, because the loop indexes durations_ by the saved task's
        // position.
        ASSERT_EQ(saved.size(), static_cast<size_t>(kTasks));
        for (size_t i = 0; i < saved.size(); ++i) {
            const SavedTask& task = saved[i];
            EXPECT_EQ(task.duration, durations_[i]) << task.name;
            EXPECT_EQ(task.*field, task.name == changed ? value : otherwise) << task.name;
        }
    }

    // Entry i belongs to task i + 1, in the order of the saved plan; filled once, at the end of
    // SetUp.
    std::vector<int16_t> durations_;
};

// The percent box after Page Down, typed and chosen.
enum class PercentEntry { Typed, Chosen };

class PercentBoxQt : public CurrentTaskQt, public ::testing::WithParamInterface<PercentEntry> {};

// Because every percent starts at 0, the expected 50 can only come from this entry, and a 50 on
// the chart's top task fails the check as surely as a missing one.
TEST_P(PercentBoxQt, AfterPageDownStoresThePercentOfTheCursorsTaskOnly) {
    const std::string task = MoveTheRows(Move::PageDown);
    ComboBox& box = F_Timeline2().Combo2;
    if (GetParam() == PercentEntry::Typed) {
        Click(box);
        PressKeys(Strokes("50"));
        PressKeys({{kReturn}});
    } else {
        ClickTheArrow(box);
        ChooseInTheOpenList(box, "50");
    }
    EXPECT_EQ(TaskUnderTheCursor(), task);
    EXPECT_EQ(TrimBlanks(box.Text()), "50");
    ExpectSavedOnlyOn(task, &SavedTask::percent, int16_t{50}, int16_t{0});
}

INSTANTIATE_TEST_SUITE_P(Entries, PercentBoxQt,
                         ::testing::Values(PercentEntry::Typed, PercentEntry::Chosen),
                         [](const ::testing::TestParamInfo<PercentEntry>& info) {
                             return info.param == PercentEntry::Typed ? "Typed" : "Chosen";
                         });

// How the percent typed in the box is left.
enum class PercentLeft { ByAClickOnAnotherTasksName, ByTab, ByTheSaveButton, ByTheMenu, ByCtrlS };

// One case: `typed` goes into the box, `left` is the way out of it, `stored` is the percent the
// first task must then have in the saved plan, and `said` lists the messages expected on the way.
// `road` also names the test, so it has to be a valid test name.
struct PercentLeaving {
    const char* road;
    const char* typed;
    PercentLeft left;
    int16_t stored;
    std::vector<std::string> said;
};

// Googletest finds this by argument lookup and prints the case's name in failure reports instead
// of the raw bytes of the struct.
void PrintTo(const PercentLeaving& leaving, std::ostream* out) {
    *out << leaving.road;
}

class PercentLeftQt : public CurrentTaskQt, public ::testing::WithParamInterface<PercentLeaving> {
  protected:
    // The user's save writes the percent the box showed on the first task, and leaves the
    // keyboard in the box.
    void SaveShowingThePercent(const std::function<void()>& save) {
        // `save` is the only save made before the plan is read below. Reading with SavedPlan
        // rather than SaveWithTheToolStrip matters: a second save could store the percent itself
        // and hide that the first one had missed it.
        ASSERT_TRUE(SavedBy("plan.prm", save));
        EXPECT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Combo2);
        const std::vector<SavedTask> saved = SavedPlan();
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved[0].percent, GetParam().stored);
    }
};

// What the box shows is never dropped: it is stored on the task it was typed for, whichever
// way the user leaves the box, or refused with a word.
TEST_P(PercentLeftQt, IsStoredOnItsTaskOrRefused) {
    // The cursor may stand elsewhere by the time the percent is checked: on the first road it goes
    // from T01 to T03, yet 40 must be on T01 and T03 must still hold 0.
    const PercentLeaving& road = GetParam();
    const std::string first = NameOf(1);
    ClickCell(Grid(), RowOf(first), 1);
    ComboBox& box = F_Timeline2().Combo2;
    auto* combo = WidgetOf<QComboBox>(box);
    ASSERT_NE(combo, nullptr);
    // Clicks near the left edge, in the text part of the box, since the arrow at the other end
    // would open the list instead.
    Click(*combo, QPoint(8, combo->height() / 2));
    ASSERT_EQ(F_Timeline2().ActiveControl(), &box);
    // Created before the typing so that it is already in place when leaving the box brings up a
    // message; its record is compared once the road is done.
    const MessagesAnswered messages;
    PressKeys(Strokes(road.typed));
    switch (road.left) {
        case PercentLeft::ByAClickOnAnotherTasksName:
            ClickCell(Grid(), RowOf(NameOf(3)), 1);
            EXPECT_EQ(TaskUnderTheCursor(), NameOf(3));
            EXPECT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text1);
            break;
        case PercentLeft::ByTab:
            PressKeys({{kTab}});
            EXPECT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text1);
            break;
        case PercentLeft::ByTheSaveButton:
            SaveShowingThePercent([this] { Click(F_Timeline2().PB1(2)); });
            break;
        case PercentLeft::ByTheMenu:
            SaveShowingThePercent(
                [this] { ChooseMenuItem(F_Timeline2().m3_File, F_Timeline2().m3_Save); });
            break;
        case PercentLeft::ByCtrlS:
            SaveShowingThePercent([] { PressKeys({{'s', false, true}}); });
            break;
    }
    EXPECT_EQ(messages.Shown(), road.said);
    // Saves once more, so on the three save roads this also checks that a second save leaves the
    // percent on T01 alone.
    ExpectSavedOnlyOn(first, &SavedTask::percent, road.stored, int16_t{0});
}

// The messages are compared as whole lists: the empty one demands that none was shown, the other
// exactly one with the percent box's own text.
const std::vector<std::string> kNoWord;
const std::vector<std::string> kNoPercentWord{std::string(kNoPercentMessage)};

// With "40" each way out must store 40 silently. With "4x", tried on the two roads that move the
// focus, T01 must keep the 0 from SetUp and the message must appear once.
INSTANTIATE_TEST_SUITE_P(
    Roads, PercentLeftQt,
    ::testing::Values(PercentLeaving{"AClickOnAnotherTasksName", "40",
                                     PercentLeft::ByAClickOnAnotherTasksName, 40, kNoWord},
                      PercentLeaving{"Tab", "40", PercentLeft::ByTab, 40, kNoWord},
                      PercentLeaving{"TheSaveButton", "40", PercentLeft::ByTheSaveButton, 40,
                                     kNoWord},
                      PercentLeaving{"TheMenusSave", "40", PercentLeft::ByTheMenu, 40, kNoWord},
                      PercentLeaving{"CtrlS", "40", PercentLeft::ByCtrlS, 40, kNoWord},
                      PercentLeaving{"NoNumberByAClickOnAnotherTasksName", "4x",
                                     PercentLeft::ByAClickOnAnotherTasksName, 0, kNoPercentWord},
                      PercentLeaving{"NoNumberByTab", "4x", PercentLeft::ByTab, 0, kNoPercentWord}),
    [](const ::testing::TestParamInfo<PercentLeaving>& info) { return info.param.road; });

// No task has an empty name, so the percent must be 0 throughout; the real test is the duration
// comparison that ExpectSavedOnlyOn makes for every task.
TEST_F(CurrentTaskQt, ResourceLevelingAfterPageDownChangesNoDuration) {
    MoveTheRows(Move::PageDown);
    F_Timeline2Form& form = F_Timeline2();
    ChooseSubmenuItem(form.m3_Options, form.m3_Overall, form.m3_ResourceLevelingEnabled);
    ASSERT_TRUE(form.m3_ResourceLevelingEnabled.Checked());
    ExpectSavedOnlyOn("", &SavedTask::percent, int16_t{0}, int16_t{0});
}

class MovedRowsQt : public CurrentTaskQt, public ::testing::WithParamInterface<Move> {};

TEST_P(MovedRowsQt, TheImportantMarkerMarksTheCursorsTask) {
    const std::string task = MoveTheRows(GetParam());
    Click(F_Timeline2().Label2);
    EXPECT_EQ(F_Timeline2().Label2.BackColor(), F_MAIN1().PicturePattern1(4).BackColor());
    // A marked task is saved as -1, not 1, and an unmarked one as 0.
    ExpectSavedOnlyOn(task, &SavedTask::important, int16_t{-1}, int16_t{0});
}

TEST_P(MovedRowsQt, TaskNotesOpenOnTheCursorsTaskAndStoreTheNoteThere) {
    const std::string task = MoveTheRows(GetParam());
    Click(F_Timeline2().PB1(5));
    F_NOTESForm& notes = F_NOTES();
    // Waits until the notes window is active, not merely visible, because the keys typed next go
    // to the window that has the keyboard.
    ASSERT_TRUE(RunEventsUntil([this, &notes] { return Active(notes); }));
    EXPECT_EQ(notes.Caption(), "Task: " + task);
    Click(notes.Text1);
    PressKeys(Strokes("Kitt"));
    Click(notes.Command1(1));
    ASSERT_FALSE(notes.Visible());
    ExpectSavedOnlyOn(task, &SavedTask::note, std::string("Kitt"), std::string());
}

TEST_P(MovedRowsQt, LinksOpenOnTheCursorsTask) {
    const std::string task = MoveTheRows(GetParam());
    Click(F_Timeline2().PB1(4));
    F_LinkManagerForm& links = F_LinkManager();
    ASSERT_TRUE(RunEventsUntil([&links] { return links.Visible(); }));
    const std::string named = links.Label1.Caption();
    // Searching backwards from position 0 makes this a "starts with" test. The line break is part
    // of the prefix, so the name must end there and a longer one would not pass.
    EXPECT_EQ(named.rfind("Task Name = " + task + "\r\n", 0), 0U) << named;
    Click(links.Command2);
}

INSTANTIATE_TEST_SUITE_P(Moves, MovedRowsQt, ::testing::Values(Move::PageDown, Move::Wheel),
                         MoveName);

// The Architect's task lasts 11 days: one day of $60 an hour costs $480, full time $5,280.
TEST_F(CurrentTaskQt, AUsageUnitChangedAfterAScrollPastTheLastTaskCostsItsOwnTask) {
    const std::string architects = NameOf(kArchitectsTask);
    ClickCell(Grid(), RowOf(architects), 1);
    OpenThePanelOn(0);
    ASSERT_EQ(F_Timeline2().Label11(5).Caption(), architects);
    TurnTheWheel(*WidgetOf(Grid()), kWheelDown, 20);
    // Scrolls until the top row lies beyond T40's row, so the chart's top row holds no task at all
    // while the cursor still stands on T11.
    ASSERT_GT(Grid().TopRow(), RowOf(NameOf(kTasks)));
    ASSERT_EQ(TaskUnderTheCursor(), architects);
    const FlexGrid& resources = F_Timeline2().MSFlexGrid2;
    ClickCell(resources, 1, 2);
    ClickTheArrow(F_Timeline2().Combo1);
    ChooseInTheOpenList(F_Timeline2().Combo1, "Days");
    // Leaves the unit cell for its neighbour before the results are read.
    ClickCell(resources, 1, 1);
    EXPECT_EQ(resources.TextMatrix(1, 2), "Days");
    EXPECT_EQ(F_Timeline2().Label11(5).Caption(), architects);
    const std::string labor = F_Timeline2().Label11(0).Caption();
    // The full-time figure, 5,280, does not contain "480", so the search tells the two costs
    // apart.
    EXPECT_NE(labor.find("480"), std::string::npos) << labor;
    const std::vector<SavedTask> saved = SaveWithTheToolStrip();
    ASSERT_EQ(saved.size(), static_cast<size_t>(kTasks));
    // Tasks count from 1 and the list from 0, so T11 is entry 10. One day out of 11 gives a factor
    // of about 0.0909, compared with a tolerance because it is a float.
    EXPECT_NEAR(saved[kArchitectsTask - 1].firstUsageFactor, 1.0F / 11, 1e-4F);
}

}  // namespace
}  // namespace kv::test
