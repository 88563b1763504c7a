#pragma once
// A comma-separated task list (the program's own export, the other planner's layout, or any
// file whose first line names the same columns) read as the whole project (mode 0) or as a
// new last subproject (any other mode; the current subproject stays current).

#include <cstdint>
#include <filesystem>

#include "base/result.h"

namespace kv {

// The whole file is read and checked before anything changes: a failure leaves the project,
// its work files and its variables as they were, and its text is the message for the user.
[[nodiscard]] Status ImportCsvFile(const std::filesystem::path& path, int16_t mode);

}  // namespace kv
