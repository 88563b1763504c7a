#pragma once
// The subproject entries of the main and timeline windows' menus.

namespace kv {

// Shows an entry for each of the first five subprojects under its stored name and checks the
// current one (none when it is beyond the fifth).
void RefreshSubprojectMenus();

}  // namespace kv
