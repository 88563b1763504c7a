#pragma once
// Links of a project file that go round in a circle, found before the file is taken in.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file_content.h"

namespace kv {

// One text per cycle found, naming its tasks by subproject and ID in link order; links to
// tasks the file does not hold are left to the schedule pass.
std::vector<std::string> DescribeLinkCycles(const ProjectFileContent& content, int16_t maxTasks);

// The same over tasks numbered from 0: links[i] holds the tasks that task i follows, and name
// gives a task's name in the texts.
std::vector<std::string> DescribeCycles(const std::vector<std::vector<size_t>>& links,
                                        const std::function<std::string(size_t)>& name);

// The notice's first line for a file whose links go round in a circle, and the cycles listed.
std::string LinkCyclesNotice(std::string_view file, const std::vector<std::string>& cycles);

// The first twelve items, each on a line of its own after the prompt, then how many more.
void AppendListedLines(std::string& prompt, const std::vector<std::string>& items);

}  // namespace kv
