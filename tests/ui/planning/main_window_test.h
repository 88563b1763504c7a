#pragma once
// The fixture of the main window's tests: the run of the test's level whose view services in
// the upward table record their calls, the main window loaded. Only the folders below ui/main
// call through that table; what the folders of the level call directly runs for real, so a test
// reads its effect off the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/canvas.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_planning_run.h"
#include "ui/planning/chart_views.h"

namespace kv::test {

// Tells whether the planning board (F_MAIN1.Picture3) was redrawn since the watch started: it
// leaves a dot in a colour the painter never uses, and only a full redraw clears the board.
class BoardRedrawWatch {
  public:
    BoardRedrawWatch() { Restart(); }

    // Watches from now on.
    void Restart() {
        PictureBox& board = F_MAIN1().Picture3;
        const double x = board.CurrentX();
        const double y = board.CurrentY();
        board.Line(0, 0, 0, 0, kMark);
        board.SetCurrentX(x);
        board.SetCurrentY(y);
    }
    bool Redrawn() const {
        return std::none_of(F_MAIN1().Picture3.Items().begin(), F_MAIN1().Picture3.Items().end(),
                            [](const DrawItem& item) {
                                const auto* line = std::get_if<DrawnLine>(&item);
                                return line != nullptr && line->color == kMark;
                            });
    }

  private:
    static constexpr Color kMark = Rgb(1, 2, 3);
};

template <class LevelRun>
class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        RecordServicesAbove(LevelRun::kLevel, calls);
        RecordChartViewsAbove(LevelRun::kLevel, calls);
        RecordTimeSheetViewAbove(LevelRun::kLevel, calls);
        UpwardServices& services = Upward();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        services.DrawLabelRows = record("DrawLabelRows");
        TimeSheetView().show = record("ShowTimeSheetPanel");
        ChartViewOf(MainView::TimeLine).recompute = record("ComputeTimeSheetResourceUsage");
        services.ShowTaskDetails = [this](int16_t task) {
            calls.push_back("ShowTaskDetails " + std::to_string(task));
        };
        services.UpdateCommandStates = [this](int16_t& selected) {
            calls.push_back("UpdateCommandStates " + std::to_string(selected));
        };
        F_MAIN1();
    }

    SharedState& State() { return program.State(); }
    F_MAIN1Form& Main() { return F_MAIN1(); }
    QueuedMessageBoxes& Boxes() { return program.Windows().messageBoxes; }
    std::string HintBarText() { return Main().StatusBar1.PanelText(1); }

    // Makes RedrawPertChart note what the window showed as it ran (the field bar's task number
    // and whether a task counted as selected), so a test can tell which steps came before it.
    void NoteTheFieldsAtEachPertRedraw() {
        ChartViewOf(MainView::Pert).redraw = [this] {
            calls.push_back("RedrawPertChart");
            fieldsAtPertRedraw = "'" + Main().Label9.Caption() + "' " +
                                 (State().TaskSelected == -1 ? "selected" : "not selected");
        };
    }

    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }

    // Makes the subproject one task (record 1) at the cell, so the used rows and columns
    // reach just that far.
    void PlaceOnlyTask(int16_t row, int16_t column) {
        TaskRecord task;
        task.ID = 1;
        task.Row = row;
        task.Col = column;
        program.Files().current.tasks.Write(1, task);
        State().TaskCount = 1;
    }

    LevelRun program;
    std::vector<std::string> calls;
    std::string fieldsAtPertRedraw;
};

}  // namespace kv::test
