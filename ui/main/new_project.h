#pragma once
// The work files at start-up and the empty project "new_proj" that the program starts with
// and the New commands start from.

#include "base/result.h"

namespace kv {

// The current-subproject set is the Program's, open since the run started; fails when it is
// not open.
[[nodiscard]] Status OpenCurrentWorkFiles();
// The all-subproject set as a project of one subproject: the subproject table's first five
// names, one subproject, the Window menus refreshed. Fails when the set is not open.
[[nodiscard]] Status OpenAllSubprojectWorkFiles();

// One subproject "Project 1" with the task "First Task" of one working day in the first cell
// and the label row "Start Project"; nothing while the busy flag is set.
void CreateNewProject();

// True while the project has no file of the user's (SharedState::ProjectUntitled): a plan the user
// opened is no untitled one, whatever it is called and wherever it lies.
bool IsUntitledProject();
// The new project just made is the untitled one, and what it holds is kept for
// IsUntouchedNewProject: the start and File > New.
void BeginUntitledProject();
// True while the project is the new project and still holds exactly what it held when the
// program made it, whatever the changed mark says: leaving it loses nothing.
bool IsUntouchedNewProject();

// Empties the task number and description of the task field bar.
void ClearTaskPanelText();
// The hidden predecessor window, which only anchors the notes window.
void PlacePredecessorWindow();
void PlaceNotesWindow();

}  // namespace kv
