/*
 * Numbers the tasks of all subprojects in one row, turns the stored predecessor values into links
 * between those numbers and walks the links depth first to name the tasks of each circle it meets.
 * DescribeLinkCycles builds the graph and hands its links, with a function for the names, to
 * DescribeCycles, which knows nothing of subprojects. LinkCyclesNotice puts such texts into one
 * prompt and leaves the cutting of a long list to AppendListedLines.
 */
#include "files/project_link_cycles.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

struct TaskPlace {
    size_t subproject = 0;  // from 0
    size_t task = 0;        // from 0
};

// Holds a reference to the content, which must outlive the graph because Name reads the task IDs
// from it.
class ProjectLinkGraph {
  public:
    ProjectLinkGraph(const ProjectFileContent& content, int16_t maxTasks) : content_(content) {
        for (const ProjectFileSubproject& subproject : content.Subprojects) {
            first_.push_back(places_.size());
            for (size_t t = 0; t < subproject.Tasks.size(); ++t) {
                places_.push_back({first_.size() - 1, t});
            }
        }
        // A second pass, since a link may point into a later subproject and AddLink needs that
        // one's entry in first_. AddTask runs for a task without links too, so that node numbers
        // stay equal to indexes into places_.
        for (const TaskPlace& place : places_) {
            links_.AddTask();
            const PredecessorRecord& record =
                content.Subprojects[place.subproject].Tasks[place.task].Predecessors;
            for (const int16_t value : record.Slots()) {
                AddLink(place.subproject, value, maxTasks);
            }
        }
    }

    const TaskLinks& Links() const { return links_; }

    std::string Name(size_t node) const {
        const TaskPlace& place = places_[node];
        return "subproject " + std::to_string(place.subproject + 1) + " ID " +
               std::to_string(content_.Subprojects[place.subproject].Tasks[place.task].Task.ID);
    }

  private:
    void AddLink(size_t ownSubproject, int32_t value, int32_t maxTasks) {
        if (value <= 0 || maxTasks <= 0) {
            return;
        }
        size_t subproject = ownSubproject;
        int32_t task = value;
        // Up to maxTasks the value is a task of the own subproject; above that it carries the
        // subproject too. With maxTasks 100, 205 gives s = 2 and task 5, while 200 gives s = 1 and
        // task 100, which is why 1 is taken off before the division.
        if (value > maxTasks) {
            const int32_t s = (value - 1) / maxTasks;
            subproject = static_cast<size_t>(s - 1);
            task = value - maxTasks * s;
        }
        if (subproject >= content_.Subprojects.size() ||
            static_cast<size_t>(task) > content_.Subprojects[subproject].Tasks.size()) {
            return;
        }
        links_.AddLink(first_[subproject] + static_cast<size_t>(task - 1));
    }

    const ProjectFileContent& content_;
    std::vector<size_t> first_;
    std::vector<TaskPlace> places_;
    TaskLinks links_;
};

constexpr size_t kListedLines = 12;

}  // namespace

std::vector<std::string> DescribeLinkCycles(const ProjectFileContent& content, int16_t maxTasks) {
    const ProjectLinkGraph graph(content, maxTasks);
    return DescribeCycles(graph.Links(), [&graph](size_t node) { return graph.Name(node); });
}

std::vector<std::string> DescribeCycles(const TaskLinks& links,
                                        const std::function<std::string(size_t)>& name) {
    enum class Mark { Unseen, OnPath, Done };
    std::vector<Mark> marks(links.TaskCount(), Mark::Unseen);
    std::vector<std::string> cycles;
    // Depth first without recursion: a chain of 20,000 links must not exhaust the stack.
    std::vector<std::pair<size_t, size_t>> path;  // node, next link to follow
    for (size_t root = 0; root < links.TaskCount(); ++root) {
        if (marks[root] != Mark::Unseen) {
            continue;
        }
        marks[root] = Mark::OnPath;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            auto& [node, next] = path.back();
            const std::span<const size_t> targets = links.Of(node);
            if (next == targets.size()) {
                marks[node] = Mark::Done;
                path.pop_back();
                continue;
            }
            // next moves on before the emplace_back below, which may relocate the path's elements
            // and leave node and next dangling.
            const size_t target = targets[next++];
            if (marks[target] == Mark::Unseen) {
                marks[target] = Mark::OnPath;
                path.emplace_back(target, 0);
            } else if (marks[target] == Mark::OnPath) {
                // The target is still on the path, so the steps from it to the end form the
                // circle: each task follows the next one named, and the last follows the first. A
                // task linked to itself gives one name. A Done target is passed over, as its own
                // links have all been followed.
                auto start = std::find_if(path.begin(), path.end(),
                                          [&](const auto& step) { return step.first == target; });
                std::string text = "Tasks linked in a cycle:";
                for (auto step = start; step != path.end(); ++step) {
                    text += (step == start ? " " : ", ") + name(step->first);
                }
                cycles.push_back(text + ".");
            }
        }
    }
    return cycles;
}

std::string LinkCyclesNotice(std::string_view file, const std::vector<std::string>& cycles) {
    std::string prompt = "The links of " + std::string(file) +
                         " go round in a circle; no schedule can order these tasks until a link "
                         "is removed:";
    AppendListedLines(prompt, cycles);
    return prompt;
}

void AppendListedLines(std::string& prompt, const std::vector<std::string>& items) {
    // Fifteen items give 12 lines and then "... and 3 more."; twelve or fewer give no closing
    // line.
    for (size_t i = 0; i < items.size() && i < kListedLines; ++i) {
        prompt += "\r\n" + items[i];
    }
    if (items.size() > kListedLines) {
        prompt += "\r\n... and " + std::to_string(items.size() - kListedLines) + " more.";
    }
}

}  // namespace kv
