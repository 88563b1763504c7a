#pragma once
// Writing a file through a temporary file beside it and a rename, so a failed write never
// leaves half a file and the old file stays whole.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/held_file.h"
#include "base/paired_names.h"
#include "base/result.h"

namespace kv {

// The file a write of path replaces: path itself, or the file at the end of its links, so a
// link stays a link. A link to anything but a file (a device, a pipe, a folder) is refused,
// and so is one that names nothing: no file is ever made through a link.
[[nodiscard]] Result<std::filesystem::path> FileToWrite(const std::filesystem::path& path);

// The temporary file that a write of path goes through: path followed by a mark made from its
// name and ".kvtmp", so that a clean-up tells one that a killed write of ours left from a file
// of the user's whose name ends alike.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& path);

// Removes the temporary file of path that a killed write left behind, unless a running writer's
// lock holds it; none is no error.
void RemoveTemporaryFileNoWriterLocks(const std::filesystem::path& path);
// Removes it without asking about writers: where the file system refuses locks and the user said
// that no writer runs.
void RemoveTemporaryFileOnUsersWord(const std::filesystem::path& path);

// What a clean-up of a folder kept there for a journal that may need it, and what it could not
// read: a write that the clean-up went before tells from these why a temporary stands in its way,
// without looking at the folder again.
class KeptTemporaries {
  public:
    // The journal that still has to put the temporary (of the folder cleaned up) in place;
    // nothing when none has, and an error naming what cannot be read when that cannot be told.
    [[nodiscard]] Result<std::optional<std::filesystem::path>> JournalNeeding(
        const std::filesystem::path& temporary) const;

  private:
    friend KeptTemporaries RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

    std::optional<std::filesystem::path> unreadFolder_;   // nothing of it is known
    std::optional<std::filesystem::path> unreadJournal_;  // the first journal not read
    std::map<std::filesystem::path, std::filesystem::path> journalsByTemporary_;  // by name
    std::vector<std::filesystem::path> unfollowedLinks_;
};

// Removes the temporary files in folder that killed writes left: regular files with the name
// of a temporary of ours that no running writer holds, of this program or another, and that no
// pair's journal (base/pair_journal.h) in the folder, or beside a file that a link in it names,
// still has to put in place. A link in it that leads to no file keeps the temporaries of the
// pair of its name (base/paired_names.h), whose journal is out of reach.
KeptTemporaries RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// Who else may write a file while this program writes it.
enum class OtherWriters {
    kMayRun,
    // None: the program's own files in its program folder, which a second run on that folder is
    // kept out of by the folder's lock or, where the file system refuses locks, by its user, who
    // was told so at the start. There a temporary of the file that the clean-up leaves because
    // its lock is refused is a killed write's, unless a pair's journal needs it.
    kNone,
};

// Makes the temporary file of path (a file, not a link: see FileToWrite), empty and held until
// a rename puts it in place, with the permission bits of the file at path, for a caller that
// fills it and syncs it. Stale temporaries of the folder are removed first; anything still at
// the temporary's name (held by a running write of the same file, kept for a pair's journal, no
// file, or a leftover whose lock is refused unless no other writer runs) is left as it is and
// the write refused, saying what it is and what to do; one gone before it is looked at was a
// running write's, and the temporary is made again. A read-only file at path is refused and a
// failure leaves no temporary file.
[[nodiscard]] Result<HeldFile> MakeTemporaryFile(const std::filesystem::path& path,
                                                 OtherWriters others = OtherWriters::kMayRun);
// The same, where the folder's clean-up has been made: kept is what it kept.
[[nodiscard]] Result<HeldFile> MakeTemporaryFile(const std::filesystem::path& path,
                                                 OtherWriters others, const KeptTemporaries& kept);
// Writes content to the temporary file of path as MakeTemporaryFile makes it, synced.
[[nodiscard]] Result<HeldFile> WriteTemporaryFile(const std::filesystem::path& path,
                                                  std::string_view content);
// The same, with the content given as pieces written one after the other.
[[nodiscard]] Result<HeldFile> WriteTemporaryFile(const std::filesystem::path& path,
                                                  std::span<const std::string_view> pieces,
                                                  OtherWriters others = OtherWriters::kMayRun);

// Renames the temporary file that MakeTemporaryFile made for file, the end of path's links,
// onto it; one that is gone, or another file in its place, is refused naming it.
[[nodiscard]] Status PutInPlace(const std::filesystem::path& path,
                                const std::filesystem::path& file, const HeldFile& temporary);

// Replaces the file at path (or makes it) with content, through its links (FileToWrite). A
// file without write permission is refused and stays as it is; a replaced file keeps its
// permission bits.
[[nodiscard]] Status WriteFileAtomically(const std::filesystem::path& path,
                                         std::string_view content,
                                         OtherWriters others = OtherWriters::kMayRun);
// The same, with the content given as pieces written one after the other.
[[nodiscard]] Status WriteFileAtomically(const std::filesystem::path& path,
                                         std::span<const std::string_view> pieces,
                                         OtherWriters others = OtherWriters::kMayRun);
// The same, for a writer that opens the file by its name: write is given the temporary file
// to fill.
[[nodiscard]] Status WriteFileAtomically(
    const std::filesystem::path& path,
    const std::function<Status(const std::filesystem::path& temporary)>& write);

}  // namespace kv
