#pragma once
// The record of the files that backup rotations kept apart (files/unfinished_rotation.h), in the
// program folder: every folder made for them, the moves of the last keeping, and what is still to
// be said of them. Written before a keeping's first move, it lets the next rotation finish a
// keeping that a kill cut short into the same folder, and say what a killed rotation could not.

#include <optional>
#include <string>
#include <vector>

#include "base/content_mark.h"
#include "base/result.h"

namespace kv {

// A file's move into a folder of kept files, both by their ways from the backup folder.
struct KeptFileMove {
    std::string from;
    std::string to;
    bool operator==(const KeptFileMove& other) const = default;
};

// What a keeping left at the name of a kept project file's own resource list, which a save of the
// project file where it is writes: told from a list saved since by its content alone.
struct KeptOwnList {
    std::string file;                   // by its way from the backup folder
    std::optional<ContentMark> asKept;  // nothing where no file was there
    bool operator==(const KeptOwnList& other) const = default;
};

struct KeptFilesRecord {
    std::vector<std::string> folders;   // every folder of kept files made, by name
    std::vector<KeptFileMove> moves;    // made once each target is there
    std::string toSay;                  // nothing once said
    std::vector<KeptOwnList> ownLists;  // of the folders still there
    bool operator==(const KeptFilesRecord& other) const = default;
};

// The record that a run could not write, which the rotation holds for the run (FilesState) and
// which is read in the file's place until a write succeeds.
using UnwrittenKeptFilesRecord = std::optional<KeptFilesRecord>;

// The record: the one that this run could not write, else the file's; an empty one where there is
// none or it is in no form of ours.
KeptFilesRecord ReadKeptFilesRecord(const UnwrittenKeptFilesRecord& unwritten);

// Replaces the record, or removes it where it records nothing. One that cannot be written (a
// read-only file, a full disk) is held in unwritten; a write that succeeds lets go of it.
[[nodiscard]] Status WriteKeptFilesRecord(const KeptFilesRecord& record,
                                          UnwrittenKeptFilesRecord& unwritten);

// Writes the record that this run could not write, where there is one and it can be written now.
void WriteKeptFilesRecordLeftUnwritten(UnwrittenKeptFilesRecord& unwritten);

}  // namespace kv
