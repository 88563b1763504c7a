/*
 * Installs the planning behaviour and fills the hooks of windows from higher levels with
 * recorders. The timeline window's hooks write through one pointer shared by the whole file, which
 * is null until a test names a list; the time-sheet hooks hold their list directly. A higher
 * level's constructor runs later and can put its own hooks over these.
 */
#include "tests/support/ui_planning_run.h"

#include "ui/planning/planning_handlers.h"

namespace kv::test {

namespace {

// While this is null, recorded calls are dropped. One pointer serves all runs, so two live at once
// would share it.
std::vector<std::string>* timelineWindowCalls = nullptr;

void RecordTimelineWindow(std::string call) {
    if (timelineWindowCalls != nullptr) {
        timelineWindowCalls->push_back(std::move(call));
    }
}

}  // namespace

UiPlanningRun::UiPlanningRun() {
    InstallPlanningHandlers();
    InstallPlanningServices(Services());
    timelineWindowCalls = nullptr;
    // The hook keeps only the name and looks up the list when called, so a test can name its list
    // after the hooks are set.
    auto record = [](const char* name) { return [name] { RecordTimelineWindow(name); }; };
    TimelineWindowHooks& window = timelineWindow_;
    window.open = record("OpenTimelineView");
    window.refresh = record("RefreshTimeline");
    window.refreshInPlace = record("RefreshTimelineInPlace");
    window.arrange = record("ArrangeTimelineWindow");
    // Column 2 with text "abc" is recorded as "SetTimelineTaskCell 2 abc".
    window.setTaskCell = [](int16_t column, const std::string& text) {
        RecordTimelineWindow("SetTimelineTaskCell " + std::to_string(column) + " " + text);
    };
    window.beginDurationEdit = [] {
        RecordTimelineWindow("BeginTimelineDurationEdit");
        return std::string();
    };
    window.showDuration = [](const std::string& text) {
        RecordTimelineWindow("ShowTimelineDuration " + text);
    };
    window.endDurationEdit = record("EndTimelineDurationEdit");
}

UiPlanningRun::~UiPlanningRun() {
    // The test's list may die with the test, so the pointer must not outlast the run.
    timelineWindowCalls = nullptr;
}

// Call this after the run is constructed, since its constructor clears the pointer; the list must
// live as long as calls can come.
void RecordTimelineWindowCalls(std::vector<std::string>& calls) {
    timelineWindowCalls = &calls;
}

// The hooks hold calls by reference, so the list must outlive their use. At UiPlanning both groups
// are recorded, at UiTimesheet only the summary row's title, and from UiSummary up none.
void RecordTimeSheetViewAbove(Level level, std::vector<std::string>& calls) {
    TimeSheetViewHooks& view = TimeSheetView();
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    if (level < Level::UiTimesheet) {
        view.show = record("ShowTimeSheetPanel");
        view.rebuildRows = [&calls](int16_t allSubprojects) {
            calls.push_back("BuildTimeSheetRows " + std::to_string(allSubprojects));
        };
        // The number passed is dropped; only the name is recorded.
        view.drawChart = [&calls](double) { calls.push_back("DrawTimeSheetChart"); };
        view.addTask = record("AddTaskFromTimeSheet");
        view.deleteTask = record("DeleteTaskFromTimeSheet");
    }
    if (level < Level::UiSummary) {
        view.retitleSummaryRow = record("StoreSummaryRowTitle");
    }
}

}  // namespace kv::test
