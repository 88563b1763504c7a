#pragma once
// The one table through which lower folders reach behaviour that lives higher up: what shows
// or redraws a window. The Program installs it once at start and keeps it apart from every
// state that a reset wipes; each service still unbuilt only marks its place. Computations on
// the task store are no services: model/ holds them and they are called directly.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/file_names.h"
#include "app/view_keys.h"
#include "base/result.h"

namespace kv {

struct UpwardServices {
    // What lower folders reach above them. The program and the folders that implement these
    // install them; until then each fails loudly with its name.

    // The planning view and task field bar (ui/planning), reached from the task store and the
    // file readers: the task field bar and panel filled with a task's fields, the commands that
    // need an open project enabled or not, the planning rows' titles redrawn.
    std::function<void(int16_t& task)> ShowTaskDetails;
    std::function<void(int16_t& enabled)> UpdateCommandStates;
    std::function<void()> DrawLabelRows;
    // The notes buttons of the main and timeline windows: shown and enabled (-1) or not, and
    // the picture of a task without (kind 1) or with (kind 2) a note.
    std::function<void(int16_t enabled, int16_t kind)> SetNotesButtonState;
    // The link manager's link changes, made by the planning view's link commands.
    std::function<void()> DeleteLink;
    std::function<void()> AddSuccessorLink;
    std::function<void()> AddPredecessorLink;
    // The calendar window (ui/calendar), opened from the task field bar as the working
    // calendar (mode -1) or the date picker (0), and the time picker of its hours boxes.
    std::function<void(int16_t mode)> ShowCalendarPicker;
    std::function<void()> ShowTimePicker;
    // The main window's frame (ui/main): the subproject menus rebuilt.
    std::function<void()> RefreshSubprojectMenus;
    // The timeline window (ui/timeline): whether it shows its task view (-1) or not (0).
    std::function<int16_t()> IsTimelineTaskViewActive;
    // The timeline window brought up in place of the planning window, refreshed (also in place
    // after a change made in another window, its grid cursor and pane width kept) and laid out.
    std::function<void()> OpenTimelineView;
    std::function<void()> RefreshTimeline;
    std::function<void()> RefreshTimelineInPlace;
    std::function<void()> ArrangeTimelineWindow;
    // The timeline window's cell editor: the grid back on the column a picker's pop-up item
    // saved (then forgotten); the text of a column of the grid's current row written without
    // firing the grid's handlers.
    std::function<void()> RestoreSavedTimelineColumn;
    std::function<void(int16_t column, const std::string& text)> SetTimelineTaskCell;
    // A duration applied from the timeline window's cell editor: the editor's text taken and
    // the editor hidden (the grid's column remembered); the refused text put back; the grid's
    // column put back and the window refreshed in place.
    std::function<std::string()> BeginTimelineDurationEdit;
    std::function<void(const std::string& text)> ShowTimelineDuration;
    std::function<void()> EndTimelineDurationEdit;
    // The planning view (ui/planning), after an import: the current subproject's tasks placed
    // right of their predecessors (mode 1) while the option asks for it.
    std::function<void(int16_t mode)> RepositionTasks;

    // The windows not built yet; each only marks its place.

    // The summary window (0 a full refresh, 1 in place).
    std::function<void(int16_t kind)> RefreshSummaryView;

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
