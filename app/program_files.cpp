#include "app/program_files.h"

#include "app/file_names.h"
#include "app/shared_state.h"

namespace kv {

std::filesystem::path ProgramFile(std::string_view name) {
    const std::filesystem::path& folder = Shared().ProgramFolder;
    if (folder.empty()) {
        return {};
    }
    // The program makes its own files under their exact names: one of two spellings that are
    // not is no file of its.
    Result<std::filesystem::path> found = FindFileIgnoringCase(folder, name);
    return found ? *found : folder / std::string(name);
}

}  // namespace kv
