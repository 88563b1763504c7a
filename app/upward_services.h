#pragma once
// The one table through which lower folders reach behaviour that lives higher up: what shows
// or redraws a window. The Program installs it once at start and keeps it apart from every
// state that a reset wipes; each service still unbuilt only marks its place. Computations on
// the task store are no services: model/ holds them and they are called directly.

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

struct UpwardServices {
    // Fills the task field bar and the task panel with the task's fields.
    std::function<void(int16_t& task)> ShowTaskDetails;
    // Rebuilds the subproject menus of the main windows.
    std::function<void()> RefreshSubprojectMenus;
    // Enables or disables the commands that need an open project.
    std::function<void(int16_t& enabled)> UpdateCommandStates;
    // Writes the settings file.
    std::function<void()> SaveSettings;

    // The planning view.
    std::function<void()> DrawLabelRows;
    std::function<void()> RedrawPlanningGrid;
    std::function<void(int16_t column, int16_t row)> PlaceCellMarker;
    std::function<void(int16_t column, int16_t row)> SelectCell;
    // The PERT view.
    std::function<void()> RedrawPertChart;
    // The timeline window and the in-window time-line.
    std::function<void()> OpenTimelineView;
    std::function<void()> RefreshTimeline;
    std::function<void()> ShowTimeSheetPanel;
    // Rebuilds the in-window time-line's rows (-1 after a row insertion, else 0).
    std::function<void(int16_t& inserted)> BuildTimeSheetRows;
    std::function<void()> RefreshTimeSheet;
    std::function<void()> ComputeTimeSheetResourceUsage;
    // The hint bar of the main window.
    std::function<void(const std::string& text, const std::string& mode)> SetHintBar;
    // The currency menus and money texts: "dollars", "pounds", "euro" or a symbol.
    std::function<void(const std::string& kind)> SetCurrencySymbol;
    // The file commands and shut-down.
    std::function<void()> OpenProject;
    std::function<void()> SaveProject;
    std::function<void()> ExitProgram;

    UpwardServices();
};

// The installed table; only valid while a Program (or a test's scope) has installed one.
UpwardServices& Upward();

// Installs a table for as long as it lives and puts the previous one back at its end; a test
// installs a copy of Upward() with recording fakes in it.
class UpwardServicesScope {
  public:
    explicit UpwardServicesScope(UpwardServices& services);
    ~UpwardServicesScope();
    UpwardServicesScope(const UpwardServicesScope&) = delete;
    UpwardServicesScope& operator=(const UpwardServicesScope&) = delete;

  private:
    UpwardServices* previous_;
};

}  // namespace kv
