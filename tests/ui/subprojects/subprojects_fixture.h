#pragma once
// An open project of three subprojects, on the run of the test's level, with the main window
// shown and the view services recorded.

#include <string>

#include "tests/ui/planning/task_edits_test.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv::test {

template <class LevelRun>
class SubprojectsTest : public TaskEditsTest<LevelRun> {
  protected:
    using TaskEditsTest<LevelRun>::calls;
    using TaskEditsTest<LevelRun>::Main;

    SubprojectsTest() {
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        TimelineWindow().refresh = record("RefreshTimeline");
        TimeSheetView().show = record("ShowTimeSheetPanel");
    }
    // Subproject 1 "one" (three tasks), 2 "two" (two tasks), 3 "three" (one task).
    void SetUp() override {
        this->MakeProject("plan", {{"one", {Task("a"), Task("b", 0, 1), Task("c", 0, 2)}, {"r1"}},
                                   {"two", {Task("d"), Task("e", 0, 1)}, {"r2"}},
                                   {"three", {Task("f")}, {"r3"}}});
        Main().Show();
        calls.clear();
    }
};

}  // namespace kv::test
