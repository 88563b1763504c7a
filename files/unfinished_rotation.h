#pragma once
// A move of a killed backup rotation that cannot be finished (files/backup_archives.h): its
// generation's files are kept whole, apart from the copies, so that the rotations go on.

#include <filesystem>
#include <string>

#include "base/result.h"
#include "files/paired_files.h"

namespace kv {

// The move of one copy's two files into a generation's place, as a rotation makes it.
struct MoveOfACopy {
    std::string copy;  // the copy moved, in the user's words ("copy 9", "the new copy")
    PairSources from;
    std::filesystem::path toFirst;
    std::filesystem::path toSecond;
};

// Moves every file of the move that is there (where the copy was, where the move puts it) and its
// journal into a new folder of kept files in folder, under names that no rotation or open takes,
// and gives what the user is told once: why the rotation cannot be finished, what each file holds
// as far as the journal tells ("holds data that rotation did not write"), and where each is now.
// A failure stops at the first file that cannot be moved, and says where the others went.
[[nodiscard]] Result<std::string> KeepTheFilesOfAnUnfinishedMove(
    const std::filesystem::path& folder, const MoveOfACopy& move);

}  // namespace kv
