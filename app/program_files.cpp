#include "app/program_files.h"

#include "app/file_names.h"
#include "app/shared_state.h"

namespace kv {

std::filesystem::path ProgramFile(std::string_view name) {
    const std::filesystem::path& folder = Shared().ProgramFolder;
    if (folder.empty()) {
        return {};
    }
    return FindFileIgnoringCase(folder, name);
}

}  // namespace kv
