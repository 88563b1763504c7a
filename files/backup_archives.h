#pragma once
// The ten backup copies of the project in the program folder's backup folder, newest first:
// kv_archive_1.prm and .rsc to kv_archive_10.prm and .rsc.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/result.h"

namespace kv {

// With mode 2 (saving) writes the open project as the newest copy and shifts every older copy
// one generation down, dropping the tenth; any other mode does nothing. The new copy is
// written beside the others first and each generation's two files move as a pair
// (files/paired_files.h), so after a kill at any moment the next rotation, or an open of a
// copy, finds every copy whole and beside its own resource list. No other program rotates the
// copies (OtherWriters::kNone): the next rotation takes what a killed one left even where the
// file system refuses locks. The marks of the copies' contents that the journals of the moves
// need come from a record of them (files/backup_marks.h), so a rotation reads only the copy it
// writes. A killed write or move that cannot be finished has its files kept apart, a generation's
// in one folder (files/unfinished_rotation.h), and the rotation goes on, also where the record of
// kept files cannot be written; the message that says so, naming every folder of kept files, is
// shown by the next rotation where a kill comes first. The first failure ends the rotation with
// one message; a failed write moves no copy.
// The copies never carry the in-use marker.
void RotateBackupArchives(int16_t mode);

// At the start: says what a rotation killed before it said so left to say of the files it kept
// apart, once they are together, as the next rotation would.
void SayWhatAKilledRotationLeftToSay();

// The folder of the copies: "backup" in the program folder.
std::filesystem::path BackupFolder();

// The resource list of a project file that a rotation kept apart: where the file lies in a folder
// of kept files under a name that a rotation's write or move puts a project file in place by, the
// list that keeping put beside it, under whatever name it was kept, until a save of the project
// file where it is wrote its own list (ListKeptWith); an error where which goes with it cannot be
// told; nothing for any other file.
std::optional<Result<std::filesystem::path>> KeptListOf(const std::filesystem::path& projectFile);

}  // namespace kv
