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
    }
    if (level < Level::UiMain) {
        s.RedrawCurrentView = [&calls](FieldBarDuringRedraw fieldBar) {
            calls.push_back(fieldBar == FieldBarDuringRedraw::Held
                                ? "RedrawCurrentView held"
                                : "RedrawCurrentView refillable");
        };
        s.RefreshSubprojectMenus = record("RefreshSubprojectMenus");
    }
    if (level < Level::UiPert) {
        s.RedrawPertChart = record("RedrawPertChart");
        s.RepositionTasks = [withNumber](int16_t mode) { withNumber("RepositionTasks", mode); };
    }
    if (level < Level::UiTimesheet) {
        s.ShowTimeSheetPanel = record("ShowTimeSheetPanel");
        s.BuildTimeSheetRows = [withNumber](int16_t& allSubprojects) {
            withNumber("BuildTimeSheetRows", allSubprojects);
        };
        s.RefreshTimeSheet = record("RefreshTimeSheet");
        s.DrawTimeSheetChart = [&calls](double) { calls.push_back("DrawTimeSheetChart"); };
        s.ComputeTimeSheetResourceUsage = record("ComputeTimeSheetResourceUsage");
        s.AddTaskFromTimeSheet = record("AddTaskFromTimeSheet");
        s.DeleteTaskFromTimeSheet = record("DeleteTaskFromTimeSheet");
    }
    if (level < Level::UiPrinting) {
        s.OpenPrinterDialog = record("OpenPrinterDialog");
    }
    if (level < Level::UiSummary) {
        s.ShowSummaryView = record("ShowSummaryView");
        s.RefreshSummaryView = [withNumber](int16_t kind) {
            withNumber("RefreshSummaryView", kind);
        };
        s.RollUpSubprojectSchedules = record("RollUpSubprojectSchedules");
        s.SyncSubprojectFromSummaryRow = [withNumber](int16_t row) {
            withNumber("SyncSubprojectFromSummaryRow", row);
        };
        s.StoreSummaryRowTitle = record("StoreSummaryRowTitle");
    }
    if (level < Level::UiGantt) {
        s.RedrawGanttChart = record("RedrawGanttChart");
        s.ComputeGanttOffset = record("ComputeGanttOffset");
        s.ScrollGanttToColumn = [withNumber](int16_t column) {
            withNumber("ScrollGanttToColumn", column);
        };
    }
    if (level < Level::Program) {
        s.SaveSettings = record("SaveSettings");
        s.ExitProgram = record("ExitProgram");
        s.CreateNewProject = record("CreateNewProject");
        s.PlacePredecessorWindow = record("PlacePredecessorWindow");
        s.PlaceNotesWindow = record("PlaceNotesWindow");
    }
}

}  // namespace kv::test
