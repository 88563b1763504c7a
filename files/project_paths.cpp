/*
 * Turns a project's file record, which holds Windows-1252 text, into the UTF-8 paths of its two
 * files, and names found on the disk back into a record. FindProjectFiles settles the project file
 * first and derives the resource list's name from what it found. ProjectFilePath and
 * ProjectFilesOf fall back to a built name where that look-up fails, so their callers get a path
 * and no error. The rest deals with the program's own new-project files and with the folder a
 * dialog starts in.
 */
#include "files/project_paths.h"

#include <algorithm>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/file_version.h"
#include "base/paired_names.h"

namespace kv {

// The parts are simply joined, so Folder has to end with its separator already.
std::filesystem::path RecordedFilePath(const FilePathParts& project) {
    return Utf8FromCp1252(project.Folder + project.Name + "." + project.Extension);
}

FilePathParts WithProjectEnding(FilePathParts project) {
    if (!IsSameNameIgnoringCase(project.Extension, kProjectFileEnding.substr(1))) {
        project.Extension = std::string(kProjectFileEnding.substr(1));
    }
    return project;
}

namespace {

Result<std::filesystem::path> FindProjectFile(const FilePathParts& project, FolderLookUp& folder) {
    const FilePathParts named = WithProjectEnding(project);
    return folder.Find(Utf8FromCp1252(named.Name + "." + named.Extension));
}

// The name of the record's project file where it is not found: its name with ".prm".
std::filesystem::path NamedProjectFile(const FilePathParts& project) {
    // The ending is appended, not exchanged, so a dot within the name stays: Plan.v2 gives
    // Plan.v2.prm.
    return Utf8FromCp1252(project.Folder + project.Name) += std::string(kProjectFileEnding);
}

}  // namespace

Result<ProjectFiles> FindProjectFiles(const FilePathParts& project) {
    FolderLookUp folder(Utf8FromCp1252(project.Folder));
    Result<std::filesystem::path> projectFile = FindProjectFile(project, folder);
    if (!projectFile) {
        return Error{projectFile.error()};
    }
    // Looked for by the name of the project file as found, not as recorded, and through the same
    // FolderLookUp, so that the folder needs no second listing.
    Result<std::filesystem::path> list =
        folder.Find(ResourceListNamedAs(*projectFile).filename().string());
    if (!list) {
        return Error{list.error()};
    }
    return ProjectFiles{std::move(*projectFile), std::move(*list)};
}

std::filesystem::path ProjectFilePath(const FilePathParts& project) {
    FolderLookUp folder(Utf8FromCp1252(project.Folder));
    Result<std::filesystem::path> found = FindProjectFile(project, folder);
    return found ? *found : NamedProjectFile(project);
}

ProjectFiles ProjectFilesOf(const FilePathParts& project) {
    Result<ProjectFiles> found = FindProjectFiles(project);
    if (found) {
        return *found;
    }
    const std::filesystem::path named = NamedProjectFile(project);
    return {named, ResourceListNamedAs(named)};
}

std::filesystem::path ResourceListNamedAs(const std::filesystem::path& projectFile) {
    const std::string file = projectFile.filename().string();
    // Cuts off the last four characters whatever they are, so the name is expected to carry the
    // project file's ending. The min keeps the unsigned subtraction from wrapping for a shorter
    // name, of which nothing is then left.
    const size_t endingAt = file.size() - std::min(file.size(), kProjectFileEnding.size());
    std::string name = file.substr(0, endingAt);
    // The ending follows the project file's letter by letter: ".Prm" gives ".Rsc".
    const std::string_view projectEnding = std::string_view(file).substr(endingAt);
    for (size_t i = 0; i < kResourceListEnding.size(); ++i) {
        const char letter = kResourceListEnding[i];
        // Case is taken position by position: for Plan.pRM the r stays small while S and C are
        // raised, giving Plan.rSC. Positions beyond a short ending stay in lower case.
        const bool upper = i < projectEnding.size() && projectEnding[i] >= 'A' &&
                           projectEnding[i] <= 'Z' && letter >= 'a' && letter <= 'z';
        name += upper ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return projectFile.parent_path() / name;
}

Result<std::filesystem::path> ResourceListBeside(const std::filesystem::path& projectFile) {
    const std::filesystem::path named = ResourceListNamedAs(projectFile);
    return FindFileIgnoringCase(named.parent_path(), named.filename().string());
}

FilePathParts NamedAsFound(FilePathParts project, const std::filesystem::path& projectFile) {
    project.Name = PathTextFromUtf8(projectFile.stem().string());
    const std::string ending = projectFile.extension().string();
    // extension() includes the dot, which the record leaves out. Without the min, substr(1) on an
    // empty ending would throw.
    project.Extension =
        PathTextFromUtf8(std::string_view(ending).substr(std::min<size_t>(1, ending.size())));
    return project;
}

bool ProjectFileExists(const FilePathParts& project) {
    return FileExists(ProjectFilePath(project));
}

FilePathParts NewProjectFileRecord() {
    return {PathTextFromUtf8(Shared().ProgramFolder.string()) + "/", std::string(kNewProjectName),
            std::string(kProjectFileEnding.substr(1)), ""};
}

bool IsNewProjectFile(const std::filesystem::path& file) {
    const std::string ending = file.extension().string();
    // The folders are compared last, only for a file whose name and ending fit.
    return IsSameNameIgnoringCase(file.stem().string(), kNewProjectName) &&
           (IsSameNameIgnoringCase(ending, kProjectFileEnding) ||
            IsSameNameIgnoringCase(ending, kResourceListEnding)) &&
           AreOneFolder(file.parent_path(), Shared().ProgramFolder);
}

Error NewProjectFileRefusal(const std::filesystem::path& file) {
    return Error{PathText(file) +
                 " cannot be saved: new_proj.prm and new_proj.rsc in the program folder are the "
                 "program's own new-project files, which keep the resource lists for the next "
                 "start. Please choose another name or folder."};
}

bool NewProjectFilesHoldAPlan() {
    return ProjectFileExists(NewProjectFileRecord());
}

std::string ProjectDialogFolder() {
    const SharedState& shared = Shared();
    // Compares the path texts alone, without asking the disk. With the program in /opt/kv, the
    // folder /opt/kv/plans gives "plans" and counts as inside, while /home/a gives "../../home/a"
    // and does not. An empty result means that no relative path could be formed.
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
