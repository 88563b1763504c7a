#pragma once
// Files that a writer holds under an exclusive lock from making them until it is done with
// them. A kill lets go of the lock, so what a killed writer left is told from what a running
// writer, of this program or another, is still working on. Where the file system refuses locks,
// a writer's file is its own all the same, but no file there can be told from a running
// writer's: none is taken.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace kv {

// A file held open, and locked where the file system allows it. Let go when destroyed.
class HeldFile {
  public:
    HeldFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&&) = delete;
    ~HeldFile();

    const std::filesystem::path& Path() const { return path_; }
    // Writes bytes at the file's end; false, with errno telling why, on a failure.
    [[nodiscard]] bool Write(std::string_view bytes) const;
    // Gives the file the permission bits; false, with errno telling why, on a failure.
    [[nodiscard]] bool SetPermissions(mode_t permissions) const;
    // Makes what was written to the file by any means durable.
    [[nodiscard]] bool Sync() const;
    // Starts putting what was written from byte `from` on disk without waiting for it, so that a
    // long write's Sync waits only for its end. A failure shows at the Sync.
    void StartWriteBack(off_t from) const;
    // False once its path names another file or none: someone removed or replaced it.
    [[nodiscard]] bool IsAtItsPath() const;
    // Removes the file from its path, unless the path names another file by now; false, with
    // errno telling why, when it cannot be removed.
    bool Remove() const;

  private:
    int fd_;
    std::filesystem::path path_;
};

// What came of making a new file.
enum class Making {
    kMade,            // held now
    kSomethingThere,  // anything at the path already, a link or a folder included
    kFailed,          // the system refused it (no room, no permission, ...)
};

struct MadeFile {
    Making outcome = Making::kFailed;
    std::optional<HeldFile> held;  // the file, when made
    int error = 0;                 // the system's reason, when it refused
};

// Makes a new file at path, empty and held (unlocked where the file system refuses locks).
// Never writes through a link.
[[nodiscard]] MadeFile MakeHeldFile(const std::filesystem::path& path);

// What came of taking a file that a killed writer may have left.
enum class Taking {
    kTaken,          // held now: the caller may complete or remove it
    kHeldByAnother,  // a running writer, of this program or another, holds it
    kLocksRefused,   // the file system refuses locks, so whether a writer holds it is unknown
    kNoFile,         // nothing at the path
    kNotAFile,       // a link, a folder or another thing that no writer of ours makes
    kNotOpened,      // a file that cannot be opened (no permission, say)
};

struct TakenFile {
    Taking outcome = Taking::kNoFile;
    std::optional<HeldFile> held;  // the file, when taken
    int error = 0;                 // the system's reason, when it was not opened
};

// The regular file at path, held now, unless a running writer holds it. Every path that
// removes or completes what a killed writer may have left asks this first.
[[nodiscard]] TakenFile TakeUnheldFile(const std::filesystem::path& path);

// The regular file at path, not a link, held without a lock: for a caller whose user said that
// no writer holds it, where the file system refuses locks and so cannot tell.
[[nodiscard]] TakenFile TakeFileUnlocked(const std::filesystem::path& path);

// True for the error of a lock that the file system refuses (as some network file systems do).
bool LocksAreRefused(int error);

}  // namespace kv
