/*
 * Runs ReadProjectFile on SaveAsPath with shared settings changed for the length of the call, and
 * puts them back whatever status the read returns.
 */
#include "ui/subprojects/saved_read_back.h"

#include <string>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "files/files_state.h"
#include "files/project_file_reader.h"

namespace kv {

Status ReadBackSavedProject(bool scratch) {
    SharedState& shared = Shared();
    FilesState& files = Files();
    const std::string projectFileName = shared.ProjectFile.Name;
    const int16_t indicateInUse = files.IndicateFileInUse;
    files.IndicateFileInUse = 0;
    if (scratch) {
        shared.ProjectFile.Name = "xtdel";
    }
    const Status read = ReadProjectFile(Utf8FromCp1252(files.SaveAsPath), 0);
    files.IndicateFileInUse = indicateInUse;
    // Restored in both cases, so a name the read itself left here does not stay.
    shared.ProjectFile.Name = projectFileName;
    return read;
}

}  // namespace kv
