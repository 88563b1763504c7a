#pragma once
// Links of a project file that go round in a circle, found before the file is taken in.

#include <cstdint>
#include <string>
#include <vector>

#include "files/project_file_content.h"

namespace kv {

// One text per cycle found, naming its tasks by subproject and ID in link order; links to
// tasks the file does not hold are left to the schedule pass.
std::vector<std::string> DescribeLinkCycles(const ProjectFileContent& content, int16_t maxTasks);

}  // namespace kv
