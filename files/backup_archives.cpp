#include "files/backup_archives.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/message_box.h"
#include "app/program_files.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/result.h"
#include "base/whole_file.h"
#include "files/paired_files.h"
#include "files/project_file_writer.h"
#include "platform/message_box.h"

namespace kv {

namespace {

constexpr int16_t kSavingMode = 2;
constexpr int kGenerations = 10;
constexpr std::string_view kStagedName = "kv_archive_new";
constexpr const char* kExtensions[] = {".prm", ".rsc"};

std::string ArchiveStem(int generation) {
    return "kv_archive_" + std::to_string(generation);
}

std::filesystem::path Archive(const std::filesystem::path& folder, int generation,
                              const char* extension) {
    return folder / (ArchiveStem(generation) + extension);
}

std::filesystem::path Staged(const std::filesystem::path& folder, const char* extension) {
    return folder / (std::string(kStagedName) + extension);
}

// A missing file is no failure: a young chain has gaps, and an older writer may have left a
// project file without its resource list.
Status RemoveFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return Status::Ok();
    }
    return Error{"Cannot delete " + PathText(path) + ": " + std::strerror(errno)};
}

Status WriteStagedCopy(const std::filesystem::path& folder) {
    SharedState& shared = Shared();
    const FilePathParts remembered = shared.ProjectFile;
    for (size_t s = 1; s <= 5; ++s) {
        shared.SubprojectSaveFlags[s] = -1;
    }
    shared.ProjectFile.Folder = PathTextFromUtf8(folder.string()) + "/";
    shared.ProjectFile.Name = std::string(kStagedName);
    shared.ProjectFile.Extension = "prm";
    // A copy is no open file: it must not tell a later reader that someone edits it.
    const int16_t marked = shared.FileInUseMarkSet;
    shared.FileInUseMarkSet = 0;
    Status written = WriteProjectFile(ProjectFilesAt(Staged(folder, ".prm")), OtherWriters::kNone);
    shared.FileInUseMarkSet = marked;
    shared.ProjectFile = remembered;
    return written;
}

// Moves a copy's two files, stem.prm and stem.rsc, to a generation's place as a pair, with the
// marks of their contents: a killed move is finished only on what the files hold.
Status MoveCopy(const std::filesystem::path& folder, const std::string& stem, int generation) {
    std::vector<PairedMove> moves;
    for (const char* extension : kExtensions) {
        const std::filesystem::path from = folder / (stem + extension);
        const std::optional<ContentMark> content = ContentMarkOf(from);
        if (!content && !NothingAtPath(from)) {
            return Error{"Cannot read " + PathText(from)};
        }
        moves.push_back({from, Archive(folder, generation, extension), {}, content});
    }
    return MoveAsPair(moves);
}

// The oldest generation goes first, so each generation moves into an empty place. The project
// file of the dropped one goes before its resource list: a list alone cannot be opened.
Status ShiftGenerations(const std::filesystem::path& folder) {
    for (const char* extension : kExtensions) {
        if (Status removed = RemoveFile(Archive(folder, kGenerations, extension)); !removed) {
            return removed;
        }
    }
    for (int i = kGenerations - 1; i >= 1; --i) {
        if (Status moved = MoveCopy(folder, ArchiveStem(i), i + 1); !moved) {
            return moved;
        }
    }
    return MoveCopy(folder, std::string(kStagedName), 1);
}

// A rotation killed while it moved a generation left the journal of that pair. No other program
// rotates the copies, so a journal left where locks are refused is taken all the same.
Status FinishInterruptedRotation(const std::filesystem::path& folder) {
    for (int g = 1; g <= kGenerations; ++g) {
        Status finished = FinishInterruptedPair(Archive(folder, g, ".prm"),
                                                Archive(folder, g, ".rsc"), OtherWriters::kNone);
        if (!finished) {
            return finished;
        }
    }
    return Status::Ok();
}

Status Rotate() {
    const std::filesystem::path folder = BackupFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Error{"Cannot create " + PathText(folder) + ": " + error.message()};
    }
    if (Status finished = FinishInterruptedRotation(folder); !finished) {
        return finished;
    }
    Status written = WriteStagedCopy(folder);
    if (!written) {
        for (const char* extension : kExtensions) {
            (void)RemoveFile(Staged(folder, extension));
        }
        return written;
    }
    return ShiftGenerations(folder);
}

}  // namespace

std::filesystem::path BackupFolder() {
    return ProgramFile("backup");
}

void RotateBackupArchives(int16_t mode) {
    if (mode != kSavingMode) {
        return;
    }
    if (Status rotated = Rotate(); !rotated) {
        ShowMessage(
            "The backup copy of the project could not be made; the earlier copies are "
            "kept.\r\n" +
                rotated.error(),
            buttons::kOkOnly, "Warning");
    }
}

}  // namespace kv
