#include "files/project_paths.h"

#include "base/cp1252.h"

namespace kv {

std::filesystem::path RecordedFilePath(const FilePathParts& project) {
    return Utf8FromCp1252(project.Folder + project.Name + "." + project.Extension);
}

std::filesystem::path ProjectFilePath(const FilePathParts& project) {
    return FindFileIgnoringCase(Utf8FromCp1252(project.Folder),
                                Utf8FromCp1252(project.Name) + ".prm");
}

bool ProjectFileExists(const FilePathParts& project) {
    return FileExists(ProjectFilePath(project));
}

}  // namespace kv
