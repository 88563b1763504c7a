// The link repair's scans over the work files: which task the search blames, that every other
// tried task gets its record back exactly, and the deletion of every link. The search skips
// the schedule run of a trial that keeps a cycle; a differential test holds it to the literal
// search that runs the pass for every trial, both from one state of the same program.

#include "model/schedule/link_repair.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "model/calendar/working_time.h"
#include "model/schedule/reschedule.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/long_runs.h"
#include "tests/support/schedule_run.h"

namespace kv::test {
namespace {

const double kMonday = DayNumberFromDate(2024, 3, 11);

// A project built straight into the all-subproject work files of a fresh program.
class RepairProject {
  public:
    RepairProject() {
        Shared().ReferenceDate = kMonday;
        Shared().ProjectStartDate = kMonday;
        BuildWorkUnitTable(Calendar(), kMonday - 7);
    }

    // Subprojects with these task counts, each task one day from Monday, unlinked.
    void Make(const std::vector<int16_t>& counts) {
        SharedState& shared = Shared();
        shared.SubprojectCount = static_cast<int16_t>(counts.size());
        for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
            shared.SubprojectTable[s].NTasks = counts[s - 1];
            for (int16_t t = 1; t <= counts[s - 1]; ++t) {
                TaskRecord task;
                task.Description = "Task " + std::to_string(s) + "." + std::to_string(t);
                task.Start = kMonday;
                task.Duration = 1;
                Work().all.tasks.Write(SlotRecordNumber(s, t), task);
                Work().all.predecessors.Write(SlotRecordNumber(s, t), PredecessorRecord{});
            }
        }
    }
    static void Link(int16_t s, int16_t t, std::vector<int16_t> values, int16_t levelling = 0) {
        PredecessorRecord links;
        for (size_t m = 0; m < values.size(); ++m) {
            links.words[m + 1] = values[m];
        }
        links.words[PredecessorRecord::kLevellingSlot] = levelling;
        Work().all.predecessors.Write(SlotRecordNumber(s, t), links);
    }
    static PredecessorRecord LinksOf(int16_t s, int16_t t) {
        return Work().all.predecessors.Read(SlotRecordNumber(s, t));
    }
    // Every predecessor record of the project with its pass mark cleared, in slot order.
    static std::vector<PredecessorRecord> AllLinks() {
        std::vector<PredecessorRecord> all;
        for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
                PredecessorRecord links = LinksOf(s, t);
                links.words[PredecessorRecord::kMarkWord] = 0;
                all.push_back(links);
            }
        }
        return all;
    }
    static std::vector<TaskRecord> AllTasks() {
        std::vector<TaskRecord> all;
        for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
                all.push_back(Work().all.tasks.Read(SlotRecordNumber(s, t)));
            }
        }
        return all;
    }

    ScheduleRun program;
};

class LinkRepairScan : public ::testing::Test, public RepairProject {
  protected:
    // The search, counting the tasks it visits.
    std::optional<LinkCulprit> Search() {
        return FindLinkCulprit([this] { ++visited; });
    }
    int visited = 0;
};

TEST_F(LinkRepairScan, TheFirstTaskWhoseEmptiedLinksLetTheProjectScheduleIsTheCulprit) {
    // 1.2 and 1.3 follow each other; 1.1 has no links, 1.4 follows the cycle, and the second
    // subproject follows 1.2 through an interlock.
    Make({4, 2});
    Link(1, 2, {3, 1});
    Link(1, 3, {2});
    Link(1, 4, {3});
    Link(2, 1, {202});
    PredecessorRecord culpritLinks = LinksOf(1, 2);
    culpritLinks.words[0] = 42;
    culpritLinks.words[PredecessorRecord::kLevellingSlot] = 9;
    Work().all.predecessors.Write(SlotRecordNumber(1, 2), culpritLinks);
    ASSERT_EQ(Reschedule(), 0);
    const std::vector<PredecessorRecord> before = AllLinks();

    const std::optional<LinkCulprit> culprit = Search();
    ASSERT_TRUE(culprit);
    EXPECT_EQ(culprit->subproject, 1);
    EXPECT_EQ(culprit->task, 2);
    // Later tasks, of this subproject and the next, are not tried.
    EXPECT_EQ(visited, 2);
    std::vector<PredecessorRecord> expected = before;
    expected[1].words[1] = 0;
    expected[1].words[2] = 0;
    EXPECT_EQ(AllLinks(), expected);
    EXPECT_EQ(LinksOf(1, 2).words[0], 42);
    EXPECT_EQ(LinksOf(1, 2).words[PredecessorRecord::kLevellingSlot], 9);
    // The trial that found it scheduled the project.
    EXPECT_EQ(Work().all.tasks.Read(SlotRecordNumber(1, 3)).Start, kMonday + 1);
}

TEST_F(LinkRepairScan, ACycleAcrossSubprojectsIsFoundInTheEarlierSubproject) {
    Make({2, 3});
    Link(1, 2, {401});
    Link(2, 1, {202});
    Link(2, 3, {1});
    ASSERT_EQ(Reschedule(), 0);
    const std::optional<LinkCulprit> culprit = Search();
    ASSERT_TRUE(culprit);
    EXPECT_EQ(culprit->subproject, 1);
    EXPECT_EQ(culprit->task, 2);
    EXPECT_EQ(LinksOf(2, 1).words[1], 202);
}

TEST_F(LinkRepairScan, ASearchThatFindsNoCulpritLeavesEveryRecordAsItWas) {
    // Two separate cycles: no single task is to blame.
    Make({3, 2});
    Link(1, 1, {2});
    Link(1, 2, {1});
    Link(1, 3, {1});
    Link(2, 1, {402});
    Link(2, 2, {401});
    ASSERT_EQ(Reschedule(), 0);
    std::vector<PredecessorRecord> links;
    for (int16_t s = 1; s <= 2; ++s) {
        for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
            links.push_back(LinksOf(s, t));
        }
    }
    const std::vector<TaskRecord> tasks = AllTasks();

    EXPECT_FALSE(Search());
    EXPECT_EQ(visited, 5);
    std::vector<PredecessorRecord> after;
    for (int16_t s = 1; s <= 2; ++s) {
        for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
            after.push_back(LinksOf(s, t));
        }
    }
    EXPECT_EQ(after, links);
    EXPECT_EQ(AllTasks(), tasks);
}

TEST_F(LinkRepairScan, ATrialWhosePassFailsPutsTheWholeRecordBackExactly) {
    // 1.1 and 1.2 follow each other. Once the scan has started, 1.3 comes to follow itself,
    // so the trials of 1.1 and 1.2 run the pass and it fails.
    Make({3});
    Link(1, 1, {2, 0, 0, 0, 3}, 3);
    Link(1, 2, {1});
    ASSERT_EQ(Reschedule(), 0);
    PredecessorRecord first = LinksOf(1, 1);
    first.words[0] = 42;
    Work().all.predecessors.Write(SlotRecordNumber(1, 1), first);
    const std::vector<PredecessorRecord> before = AllLinks();
    const std::optional<LinkCulprit> culprit = FindLinkCulprit([this] {
        if (++visited == 1) {
            Link(1, 3, {3});
        }
    });
    EXPECT_FALSE(culprit);
    // Every pass rewrites the mark words; all else is as before but 1.3's new link.
    std::vector<PredecessorRecord> expected = before;
    expected[2].words[1] = 3;
    EXPECT_EQ(AllLinks(), expected);
}

TEST_F(LinkRepairScan, DeletingAllLinksEmptiesEverySlotButTheLevellingSlot) {
    Make({2, 2});
    Link(1, 1, {2, 402, 0, 0, 5}, 2);
    Link(2, 2, {201});
    int count = 0;
    EXPECT_TRUE(DeleteAllLinks([&count] { ++count; }));
    EXPECT_EQ(count, 4);
    for (int16_t s = 1; s <= 2; ++s) {
        for (int16_t t = 1; t <= 2; ++t) {
            const PredecessorRecord links = LinksOf(s, t);
            for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
                EXPECT_EQ(links.words[slot], 0) << s << "." << t << " slot " << slot;
            }
        }
    }
    EXPECT_EQ(LinksOf(1, 1).words[PredecessorRecord::kLevellingSlot], 2);
    EXPECT_FALSE(DeleteAllLinks([] {}));
}

TEST_F(LinkRepairScan, TheTaskCountAddsUpEverySubproject) {
    Make({3, 0, 4});
    EXPECT_EQ(CountRepairTasks(), 7);
}

// The search as written out: every trial runs the pass.
std::optional<LinkCulprit> LiteralSearch() {
    for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
        const int16_t count = Shared().SubprojectTable[s].NTasks;
        for (int16_t t = 1; t <= count; ++t) {
            const int32_t record = SlotRecordNumber(s, t);
            const PredecessorRecord kept = Work().all.predecessors.Read(record);
            PredecessorRecord trial = kept;
            for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
                trial.words[slot] = 0;
            }
            Work().all.predecessors.Write(record, trial);
            if (Reschedule() == -1) {
                return LinkCulprit{s, t};
            }
            Work().all.predecessors.Write(record, kept);
        }
    }
    return std::nullopt;
}

struct SearchOutcome {
    std::optional<std::pair<int16_t, int16_t>> culprit;
    std::vector<TaskRecord> tasks;
    std::vector<PredecessorRecord> links;
    double projectStart = 0;
    bool operator==(const SearchOutcome&) const = default;
};

SearchOutcome OutcomeOf(const std::optional<LinkCulprit>& found) {
    SearchOutcome outcome;
    if (found) {
        outcome.culprit = std::pair{found->subproject, found->task};
    }
    outcome.tasks = RepairProject::AllTasks();
    outcome.links = RepairProject::AllLinks();
    outcome.projectStart = Shared().ProjectStartDate;
    return outcome;
}

// Every work file: both sets and the schedule backups.
std::vector<RecordFile*> WorkRecordFiles() {
    WorkFiles& work = Work();
    std::vector<RecordFile*> files{&work.taskBackup.file(), &work.predecessorBackup.file()};
    for (WorkFileSet* set : {&work.current, &work.all}) {
        files.insert(files.end(), {&set->tasks.file(), &set->labels.file(), &set->notes.file(),
                                   &set->predecessors.file(), &set->resources.file()});
    }
    return files;
}

// Whether the network the last run kept still describes the all-subproject files.
bool HeldNetworkFits() {
    const std::optional<HeldScheduleNetwork>& held = Schedule().HeldNetwork;
    return held && held->Records.TasksStamp == Work().all.tasks.file().Stamp() &&
           held->Records.PredecessorsStamp == Work().all.predecessors.file().Stamp();
}

// What building a project and searching it read and change: the records of every work file,
// the shared and the schedule state. Restoring it puts the program back where it was, far
// cheaper than starting another.
class ProgramSnapshot {
  public:
    ProgramSnapshot()
        : shared_(Shared()), schedule_(Schedule()), heldNetworkFits_(HeldNetworkFits()) {
        for (const RecordFile* file : WorkRecordFiles()) {
            std::vector<std::string>& records = records_.emplace_back();
            for (int32_t record = 1; record <= file->RecordCount(); ++record) {
                records.push_back(file->Get(record));
            }
        }
    }

    void Restore() const {
        RestoreSharedStateForTest(Shared(), shared_);
        Schedule() = schedule_;
        const std::vector<RecordFile*> files = WorkRecordFiles();
        for (size_t f = 0; f < files.size(); ++f) {
            files[f]->Resize(static_cast<int32_t>(records_[f].size()));
            for (size_t r = 0; r < records_[f].size(); ++r) {
                files[f]->Put(static_cast<int32_t>(r + 1), records_[f][r]);
            }
        }
        // The records are back byte for byte under new stamps: a network that described them
        // still does, and the next run must use it as it would have.
        if (heldNetworkFits_) {
            Schedule().HeldNetwork->Records.TakeStamps();
        }
    }

    // Every record byte for byte, and whether the held network describes them.
    bool SameFilesAs(const ProgramSnapshot& other) const {
        return records_ == other.records_ && heldNetworkFits_ == other.heldNetworkFits_;
    }

  private:
    SharedState shared_;
    ScheduleState schedule_;
    bool heldNetworkFits_;
    std::vector<std::vector<std::string>> records_;
};

// A random project of valid links (the opening run has removed the others), many of them
// cycles, some through the levelling slot, some tasks ALAP; rescheduled once.
void MakeRandomProject(RepairProject& project, uint32_t seed) {
    std::mt19937 random(seed);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const bool levelling = pick(0, 3) == 0;
    Schedule().LevellingEnabled = levelling ? -1 : 0;
    std::vector<int16_t> counts(static_cast<size_t>(pick(1, 3)));
    for (int16_t& count : counts) {
        count = static_cast<int16_t>(pick(1, 6));
    }
    project.Make(counts);
    auto randomTask = [&]() -> int16_t {
        const int p = pick(1, static_cast<int>(counts.size()));
        return static_cast<int16_t>(200 * p + pick(1, counts[p - 1]));
    };
    for (int16_t s = 1; s <= static_cast<int16_t>(counts.size()); ++s) {
        for (int16_t t = 1; t <= counts[s - 1]; ++t) {
            std::vector<int16_t> values;
            for (int m = pick(0, 2); m > 0; --m) {
                values.push_back(pick(0, 1) == 0 ? static_cast<int16_t>(pick(1, counts[s - 1]))
                                                 : randomTask());
            }
            const int16_t levellingSlot = pick(0, 5) == 0 ? randomTask() : int16_t{0};
            RepairProject::Link(s, t, values, levellingSlot);
            if (pick(0, 4) == 0) {
                TaskRecord task = Work().all.tasks.Read(SlotRecordNumber(s, t));
                task.Asap = 0;
                Work().all.tasks.Write(SlotRecordNumber(s, t), task);
            }
        }
    }
    (void)Reschedule();
}

TEST(LinkRepairDifferential, TheSearchAgreesWithTheLiteralSearchOnRandomProjects) {
    // One program for every project: each is built on the program as it started.
    RepairProject project;
    const ProgramSnapshot fresh;
    const std::vector<uint32_t> seeds = SeedsToTry(40, 300);
    int found = 0;
    int notFound = 0;
    for (const uint32_t seed : seeds) {
        fresh.Restore();
        MakeRandomProject(project, seed);
        const ProgramSnapshot built;
        const SearchOutcome literal = OutcomeOf(LiteralSearch());
        built.Restore();
        ASSERT_TRUE(ProgramSnapshot().SameFilesAs(built)) << "seed " << seed;
        const SearchOutcome fast = OutcomeOf(FindLinkCulprit([] {}));
        ASSERT_TRUE(fast == literal) << "seed " << seed;
        (literal.culprit ? found : notFound) += 1;
    }
    // Both verdicts occur, so the comparison covers both ends of the search.
    EXPECT_GT(found, static_cast<int>(seeds.size()) / 15);
    EXPECT_GT(notFound, static_cast<int>(seeds.size()) / 15);
}

}  // namespace
}  // namespace kv::test
