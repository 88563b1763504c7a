#pragma once
// Links of a project file that go round in a circle, found before the file is taken in.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file_content.h"

namespace kv {

// One text per cycle found, naming its tasks by subproject and ID in link order; links to
// tasks the file does not hold are left to the schedule pass.
std::vector<std::string> DescribeLinkCycles(const ProjectFileContent& content, int16_t maxTasks);

// The links of tasks numbered from 0, all in one array (a list a task would cost a heap block
// each): Of(i) holds the tasks that task i follows.
class TaskLinks {
  public:
    // Starts the links of the next task.
    void AddTask() { starts_.push_back(targets_.size()); }
    // A link of the task added last.
    void AddLink(size_t target) { targets_.push_back(target); }
    size_t TaskCount() const { return starts_.size(); }
    std::span<const size_t> Of(size_t task) const {
        const size_t end = task + 1 < starts_.size() ? starts_[task + 1] : targets_.size();
        return std::span(targets_).subspan(starts_[task], end - starts_[task]);
    }

  private:
    std::vector<size_t> starts_;
    std::vector<size_t> targets_;
};

// The same over tasks numbered from 0; name gives a task's name in the texts.
std::vector<std::string> DescribeCycles(const TaskLinks& links,
                                        const std::function<std::string(size_t)>& name);

// The notice's first line for a file whose links go round in a circle, and the cycles listed.
std::string LinkCyclesNotice(std::string_view file, const std::vector<std::string>& cycles);

// The first twelve items, each on a line of its own after the prompt, then how many more.
void AppendListedLines(std::string& prompt, const std::vector<std::string>& items);

}  // namespace kv
