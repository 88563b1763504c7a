#pragma once
// The fixture of the main window's tests: a fresh Program whose view services record their
// calls, the main window loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "tests/support/test_program.h"

namespace kv::test {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        UpwardServices& services = Upward();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        services.DrawLabelRows = record("DrawLabelRows");
        services.RedrawPertChart = record("RedrawPertChart");
        services.ShowTimeSheetPanel = record("ShowTimeSheetPanel");
        services.RefreshTimeSheet = record("RefreshTimeSheet");
        services.ComputeTimeSheetResourceUsage = record("ComputeTimeSheetResourceUsage");
        services.ShowTaskDetails = [this](int16_t& task) {
            calls.push_back("ShowTaskDetails " + std::to_string(task));
        };
        services.UpdateCommandStates = [this](int16_t& selected) {
            calls.push_back("UpdateCommandStates " + std::to_string(selected));
        };
        services.ExitProgram = record("ExitProgram");
        F_MAIN1();
    }

    SharedState& State() { return program.GetProgram().State(); }
    F_MAIN1Form& Main() { return F_MAIN1(); }
    QueuedMessageBoxes& Boxes() { return program.Windows().messageBoxes; }

    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }

    // Makes the subproject one task (record 1) at the cell, so the used rows and columns
    // reach just that far.
    void PlaceOnlyTask(int16_t row, int16_t column) {
        TaskRecord task;
        task.Row = row;
        task.Col = column;
        program.GetProgram().Files().current.tasks.Write(1, task);
        State().TaskCount = 1;
    }

    TestProgram program;
    std::vector<std::string> calls;
};

}  // namespace kv::test
