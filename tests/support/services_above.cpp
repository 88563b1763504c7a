/*
 * Replaces services in the upward table with lambdas that append the call's name, and its number
 * where it has one, to the caller's list. The level picks the groups to replace; the table's other
 * entries stay as they were.
 */
#include "tests/support/services_above.h"

#include "app/upward_services.h"

namespace kv::test {

void RecordServicesAbove(Level level, std::vector<std::string>& calls) {
    UpwardServices& s = Upward();
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    auto withNumber = [&calls](const char* name, int16_t value) {
        calls.push_back(std::string(name) + " " + std::to_string(value));
    };
    // At Level::Tasks both groups are recorded, at UiPlanning only RefreshSubprojectMenus, and
    // from UiMain up nothing.
    if (level < Level::UiPlanning) {
        s.ShowTaskDetails = [withNumber](int16_t task) { withNumber("ShowTaskDetails", task); };
        s.UpdateCommandStates = [withNumber](int16_t& enabled) {
            withNumber("UpdateCommandStates", enabled);
        };
        s.DrawLabelRows = record("DrawLabelRows");
        s.RepositionTasks = [withNumber](int16_t mode) { withNumber("RepositionTasks", mode); };
    }
    if (level < Level::UiMain) {
        s.RefreshSubprojectMenus = record("RefreshSubprojectMenus");
    }
}

}  // namespace kv::test
