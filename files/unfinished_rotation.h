#pragma once
// A step of a killed backup rotation that cannot be finished (files/backup_archives.h): the write
// of the new copy or the move of a copy. Its generation's files are kept whole, apart from the
// copies, in a folder of their own, so that the rotations go on; the record of the keeping
// (files/kept_files_record.h) keeps them together and what is to be said of them through a kill.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"
#include "files/kept_files_record.h"
#include "files/killed_save_finish.h"

namespace kv {

// The move of one copy's two files into a generation's place, as a rotation makes it; the write
// of the new copy moves its temporaries into the staged copy's place.
struct MoveOfACopy {
    std::string copy;  // the copy moved, in the user's words ("copy 9", "the new copy")
    std::string step;  // "move", or "write"
    PairSources from;
    std::filesystem::path toFirst;
    std::filesystem::path toSecond;
};

// The name a keeping gives the write's temporary of file, in the kept folder: the temporary's
// name followed by ".kept".
std::filesystem::path KeptTemporaryOf(const std::filesystem::path& file);

// True for the name of a folder of kept files: kv_archive_kept_ and a number.
bool IsKeptFolderName(std::string_view name);

// The list that goes with the project file that move puts in place, as a keeping of that move put
// them in keptFolder: the list before the move where the project file was moved and its list not
// (a kill between the two renames) or the list is nowhere, else the list after it, the project
// file's own. A write's temporary is there under the name the keeping gives it. A save of the
// project file where it is writes its own list, which from then on goes with it: one that holds
// another content than the keeping left there (record's own lists, where keptFolder lies in the
// backup folder) is that save's. An error, naming both lists, where that cannot be told: a list is
// there under the project file's own name and record holds no mark of what the keeping left there.
[[nodiscard]] Result<std::filesystem::path> ListKeptWith(const std::filesystem::path& keptFolder,
                                                         const MoveOfACopy& move,
                                                         const KeptFilesRecord& record);

// Makes the moves of a keeping that a kill cut short, into the folder the record names.
[[nodiscard]] Status FinishKeepingTheFiles(const std::filesystem::path& folder,
                                           const KeptFilesRecord& record);

// Records, then moves, every file of the move that is there (where the copy was, where the move
// puts it) and last its journal into the next free folder of kept files in folder, under names
// that no rotation, open, write or clean-up takes (a temporary's followed by ".kept", the
// journal's by ".journal"), and adds to the record what the user is to be told: why the rotation
// cannot be finished, what each file holds as far as the journal tells ("holds data that rotation
// did not write"), and where each is now. A record that cannot be written does not stop the moves;
// what is to be told then also says why, for the rotation to say at once. A failure stops at the
// first file that cannot be moved; the next rotation moves the rest into the same folder.
[[nodiscard]] Status KeepTheFilesOfAnUnfinishedMove(const std::filesystem::path& folder,
                                                    const MoveOfACopy& move,
                                                    KeptFilesRecord& record,
                                                    UnwrittenKeptFilesRecord& unwritten);

// What the record still has to say, once no move of its keeping is left to make, with every folder
// of kept files there is; nothing otherwise.
std::string WhatToSayOfTheKeptFiles(const std::filesystem::path& folder,
                                    const KeptFilesRecord& record);

// Said: the record keeps only the folders of kept files that are still there.
[[nodiscard]] Status ForgetWhatWasSaid(const std::filesystem::path& folder, KeptFilesRecord& record,
                                       UnwrittenKeptFilesRecord& unwritten);

}  // namespace kv
