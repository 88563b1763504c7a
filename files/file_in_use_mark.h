#pragma once
// The in-use marker at the end of a project file's first line, which tells another copy of
// the program that the file is being edited.

#include <cstdint>
#include <filesystem>

#include "base/result.h"

namespace kv {

// Records the mark (-1 set, 0 clear) and rewrites the first line of the file at path: the
// in-use marker while the option is on and the mark is set. A first line of the current
// layout is rebuilt from the current settings (its unit marker follows the Days/Hours
// option). A file of an older layout keeps its own first line, only the marker added or
// removed, because its body must still match the layout that line names; a file that is no
// project file (an imported one) is not touched. The other lines stay byte for byte; the new
// file replaces the old one by a rename, so a failure never loses it. A missing file is no
// error; a failure says in the user's words that the marker is not set or not removed.
[[nodiscard]] Status SetFileInUseMark(const std::filesystem::path& path, int16_t mark);

}  // namespace kv
