/*
 * Checks how changes to the project's resource and expenditure lists reach the items stored with
 * the tasks, and how names used in tasks get into the lists. Tests with fixed data come first:
 * they write records to the all-subproject set, load the current subproject, run one operation and
 * compare both sets. The random tests after them deal with the refresh, which remembers its last
 * run in `store.ListsSynced` and may skip work because of it. They run it with and without that
 * memory, and against a plain version written here, from the same starting state.
 */
#include "model/tasks/project_list_upkeep.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "model/tasks/subproject_slots.h"
#include "tests/model/tasks/task_store_fixture.h"
#include "tests/support/current_task_for_test.h"

namespace kv {
namespace {

// Brings the name to the 30 characters of a stored item, so that a whole item can be compared with
// one read from a record. The second part of the rate is left at 0.
CostItem Item(const std::string& name, float amount, int32_t whole, int16_t importNumber = 0) {
    return {amount, FixedText(name, 30), {whole, 0}, importNumber};
}

// Three subprojects of two tasks each; subproject 2 and its task 2 are current.
class ProjectListUpkeep : public test::TaskStoreTest {
  protected:
    void SetUp() override {
        TaskStoreTest::SetUp();
        shared.SubprojectCount = 3;
        for (int16_t s = 1; s <= 3; ++s) {
            shared.SubprojectTable[s] = {FixedText("Sub " + std::to_string(s), 20), 2, 0};
            for (int t = 1; t <= 2; ++t) {
                // The seed tells where a task belongs, 21 for task 1 of subproject 2, so a record
                // that ends up in the wrong place is noticed.
                files.all.tasks.Write(SlotRecordNumber(s, t), Task(s * 10 + t));
            }
        }
        shared.CurrentSubproject = 2;
        MakeTaskCurrentForTest(shared, 2);
    }

    // Puts assignments (named with the seed's usage value) into task t of subproject s.
    void Assign(int16_t s, int t, const std::vector<std::string>& resources,
                const std::vector<CostItem>& expenditures = {}) {
        // Replaces the whole record. Each resource gets amount 2 and rate 30, and the slot number
        // as usage value and factor, so a test can tell from which slot an assignment came after
        // others were removed.
        TaskResourceRecord record;
        record.NResources = static_cast<int16_t>(resources.size());
        for (size_t i = 1; i <= resources.size(); ++i) {
            record.Resources[i] = Item(resources[i - 1], 2, 30);
            record.UsageUnit[i] = 0;  // typed factors survive the store's recomputation
            record.UsageValue[i] = static_cast<float>(i);
            record.UsageFactor[i] = static_cast<float>(i);
        }
        record.NExpenditures = static_cast<int16_t>(expenditures.size());
        for (size_t j = 1; j <= expenditures.size(); ++j) {
            record.Expenditures[j] = expenditures[j - 1];
        }
        files.all.resources.Write(SlotRecordNumber(s, t), record);
    }
    TaskResourceRecord Record(int16_t s, int t) {
        return files.all.resources.Read(SlotRecordNumber(s, t));
    }
    void List(std::vector<CostItem> resources, std::vector<CostItem> expenditures = {}) {
        // Entries count from 1. Those beyond the new count keep what they held.
        shared.ResourceCount = static_cast<int16_t>(resources.size());
        for (size_t k = 1; k <= resources.size(); ++k) {
            shared.ProjectResources[k] = resources[k - 1];
        }
        shared.CommonExpenditureCount = static_cast<int16_t>(expenditures.size());
        for (size_t k = 1; k <= expenditures.size(); ++k) {
            shared.CommonExpenditures[k] = expenditures[k - 1];
        }
    }
    static std::vector<std::string> Names(const TaskResourceRecord& record) {
        std::vector<std::string> names;
        for (int i = 1; i <= record.NResources; ++i) {
            // Trims the padding but keeps the case, so tests can see whether a spelling was
            // replaced.
            names.push_back(TrimBlanks(record.Resources[i].Name));
        }
        return names;
    }
    // The current subproject, task and set must be as the caller left them, with changes.
    void ExpectCurrentSubprojectReloaded() {
        EXPECT_EQ(shared.CurrentSubproject, 2);
        EXPECT_EQ(shared.CurrentTask, 2);
        EXPECT_EQ(shared.TaskCount, 2);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(files.current.tasks.Read(t), Task(20 + t)) << t;
            // Compared as bytes with the all-subproject set, so a change that reached just one of
            // the two sets shows.
            EXPECT_EQ(files.current.resources.ReadBytes(t),
                      files.all.resources.ReadBytes(SlotRecordNumber(2, t)))
                << t;
        }
    }
};

TEST_F(ProjectListUpkeep, DeletingAResourceRemovesEveryAssignmentOfItsNameInAnyCase) {
    List({Item("Mason", 1, 10), Item("Plumber", 1, 20), Item("Welder", 1, 30)});
    // The records cover a match in the middle, matches at both ends with one entry left between
    // them, two matches in a row, and no match at all.
    Assign(1, 1, {"Mason", "plumber", "Welder"});
    Assign(1, 2, {"PLUMBER  ", "Mason", "Plumber"});
    Assign(2, 2, {"Welder", "Plumber", "Plumber"});
    Assign(3, 1, {"Mason"});
    // Assign writes to the all-subproject set, so the current set is loaded to agree with it
    // before the operation runs.
    LoadSubproject(2);

    DeleteProjectResource(2);

    EXPECT_EQ(Names(Record(1, 1)), (std::vector<std::string>{"Mason", "Welder"}));
    EXPECT_EQ(Names(Record(1, 2)), (std::vector<std::string>{"Mason"}));
    EXPECT_EQ(Names(Record(2, 2)), (std::vector<std::string>{"Welder"}));
    EXPECT_EQ(Names(Record(3, 1)), (std::vector<std::string>{"Mason"}));
    // The welder was assignment 3 of task 1: its value and factor moved with it.
    EXPECT_EQ(Record(1, 1).UsageValue[2], 3);
    EXPECT_EQ(Record(1, 1).UsageFactor[2], 3);
    // Mason came from slot 2 and brought its value along to slot 1.
    EXPECT_EQ(Record(1, 2).UsageValue[1], 2);
    EXPECT_EQ(shared.ResourceCount, 2);
    // Welder was entry 3 and moved down into the gap.
    EXPECT_EQ(TrimBlanks(shared.ProjectResources[2].Name), "Welder");
    ExpectCurrentSubprojectReloaded();
}

TEST_F(ProjectListUpkeep, DeletingTheLastEntryLowersTheCountAndAnIndexBeyondDoesNothing) {
    List({Item("Mason", 1, 10), Item("Plumber", 1, 20)}, {Item("Cement", 1, 5)});
    Assign(3, 2, {"Plumber", "Mason"}, {Item("cement", 4, 5), Item("Sand", 2, 1)});
    LoadSubproject(2);

    // Valid indexes run from 1 to the count, so 3 and 0 for two resources and 2 for one
    // expenditure must leave lists and tasks alone.
    DeleteProjectResource(3);
    DeleteProjectResource(0);
    DeleteProjectExpenditure(2);
    EXPECT_EQ(shared.ResourceCount, 2);
    EXPECT_EQ(shared.CommonExpenditureCount, 1);
    EXPECT_EQ(Names(Record(3, 2)).size(), 2U);

    // Behind the last entry there is nothing to move down. The task still loses its items of that
    // name, "cement" included, although the list spells it "Cement".
    DeleteProjectResource(2);
    DeleteProjectExpenditure(1);
    EXPECT_EQ(shared.ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(shared.ProjectResources[1].Name), "Mason");
    EXPECT_EQ(shared.CommonExpenditureCount, 0);
    EXPECT_EQ(Names(Record(3, 2)), (std::vector<std::string>{"Mason"}));
    // Slot 1 says something only if exactly one item is left, so a wrong count ends the test here.
    ASSERT_EQ(Record(3, 2).NExpenditures, 1);
    EXPECT_EQ(TrimBlanks(Record(3, 2).Expenditures[1].Name), "Sand");
    ExpectCurrentSubprojectReloaded();
}

TEST_F(ProjectListUpkeep, RemovingFromAllTasksKeepsTheListEntry) {
    List({Item("Mason", 1, 10)}, {Item("Cement", 1, 5)});
    // Two expenditures in a row match, so the second must not be passed over when it moves into
    // the place of the first.
    Assign(1, 1, {"mason"}, {Item("Cement", 4, 5), Item("CEMENT", 2, 5)});
    LoadSubproject(2);
    RemoveResourceFromAllTasks(1);
    RemoveExpenditureFromAllTasks(1);
    EXPECT_EQ(Record(1, 1).NResources, 0);
    EXPECT_EQ(Record(1, 1).NExpenditures, 0);
    EXPECT_EQ(shared.ResourceCount, 1);
    EXPECT_EQ(shared.CommonExpenditureCount, 1);
}

TEST_F(ProjectListUpkeep, RateCopyMatchesNamesWithCaseAndGivesAnUnlistedNameMaxOne) {
    List({Item("Plumber", 4, 55), Item("Mason", 7, 40)});
    // Each assignment starts with amount 2 and rate 30. An unlisted name therefore shows by its
    // amount of 1 beside the old rate, a listed one by taking both values from the list.
    Assign(1, 2, {"plumber", "Mason  ", "Roofer"});
    Assign(2, 1, {"Plumber"});
    LoadSubproject(2);

    ApplyResourceRatesToAllTasks();

    TaskResourceRecord first = Record(1, 2);
    EXPECT_EQ(first.Resources[1].Rate.Whole, 30);  // case counts: "plumber" is not listed
    EXPECT_EQ(first.Resources[1].Amount, 1);
    EXPECT_EQ(first.Resources[2].Rate.Whole, 40);
    EXPECT_EQ(first.Resources[2].Amount, 7);
    EXPECT_EQ(first.Resources[3].Rate.Whole, 30);
    EXPECT_EQ(first.Resources[3].Amount, 1);
    EXPECT_EQ(Record(2, 1).Resources[1].Rate.Whole, 55);
    EXPECT_EQ(Record(2, 1).Resources[1].Amount, 4);
    ExpectCurrentSubprojectReloaded();
}

TEST_F(ProjectListUpkeep, SyncRefreshesItemsInAnyCaseAndAddsMissingNames) {
    List({Item("Plumber", 4, 55, 9)}, {Item("Cement", 1, 8)});
    Assign(1, 1, {"PLUMBER", "Roofer"}, {Item("cement", 6, 1), Item("Tiles", 12, 3)});
    Assign(3, 2, {"roofer"});
    LoadSubproject(2);

    SyncTaskItemsWithProjectLists();

    TaskResourceRecord task = Record(1, 1);
    // A resource takes over the complete entry: spelling, amount 4, rate 55 and import number 9.
    EXPECT_EQ(task.Resources[1], Item("Plumber", 4, 55, 9));
    EXPECT_EQ(task.Expenditures[1], Item("Cement", 6, 8));  // the quantity stays
    ASSERT_EQ(shared.ResourceCount, 2);
    // The new entry is the task's own item, with its amount 2 and rate 30.
    EXPECT_EQ(shared.ProjectResources[2], Item("Roofer", 2, 30));
    ASSERT_EQ(shared.CommonExpenditureCount, 2);
    EXPECT_EQ(shared.CommonExpenditures[2], Item("Tiles", 12, 3));
    // This item was "roofer". It took the spelling of the entry that subproject 1 added earlier in
    // the same walk, so entries added on the way serve the tasks that follow.
    EXPECT_EQ(Record(3, 2).Resources[1], Item("Roofer", 2, 30));
    ExpectCurrentSubprojectReloaded();
}

TEST_F(ProjectListUpkeep, SyncAddsNamesUntilTheListIsFullAndThenRefreshesNoItem) {
    // One entry of two is used. Roofer takes the last place, and with the list full the walk
    // leaves Glazier unlisted and does not refresh "plumber" behind it.
    shared.MaxResources = 2;
    List({Item("Plumber", 4, 55)});
    Assign(1, 1, {"Roofer", "Glazier", "plumber"});
    Assign(2, 1, {"plumber"});
    LoadSubproject(2);

    SyncTaskItemsWithProjectLists();

    ASSERT_EQ(shared.ResourceCount, 2);
    EXPECT_EQ(TrimBlanks(shared.ProjectResources[2].Name), "Roofer");
    EXPECT_EQ(TrimBlanks(Record(1, 1).Resources[3].Name), "plumber");
    EXPECT_EQ(TrimBlanks(Record(2, 1).Resources[1].Name), "plumber");
    // Rate 30 and not the listed 55: a list that is already full when a task is reached refreshes
    // nothing in it.
    EXPECT_EQ(Record(2, 1).Resources[1].Rate.Whole, 30);
}

TEST_F(ProjectListUpkeep, CarryingAnEntryRenamesAndRepricesItemsOfItsOldNameOnly) {
    Assign(1, 1, {" welder ", "Mason"}, {Item("SAND", 3, 2), Item("Cement", 4, 5)});
    Assign(3, 2, {"WELDER"});
    LoadSubproject(2);

    // The old name is matched without regard to case or outer blanks, so " welder " and "WELDER"
    // both count. The lists are not filled here, since the old name and the new entry are passed
    // in.
    CarryResourceEntryToAllTasks("Welder", Item("Welder", 9, 44));
    CarryExpenditureEntryToAllTasks("sand", Item("Fine sand", 1, 7));

    TaskResourceRecord task = Record(1, 1);
    EXPECT_EQ(task.Resources[1], Item("Welder", 2, 44));  // the amount stays
    EXPECT_EQ(task.Resources[2], Item("Mason", 2, 30));
    EXPECT_EQ(task.UsageValue[1], 1);
    // Name and rate come from the new entry, the quantity 3 from the task. The entry's own amount
    // of 1 is not carried over.
    EXPECT_EQ(task.Expenditures[1], Item("Fine sand", 3, 7));
    EXPECT_EQ(task.Expenditures[2], Item("Cement", 4, 5));
    EXPECT_EQ(Record(3, 2).Resources[1], Item("Welder", 2, 44));
    ExpectCurrentSubprojectReloaded();
}

// Random projects put through random edits, each followed by a refresh from the lists: the
// refresh comes out the same whether it may skip the walk or not.
class ListSyncSkipping : public test::TaskStoreTest {
  protected:
    // Few subprojects and tasks make random edits hit the same records again and again.
    static constexpr int16_t kSubprojects = 4;
    static constexpr int kMostTasks = 5;

    // What a refresh may change or reads, as plain values.
    struct Outcome {
        std::vector<CostItem> resources, expenditures;
        int16_t resourceCount = 0, expenditureCount = 0, taskCount = 0;
        std::vector<int16_t> taskCounts;
        std::vector<std::string> allRecords, currentRecords;
        // Compares floats as numbers, which suits the amounts of 1 to 3 drawn here. A value that
        // is not a number would make an outcome differ from itself, which is why the tests with
        // such values compare bytes.
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    Outcome Take() const {
        // The values follow the order of the members. The three empty lists at the end are filled
        // by the loops below.
        Outcome outcome{shared.ProjectResources,
                        shared.CommonExpenditures,
                        shared.ResourceCount,
                        shared.CommonExpenditureCount,
                        shared.TaskCount,
                        {},
                        {},
                        {}};
        for (int16_t s = 1; s <= kSubprojects; ++s) {
            outcome.taskCounts.push_back(shared.SubprojectTable[s].NTasks);
            // Takes all five records, also those beyond the subproject's task count: a later edit
            // may raise the count and bring them into use, and a write beyond the count would
            // show.
            for (int t = 1; t <= kMostTasks; ++t) {
                outcome.allRecords.push_back(files.all.resources.ReadBytes(SlotRecordNumber(s, t)));
            }
        }
        for (int t = 1; t <= kMostTasks; ++t) {
            outcome.currentRecords.push_back(files.current.resources.ReadBytes(t));
        }
        return outcome;
    }
    void PutBack(const Outcome& outcome) {
        // Restores what Outcome holds. The maximums, the current subproject and the current task
        // are not part of it, so two passes can be compared only if they leave these as they were.
        shared.ProjectResources = outcome.resources;
        shared.CommonExpenditures = outcome.expenditures;
        shared.ResourceCount = outcome.resourceCount;
        shared.CommonExpenditureCount = outcome.expenditureCount;
        shared.TaskCount = outcome.taskCount;
        size_t k = 0;
        for (int16_t s = 1; s <= kSubprojects; ++s) {
            shared.SubprojectTable[s].NTasks = outcome.taskCounts[static_cast<size_t>(s - 1)];
            for (int t = 1; t <= kMostTasks; ++t) {
                // Take stored the records by subproject and then by task, and `k` runs through
                // them in that same order: 0 to 4 are subproject 1, 5 to 9 subproject 2. Both
                // loops have to change together.
                files.all.resources.WriteBytes(SlotRecordNumber(s, t), outcome.allRecords[k++]);
            }
        }
        for (int t = 1; t <= kMostTasks; ++t) {
            files.current.resources.WriteBytes(t,
                                               outcome.currentRecords[static_cast<size_t>(t - 1)]);
        }
    }

    // Gives 0 to below - 1. `below` must be positive, as a remainder by 0 is undefined.
    int Pick(int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); }
    CostItem RandomItem() {
        // Several names differ just in case or outer blanks, such as "Mason" and "mason ", so that
        // lookups meet the same name in another spelling. The number of names must match the
        // Pick(8) below.
        static const char* const names[] = {"Mason",  "mason ", "PLUMBER", "Plumber",
                                            "Roofer", "Sand",   "Cement",  " welder"};
        return Item(names[Pick(8)], static_cast<float>(1 + Pick(3)), 1 + Pick(4),
                    static_cast<int16_t>(Pick(3)));
    }
    void PutRandomItem(RecordStore<TaskResourceRecord>& store, int32_t number) {
        TaskResourceRecord record = store.Read(number);
        const bool resource = Pick(2) == 0;
        int16_t& count = resource ? record.NResources : record.NExpenditures;
        // The count is raised to between 1 and 3 if it was lower and is not reduced. One slot
        // within it is then replaced. Going from 0 to 2, for example, leaves one of the two slots
        // as the record held it.
        count = static_cast<int16_t>(std::max(count, static_cast<int16_t>(1 + Pick(3))));
        (resource ? record.Resources : record.Expenditures)[1 + Pick(count)] = RandomItem();
        store.Write(number, record);
    }
    void PutRandomListEntry() {
        const bool resource = Pick(2) == 0;
        int16_t& count = resource ? shared.ResourceCount : shared.CommonExpenditureCount;
        // Moves the count by -1, 0 or 1 within 0 to 4. A raised count brings back whatever the
        // entry last held, so an entry can vanish and return unchanged.
        count = static_cast<int16_t>(std::clamp(count + Pick(3) - 1, 0, 4));
        // The test for a positive count also keeps Pick from being called with 0.
        if (count > 0 && Pick(2) == 0) {
            (resource ? shared.ProjectResources : shared.CommonExpenditures)[1 + Pick(count)] =
                RandomItem();
        }
    }
    void MakeRandomProject() {
        shared.SubprojectCount = kSubprojects;
        for (int16_t s = 1; s <= kSubprojects; ++s) {
            shared.SubprojectTable[s] = {FixedText("Sub " + std::to_string(s), 20),
                                         static_cast<int16_t>(Pick(kMostTasks + 1)), 0};
            // Writes five records whatever the task count is, so that nothing of the previous
            // project is left when a later edit raises the count.
            for (int t = 1; t <= kMostTasks; ++t) {
                files.all.tasks.Write(SlotRecordNumber(s, t), Task(s * 10 + t));
                files.all.resources.Write(SlotRecordNumber(s, t), TaskResourceRecord{});
                for (int k = Pick(4); k > 0; --k) {
                    PutRandomItem(files.all.resources, SlotRecordNumber(s, t));
                }
            }
        }
        shared.ResourceCount = 0;
        shared.CommonExpenditureCount = 0;
        for (int k = Pick(6); k > 0; --k) {
            PutRandomListEntry();
        }
        // A maximum of 3 to 5 against lists of 0 to 4 entries gives lists with room, lists that
        // are full and lists beyond their maximum.
        shared.MaxResources = static_cast<int16_t>(3 + Pick(3));
        shared.MaxCommonExpenditures = static_cast<int16_t>(3 + Pick(3));
        shared.CurrentSubproject = static_cast<int16_t>(1 + Pick(kSubprojects));
        MakeTaskCurrentForTest(shared, 1);
        // Comes last, since it copies the records written above into the current set.
        LoadSubproject(shared.CurrentSubproject);
    }
    // One of the edits the program makes between two refreshes, or none.
    void EditAtRandom() {
        // Drawn before the choice of edit, so it uses up a random number even when the edit does
        // not need it.
        const auto subproject = static_cast<int16_t>(1 + Pick(kSubprojects));
        switch (Pick(7)) {
            // No edit at all: the next refresh finds things as the last one left them.
            case 0:
                break;
            case 1:
                // Changes the all-subproject set directly, even if the subproject is the current
                // one, whose own set then differs from it.
                PutRandomItem(files.all.resources,
                              SlotRecordNumber(subproject, 1 + Pick(kMostTasks)));
                break;
            case 2:
                // Changes the current set alone. A refresh has to store that set first, or it
                // would miss this edit.
                PutRandomItem(files.current.resources, 1 + Pick(kMostTasks));
                break;
            case 3:
                PutRandomListEntry();
                break;
            case 4:
                (subproject == shared.CurrentSubproject
                     ? shared.TaskCount
                     : shared.SubprojectTable[subproject].NTasks) =
                    static_cast<int16_t>(Pick(kMostTasks + 1));
                break;
            case 5:
                (Pick(2) == 0 ? shared.MaxResources : shared.MaxCommonExpenditures) =
                    static_cast<int16_t>(3 + Pick(4));
                break;
            default:
                // Stores before switching, because loading the other subproject overwrites the
                // current set and the edits in it.
                StoreSubproject(shared.CurrentSubproject);
                shared.CurrentSubproject = subproject;
                LoadSubproject(subproject);
                break;
        }
    }
    // Runs `check` after each of 30 random edits of each of 12 random projects, naming the
    // edit in `where`; stops at the first fatal failure.
    void AfterEveryRandomEdit(const std::function<void(const std::string& where)>& check) {
        for (int project = 0; project < 12; ++project) {
            MakeRandomProject();
            // A failed ASSERT only returns from the function it stands in, so the loop has to ask
            // for the failure itself. The failure stays set, so later projects are built but not
            // edited.
            for (int edit = 0; edit < 30 && !HasFatalFailure(); ++edit) {
                EditAtRandom();
                check("project " + std::to_string(project) + ", edit " + std::to_string(edit));
            }
        }
    }

    // Runs `pass`, and again from the same start with the last refresh forgotten: what it may
    // skip for that refresh must leave the same.
    void ExpectAsWithoutTheLastRefresh(const std::function<void()>& pass,
                                       const std::string& where) {
        const Outcome before = Take();
        // This run has to come first, while the memory of the previous refresh is still there to
        // be used.
        pass();
        const Outcome mayHaveSkipped = Take();
        PutBack(before);
        // Without the memory the second run has to do the whole walk. Its result is also what the
        // next random edit starts from.
        store.ListsSynced.reset();
        pass();
        ASSERT_EQ(mayHaveSkipped, Take()) << where;
    }

    // A fixed seed, and a new generator for each test, so a project and edit named in a failure
    // turn up again on the next run of the same build.
    std::mt19937 random{5};
};

TEST_F(ListSyncSkipping, GivesTheListsAndRecordsOfAFullWalk) {
    AfterEveryRandomEdit([&](const std::string& where) {
        // The refresh remembered here is the one that ended the previous check, with one random
        // edit in between.
        ExpectAsWithoutTheLastRefresh([] { SyncTaskItemsWithProjectLists(); }, where);
    });
}

TEST_F(ListSyncSkipping, RatesAppliedAfterARefreshAreThoseOfAFullWalk) {
    AfterEveryRandomEdit([&](const std::string& where) {
        // Leaves a fresh memory of the lists for the rates to build on. In one case of three an
        // edit then follows, so the rates are applied both to a state that is still in step and to
        // one that may not be.
        SyncTaskItemsWithProjectLists();
        if (Pick(3) == 0) {
            EditAtRandom();
        }
        ExpectAsWithoutTheLastRefresh([] { ApplyResourceRatesToAllTasks(); }, where);
    });
}

// The refresh against the plain way of it, on random projects that also hold values equal as
// numbers but not as bytes (zero and minus zero), amounts that equal nothing (not a number),
// and list names shorter than an item's: whole records decoded, refreshed and written whole.
class ListSyncByWholeRecords : public ListSyncSkipping {
  protected:
    static std::string NameKey(std::string_view name) { return ToLowerAscii(TrimBlanks(name)); }

    // Items 1 to count from the first list entry of their name; names the list lacks are
    // added while it has room. Returns whether an item changed.
    static bool SyncPlainly(std::array<CostItem, TaskResourceRecord::kSlots>& items, int count,
                            std::vector<CostItem>& list, int16_t& listCount, int16_t capacity,
                            bool keepQuantity) {
        // Entry 0 is unused, so a list of n elements has room for n - 1 entries even if the
        // maximum allows more.
        const int limit = std::min<int>(capacity, static_cast<int>(list.size()) - 1);
        // A full list ends the work before the first item, so even items whose names are listed
        // stay as they are.
        if (listCount >= limit) {
            return false;
        }
        bool changed = false;
        for (int i = 1; i <= count; ++i) {
            CostItem& item = items[static_cast<size_t>(i)];
            int found = 0;
            // Runs from the end and overwrites `found`, so the lowest matching index wins: with
            // matches at 3 and 1 the result is 1.
            for (int k = listCount; k >= 1; --k) {
                if (NameKey(list[static_cast<size_t>(k)].Name) == NameKey(item.Name)) {
                    found = k;
                }
            }
            if (found > 0) {
                CostItem refreshed = list[static_cast<size_t>(found)];
                // Expenditures keep the task's own quantity and import number, and resources take
                // those of the entry.
                if (keepQuantity) {
                    refreshed.Amount = item.Amount;
                    refreshed.ImportNumber = item.ImportNumber;
                }
                // Compares as numbers: 0 and minus zero are no change, while an amount that is not
                // a number is always one. The item is assigned either way, so a difference in the
                // sign of a zero reaches the file only when something else in the record counts as
                // changed.
                changed = changed || !(refreshed == item);
                item = refreshed;
                continue;
            }
            // The item is now equal to its entry, so adding it is no change to the task.
            list[static_cast<size_t>(++listCount)] = item;
            // The place just taken may have been the last one. The items behind it are then
            // neither added nor refreshed, while those before it keep their refresh.
            if (listCount >= limit) {
                break;
            }
        }
        return changed;
    }

    void SyncByWholeRecords() {
        // The walk reads the all-subproject set, so edits held only in the current set must be
        // stored there first; the load at the end would otherwise drop them.
        StoreSubproject(shared.CurrentSubproject);
        const int16_t keptTask = shared.CurrentTask;
        for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
            // A subproject has 200 record slots, so a larger count would run into the records of
            // the next one.
            for (int t = 1; t <= std::clamp<int>(shared.SubprojectTable[s].NTasks, 0, 200); ++t) {
                TaskResourceRecord record = files.all.resources.Read(SlotRecordNumber(s, t));
                // Both results are taken before they are combined. Inside an || the expenditures
                // would be skipped whenever a resource had changed.
                const bool resources = SyncPlainly(
                    record.Resources, std::clamp<int>(record.NResources, 0, 100),
                    shared.ProjectResources, shared.ResourceCount, shared.MaxResources, false);
                const bool expenditures =
                    SyncPlainly(record.Expenditures, std::clamp<int>(record.NExpenditures, 0, 100),
                                shared.CommonExpenditures, shared.CommonExpenditureCount,
                                shared.MaxCommonExpenditures, true);
                if (resources || expenditures) {
                    files.all.resources.Write(SlotRecordNumber(s, t), record);
                }
            }
        }
        MakeTaskCurrentForTest(shared, keptTask);
        LoadSubproject(shared.CurrentSubproject);
    }

    // The refresh of items not stored yet, on copies of the stored ones taken in the order of
    // their records, each task stored again whole where the refresh says it changed.
    void SyncBeforeStoring() {
        StoreSubproject(shared.CurrentSubproject);
        const int16_t keptTask = shared.CurrentTask;
        SyncTaskItemsBeforeStoring([&](const TaskItemRefresh& refresh) {
            // Shared by all tasks, so slots beyond a task's counts still hold items of earlier
            // tasks. The counts passed to `refresh` say which slots are valid.
            std::vector<CostItem> resources(TaskResourceRecord::kSlots);
            std::vector<CostItem> expenditures(TaskResourceRecord::kSlots);
            // The order of the records matters: missing names join the list as they are met, which
            // decides their index and which of them still find room.
            for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
                for (int t = 1; t <= std::clamp<int>(shared.SubprojectTable[s].NTasks, 0, 200);
                     ++t) {
                    TaskResourceRecord record = files.all.resources.Read(SlotRecordNumber(s, t));
                    const int assigned = std::clamp<int>(record.NResources, 0, 100);
                    const int spent = std::clamp<int>(record.NExpenditures, 0, 100);
                    std::copy_n(record.Resources.begin() + 1, assigned, resources.begin() + 1);
                    std::copy_n(record.Expenditures.begin() + 1, spent, expenditures.begin() + 1);
                    // When nothing counts as changed, the copies are dropped and the record keeps
                    // its bytes, as in the plain version.
                    if (refresh(resources, assigned, expenditures, spent)) {
                        std::copy_n(resources.begin() + 1, assigned, record.Resources.begin() + 1);
                        std::copy_n(expenditures.begin() + 1, spent,
                                    record.Expenditures.begin() + 1);
                        files.all.resources.Write(SlotRecordNumber(s, t), record);
                    }
                }
            }
        });
        MakeTaskCurrentForTest(shared, keptTask);
        LoadSubproject(shared.CurrentSubproject);
    }

    // An outcome as bytes: a list entry that is not a number equals nothing, itself included.
    static std::vector<std::string> Bytes(const Outcome& outcome) {
        std::vector<std::string> bytes = outcome.allRecords;
        bytes.insert(bytes.end(), outcome.currentRecords.begin(), outcome.currentRecords.end());
        for (const std::vector<CostItem>* list : {&outcome.resources, &outcome.expenditures}) {
            for (const CostItem& entry : *list) {
                // The name is added as it stands, beside the encoded entry, so that a change in
                // its length shows as well.
                bytes.push_back(entry.Encode() + "|" + entry.Name);
            }
        }
        bytes.push_back(std::to_string(outcome.resourceCount) + " " +
                        std::to_string(outcome.expenditureCount) + " " +
                        std::to_string(outcome.taskCount));
        return bytes;
    }

    void PutOddValues() {
        for (int k = Pick(8); k > 0; --k) {
            const int32_t number = SlotRecordNumber(static_cast<int16_t>(1 + Pick(kSubprojects)),
                                                    1 + Pick(kMostTasks));
            TaskResourceRecord record = files.all.resources.Read(number);
            if (Pick(2) == 0) {
                // Slots 1 to 3 are used whatever the counts say, so an odd value may also lie in a
                // slot that is not in use.
                record.Resources[1 + Pick(3)].Amount = -0.0f;
            }
            if (Pick(2) == 0) {
                record.Expenditures[1 + Pick(3)].Amount = std::numeric_limits<float>::quiet_NaN();
            }
            files.all.resources.Write(number, record);
        }
        // A resource as its entry but for the sign of a zero Max, beside an expenditure whose
        // quantity is not a number.
        if (shared.ResourceCount > 0 && shared.CommonExpenditureCount > 0 && Pick(2) == 0) {
            // Lists with room, so that both kinds are refreshed.
            shared.MaxResources = 100;
            shared.MaxCommonExpenditures = 100;
            const int32_t number = SlotRecordNumber(static_cast<int16_t>(1 + Pick(kSubprojects)),
                                                    1 + Pick(kMostTasks));
            TaskResourceRecord record = files.all.resources.Read(number);
            record.NResources = std::max<int16_t>(record.NResources, 1);
            record.NExpenditures = std::max<int16_t>(record.NExpenditures, 1);
            // Zero and minus zero are equal as numbers, so the resource alone would be no reason
            // to write the record. The quantity that is not a number is one, and the resource then
            // goes to the file with the entry's plain zero. A refresh that left the resource out
            // because it looks equal would differ in these bytes.
            shared.ProjectResources[1].Amount = 0.0f;
            record.Resources[1] = shared.ProjectResources[1];
            // List names may have been shortened, so the copy is brought back to the width of a
            // stored item.
            record.Resources[1].Name = FixedText(record.Resources[1].Name, 30);
            record.Resources[1].Amount = -0.0f;
            record.Expenditures[1] = shared.CommonExpenditures[1];
            record.Expenditures[1].Name = FixedText(record.Expenditures[1].Name, 30);
            record.Expenditures[1].Amount = std::numeric_limits<float>::quiet_NaN();
            files.all.resources.Write(number, record);
        }
        for (int k = 1; k <= shared.ResourceCount; ++k) {
            CostItem& entry = shared.ProjectResources[static_cast<size_t>(k)];
            // Entry 1 keeps its full name, because the item made from it above must not differ
            // from it in the name as well.
            if (k > 1 && Pick(3) == 0) {
                entry.Name = TrimBlanks(entry.Name);
            }
            if (Pick(2) == 0) {
                // Puts plain zeros in the list for the minus zeros in the tasks to meet.
                entry.Amount = 0.0f;
            }
        }
    }
};

// The walk against the plain way, and the refresh before storing against the walk.
TEST_F(ListSyncByWholeRecords, TheWalkTheWholeRecordsAndTheRefreshBeforeStoringAgree) {
    AfterEveryRandomEdit([&](const std::string& where) {
        PutOddValues();
        // Taken after the odd values are in, so that the three ways start from the same state.
        const Outcome before = Take();
        // Forces the full walk, which makes this a check of the walk itself and not of what it may
        // skip.
        store.ListsSynced.reset();
        SyncTaskItemsWithProjectLists();
        const std::vector<std::string> walked = Bytes(Take());
        PutBack(before);
        SyncByWholeRecords();
        // Bytes are compared because amounts that are not a number would make equal outcomes
        // differ, and a minus zero would pass for zero.
        ASSERT_EQ(Bytes(Take()), walked) << where;
        PutBack(before);
        SyncBeforeStoring();
        ASSERT_EQ(Bytes(Take()), walked) << where;
    });
}

}  // namespace
}  // namespace kv
