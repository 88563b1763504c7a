#pragma once
// The Save As dialog of a text report.

#include <string_view>

#include "app/file_names.h"

namespace kv {

// Proposes the name and folder this report (named as its saved message names it) was saved
// under last, else the project's name with ".txt" where a project's Save As starts, asking
// before an existing file is replaced; each report keeps its own name, so saving one never
// proposes another's file. A chosen path ending in "..tx" (in any letter case) loses those
// four characters. All four parts are empty when the user cancels or the dialog fails.
FilePathParts AskReportFileName(std::string_view report);

}  // namespace kv
