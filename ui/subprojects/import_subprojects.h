#pragma once
// The Import Project command: the subprojects of another project file appended after the
// open ones. The open project keeps its name and its file.

namespace kv {

void ImportProjectAsSubprojects();

}  // namespace kv
