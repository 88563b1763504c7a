#pragma once
// The folder that holds the program's own files: settings, calendar, work files, backups.

#include <filesystem>
#include <string>

#include "base/result.h"

namespace kv {

// $KESTROVAN_HOME, else $XDG_DATA_HOME/kestrovan, else ~/.local/share/kestrovan.
[[nodiscard]] Result<std::filesystem::path> LocateProgramFolder();

struct PreparedFolder {
    std::filesystem::path path;
    bool created = false;
};

// Creates the folder when it is missing and checks that files can be written in it.
[[nodiscard]] Result<PreparedFolder> PrepareProgramFolder(const std::filesystem::path& folder);

}  // namespace kv
