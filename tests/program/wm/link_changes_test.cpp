// A link made or deleted in the Link Manager reschedules at once and says nothing, whichever
// window opened it and whichever cell of the timeline grid the cursor stands on. Real presses
// through the X server under a window manager.

#include <gtest/gtest.h>

#include <QListWidget>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/fixed_text.h"
#include "files/project_file_parser.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/tasks/work_files.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/x_server_clicks.h"
#include "ui/timeline/timeline_grid.h"

namespace kv::test {
namespace {

constexpr int kStartDateColumn = 3;

enum class LinkCommand { MakePredecessor, MakeSuccessor, DeleteThePredecessor };

const char* CommandName(LinkCommand command) {
    switch (command) {
        case LinkCommand::MakePredecessor:
            return "MakePredecessor";
        case LinkCommand::MakeSuccessor:
            return "MakeSuccessor";
        case LinkCommand::DeleteThePredecessor:
            return "DeleteThePredecessor";
    }
    return "";
}

// Where the Link Manager is opened from: the timeline window with the cursor on a column of the
// task's row, or the planning view.
enum class Opener { TimelineName, TimelineDuration, TimelineStartDate, PlanningView };

const char* OpenerName(Opener opener) {
    switch (opener) {
        case Opener::TimelineName:
            return "TimelineName";
        case Opener::TimelineDuration:
            return "TimelineDuration";
        case Opener::TimelineStartDate:
            return "TimelineStartDate";
        case Opener::PlanningView:
            return "PlanningView";
    }
    return "";
}

int ColumnOf(Opener opener) {
    switch (opener) {
        case Opener::TimelineName:
            return kDescriptionColumn;
        case Opener::TimelineDuration:
            return kDurationColumn;
        case Opener::TimelineStartDate:
            return kStartDateColumn;
        case Opener::PlanningView:
            break;
    }
    return 0;
}

using LinkRoad = std::tuple<LinkCommand, Opener>;

// The task's number and the name it bears: a number, which a duration commit that read the
// name would take for days.
constexpr int16_t kDig = 1;
constexpr int16_t kMark = 2;
constexpr int16_t kPour = 3;
const char* const kPourName = "12";

// "Dig" of three days, "Mark" of one, and Pour of two after Mark, in the planning view; Pour
// follows Dig too where the command deletes that link.
class LinkChangesQt : public XServerClickTest, public ::testing::WithParamInterface<LinkRoad> {
  protected:
    void SetUp() override {
        TaskPlan dig = Task("Dig", 0, 0);
        dig.days = 3;
        TaskPlan mark = Task("Mark", 0, 1);
        TaskPlan pour = Task(kPourName, 1, 0);
        pour.days = 2;
        pour.predecessors = {kMark};
        if (Command() == LinkCommand::DeleteThePredecessor) {
            pour.predecessors = {kMark, kDig};
        }
        RunMain();
        MakeOpenProject(folder_.path(), Platform().clock->Today(), "plan",
                        {{"Works", {dig, mark, pour}, {}}});
        ASSERT_EQ(RescheduleStored(), ScheduleOutcome::Computed);
        ASSERT_NO_FATAL_FAILURE(ShowTheOpenPlan());
        if (Where() != Opener::PlanningView) {
            ASSERT_NO_FATAL_FAILURE(OpenTheTimelineWindow());
        }
    }

    static LinkCommand Command() { return std::get<0>(GetParam()); }
    static Opener Where() { return std::get<1>(GetParam()); }
    static bool FollowsDigAfter() { return Command() != LinkCommand::DeleteThePredecessor; }

    // The task the command is given on: Pour, but for Make Successor.
    static int16_t TaskOfTheCommand() {
        return Command() == LinkCommand::MakeSuccessor ? kDig : kPour;
    }

    static std::string NameOf(int16_t task) {
        return TrimBlanks(Work().current.tasks.Read(task).Description);
    }

    void MakeCurrent(int16_t task) {
        if (Where() == Opener::PlanningView) {
            Click(*WidgetOf(F_MAIN1().Picture3), BoardCellOf(task));
        } else if (Where() == Opener::TimelineStartDate) {
            // A click on a date opens its picker: the keyboard takes the cursor there.
            FlexGrid& grid = F_Timeline2().MSFlexGrid1;
            ClickCell(grid, RowOf(NameOf(task)), kDurationColumn);
            PressKeys({{kTab}});
            ASSERT_EQ(grid.Col(), kStartDateColumn);
        } else {
            ClickCell(F_Timeline2().MSFlexGrid1, RowOf(NameOf(task)), ColumnOf(Where()));
        }
        ASSERT_EQ(Shared().CurrentTask, task);
    }

    void OpenTheLinkManager() {
        if (Where() == Opener::PlanningView) {
            Click(F_MAIN1().Command4(1));
        } else {
            Click(F_Timeline2().PB1(4));
        }
        ASSERT_TRUE(RunEventsUntil([this] { return Active(F_LinkManager()); }));
    }

    // The line of the list that ends in the task's name, clicked.
    void ClickLine(const ListBox& box, int16_t task) {
        auto* list = WidgetOf<QListWidget>(box);
        ASSERT_NE(list, nullptr) << box.Name();
        const QString name = QString::fromStdString(NameOf(task));
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().trimmed().endsWith(name)) {
                Click(*list->viewport(), list->visualItemRect(list->item(i)).center());
                ASSERT_EQ(box.ListIndex(), i) << NameOf(task);
                return;
            }
        }
        FAIL() << NameOf(task) << " is not listed in " << box.Name();
    }

    void Give(LinkCommand command) {
        F_LinkManagerForm& links = F_LinkManager();
        switch (command) {
            case LinkCommand::MakePredecessor:
                ClickLine(links.List4, kDig);
                Click(links.Command3(1));
                break;
            case LinkCommand::MakeSuccessor:
                ClickLine(links.List4, kPour);
                Click(links.Command3(0));
                break;
            case LinkCommand::DeleteThePredecessor:
                ClickLine(links.List1, kDig);
                Click(links.Command1);
                break;
        }
    }

    // Whether Pour starts after Dig ends, and keeps its name and duration, in the saved plan.
    std::optional<bool> SavedPourFollowsDig() {
        Result<ProjectFileReading> read = ParseProjectFile(Saved("plan.prm"), {});
        if (!read || read->content.Subprojects.empty() ||
            read->content.Subprojects[0].Tasks.size() != 3) {
            ADD_FAILURE() << "the plan was not saved";
            return std::nullopt;
        }
        const std::vector<ProjectFileTask>& tasks = read->content.Subprojects[0].Tasks;
        const ProjectFileTaskRecord& dig = tasks[kDig - 1].Task;
        const ProjectFileTaskRecord& pour = tasks[kPour - 1].Task;
        EXPECT_EQ(dig.Duration, 3);
        EXPECT_EQ(pour.Duration, 2);
        EXPECT_EQ(TrimBlanks(std::string(pour.Description)), kPourName);
        return pour.Start > dig.End;
    }
};

TEST_P(LinkChangesQt, RescheduleAtOnceWithoutAWord) {
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const auto pourStartShown = [&grid] {
        return grid.TextMatrix(RowOf(kPourName), kStartDateColumn);
    };
    const std::string shownBefore = pourStartShown();
    const MessagesAnswered messages;
    ASSERT_NO_FATAL_FAILURE(MakeCurrent(TaskOfTheCommand()));
    ASSERT_NO_FATAL_FAILURE(OpenTheLinkManager());
    ASSERT_NO_FATAL_FAILURE(Give(Command()));
    EXPECT_EQ(messages.Shown(), std::vector<std::string>{});
    const TaskRecord dig = Work().current.tasks.Read(kDig);
    const TaskRecord pour = Work().current.tasks.Read(kPour);
    EXPECT_EQ(NameOf(kDig), "Dig");
    EXPECT_EQ(NameOf(kPour), kPourName);
    EXPECT_EQ(dig.Duration, 3);
    EXPECT_EQ(pour.Duration, 2);
    EXPECT_EQ(pour.Start > dig.End, FollowsDigAfter());
    if (Where() == Opener::PlanningView) {
        Click(F_LinkManager().Command2);
        ASSERT_TRUE(SavedBy("plan.prm", [this] { Click(F_MAIN1().Picture10(1)); }));
    } else {
        EXPECT_FALSE(F_LinkManager().Visible());
        EXPECT_NE(pourStartShown(), shownBefore);
        EXPECT_EQ(grid.Col(), ColumnOf(Where()));
        ASSERT_TRUE(SavedBy("plan.prm", [this] { Click(F_Timeline2().PB1(2)); }));
    }
    EXPECT_EQ(SavedPourFollowsDig(), FollowsDigAfter());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LinkChangesQt,
    ::testing::Combine(::testing::Values(LinkCommand::MakePredecessor, LinkCommand::MakeSuccessor,
                                         LinkCommand::DeleteThePredecessor),
                       ::testing::Values(Opener::TimelineName, Opener::TimelineDuration,
                                         Opener::TimelineStartDate, Opener::PlanningView)),
    [](const ::testing::TestParamInfo<LinkRoad>& info) {
        return std::string(CommandName(std::get<0>(info.param))) + "From" +
               OpenerName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace kv::test
