// The resources-by-task rows against their step-by-step build on random projects: the
// subproject loaded again and normalised for every resource, each task found by its ID. Rows
// and work files must agree.

#include <gtest/gtest.h>

#include <random>

#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/long_runs.h"
#include "tests/ui/timeline/timeline_rows_fixture.h"

namespace kv::test {
namespace {

int16_t LiteralResourcesByTaskRows(std::vector<TimelineRow>& rows) {
    SharedState& shared = Shared();
    if (shared.ResourceCount < 1) {
        return 0;
    }
    rows.assign(kResourcesByTaskCapacity + 1, TimelineRow{});
    const int16_t subproject = shared.CurrentSubproject;
    StoreSubproject(subproject);
    int16_t count = 0;
    for (int16_t r = 1; r <= shared.ResourceCount && count < kResourcesByTaskCapacity; ++r) {
        const std::string resource = TrimBlanks(shared.ProjectResources[r].Name);
        rows[++count].Name = resource;
        LoadSubproject(subproject);
        NormalizeCellPositions();
        for (int16_t id = 1; id <= shared.SubprojectTable[subproject].NTasks; ++id) {
            const int16_t task = FindTaskById(id);
            const int32_t slot = SlotRecordNumber(subproject, task);
            const TaskResourceRecord assignments = Work().all.resources.Read(slot);
            const TaskRecord record = Work().all.tasks.Read(slot);
            for (int u = 1; u <= assignments.NResources; ++u) {
                if (TrimBlanks(assignments.Resources[u].Name) == resource &&
                    count < kResourcesByTaskCapacity) {
                    TimelineRow& row = rows[++count];
                    row.RowText = GetOutlineNumber(task);
                    row.DurationText = TrimBlanks(record.Description);
                }
            }
        }
    }
    return count;
}

class ResourceRowsDifferential : public TimelineRowsTest {
  protected:
    // A project of up to three subprojects with tasks sharing cells, some subproject current
    // with edits not stored yet, a resource list with repeated and near-miss names, and
    // assignments to them and to names not in the list; now and then enough assignments to
    // fill the rows.
    void MakeRandomProject(uint32_t seed) {
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const char* const names[] = {"Crew", "crew", " Crew", "Crew  ", "Crane", "Welder", "Cr ew"};
        auto name = [&] { return names[pick(0, 6)]; };
        const bool full = pick(1, 8) == 1;
        std::vector<SubprojectPlan> plans(static_cast<size_t>(pick(1, 3)));
        for (SubprojectPlan& plan : plans) {
            plan.name = "S";
            for (int t = pick(1, full ? 200 : 12); t > 0; --t) {
                plan.tasks.push_back(Task("T" + std::to_string(t), static_cast<int16_t>(pick(0, 4)),
                                          static_cast<int16_t>(pick(0, 3))));
            }
            for (int r = pick(0, 5); r > 0; --r) {
                plan.rows.push_back(pick(0, 2) == 0 ? "" : "Row");
            }
        }
        MakeProject("random", plans);
        Shared().Options.TaskNumberingStyle = pick(1, 3);
        for (size_t s = 1; s <= plans.size(); ++s) {
            for (size_t t = 1; t <= plans[s - 1].tasks.size(); ++t) {
                TaskResourceRecord record;
                record.NResources = static_cast<int16_t>(pick(0, full ? 10 : 4));
                for (int u = 1; u <= record.NResources; ++u) {
                    record.Resources[u].Name = FixedText(name(), 30);
                }
                Work().all.resources.Write(
                    SlotRecordNumber(static_cast<int32_t>(s), static_cast<int32_t>(t)), record);
            }
        }
        Shared().CurrentSubproject = static_cast<int16_t>(pick(1, static_cast<int>(plans.size())));
        LoadSubproject(Shared().CurrentSubproject);
        // Edits of the current set that are not stored yet.
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            if (pick(1, 4) == 1) {
                TaskRecord task = work_.current.tasks.Read(t);
                task.Row = static_cast<int16_t>(pick(0, 4));
                work_.current.tasks.Write(t, task);
                Assign(t, {name(), name()});
            }
        }
        std::vector<std::string> list;
        for (int k = pick(0, 6); k > 0; --k) {
            list.push_back(name());
        }
        SetResourceList(list);
    }

    std::vector<std::string> Described(const std::vector<TimelineRow>& rows, int16_t count) {
        std::vector<std::string> texts;
        for (int16_t i = 1; i <= count; ++i) {
            texts.push_back(Describe(rows[i]));
        }
        return texts;
    }
};

TEST_F(ResourceRowsDifferential, TheRowsAgreeWithTheLiteralBuildOnRandomProjects) {
    const std::vector<uint32_t> seeds = SeedsToTry(40, 300);
    int full = 0;
    // The work files run to megabytes: one snapshot keeps its room from seed to seed, and the
    // files after the row build are compared where they lie.
    std::string literalFiles;
    for (const uint32_t seed : seeds) {
        MakeRandomProject(seed);
        std::vector<TimelineRow> literalRows;
        const int16_t literalCount = LiteralResourcesByTaskRows(literalRows);
        const std::vector<std::string> literal = Described(literalRows, literalCount);
        SnapshotInto(literalFiles);

        MakeRandomProject(seed);
        const std::vector<std::string> rows = Rows(RowMode::ResourcesByTask);
        ASSERT_EQ(rows, literal) << "seed " << seed;
        ASSERT_TRUE(Matches(literalFiles)) << "seed " << seed << ": the work files differ";
        full += literalCount == kResourcesByTaskCapacity ? 1 : 0;
    }
    // The cap is met among the first seeds, so the comparison covers the rows left out; the
    // later shards of a long run may not meet it.
    if (seeds.front() == 1) {
        EXPECT_GT(full, 0);
    }
}

}  // namespace
}  // namespace kv::test
