#include "files/file_in_use_mark.h"

#include <string>

#include "app/file_names.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_format.h"
#include "model/calendar/default_time_unit.h"

namespace kv {

Status SetFileInUseMark(const std::filesystem::path& path, int16_t mark) {
    SharedState& shared = Shared();
    const FilesState& files = Files();
    // Only project files carry the mark; an imported file is never rewritten for it.
    if (ToLowerCp1252(Cp1252FromUtf8(path.extension().string())) != ".prm") {
        shared.FileInUseMarkSet = 0;
        return Status::Ok();
    }
    shared.FileInUseMarkSet = mark;
    if (!FileExists(path)) {
        return Status::Ok();
    }
    if (files.IndicateFileInUse != -1) {
        shared.FileInUseMarkSet = 0;
    }
    Result<std::string> content = ReadWholeFile(path);
    if (!content) {
        return Error{content.error()};
    }
    const bool marked = files.IndicateFileInUse == -1 && shared.FileInUseMarkSet == -1;
    std::string rewritten = ProjectFileFirstLine(!DefaultTimeUnitIsHours(), marked) + "\r\n";
    size_t firstLineEnd = content->find('\n');
    if (firstLineEnd != std::string::npos) {
        rewritten.append(*content, firstLineEnd + 1);
    }
    return WriteFileAtomically(path, rewritten);
}

}  // namespace kv
