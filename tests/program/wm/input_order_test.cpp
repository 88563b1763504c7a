// Input keeps its order: keys typed while a command runs and a click made after them are handled
// once the command is done, the keys first, whatever the command lets run meanwhile. Real presses
// through the X server under a window manager.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/tasks/work_files.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/x_server_clicks.h"
#include "ui/timeline/timeline_grid.h"

namespace kv::test {
namespace {

// The name of the task the command took, once the keys renamed T02 "Neu".
std::string NameOfTask(int16_t task) {
    return task >= 1 && task <= Shared().TaskCount
               ? TrimBlanks(Work().current.tasks.Read(task).Description)
               : std::string();
}

std::string ImportantTask() {
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        if (Work().current.tasks.Read(task).Important == -1) {
            return NameOfTask(task);
        }
    }
    return {};
}

// Commands of the timeline window that work on the current task: a click's and a menu item's.
enum class CurrentTaskCommand { ImportantMarker, InterlockSource };

const char* CurrentTaskCommandName(CurrentTaskCommand command) {
    return command == CurrentTaskCommand::ImportantMarker ? "ImportantMarker" : "InterlockSource";
}

void PrintTo(CurrentTaskCommand command, std::ostream* out) {
    *out << CurrentTaskCommandName(command);
}

Control& CommandControl(CurrentTaskCommand command) {
    F_Timeline2Form& form = F_Timeline2();
    if (command == CurrentTaskCommand::ImportantMarker) {
        return form.Label2;
    }
    return form.m3_SelectInterprojectLinkSource;
}

// The task the command worked on.
std::string TaskTaken(CurrentTaskCommand command) {
    if (command == CurrentTaskCommand::ImportantMarker) {
        return ImportantTask();
    }
    return NameOfTask(Shared().InterlockSourceTask);
}

class KeysThenAClickWhileACommandRuns : public XServerClickTest,
                                        public ::testing::WithParamInterface<CurrentTaskCommand> {
  protected:
    void SetUp() override { ShowSixTasksInTheTimelineWindow(); }

    static FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }
};

// A click on T02's name, the command, and while its first step lets events run the user types
// "Neu" and clicks T04's name: the command works on T02, the name renames T02, and the cursor
// ends on T04. The click does not overtake the keys typed before it.
TEST_P(KeysThenAClickWhileACommandRuns, AreHandledInTheirOrderAfterIt) {
    const CurrentTaskCommand command = GetParam();
    std::function<void()>& handler = CommandControl(command).onClick;
    handler = [this, run = handler] {
        const InputReceived received;
        SendKeys(Strokes("Neu"));
        SendClick(
            OnTheServer(*WidgetOf(Grid()), CellMiddle(Grid(), RowOf("T04"), kDescriptionColumn)),
            kLeftButton);
        EXPECT_TRUE(received.HadWhileLettingEventsRun(KeyEventsOf(Strokes("Neu")), 1))
            << "the keys and the click did not reach the program while the command ran";
        run();
    };
    F_Timeline2Form& form = F_Timeline2();
    ClickCell(Grid(), RowOf("T02"), kDescriptionColumn);
    ASSERT_EQ(form.ActiveControl(), &form.Text1);
    if (command == CurrentTaskCommand::ImportantMarker) {
        Click(form.Label2);
    } else {
        ChooseMenuItem(form.m3_MultipleProjects, form.m3_SelectInterprojectLinkSource);
    }
    const std::vector<std::string> names{"T01", "Neu", "T03", "T04", "T05", "T06"};
    EXPECT_EQ(ColumnDownToEmpty(Grid(), kDescriptionColumn), names);
    EXPECT_EQ(TaskTaken(command), "Neu");
    EXPECT_EQ(Grid().TextMatrix(Grid().Row(), kDescriptionColumn), "T04");
}

INSTANTIATE_TEST_SUITE_P(Commands, KeysThenAClickWhileACommandRuns,
                         ::testing::Values(CurrentTaskCommand::ImportantMarker,
                                           CurrentTaskCommand::InterlockSource),
                         [](const ::testing::TestParamInfo<CurrentTaskCommand>& info) {
                             return std::string(CurrentTaskCommandName(info.param));
                         });

}  // namespace
}  // namespace kv::test
