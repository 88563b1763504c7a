#pragma once
// The ten backup copies of the project in the program folder's backup folder, newest first:
// kv_archive_1.prm and .rsc to kv_archive_10.prm and .rsc.

#include <cstdint>

namespace kv {

// With mode 2 (saving) shifts every copy one generation older, dropping the tenth, and writes
// the open project as the newest copy; any other mode does nothing. A step that fails is
// skipped without a message. The copies never carry the in-use marker.
void RotateBackupArchives(int16_t mode);

}  // namespace kv
