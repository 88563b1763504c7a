/*
 * Finds the documents folder by asking the user-dirs.dirs file, then the environment, then falling
 * back on the home folder. Variables are read through a function handed in, so the search can run
 * on made-up values; the overload without arguments hands in the process's own.
 */
#include "program/documents_folder.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace kv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR=";

// The value of a line of user-dirs.dirs, written "$HOME/Documents" or "/srv/docs", quotes
// included; a leading $HOME stands for the home folder.
std::optional<std::string> DocumentsLineValue(std::string_view line, const std::string& home) {
    // The key must open the line, so a commented or indented assignment is passed over.
    if (!line.starts_with(kDocumentsKey)) {
        return std::nullopt;
    }
    std::string_view value = line.substr(kDocumentsKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with("$HOME")) {
        // 5 is the length of "$HOME": with home "/home/u", "$HOME/Documents" becomes
        // "/home/u/Documents".
        return home + std::string(value.substr(5));
    }
    return std::string(value);
}

std::optional<std::string> ConfiguredDocuments(const fs::path& file, const std::string& home) {
    // A file that cannot be opened gives no lines and so no value, and the caller goes on to the
    // environment.
    std::ifstream in(file);
    std::optional<std::string> found;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // As when the shell reads the file, the last assignment counts.
        if (std::optional<std::string> value = DocumentsLineValue(line, home)) {
            found = value;
        }
    }
    return found;
}

}  // namespace

fs::path LocateDocumentsFolder(const EnvironmentVariable& variable) {
    const std::optional<std::string> home = variable("HOME");
    if (!home) {
        return {};
    }
    const fs::path config = variable("XDG_CONFIG_HOME").value_or(*home + "/.config");
    std::optional<std::string> documents = ConfiguredDocuments(config / "user-dirs.dirs", *home);
    if (!documents) {
        documents = variable("XDG_DOCUMENTS_DIR");
    }
    std::error_code ec;
    // With the error code a failed check counts as no folder instead of throwing.
    const std::string& found = documents && fs::is_directory(*documents, ec) ? *documents : *home;
    // Without a trailing "/", which callers add.
    fs::path folder = fs::path(found).lexically_normal();
    // "/srv/docs/" keeps its last slash when normalized and so has no filename; its parent path is
    // "/srv/docs". The root itself stays as it is.
    if (!folder.has_filename() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    return folder;
}

fs::path LocateDocumentsFolder() {
    return LocateDocumentsFolder([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    });
}

}  // namespace kv
