#pragma once
// The current subproject with the project's resource and expenditure lists as an MPX 4.0 file:
// fixed settings and calendar, a resource record per list entry, then each task with a record
// per assignment.

#include <cstdint>
#include <string_view>

#include "app/file_names.h"

namespace kv {

// Writes the chosen folder and name with the extension ".mpx" and returns -1 when the whole
// file was written; 0 when it was not, an older file at the path then staying whole.
int16_t WriteMpxFile(const FilePathParts& parts);

// The number by which the file names a resource (1 .. ResourceCount) or, for kind
// "expenditure", a common expenditure (ResourceCount + 1 ..); 0 for a name in neither list.
// Names are compared without case and outer blanks.
int16_t FindMpxResourceNumber(std::string_view name, std::string_view kind);

}  // namespace kv
