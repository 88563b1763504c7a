/*
 * Finds the program folder from the environment and makes it ready for use. Locating only builds a
 * path and touches no disk; preparing creates the folder if needed and proves by a trial write
 * that it takes files.
 */
#include "program/program_folder.h"

#include <cstdlib>

#include "base/atomic_write.h"
#include "base/cp1252.h"

namespace kv {

namespace fs = std::filesystem;

Result<fs::path> LocateProgramFolder() {
    // An unset variable and an empty one both give an empty string, so either passes the choice on
    // to the next variable.
    auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    };
    if (std::string home = variable("KESTROVAN_HOME"); !home.empty()) {
        return fs::path(home);
    }
    if (std::string data = variable("XDG_DATA_HOME"); !data.empty()) {
        return fs::path(data) / "kestrovan";
    }
    if (std::string home = variable("HOME"); !home.empty()) {
        return fs::path(home) / ".local" / "share" / "kestrovan";
    }
    return Error{"No program folder: set KESTROVAN_HOME or HOME."};
}

Result<PreparedFolder> PrepareProgramFolder(const fs::path& folder) {
    std::error_code ec;
    PreparedFolder prepared{folder, false};
    // A failed check also counts as missing here; the creation that follows then reports its own
    // error.
    if (!fs::exists(folder, ec)) {
        prepared.created = fs::create_directories(folder, ec);
        if (ec || !prepared.created) {
            return Error{"Cannot create the program folder " + PathText(folder) + ": " +
                         (ec ? ec.message() : std::string("unknown reason")) + "."};
        }
    } else if (!fs::is_directory(folder, ec)) {
        return Error{"The program folder " + PathText(folder) + " is not a folder."};
    }
    // That a folder exists does not show that it can be written, so a small file is really
    // written. A failed removal afterwards is ignored.
    fs::path probe = folder / ".kestrovan-write-test";
    if (Status written = WriteFileAtomically(probe, "ok", OtherWriters::kNone); !written) {
        return Error{"The program folder " + PathText(folder) +
                     " cannot be written: " + written.error()};
    }
    fs::remove(probe, ec);
    return prepared;
}

}  // namespace kv
