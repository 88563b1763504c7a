#pragma once
// An MPX file (this program's export or another planner's, in the file's own separators and
// date order) read as the whole project (mode 0) or as a new last subproject (any other mode;
// the current subproject stays current): its tasks with their links, its resource records as
// project resources or common expenditures, their assignments, and when the user agrees, the
// working week of its calendar.

#include <cstdint>
#include <filesystem>

#include "base/result.h"

namespace kv {

// The whole file is read and checked before the project changes: a failure leaves the work
// files, the subproject table, both lists, the calendar and the calendar file as they were,
// and its text is the message for the user. The lists and calendar questions are asked while
// reading; their answers take effect only when the import succeeds.
[[nodiscard]] Status ImportMpxFile(const std::filesystem::path& path, int16_t mode);

}  // namespace kv
