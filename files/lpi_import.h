#pragma once
// An LPI file read as the whole project (mode 0) or as a new last subproject (any other mode;
// the current subproject stays current): a line followed by a deeper one becomes a label row,
// every other line a one-day task in the row of its label row, starting on the first working
// day from today.

#include <cstdint>
#include <filesystem>

#include "base/result.h"

namespace kv {

// The whole file is read and placed before the project changes: a failure leaves it as it was,
// and its text is the message for the user.
[[nodiscard]] Status ImportLpiFile(const std::filesystem::path& path, int16_t mode);

}  // namespace kv
