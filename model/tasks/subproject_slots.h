#pragma once
// Moving a subproject between its slot in the all-subproject files and the current set.

#include <cstdint>

namespace kv {

// Makes subproject s's slot the content of the current set and sets TaskCount and
// LabelRowCount from its table entry; CurrentSubproject is the caller's to set.
void LoadSubproject(int16_t subproject);

// Refreshes the usage factors of the current set, writes TaskCount and LabelRowCount into
// entry s of the subproject table and copies the current set into slot s, whatever
// CurrentSubproject is.
void StoreSubproject(int16_t subproject);

}  // namespace kv
