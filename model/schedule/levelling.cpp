/*
 * Runs the schedule once without levelling, collects the tasks that have a duration and use
 * resources, and sorts them once by start and once by end. It then tests tasks in start order
 * against those before them. On a conflict it writes one candidate after another, earliest end
 * first, into the tested task's levelling slot, and reruns the schedule until the conflict is
 * gone. The two orders stay as the first run gave them, while the overlap tests read the current
 * dates from the network, which each run may move.
 */
#include "model/schedule/levelling.h"

#include <algorithm>
#include <optional>

#include "base/fixed_text.h"
#include "model/schedule/schedule_pass.h"
#include "model/tasks/task_costs.h"

namespace kv {

namespace {

constexpr const char* kLineBreak = "\r\n";

// One task that uses resources, as collected after the first schedule run; its dates only
// decide the two orders.
struct LevellingEntry {
    int32_t Subproject = 0;
    std::string SubprojectTitle;
    int32_t Task = 0;
    std::string Description;
    double Start = 0;
    int16_t StartUnit = 0;
    double End = 0;
    int16_t EndUnit = 0;
    // Copied once at collection and not read from the host again, so usage and available amounts
    // stay the same while the dates move from run to run.
    TaskResourceRecord Resources;

    // The network's record number, with 200 records to a subproject: subproject 3, task 7 is
    // record (3 - 1) * 200 + 7 = 407.
    int32_t Record() const { return (Subproject - 1) * 200 + Task; }
};

struct DayUnit {
    double day;
    int16_t unit;
};

// The unit decides only within the same day, and equal moments are not later than each other. Both
// the stable sort and the overlap test depend on that.
bool Later(DayUnit a, DayUnit b) {
    return a.day > b.day || (a.day == b.day && a.unit > b.unit);
}

// Insertion sort by (day, unit), equal keys keeping their collection order; empty when it
// would pass the step limit.
template <class Key>
std::optional<std::vector<const LevellingEntry*>> SortEntries(
    const std::vector<LevellingEntry>& entries, Key key) {
    // Needs at least one entry. The result points into `entries`, which must therefore outlive it
    // and must not be resized.
    std::vector<const LevellingEntry*> sorted{&entries.front()};
    int32_t steps = 1;
    for (size_t i = 1; i < entries.size(); ++i) {
        size_t place = sorted.size();
        for (size_t j = 0; j < sorted.size(); ++j) {
            // Each comparison is a step, counted from 1. Entries already in order are the slowest
            // case, as each one is compared with all before it: 447 of them take 99,682 steps and
            // pass, while 448 would exceed the limit.
            if (++steps > kLevellingSortStepLimit) {
                return std::nullopt;
            }
            if (Later(key(*sorted[j]), key(entries[i]))) {
                place = j;
                break;
            }
        }
        sorted.insert(sorted.begin() + static_cast<ptrdiff_t>(place), &entries[i]);
    }
    return sorted;
}

int32_t AssignmentCount(const TaskResourceRecord& resources) {
    // Assignments are numbered from 1, so the highest usable index is kSlots - 1; a stored count
    // outside the range is cut to it, and a negative one means no assignments.
    return std::clamp<int32_t>(resources.NResources, 0, TaskResourceRecord::kSlots - 1);
}

// Conflict may be solved by moving the task. OwnOverAllocation cannot, since the task alone needs
// more than there is, so it ends the levelling.
enum class Conflict { None, Conflict, OwnOverAllocation };

class Leveller {
  public:
    Leveller(ScheduleNetwork& network, ScheduleState& state, const PassSettings& settings,
             LevellingHost& host)
        : network_(network), state_(state), settings_(settings), host_(host) {}

    int16_t Run();

  private:
    void RunSchedule() {
        ScheduleRunResult run = ScheduleAllSubprojects(network_, state_, settings_, &memo_);
        if (!run.RemovalLog.empty()) {
            host_.ReportRemovals(run.RemovalLog);
        }
        result_ = run.Result;
    }
    void ClearLevellingPredecessors() {
        network_.ForEachTask([&](int32_t record) {
            network_.Links[record].words[PredecessorRecord::kLevellingSlot] = 0;
        });
    }
    void GiveUp() {
        host_.ShowProblem(std::string("Problem Encountered Leveling Resources.") + kLineBreak +
                          "Will Present Regular Schedule.");
    }
    std::vector<LevellingEntry> CollectResourceTasks();
    Conflict TestConflict(size_t position);
    void SetLevellingPredecessor(const LevellingEntry& task, const LevellingEntry& candidate);

    ScheduleNetwork& network_;
    ScheduleState& state_;
    const PassSettings& settings_;
    LevellingHost& host_;
    int16_t result_ = 0;
    std::vector<const LevellingEntry*> startOrder_;
    // Each candidate changes one levelling slot: most tasks keep their dates from run to run.
    TaskDatesMemo memo_;
};

std::vector<LevellingEntry> Leveller::CollectResourceTasks() {
    std::vector<int32_t> records;
    network_.ForEachTask([&](int32_t record) {
        const TaskRecord& task = network_.Tasks[record];
        if ((task.Duration != 0 || task.DurationUnits != 0) && host_.ResourceCount(record) != 0) {
            records.push_back(record);
        }
    });
    std::vector<LevellingEntry> entries;
    // A single task has nothing to compete with, so the caller gets an empty list and keeps the
    // schedule of the first run.
    if (records.size() < 2) {
        return entries;
    }
    entries.reserve(records.size());
    for (int32_t record : records) {
        const TaskRecord& task = network_.Tasks[record];
        LevellingEntry& entry = entries.emplace_back();
        entry.Subproject = ScheduleNetwork::SubprojectOf(record);
        entry.SubprojectTitle = host_.SubprojectTitle(entry.Subproject);
        entry.Task = record - (entry.Subproject - 1) * 200;
        entry.Description = task.Description;
        entry.Start = task.Start;
        entry.StartUnit = task.StartUnit;
        entry.End = task.End;
        entry.EndUnit = task.EndUnit;
        entry.Resources = host_.Resources(record);
        RefreshUsageFactors(task, entry.Resources);
    }
    return entries;
}

// Demand is counted per task: every task before `position` in the start order whose current
// dates overlap the tested task's anywhere adds its whole usage of the resource.
Conflict Leveller::TestConflict(size_t position) {
    const LevellingEntry& tested = *startOrder_[position];
    const TaskResourceRecord& own = tested.Resources;
    for (int32_t r = 1; r <= AssignmentCount(own); ++r) {
        const CostItem& resource = own.Resources[r];
        std::string name = TrimBlanks(resource.Name);
        if (own.UsageFactor[r] > resource.Amount) {
            host_.ShowProblem(std::string("Cannot level resources.") + kLineBreak +
                              "Task : " + tested.Description + kLineBreak +
                              "in project : " + tested.SubprojectTitle + kLineBreak +
                              "requires more of resource: " + name + kLineBreak +
                              "than has been specified as available.");
            return Conflict::OwnOverAllocation;
        }
        // Dates come from the network, not from the entry, because the last run may have moved the
        // task since it was collected.
        const TaskRecord& task = network_.Tasks[tested.Record()];
        DayUnit start{task.Start, task.StartUnit};
        DayUnit end{task.End, task.EndUnit};
        float demand = own.UsageFactor[r];
        for (size_t m = 0; m < position; ++m) {
            const LevellingEntry& earlier = *startOrder_[m];
            const TaskRecord& other = network_.Tasks[earlier.Record()];
            // Both ends are inclusive: a task that ends on day 5, unit 10 overlaps one that starts
            // on day 5, unit 10, but not one that starts on day 5, unit 11.
            bool overlaps = !Later(start, DayUnit{other.End, other.EndUnit}) &&
                            !Later(DayUnit{other.Start, other.StartUnit}, end);
            if (!overlaps) {
                continue;
            }
            const TaskResourceRecord& theirs = earlier.Resources;
            for (int32_t k = 1; k <= AssignmentCount(theirs); ++k) {
                if (TrimBlanks(theirs.Resources[k].Name) == name) {
                    demand += theirs.UsageFactor[k];
                }
            }
        }
        // Demand equal to the amount still fits: with 2 available, usages of 1.5 and 0.5 pass,
        // while 1.5 and 0.75 conflict.
        if (demand > resource.Amount) {
            return Conflict::Conflict;
        }
    }
    return Conflict::None;
}

void Leveller::SetLevellingPredecessor(const LevellingEntry& task,
                                       const LevellingEntry& candidate) {
    // A predecessor in the same subproject is stored as its bare task number, any other as 200 *
    // subproject + task: task 7 of subproject 3 is 7 from within subproject 3 and 607 from
    // elsewhere.
    int32_t value = candidate.Subproject == task.Subproject
                        ? candidate.Task
                        : 200 * candidate.Subproject + candidate.Task;
    network_.Links[task.Record()].words[PredecessorRecord::kLevellingSlot] =
        static_cast<int16_t>(value);
}

int16_t Leveller::Run() {
    // Copied before the first run changes any dates, so that a cancel can put back the records as
    // they were on entry.
    std::vector<TaskRecord> tasksOnEntry = network_.Tasks;
    // Levelling slots left from an earlier levelling would otherwise shift the dates that both
    // orders are built from.
    ClearLevellingPredecessors();
    RunSchedule();
    host_.OpenPleaseWait();

    std::vector<LevellingEntry> entries = CollectResourceTasks();
    if (entries.size() < 2) {
        return result_;
    }
    auto startKey = [](const LevellingEntry& e) { return DayUnit{e.Start, e.StartUnit}; };
    auto endKey = [](const LevellingEntry& e) { return DayUnit{e.End, e.EndUnit}; };
    std::optional<std::vector<const LevellingEntry*>> startOrder = SortEntries(entries, startKey);
    std::optional<std::vector<const LevellingEntry*>> endOrder =
        startOrder ? SortEntries(entries, endKey) : std::nullopt;
    // The end sort is skipped when the start sort gave up, so this one test covers both. No
    // levelling predecessor has been set yet, so the regular schedule is already in place.
    if (!endOrder) {
        GiveUp();
        return result_;
    }
    startOrder_ = std::move(*startOrder);

    // Starts at the second task, as the first in start order has none before it to compete with.
    for (size_t position = 1; position < startOrder_.size(); ++position) {
        host_.LetEventsRun();
        if (host_.CancelRequested()) {
            // The runs noted every task they changed: the store writes those back as they were.
            network_.Tasks = std::move(tasksOnEntry);
            return result_;
        }
        Conflict conflict = TestConflict(position);
        if (conflict == Conflict::OwnOverAllocation) {
            return result_;
        }
        const LevellingEntry& tested = *startOrder_[position];
        for (size_t c = 0; c < endOrder->size() && conflict == Conflict::Conflict; ++c) {
            const LevellingEntry& candidate = *(*endOrder)[c];
            if (&candidate == &tested) {
                continue;
            }
            // There is one levelling slot, so each candidate replaces the one before; the first
            // that clears the conflict stays, and later positions are tested against the dates it
            // gave.
            SetLevellingPredecessor(tested, candidate);
            RunSchedule();
            conflict = TestConflict(position);
            if (conflict == Conflict::OwnOverAllocation) {
                return result_;
            }
        }
        // No candidate cleared the conflict. The levelling predecessors set for earlier tasks are
        // dropped too, and the last run restores the unlevelled dates and sets the result
        // returned.
        if (conflict == Conflict::Conflict) {
            GiveUp();
            ClearLevellingPredecessors();
            RunSchedule();
            return result_;
        }
    }
    return result_;
}

}  // namespace

int16_t LevelResources(ScheduleNetwork& network, ScheduleState& state, const PassSettings& settings,
                       LevellingHost& host) {
    return Leveller(network, state, settings, host).Run();
}

}  // namespace kv
