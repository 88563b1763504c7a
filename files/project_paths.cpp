#include "files/project_paths.h"

#include <algorithm>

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

std::filesystem::path ResourceListNamedAs(const std::filesystem::path& projectFile) {
    const std::string file = projectFile.filename().string();
    const size_t endingAt = file.size() - std::min(file.size(), kProjectFileEnding.size());
    std::string name = file.substr(0, endingAt);
    // The ending follows the project file's letter by letter: ".Prm" gives ".Rsc".
    const std::string_view projectEnding = std::string_view(file).substr(endingAt);
    for (size_t i = 0; i < kResourceListEnding.size(); ++i) {
        const char letter = kResourceListEnding[i];
        const bool upper = i < projectEnding.size() && projectEnding[i] >= 'A' &&
                           projectEnding[i] <= 'Z' && letter >= 'a' && letter <= 'z';
        name += upper ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return projectFile.parent_path() / name;
}

std::filesystem::path ResourceListBeside(const std::filesystem::path& projectFile) {
    const std::filesystem::path named = ResourceListNamedAs(projectFile);
    return FindFileIgnoringCase(named.parent_path(), named.filename().string());
}

ProjectFiles ProjectFilesOf(const FilePathParts& project) {
    const std::filesystem::path projectFile = ProjectFilePath(project);
    return {projectFile, ResourceListBeside(projectFile)};
}

FilePathParts NamedAsFound(FilePathParts project, const std::filesystem::path& projectFile) {
    project.Name = PathTextFromUtf8(projectFile.stem().string());
    project.Extension = "prm";
    return project;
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
