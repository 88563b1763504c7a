#include "model/schedule/schedule_pass.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/fixed_text.h"
#include "model/schedule/alap_pass.h"
#include "model/schedule/critical_path.h"
#include "model/schedule/link_graph.h"
#include "model/schedule/task_dates.h"

namespace kv {

namespace {

// The cached order fits when it lists every task of the project exactly once. Checking the
// entries (not only the total) keeps a run from waiting forever for a task the order lacks
// after tasks moved between subprojects without anyone marking the order stale.
bool OrderFits(const ScheduleNetwork& network, const ScheduleState& state, int32_t total) {
    const std::vector<ScheduleOrderEntry>& order = state.ScheduleOrder;
    if (order[1].Task == 0 || state.ScheduleOrderTaskCount != total) {
        return false;
    }
    std::vector<bool> listed(static_cast<size_t>(network.RecordCount()) + 1);
    for (int32_t k = 1; k <= total; ++k) {
        const ScheduleOrderEntry& entry = order[k];
        if (entry.Subproject < 1 || entry.Subproject > network.SubprojectCount || entry.Task < 1 ||
            entry.Task > network.TaskCounts[entry.Subproject]) {
            return false;
        }
        int32_t record = (entry.Subproject - 1) * 200 + entry.Task;
        if (listed[record]) {
            return false;
        }
        listed[record] = true;
    }
    return true;
}

void BuildOrderBySubproject(const ScheduleNetwork& network, ScheduleState& state) {
    int32_t k = 0;
    for (int32_t s = 1; s <= network.SubprojectCount; ++s) {
        for (int32_t t = 1; t <= network.TaskCounts[s]; ++t) {
            state.ScheduleOrder[++k] = {static_cast<int16_t>(s), static_cast<int16_t>(t)};
        }
    }
}

int32_t RecordOf(const ScheduleOrderEntry& entry) {
    return (entry.Subproject - 1) * 200 + entry.Task;
}

constexpr int32_t kNever = std::numeric_limits<int32_t>::max();

// The passes of the schedule run, found without repeating them. The run visits the tasks in
// the cached order, pass after pass; a task is settled at its visit when every task it
// follows was settled before: in an earlier pass, or earlier in the same pass. So the pass
// that settles a task is one more than its predecessors' where one of them comes later in
// the order, and tasks behind a cycle are never settled. Each visit also removes the values
// that name no task, up to the first predecessor not yet settled; those removals, and the log
// lines they write, follow from the same pass numbers.
class ForwardPasses {
  public:
    ForwardPasses(ScheduleNetwork& network, const ScheduleState& state, int32_t total,
                  const LinkGraph& links)
        : network_(network),
          slots_(links.Slots()),
          total_(total),
          links_(links),
          position_(static_cast<size_t>(network.RecordCount()) + 1),
          pass_(position_.size(), kNever) {
        for (int32_t k = 1; k <= total; ++k) {
            position_[RecordOf(state.ScheduleOrder[k])] = k;
        }
    }

    // Settles what can be settled; gives the number of passes the run makes.
    int32_t FindPasses();
    // Removes the values that name no task as the visits would and gives the log's lines.
    std::vector<std::string> RemoveInvalidValues(int32_t passes);
    // The links that name a task; removing the values that name none leaves them as they are.
    const LinkGraph& Links() const { return links_; }
    bool Settled(int32_t record) const { return pass_[record] != kNever; }
    // The settled tasks in the order in which they got their dates.
    std::vector<ScheduleOrderEntry> ComputedOrder(const ScheduleState& state, int32_t passes);

  private:
    // The first pass in which predecessor p counts as settled at the visit of task r.
    int32_t PassAfter(int32_t p, int32_t r) const {
        if (pass_[p] == kNever || p == r) {
            return kNever;
        }
        return pass_[p] + (position_[p] > position_[r] ? 1 : 0);
    }

    ScheduleNetwork& network_;
    int slots_;
    int32_t total_;
    const LinkGraph& links_;
    std::vector<int32_t> position_;
    std::vector<int32_t> pass_;
};

int32_t ForwardPasses::FindPasses() {
    // An order that lists every task after the tasks it follows, as the last run that computed
    // every task left it, settles them all in the first pass.
    bool followsTheOrder = true;
    network_.ForEachTask([&](int32_t record) {
        for (int32_t p : links_.Predecessors(record)) {
            followsTheOrder = followsTheOrder && position_[p] < position_[record];
        }
    });
    if (followsTheOrder) {
        network_.ForEachTask([&](int32_t record) { pass_[record] = 1; });
        return 1;
    }
    std::vector<int32_t> waiting(position_.size());
    std::vector<int32_t> ready;
    network_.ForEachTask([&](int32_t record) {
        waiting[record] = static_cast<int32_t>(links_.Predecessors(record).size());
        if (waiting[record] == 0) {
            ready.push_back(record);
        }
    });
    int32_t settled = 0;
    int32_t lastPass = 0;
    while (!ready.empty()) {
        int32_t record = ready.back();
        ready.pop_back();
        int32_t pass = 1;
        for (int32_t p : links_.Predecessors(record)) {
            pass = std::max(pass, PassAfter(p, record));
        }
        pass_[record] = pass;
        lastPass = std::max(lastPass, pass);
        ++settled;
        for (int32_t successor : links_.Successors(record)) {
            if (--waiting[successor] == 0) {
                ready.push_back(successor);
            }
        }
    }
    // A run that settles everything ends with the pass that settles the last task; one that
    // cannot ends with a pass that settles nothing.
    return settled == total_ ? std::max(lastPass, 1) : lastPass + 1;
}

std::vector<std::string> ForwardPasses::RemoveInvalidValues(int32_t passes) {
    struct LogEntry {
        int32_t pass;
        int32_t position;
        std::string line;
    };
    std::vector<LogEntry> entries;
    network_.ForEachTask([&](int32_t record) {
        PredecessorRecord& links = network_.Links[record];
        auto values = std::count_if(links.words.begin() + 1, links.words.begin() + 1 + slots_,
                                    [](int16_t value) { return value != 0; });
        if (values == static_cast<ptrdiff_t>(links_.Predecessors(record).size())) {
            return;
        }
        int32_t s = ScheduleNetwork::SubprojectOf(record);
        int32_t lastVisit = pass_[record] == kNever ? passes : pass_[record];
        // Walking the slots in order, the first visit that gets this far.
        int32_t reached = 1;
        int32_t loggedPass = 0;
        std::array<bool, PredecessorRecord::kLevellingSlot + 1> removed{};
        for (int m = 1; m <= slots_; ++m) {
            int16_t value = links.words[m];
            if (value == 0) {
                continue;
            }
            PredecessorLink link = network_.Decode(s, value);
            if (link.record != 0) {
                reached = std::max(reached, PassAfter(link.record, record));
                continue;
            }
            if (reached > lastVisit) {
                break;
            }
            removed[m] = true;
            if (reached != loggedPass) {
                entries.push_back({reached, position_[record],
                                   RemovalLogLine(network_.Tasks[record].Description,
                                                  network_.SubprojectName(link.subproject))});
                loggedPass = reached;
            }
        }
        for (int m = slots_; m >= 1; --m) {
            if (removed[m]) {
                links.RemoveSlot(m);
            }
        }
    });
    std::sort(entries.begin(), entries.end(), [](const LogEntry& a, const LogEntry& b) {
        return a.pass != b.pass ? a.pass < b.pass : a.position < b.position;
    });
    std::vector<std::string> log;
    log.reserve(entries.size());
    for (LogEntry& entry : entries) {
        log.push_back(std::move(entry.line));
    }
    return log;
}

std::vector<ScheduleOrderEntry> ForwardPasses::ComputedOrder(const ScheduleState& state,
                                                             int32_t passes) {
    std::vector<int32_t> start(static_cast<size_t>(passes) + 2);
    for (int32_t k = 1; k <= total_; ++k) {
        int32_t pass = pass_[RecordOf(state.ScheduleOrder[k])];
        if (pass != kNever) {
            ++start[pass + 1];
        }
    }
    for (size_t i = 1; i < start.size(); ++i) {
        start[i] += start[i - 1];
    }
    std::vector<ScheduleOrderEntry> order(static_cast<size_t>(start.back()));
    for (int32_t k = 1; k <= total_; ++k) {
        const ScheduleOrderEntry& entry = state.ScheduleOrder[k];
        int32_t pass = pass_[RecordOf(entry)];
        if (pass != kNever) {
            order[start[pass]++] = entry;
        }
    }
    return order;
}

}  // namespace

std::string RemovalLogLine(const std::string& description, const std::string& subprojectName) {
    std::string name = TrimBlanks(description);
    if (name.empty()) {
        name = "[ no name listed ]";
    }
    return name + " \\ " + TrimBlanks(subprojectName);
}

int32_t PrepareScheduleRun(ScheduleNetwork& network, ScheduleState& state) {
    int32_t total = network.TotalTasks();
    if (state.ScheduleOrder.size() < static_cast<size_t>(total) + 1) {
        state.ScheduleOrder.resize(static_cast<size_t>(total) + 1);
    }
    if (!OrderFits(network, state, total)) {
        BuildOrderBySubproject(network, state);
    }
    state.ScheduleOrderTaskCount = static_cast<int16_t>(total);
    network.ForEachTask([&](int32_t record) {
        network.Links[record].words[PredecessorRecord::kMarkWord] = 0;
        if (network.Tasks[record].Start < network.ProjectStartDate) {
            network.ProjectStartDate = network.Tasks[record].Start;
        }
    });
    return total;
}

int16_t FinishScheduleRun(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings,
                          const std::vector<ScheduleOrderEntry>& computedOrder,
                          const LinkGraph& links, std::span<const int32_t> alapTasks) {
    std::copy(computedOrder.begin(), computedOrder.end(), state.ScheduleOrder.begin() + 1);
    MarkCriticalPath(network, settings);
    return ScheduleAlapTasks(network, state, settings, links, alapTasks) == -1 ? -1 : 0;
}

ScheduleRunResult ScheduleAllSubprojects(ScheduleNetwork& network, ScheduleState& state,
                                         const PassSettings& settings, TaskDatesMemo* memo,
                                         std::optional<LinkGraph>* keptLinks) {
    ScheduleRunResult run;
    int32_t total = PrepareScheduleRun(network, state);
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    // A task that had values in its slots follows its predecessors, even when all of them
    // turn out to name no task and are removed: it then starts at the project start.
    std::vector<bool> hadPredecessors(static_cast<size_t>(network.RecordCount()) + 1);
    network.ForEachTask([&](int32_t record) {
        const auto& words = network.Links[record].words;
        hadPredecessors[record] = std::any_of(words.begin() + 1, words.begin() + 1 + slots,
                                              [](int16_t value) { return value != 0; });
    });
    std::optional<LinkGraph> runLinks;
    std::optional<LinkGraph>& links = keptLinks != nullptr ? *keptLinks : runLinks;
    if (!links || links->Slots() != slots) {
        links.emplace(network, slots);
    }
    if (keptLinks != nullptr && links->FollowingOrder().empty()) {
        links->FindFollowingOrder(network);
    }
    ForwardPasses passes(network, state, total, *links);
    int32_t passCount = passes.FindPasses();
    run.RemovalLog = passes.RemoveInvalidValues(passCount);
    std::vector<ScheduleOrderEntry> computedOrder = passes.ComputedOrder(state, passCount);
    DayUnitsCache runDayUnits;
    DayUnitsCache& dayUnits = memo != nullptr ? memo->DayUnits() : runDayUnits;
    // The tasks' dates jump about, so the work-unit table is rebuilt many times a run.
    DayUnitsCacheScope tableDays(dayUnits);
    // Every predecessor gets its dates before the tasks that follow it, and keeps them. The
    // order of the passes scatters the tasks over the project: a kept graph's order keeps to
    // the records' own.
    std::vector<int32_t> computedRecords;
    std::span<const int32_t> visiting = passes.Links().FollowingOrder();
    if (keptLinks == nullptr) {
        computedRecords.reserve(computedOrder.size());
        for (const ScheduleOrderEntry& entry : computedOrder) {
            computedRecords.push_back(RecordOf(entry));
        }
        visiting = computedRecords;
    }
    std::vector<FollowEnd>& ends = state.RunEnds;
    if (ends.size() <= static_cast<size_t>(network.RecordCount())) {
        ends.resize(static_cast<size_t>(network.RecordCount()) + 1);
    }
    // The ALAP tasks with predecessors, for the ALAP pass to place without a look at the rest.
    std::vector<int32_t> alapTasks;
    for (int32_t record : visiting) {
        if (!passes.Settled(record)) {
            continue;
        }
        const TaskRecord& task = network.Tasks[record];
        FollowPoint from = hadPredecessors[record]
                               ? LatestEnd(network.ProjectStartDate, ends,
                                           passes.Links().Predecessors(record), dayUnits)
                               : FollowPoint{task.Start, task.StartUnit, 0};
        ComputeTaskDatesAfter(network, record, from, settings, memo);
        ends[record] = FollowEndOf(task, dayUnits);
        network.Links[record].words[PredecessorRecord::kMarkWord] = -1;
        if (task.Asap != -1 && !passes.Links().Predecessors(record).empty()) {
            alapTasks.push_back(record);
        }
    }
    if (static_cast<int32_t>(computedOrder.size()) == total) {
        std::sort(alapTasks.begin(), alapTasks.end());
        run.Result =
            FinishScheduleRun(network, state, settings, computedOrder, passes.Links(), alapTasks);
    }
    return run;
}

int16_t HasNoDependencyCycle(ScheduleNetwork& network) {
    // A task is marked once all its predecessors are; what stays unmarked depends on a cycle.
    // Counting the unmarked predecessors of each task finds the same marks as repeating
    // passes until none is added, in time linear in the links.
    LinkGraph links(network, PredecessorRecord::kSlots);
    std::vector<int32_t> waiting(static_cast<size_t>(network.RecordCount()) + 1);
    std::vector<int32_t> ready;
    network.ForEachTask([&](int32_t record) {
        network.Links[record].words[PredecessorRecord::kMarkWord] = 0;
        waiting[record] = static_cast<int32_t>(links.Predecessors(record).size());
        if (waiting[record] == 0) {
            ready.push_back(record);
        }
    });
    int32_t marked = 0;
    while (!ready.empty()) {
        int32_t record = ready.back();
        ready.pop_back();
        network.Links[record].words[PredecessorRecord::kMarkWord] = -1;
        ++marked;
        for (int32_t successor : links.Successors(record)) {
            if (--waiting[successor] == 0) {
                ready.push_back(successor);
            }
        }
    }
    return marked == network.TotalTasks() ? -1 : 0;
}

}  // namespace kv
