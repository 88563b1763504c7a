#include "tests/support/services_above.h"

#include "app/upward_services.h"

namespace kv::test {

void RecordServicesAbove(Level level, std::vector<std::string>& calls) {
    UpwardServices& s = Upward();
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    auto withNumber = [&calls](const char* name, int16_t value) {
        calls.push_back(std::string(name) + " " + std::to_string(value));
    };
    if (level < Level::UiPlanning) {
        s.ShowTaskDetails = [withNumber](int16_t& task) { withNumber("ShowTaskDetails", task); };
        s.UpdateCommandStates = [withNumber](int16_t& enabled) {
            withNumber("UpdateCommandStates", enabled);
        };
        s.DrawLabelRows = record("DrawLabelRows");
        s.SetNotesButtonState = [&calls](int16_t enabled, int16_t kind) {
            calls.push_back("SetNotesButtonState " + std::to_string(enabled) + " " +
                            std::to_string(kind));
        };
        s.DeleteLink = record("DeleteLink");
        s.AddSuccessorLink = record("AddSuccessorLink");
        s.AddPredecessorLink = record("AddPredecessorLink");
        s.RepositionTasks = [withNumber](int16_t mode) { withNumber("RepositionTasks", mode); };
    }
    if (level < Level::UiCalendar) {
        s.ShowCalendarPicker = [withNumber](int16_t mode) {
            withNumber("ShowCalendarPicker", mode);
        };
        s.ShowTimePicker = record("ShowTimePicker");
    }
    if (level < Level::UiMain) {
        s.RefreshSubprojectMenus = record("RefreshSubprojectMenus");
    }
    if (level < Level::UiTimeline) {
        s.IsTimelineTaskViewActive = [] { return int16_t{0}; };
        s.OpenTimelineView = record("OpenTimelineView");
        s.RefreshTimeline = record("RefreshTimeline");
        s.RefreshTimelineInPlace = record("RefreshTimelineInPlace");
        s.ArrangeTimelineWindow = record("ArrangeTimelineWindow");
        s.RestoreSavedTimelineColumn = record("RestoreSavedTimelineColumn");
        s.SetTimelineTaskCell = [&calls](int16_t column, const std::string& text) {
            calls.push_back("SetTimelineTaskCell " + std::to_string(column) + " " + text);
        };
        s.BeginTimelineDurationEdit = [&calls] {
            calls.push_back("BeginTimelineDurationEdit");
            return std::string();
        };
        s.ShowTimelineDuration = [&calls](const std::string& text) {
            calls.push_back("ShowTimelineDuration " + text);
        };
        s.EndTimelineDurationEdit = record("EndTimelineDurationEdit");
    }
    if (level < Level::UiSummary) {
        s.RefreshSummaryView = [withNumber](int16_t kind) {
            withNumber("RefreshSummaryView", kind);
        };
    }
}

}  // namespace kv::test
