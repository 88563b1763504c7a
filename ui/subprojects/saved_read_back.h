#pragma once
// Reading back, as the open project, the file that Save As has just written: the deletion of
// subprojects writes the ones to keep to a scratch file and reads it in place of the project.

#include "base/result.h"

namespace kv {

// Reads the file Save As wrote last. Save As marked it in use for this program, so the mark
// asks nothing; a scratch file takes no mark, and the resource list read is the one written
// beside it. The caller has checked that Save As completed in this command.
[[nodiscard]] Status ReadBackSavedProject(bool scratch);

}  // namespace kv
