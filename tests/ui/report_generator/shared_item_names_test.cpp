/*
 * Checks how names borne by more than one item of a project are collected for the report list. The
 * tests set an option box with Tick, then call Collected, which runs the collection and copies the
 * result out of the shared state. Fixed projects pin down trimming, letter case, the limit to one
 * subproject and the cap of 100 names. The last test builds random projects and compares the list
 * with LiteralWalk, a slower second computation that reads the task records itself. Box, current
 * subproject and records must be in place before collecting, as the result depends on them.
 */
#include "ui/report_generator/shared_item_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/ui/report_generator/report_fixture.h"
#include "ui/reports/report_names.h"

namespace kv::test {
namespace {

using Names = std::vector<std::string>;

class SharedItemNamesTest : public ReportTest {
  protected:
    // Entry 0 of the list is skipped: names stand at 1 to ReportNameCount, so a count of 2 copies
    // entries 1 and 2, and a count of 0 gives an empty vector.
    Names Listed() {
        return {Shared().ReportNameList.begin() + 1,
                Shared().ReportNameList.begin() + 1 + Shared().ReportNameCount};
    }

    Names Collected(int16_t kind) {
        CollectResourceNames(kind);
        return Listed();
    }

    // The walk as written: each item not yet listed is searched for a second bearer over the
    // whole scope.
    static Names LiteralWalk(int16_t kind, bool oneProject) {
        const SharedState& shared = kv::Shared();
        const auto inScope = [&](int16_t s) {
            return !oneProject || s == shared.CurrentSubproject;
        };
        const auto items = [&](int16_t s, int16_t t) {
            const TaskResourceRecord record = Work().all.resources.Read(SlotRecordNumber(s, t));
            std::vector<std::string> names;
            // Kind -1 reads the expenditures and any other kind the resources, each from 1 up to
            // its own count.
            const int16_t count = kind == -1 ? record.NExpenditures : record.NResources;
            for (int16_t k = 1; k <= count; ++k) {
                names.push_back(TrimBlanks(kind == -1 ? record.Expenditures[k].Name
                                                      : record.Resources[k].Name));
            }
            return names;
        };
        Names listed;
        for (int16_t i = 1; i <= shared.SubprojectCount; ++i) {
            if (!inScope(i)) {
                continue;
            }
            for (int16_t j = 1; j <= shared.SubprojectTable[i].NTasks; ++j) {
                const Names own = items(i, j);
                // The cap is tested before each item, so the walk stops adding at 100 names and
                // keeps those it has.
                for (size_t k = 0; k < own.size() && listed.size() < 100; ++k) {
                    if (std::find(listed.begin(), listed.end(), own[k]) != listed.end()) {
                        continue;
                    }
                    bool found = false;
                    for (int16_t l = 1; l <= shared.SubprojectCount && !found; ++l) {
                        if (!inScope(l)) {
                            continue;
                        }
                        for (int16_t m = 1; m <= shared.SubprojectTable[l].NTasks && !found; ++m) {
                            const Names other = items(l, m);
                            for (size_t h = 0; h < other.size() && !found; ++h) {
                                // An item is not its own second bearer, so subproject, task and
                                // index may not all match. Two equal names within one task do
                                // count, since their indexes differ.
                                found = !(l == i && m == j && h == k) && other[h] == own[k];
                            }
                        }
                    }
                    if (found) {
                        listed.push_back(own[k]);
                    }
                }
            }
        }
        return listed;
    }
};

// Names that differ only in outer blanks are one name, names that differ in case are two: "
// welder" and "Welder " trim to "welder" and "Welder", so neither has a second bearer.
TEST_F(SharedItemNamesTest, NamesAreComparedTrimmedWithLetterCaseCounting) {
    MakeCostProject();
    Tick(Window().Check5(0), false);
    // Resources: Crew twice in Alpha; " welder", "Welder " and "crew" once each.
    EXPECT_EQ(Collected(0), Names{"Crew"});
    // Expenditures: Pump in Alpha and Beta, and the blank name of "" and "  ".
    EXPECT_EQ(Collected(-1), (Names{"Pump", ""}));
    EXPECT_TRUE(IsNameInList(""));
    EXPECT_FALSE(IsNameInList("pump"));
}

TEST_F(SharedItemNamesTest, OneProjectOnlyCountsTheCurrentSubprojectAlone) {
    MakeCostProject();
    Tick(Window().Check5(0), true);
    // Pump needs Beta as its second bearer, so looking at one subproject alone empties the
    // expenditure list, while Crew finds both bearers inside Alpha.
    EXPECT_EQ(Collected(-1), Names{});
    EXPECT_EQ(Collected(0), Names{"Crew"});
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    EXPECT_EQ(Collected(0), Names{});
}

TEST_F(SharedItemNamesTest, AtMostAHundredNamesInTheOrderTheyAreFirstMet) {
    MakeCostProject();
    Tick(Window().Check5(0), false);
    // Alpha's first record: Name 96 and 97; Beta: Pump, a blank name and Name 0 to 97; Gamma:
    // Name 98 and 99 twice and Name 0 to 95. 102 names are shared.
    const auto named = [](int from, int to) {
        std::vector<AssignedItem> items;
        for (int i = from; i <= to; ++i) {
            items.push_back({"Name " + std::to_string(i), 1, {1, 0}});
        }
        return items;
    };
    std::vector<AssignedItem> beta = {{"Pump", 1, {1, 0}}, {"  ", 1, {1, 0}}};
    std::vector<AssignedItem> gamma = named(98, 99);
    // The part of 98 names, Name 0 to 97, goes to Beta. The parts of 2 and 96 names go to Gamma,
    // whose list already starts with Name 98 and 99.
    for (const auto& part : {named(0, 97), named(98, 99), named(0, 95)}) {
        (part.size() == 98 ? beta : gamma)
            .insert((part.size() == 98 ? beta : gamma).end(), part.begin(), part.end());
    }
    SetTaskAssignments(1, 1, {}, named(96, 97));
    SetTaskAssignments(2, 1, {}, beta);
    SetTaskAssignments(3, 1, {}, gamma);
    const Names names = Collected(-1);
    ASSERT_EQ(names.size(), 100u);
    // Alpha fills places 0 and 1; Beta adds Pump at 2, the blank name at 3 and Name 0 to 95 at 4
    // to 99. Name 98 is first met in Gamma, when the list is full.
    EXPECT_EQ(names[0], "Name 96");
    EXPECT_EQ(names[2], "Pump");
    EXPECT_EQ(names[3], "");
    EXPECT_EQ(names[99], "Name 95");
    EXPECT_FALSE(IsNameInList("Name 98"));
}

TEST_F(SharedItemNamesTest, OnePassListsWhatTheLiteralWalkListsOnRandomProjects) {
    // The fixed seed draws the same projects on each run, so a failing round can be repeated.
    std::mt19937 random(46);
    const std::vector<std::string> pool = {"Crew", "crew",   " Crew", "Crew ", "",  "  ",
                                           "Pump", "Welder", "A",     "B",     "C", "D"};
    int withNames = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<SubprojectPlan> plans;
        const int subprojects = static_cast<int>(random() % 3) + 1;
        for (int s = 1; s <= subprojects; ++s) {
            SubprojectPlan plan{"S" + std::to_string(s), {}, {"Row"}};
            const int tasks = static_cast<int>(random() % 4) + 1;
            for (int t = 0; t < tasks; ++t) {
                plan.tasks.push_back(Task("T", 0, static_cast<int16_t>(t)));
            }
            plans.push_back(plan);
        }
        MakeProject("random", plans);
        for (int16_t s = 1; s <= subprojects; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
                std::vector<AssignedItem> resources;
                std::vector<AssignedItem> expenditures;
                // One draw sets the length of both lists, 0 to 3 items.
                for (unsigned n = random() % 4; n > 0; --n) {
                    resources.push_back({pool[random() % pool.size()], 1, {1, 0}});
                    expenditures.push_back({pool[random() % pool.size()], 1, {1, 0}});
                }
                SetTaskAssignments(s, t, resources, expenditures);
            }
        }
        const bool oneProject = random() % 2 == 0;
        Tick(Window().Check5(0), oneProject);
        for (int16_t kind : {int16_t{0}, int16_t{-1}}) {
            const Names expected = LiteralWalk(kind, oneProject);
            ASSERT_EQ(Collected(kind), expected) << "round " << round << " kind " << kind;
            withNames += expected.empty() ? 0 : 1;
        }
    }
    // The 40 rounds compare 80 lists. More than 10 must hold a name, since matching empty lists
    // would prove little.
    EXPECT_GT(withNames, 10);
}

}  // namespace
}  // namespace kv::test
