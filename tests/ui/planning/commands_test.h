#pragma once
// The main window's fixture with the services of windows not built yet recorded in `calls`; the
// commands themselves run for real.

#include <filesystem>
#include <string>

#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv::test {

template <class LevelRun>
class CommandsTest : public MainWindowTest<LevelRun> {
  protected:
    using MainWindowTest<LevelRun>::calls;
    using MainWindowTest<LevelRun>::program;
    using MainWindowTest<LevelRun>::Main;
    using MainWindowTest<LevelRun>::State;

    CommandsTest() {
        TimelineWindow().open = [this] { calls.push_back("OpenTimelineView"); };
        // The tasks stay where a command puts them unless a test asks for repositioning.
        Main().m1_AutoReposition.SetChecked(false);
    }

    // The open project is `name` in the program folder, unchanged.
    void NameProject(const std::string& name) {
        State().ProjectName = name;
        State().ProjectFile = {program.Folder().string() + "/", name, "prm", "OK   "};
        State().ProjectChanged = 0;
    }
    std::filesystem::path ProjectPath() {
        return program.Folder() / (State().ProjectName + ".prm");
    }

    // Subproject 1 holds `count` ASAP tasks of one day, task n in row n; the last one is current
    // and the duration box holds `typedDuration`, typed but not applied.
    void MakeTasks(int16_t count, const std::string& typedDuration) {
        SharedState& shared = State();
        shared.SubprojectCount = 1;
        shared.CurrentSubproject = 1;
        for (int16_t n = 1; n <= count; ++n) {
            TaskRecord task;
            task.ID = n;
            task.Row = static_cast<int16_t>(n - 1);
            task.Duration = 1;
            task.Asap = -1;
            Work().current.tasks.Write(n, task);
        }
        shared.TaskCount = count;
        shared.SubprojectTable[1].NTasks = count;
        StoreSubproject(1);
        MakeTaskCurrentForTest(shared, count);
        Main().Text5.SetText(typedDuration);
    }
    TaskRecord CurrentSetTask(int16_t task) { return Work().current.tasks.Read(task); }

    // The calls a command made, the fixture's earlier ones left out; the settings file the
    // fixture wrote is taken away, so SettingsWritten() tells the command's own write.
    std::vector<std::string> CallsOf(const std::function<void()>& command) {
        calls.clear();
        (void)program.TakeSettingsWrite();
        command();
        return calls;
    }
    bool SettingsWritten() { return program.TakeSettingsWrite(); }
};

}  // namespace kv::test
