#pragma once
// The cost panel's Export and Import buttons: both project lists to and from a resource list
// file the user chooses.

namespace kv {

void ExportCostLists();
// The list grid the panel shows is filled again from what was read.
void ImportCostLists();

}  // namespace kv
