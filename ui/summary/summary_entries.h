#pragma once
// Adding an empty subproject right after the selected entry of the summary list, and deleting
// the selected subproject, with the list positions kept closed up.

namespace kv {

void AddProjectEntry();
void DeleteProjectEntry();

}  // namespace kv
