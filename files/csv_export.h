#pragma once
// The current subproject as a comma-separated task list: the program's own file, and the
// layout another planner's spreadsheet import reads.

#include <cstdint>

#include "app/file_names.h"

namespace kv {

// Each writes the chosen folder and name with the extension ".csv" (the extension in parts
// is not used) and returns -1 when the whole file was written; 0 when it was not, an older
// file at the path then staying whole.
int16_t WriteCsvExportFile(const FilePathParts& parts);
int16_t WriteMsProjectCsvFile(const FilePathParts& parts);

}  // namespace kv
