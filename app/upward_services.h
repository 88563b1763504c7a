#pragma once
// The one table through which the task store and the file readers (model/, files/) reach the
// windows above them. The Program installs it once at start and keeps it apart from every state
// that a reset wipes. Windows reach each other directly, through a continuation their opener
// passes, or through a hook the lower window's folder owns; computations on the task store are
// no services: model/ holds them and they are called directly.

#include <cstdint>
#include <functional>

namespace kv {

struct UpwardServices {
    // What lower folders reach above them. The program and the folders that implement these
    // install them; until then each fails loudly with its name.

    // The planning view and task field bar (ui/planning), reached from the task store and the
    // file readers: the task field bar and panel filled with a task's fields, the commands that
    // need an open project enabled or not, the planning rows' titles redrawn.
    std::function<void(int16_t task)> ShowTaskDetails;
    std::function<void(int16_t& enabled)> UpdateCommandStates;
    std::function<void()> DrawLabelRows;
    // The main window's frame (ui/main): the subproject menus rebuilt.
    std::function<void()> RefreshSubprojectMenus;
    // The planning view (ui/planning), after an import: the current subproject's tasks placed
    // right of their predecessors (mode 1) while the option asks for it.
    std::function<void(int16_t mode)> RepositionTasks;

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
