#pragma once
// The services of other windows and views that the main window calls and that are not built
// yet. The Program owns one table and installs it; tests put recorders in its place. Each
// default only marks its place, and a default that answers gives the neutral answer (no
// task, one column).

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

struct MainWindowServices {
    // Planning view.
    std::function<void()> BuildLabelRowControls;
    std::function<void()> DrawLabelRows;
    std::function<void()> RedrawPlanningGrid;
    std::function<void(int16_t column, int16_t row)> PlaceCellMarker;
    std::function<int16_t()> MaxTaskColumn;
    std::function<void()> UpdateUsedRowCount;
    std::function<void()> UpdateTaskButtons;
    std::function<int16_t(int16_t row, int16_t column)> FindTaskAtCell;
    std::function<int16_t(int16_t row, int16_t column)> TaskAtCell;
    std::function<void(int16_t rows, int16_t columns)> BuildCellTaskMatrix;
    // PERT view.
    std::function<void()> BuildMapGrid;
    std::function<void()> RedrawPertChart;
    // In-window time-line.
    std::function<void()> ShowTimeSheetPanel;
    std::function<void()> RefreshTimeSheet;
    std::function<void()> ComputeTimeSheetResourceUsage;
    // Task field bar, command states, hint bar.
    std::function<void(int16_t task)> ShowTaskDetails;
    std::function<void(int16_t taskSelected)> UpdateCommandStates;
    std::function<void(const std::string& text, const std::string& mode)> SetHintBar;
    // Project file and shut-down.
    std::function<void()> SaveProject;
    std::function<void()> ExitProgram;

    MainWindowServices();
};

// The installed table; only valid while a Program (or a test's scope) has installed one.
MainWindowServices& MainServices();

// Installs a table for as long as it lives and puts the previous one back at its end.
class MainWindowServicesScope {
  public:
    explicit MainWindowServicesScope(MainWindowServices& services);
    ~MainWindowServicesScope();
    MainWindowServicesScope(const MainWindowServicesScope&) = delete;
    MainWindowServicesScope& operator=(const MainWindowServicesScope&) = delete;

  private:
    MainWindowServices* previous_;
};

}  // namespace kv
