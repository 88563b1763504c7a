#include "files/project_paths.h"

#include "app/shared_state.h"
#include "base/cp1252.h"

namespace kv {

std::filesystem::path RecordedFilePath(const FilePathParts& project) {
    return Utf8FromCp1252(project.Folder + project.Name + "." + project.Extension);
}

std::filesystem::path ProjectFilePath(const FilePathParts& project) {
    return FindFileIgnoringCase(Utf8FromCp1252(project.Folder),
                                Utf8FromCp1252(project.Name) + std::string(kProjectFileEnding));
}

bool ProjectFileExists(const FilePathParts& project) {
    return FileExists(ProjectFilePath(project));
}

std::string ProjectDialogFolder() {
    const SharedState& shared = Shared();
    const std::filesystem::path inProgramFolder =
        std::filesystem::path(Utf8FromCp1252(shared.ProjectFile.Folder))
            .lexically_normal()
            .lexically_relative(shared.ProgramFolder.lexically_normal());
    const bool amongProgramFiles = !inProgramFolder.empty() && *inProgramFolder.begin() != "..";
    if (!amongProgramFiles || shared.DocumentsFolder.empty()) {
        return shared.ProjectFile.Folder;
    }
    std::string documents = PathTextFromUtf8(shared.DocumentsFolder.string());
    if (!documents.ends_with('/')) {
        documents += '/';
    }
    return documents;
}

}  // namespace kv
