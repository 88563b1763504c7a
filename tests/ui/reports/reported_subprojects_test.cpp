/*
 * Checks how KeptSubproject walks a project's subprojects for a report and what it leaves behind.
 * Each walk loads a subproject's records before calling back, and once the kept object's scope has
 * ended the subproject that was current must be loaded again. A second test shows when edits held
 * only in the current set survive such a walk.
 */
#include "ui/reports/reported_subprojects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/reports/reports_fixture.h"

namespace kv::test {
namespace {

class ReportedSubprojects : public ReportsTest {
  protected:
    // "A" (one task), "B" (two) and "C" (one), listed C, A, B; B current.
    ReportedSubprojects() {
        MakeProject("house", {{"A", {Task("One")}, {"Row"}},
                              {"B", {Task("Two"), Task("Three")}, {"Row"}},
                              {"C", {Task("Four")}, {"Row"}}});
        // Position p holds the number of the subproject listed there, so 3, 1, 2 reads C, A, B.
        // This differs from the order by number, and a walk that mixed up the two would fail.
        Shared().SubprojectAtPosition[1] = 3;
        Shared().SubprojectAtPosition[2] = 1;
        Shared().SubprojectAtPosition[3] = 2;
        Shared().CurrentSubproject = 2;
        LoadSubproject(2);
    }

    std::string FirstTask() { return TrimBlanks(Work().current.tasks.Read(1).Description); }

    // Each subproject met: its number, the current one then, its task count and first task.
    std::vector<std::string> WalkedBy(const KeptSubproject& kept, const SubprojectWalk& walk) {
        std::vector<std::string> met;
        kept.ForEach(walk, [&](int16_t subproject) {
            // The number comes from CurrentSubproject but the count and first task from the loaded
            // set: "1 2 1 One" means subproject 1 is loaded while 2 is still the current one.
            const SharedState& shared = Shared();
            met.push_back(std::to_string(subproject) + " " +
                          std::to_string(shared.CurrentSubproject) + " " +
                          std::to_string(shared.TaskCount) + " " + FirstTask());
        });
        return met;
    }
};

TEST_F(ReportedSubprojects, EachWalkLoadsItsSubprojectsInItsOrder) {
    using Met = std::vector<std::string>;
    const struct {
        SubprojectWalk walk;
        Met met;
    } cases[] = {
        {{.all = true}, Met{"1 2 1 One", "2 2 2 Two", "3 2 1 Four"}},
        {{.all = true, .order = SubprojectOrder::AsListed},
         Met{"3 2 1 Four", "1 2 1 One", "2 2 2 Two"}},
        {{.all = true, .order = SubprojectOrder::AsListed, .makesCurrent = true},
         Met{"3 3 1 Four", "1 1 1 One", "2 2 2 Two"}},
        {{.all = false, .order = SubprojectOrder::AsListed}, Met{"2 2 2 Two"}},
    };
    for (const auto& each : cases) {
        {
            // The inner block ends the kept object's life, so the checks after it see the restored
            // state.
            const KeptSubproject kept;
            EXPECT_EQ(WalkedBy(kept, each.walk), each.met);
        }
        EXPECT_EQ(Shared().CurrentSubproject, 2);
        EXPECT_EQ(Shared().TaskCount, 2);
        EXPECT_EQ(FirstTask(), "Two");
    }
}

TEST_F(ReportedSubprojects, StoresTheCurrentSubprojectUnlessToldItIsStored) {
    for (const auto storing :
         {KeptSubproject::Storing::Store, KeptSubproject::Storing::AlreadyStored}) {
        TaskRecord task = Work().current.tasks.Read(1);
        task.Description = "Changed";
        // Only the current set gets the change; the all-subproject set still says "Two", which is
        // what a reload brings back unless the change was stored first.
        Work().current.tasks.Write(1, task);
        {
            const KeptSubproject kept(storing);
            EXPECT_EQ(kept.Number(), 2);
            kept.ForEach({.all = true}, [](int16_t) {});
        }
        const bool stored = storing == KeptSubproject::Storing::Store;
        EXPECT_EQ(FirstTask(), stored ? "Changed" : "Two");
        // Both sets go back to "Two". Otherwise the second pass would find "Changed" stored by the
        // first.
        task.Description = "Two";
        Work().current.tasks.Write(1, task);
        StoreSubproject(2);
    }
}

}  // namespace
}  // namespace kv::test
