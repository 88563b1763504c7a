#pragma once
// The user's documents folder as the desktop names it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kv {

// An environment variable's value; nothing when it is unset or empty.
using EnvironmentVariable = std::function<std::optional<std::string>(const char* name)>;

// XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), else of the environment, else the home folder; a named folder that is not there
// gives the home folder too. Empty without a home folder.
std::filesystem::path LocateDocumentsFolder(const EnvironmentVariable& variable);

// The same from the process's own environment.
std::filesystem::path LocateDocumentsFolder();

}  // namespace kv
