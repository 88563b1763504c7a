#include "tests/support/ui_planning_run.h"

#include "ui/planning/planning_handlers.h"

namespace kv::test {

UiPlanningRun::UiPlanningRun() {
    InstallPlanningHandlers();
    InstallPlanningServices(Services());
}

void RecordTimeSheetViewAbove(Level level, std::vector<std::string>& calls) {
    TimeSheetViewHooks& view = TimeSheetView();
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    if (level < Level::UiTimesheet) {
        view.show = record("ShowTimeSheetPanel");
        view.rebuildRows = [&calls](int16_t allSubprojects) {
            calls.push_back("BuildTimeSheetRows " + std::to_string(allSubprojects));
        };
        view.drawChart = [&calls](double) { calls.push_back("DrawTimeSheetChart"); };
        view.addTask = record("AddTaskFromTimeSheet");
        view.deleteTask = record("DeleteTaskFromTimeSheet");
    }
    if (level < Level::UiSummary) {
        view.retitleSummaryRow = record("StoreSummaryRowTitle");
    }
}

}  // namespace kv::test
