#pragma once
// The main window's fixture with every operation its commands call recorded in `calls`, the
// settings write among them.

#include <string>

#include "tests/ui/main/main_window_test.h"

namespace kv::test {

class CommandsTest : public MainWindowTest {
  protected:
    CommandsTest() {
        UpwardServices& s = Upward();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        auto recordNumber = [this](const char* name) {
            return [this, name](int16_t value) {
                calls.push_back(std::string(name) + " " + std::to_string(value));
            };
        };
        auto recordText = [this](const char* name) {
            return [this, name](const std::string& text) {
                calls.push_back(std::string(name) + " " + text);
            };
        };
        s.SaveSettings = record("SaveSettings");
        s.OpenProject = record("OpenProject");
        s.OpenTimelineView = record("OpenTimelineView");
        s.NewProject = record("NewProject");
        s.SaveProjectAs = record("SaveProjectAs");
        s.ExportCsv = record("ExportCsv");
        s.ExportMpx = record("ExportMpx");
        s.ExportMsProjectCsv = record("ExportMsProjectCsv");
        s.PreparePertPrinting = recordNumber("PreparePertPrinting");
        s.OpenPrinterDialog = record("OpenPrinterDialog");
        s.OpenHistoryProject = [this](FilePathParts& entry) {
            calls.push_back("OpenHistoryProject " + entry.Folder + entry.Name);
        };
        s.ExitFromDetailView = record("ExitFromDetailView");
        s.CopyTask = record("CopyTask");
        s.PasteTask = record("PasteTask");
        s.AddTaskAtCell = recordNumber("AddTaskAtCell");
        s.DeleteTaskAtCell = recordNumber("DeleteTaskAtCell");
        s.InsertColumn = recordNumber("InsertColumn");
        s.RemoveGridColumn = recordNumber("RemoveGridColumn");
        s.InsertRow = recordNumber("InsertRow");
        s.RemoveRow = recordNumber("RemoveRow");
        s.SetTimelineRowMode = recordText("SetTimelineRowMode");
        s.OpenReportGeneratorFromDetail = record("OpenReportGeneratorFromDetail");
        s.AddSubproject = record("AddSubproject");
        s.ShowDeleteSubprojectsDialog = record("ShowDeleteSubprojectsDialog");
        s.NameSubprojects = record("NameSubprojects");
        s.ImportProjectAsSubprojects = record("ImportProjectAsSubprojects");
        s.ShowExportSubprojectsDialog = record("ShowExportSubprojectsDialog");
        s.MergeAllSubprojects = record("MergeAllSubprojects");
        s.SwitchToSubproject = recordNumber("SwitchToSubproject");
        s.SelectInterlockSource = record("SelectInterlockSource");
        s.ConnectInterlock = record("ConnectInterlock");
        s.ShowRecoveryWindow = record("ShowRecoveryWindow");
        s.SelectRowsToMove = record("SelectRowsToMove");
        s.MoveSelectedRows = record("MoveSelectedRows");
        s.ShowCalendarPicker = recordNumber("ShowCalendarPicker");
        s.OpenTaskCosts = record("OpenTaskCosts");
        s.SelectCostPanelTab = recordNumber("SelectCostPanelTab");
        s.ShowTaskCostsDialog = recordText("ShowTaskCostsDialog");
        s.CommitDurationEdit = recordNumber("CommitDurationEdit");
        s.RepositionTasks = recordNumber("RepositionTasks");
        s.SetAllTasksAsap = record("SetAllTasksAsap");
        s.SetTaskAsap = record("SetTaskAsap");
        s.SetTaskAlap = record("SetTaskAlap");
        s.SetTaskDuration = record("SetTaskDuration");
    }

    // The calls a command made, the fixture's earlier ones left out.
    std::vector<std::string> CallsOf(const std::function<void()>& command) {
        calls.clear();
        command();
        return calls;
    }
};

}  // namespace kv::test
