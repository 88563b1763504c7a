#include "files/backup_archives.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/program_files.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "files/project_file_writer.h"

namespace kv {

namespace {

constexpr int16_t kSavingMode = 2;
constexpr int kGenerations = 10;

std::filesystem::path Archive(const std::filesystem::path& folder, int generation,
                              const char* extension) {
    return folder / ("kv_archive_" + std::to_string(generation) + extension);
}

}  // namespace

void RotateBackupArchives(int16_t mode) {
    if (mode != kSavingMode) {
        return;
    }
    SharedState& shared = Shared();
    const FilePathParts remembered = shared.ProjectFile;
    const std::filesystem::path folder = ProgramFile("backup");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (int i = kGenerations - 1; i >= 1; --i) {
        for (const char* extension : {".prm", ".rsc"}) {
            std::filesystem::copy_file(Archive(folder, i, extension),
                                       Archive(folder, i + 1, extension),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
    }
    for (size_t s = 1; s <= 5; ++s) {
        shared.SubprojectSaveFlags[s] = -1;
    }

    shared.ProjectFile.Folder = Cp1252FromUtf8(folder.string()) + "/";
    shared.ProjectFile.Name = "kv_archive_1";
    shared.ProjectFile.Extension = "prm";
    // A copy is no open file: it must not tell a later reader that someone edits it.
    const int16_t marked = shared.FileInUseMarkSet;
    shared.FileInUseMarkSet = 0;
    (void)WriteProjectFile(Archive(folder, 1, ".prm"));
    shared.FileInUseMarkSet = marked;
    shared.ProjectFile = remembered;
}

}  // namespace kv
