// The timeline window's hooks and the field bar's pickers belong to the run that installs them:
// unfilled or not installed they stop the program naming themselves, and a run that ended
// leaves nothing of them to the next.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ui_planning_run.h"
#include "ui/planning/task_field_bar.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv::test {
namespace {

// EXPECT_DEATH runs its statement in a child process, so the loop goes on after each stop.
// GoogleTest runs suites whose names end in DeathTest before the others.
TEST(InstalledHooksDeathTest, AnUnfilledHookStopsTheProgramNamingItself) {
    TimelineWindowHooks window;
    TaskDateBoxPickers pickers;
    // The structs are made here without a run, so their members still hold what they start with. A
    // hook added to either struct needs a row here to be covered.
    const std::pair<std::string, std::function<void()>> calls[] = {
        {"timeline window hook open", [&] { window.open(); }},
        {"timeline window hook refresh", [&] { window.refresh(); }},
        {"timeline window hook refreshInPlace", [&] { window.refreshInPlace(); }},
        {"timeline window hook arrange", [&] { window.arrange(); }},
        {"timeline window hook setTaskCell", [&] { window.setTaskCell(2, "x"); }},
        {"timeline window hook beginDurationEdit", [&] { window.beginDurationEdit(); }},
        {"timeline window hook showDuration", [&] { window.showDuration("3"); }},
        {"timeline window hook endDurationEdit", [&] { window.endDurationEdit(); }},
        {"date box picker pickDate", [&] { pickers.pickDate(); }},
        {"date box picker pickTime", [&] { pickers.pickTime(); }},
    };
    for (const auto& [name, call] : calls) {
        // The name becomes part of a regular expression matched against the error output, so it
        // must stay free of special characters.
        EXPECT_DEATH(call(), name + " used but not installed") << name;
    }
}

TEST(InstalledHooksDeathTest, ARunThatEndedLeavesItsHooksToNoOtherRun) {
    // The list is declared before both runs because the hooks capture it by reference and must not
    // outlive it.
    std::vector<std::string> calls;
    {
        UiPlanningRun first;
        TimelineWindow().open = [&calls] { calls.push_back("the first run's open"); };
        DateBoxPickers().pickDate = [&calls] { calls.push_back("the first run's pickDate"); };
    }
    // With no run alive the whole set is missing, so the message names the set and not a single
    // hook.
    EXPECT_DEATH(TimelineWindow(), "timeline window hooks used but not installed");
    EXPECT_DEATH(DateBoxPickers(), "date box pickers used but not installed");
    UiPlanningRun second;
    RecordTimelineWindowCalls(calls);
    TimelineWindow().open();
    EXPECT_EQ(calls, std::vector<std::string>{"OpenTimelineView"});
    // The second run has its own pickers, but nobody filled pickDate. The message therefore names
    // the member, and the first run's function is not called.
    EXPECT_DEATH(DateBoxPickers().pickDate(), "date box picker pickDate used but not installed");
}

}  // namespace
}  // namespace kv::test
