#pragma once
// The one table through which lower folders reach behaviour that lives higher up: what shows
// or redraws a window. The Program installs it once at start and keeps it apart from every
// state that a reset wipes; each service still unbuilt only marks its place. Computations on
// the task store are no services: model/ holds them and they are called directly.

#include <cstdint>
#include <functional>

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
