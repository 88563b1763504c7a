#pragma once
// The subproject entries of the main and timeline windows' menus, and the windows' caption.

#include <string>

namespace kv {

// Shows an entry for each of the first five subprojects under its stored name and checks the
// current one (none when it is beyond the fifth).
void RefreshSubprojectMenus();

// The project name, followed by "\" and the current subproject's 20-character name when the
// project has two or more subprojects.
std::string SubprojectWindowCaption();

}  // namespace kv
