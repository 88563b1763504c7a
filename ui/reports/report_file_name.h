#pragma once
// The Save As dialog of a text report.

#include "app/file_names.h"

namespace kv {

// Proposes the name of the report saved last (ReportFile), else the project's name with
// ".txt", in the program folder, asking before an existing file is replaced. A chosen path
// ending in "..tx" (in any letter case) loses those four characters. All four parts are empty
// when the user cancels or the dialog fails.
FilePathParts AskReportFileName();

}  // namespace kv
