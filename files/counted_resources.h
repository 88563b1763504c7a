#pragma once
// The counted part of a task's encoded TaskResourceRecord, for the project file: entries
// beyond the counts are neither read nor written.

#include <string>
#include <string_view>

#include "files/project_file_content.h"

namespace kv {

// The assignments and expenditures 1 to their counts (a count outside 0 to 100 reads as the
// nearest of the two).
TaskResources CountedResources(std::string_view recordBytes);

// An encoded record holding the counted entries, every other byte as in a blank record.
std::string ResourceRecordBytes(const TaskResources& resources);

}  // namespace kv
