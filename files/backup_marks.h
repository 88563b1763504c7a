#pragma once
// The marks of what the backup copies' files hold, kept in the program folder, each with the
// version of the file it was made from. A rename keeps a file's version, so a rotation knows the
// mark of every copy it moves, for the journal of the move, without reading the copy; a file
// that the record does not name as it is now (the folder copied, a file put there by hand, the
// record lost) is read instead.

#include <optional>
#include <vector>

#include "base/content_mark.h"
#include "base/file_version.h"
#include "base/result.h"

namespace kv {

// What a file held when it was marked, and the version it had then.
struct MarkedVersion {
    FileVersion version;
    ContentMark mark;
    bool operator==(const MarkedVersion& other) const = default;
};

// The record; nothing where there is none, or where it is in no form of ours.
std::vector<MarkedVersion> ReadBackupMarks();

// Replaces the record with these marks.
[[nodiscard]] Status WriteBackupMarks(const std::vector<MarkedVersion>& marks);

// The recorded mark of the file of this version; nothing where the record names no such file.
std::optional<ContentMark> RecordedMarkOf(const std::vector<MarkedVersion>& marks,
                                          const FileVersion& version);

}  // namespace kv
