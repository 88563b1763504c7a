#include "model/tasks/project_list_upkeep.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/packed.h"
#include "model/costs/cost_arithmetic.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

using Record = TaskResourceRecord;

// A count as far as the list can hold it, so a bad count never reads past the array.
int ListCount(int16_t count, const std::vector<CostItem>& list) {
    return std::clamp<int>(count, 0, static_cast<int>(list.size()) - 1);
}

bool IsListEntry(int16_t index, int16_t count, const std::vector<CostItem>& list) {
    return index >= 1 && index <= ListCount(count, list);
}

std::string MatchKey(std::string_view name) {
    return ToLowerAscii(TrimBlanks(name));
}

size_t ItemOffset(size_t arrayOffset, int i) {
    return arrayOffset + static_cast<size_t>(i) * CostItem::kSize;
}

// One task's stored record as the passes see it. They read only its counts and counted items,
// each in place, and write only the items they change: a pass walks 20,000 records of nearly
// 10 KB on every cell change of the cost panel.
class StoredRecord {
  public:
    StoredRecord(RecordStore<Record>& records, int32_t number)
        : records_(records), number_(number) {
        char counts[4];
        records.ReadBytesAt(number, 0, counts);
        PackedReader in(std::string_view(counts, sizeof counts));
        resourceCount_ = UsableItemCount(in.Int16());
        expenditureCount_ = UsableItemCount(in.Int16());
    }
    int ResourceCount() const { return resourceCount_; }
    int ExpenditureCount() const { return expenditureCount_; }
    int Count(bool resources) const { return resources ? resourceCount_ : expenditureCount_; }
    CostItem Item(size_t arrayOffset, int i) const {
        char bytes[CostItem::kSize];
        records_.ReadBytesAt(number_, ItemOffset(arrayOffset, i), bytes);
        return CostItem::Decode(std::string_view(bytes, sizeof bytes));
    }
    // Items 1 to count of one kind into items 1 to count, in one read through `bytes` and
    // into the buffers the items have: a pass that reuses both allocates nothing for them.
    void ReadItems(size_t arrayOffset, int count, std::string& bytes,
                   std::vector<CostItem>& items) const {
        bytes.resize(static_cast<size_t>(count) * CostItem::kSize);
        records_.ReadBytesAt(number_, ItemOffset(arrayOffset, 1), bytes);
        for (int i = 1; i <= count; ++i) {
            items[static_cast<size_t>(i)].DecodeFrom(std::string_view(bytes).substr(
                static_cast<size_t>(i - 1) * CostItem::kSize, CostItem::kSize));
        }
    }
    // Items 1 to count of one kind from items 1 to count, in one write through `bytes`.
    void PutItems(size_t arrayOffset, int count, const std::vector<CostItem>& items,
                  std::string& bytes) {
        bytes.clear();
        for (int i = 1; i <= count; ++i) {
            items[static_cast<size_t>(i)].AppendTo(bytes);
        }
        records_.WriteBytesAt(number_, ItemOffset(arrayOffset, 1), bytes);
    }
    std::string Name(size_t arrayOffset, int i) const {
        std::string name(CostItem::kNameWidth, ' ');
        records_.ReadBytesAt(number_, ItemOffset(arrayOffset, i) + 4, name);
        return name;
    }
    Record Decode() const { return records_.Read(number_); }
    void PutItem(size_t arrayOffset, int i, const CostItem& item) {
        records_.WriteBytesAt(number_, ItemOffset(arrayOffset, i), item.Encode());
    }
    void Put(const Record& record) { records_.Write(number_, record); }

  private:
    RecordStore<Record>& records_;
    int32_t number_;
    int resourceCount_ = 0;
    int expenditureCount_ = 0;
};

// SubprojectCount as far as the subproject table reaches.
int16_t TableSubprojectCount() {
    SharedState& shared = Shared();
    return static_cast<int16_t>(std::clamp<int>(
        shared.SubprojectCount, 0, static_cast<int>(shared.SubprojectTable.size()) - 1));
}

// Stores the current subproject, runs `pass` on the all-subproject files, and loads the current
// subproject again with CurrentTask and CurrentSubproject as they were.
void WithCurrentSubprojectStored(const std::function<void()>& pass) {
    SharedState& shared = Shared();
    StoreSubproject(shared.CurrentSubproject);
    const int16_t keptTask = shared.CurrentTask;
    const int16_t keptSubproject = shared.CurrentSubproject;
    pass();
    MakeStoredTaskCurrent(keptTask);
    shared.CurrentSubproject = keptSubproject;
    LoadSubproject(keptSubproject);
}

// The task counts of subprojects 1 to SubprojectCount as far as the slots reach.
std::vector<int16_t> SlotTaskCounts() {
    const SharedState& shared = Shared();
    const int16_t subprojects = TableSubprojectCount();
    std::vector<int16_t> counts;
    for (int16_t s = 1; s <= subprojects; ++s) {
        counts.push_back(static_cast<int16_t>(
            std::clamp<int32_t>(shared.SubprojectTable[s].NTasks, 0, kSlotRecords)));
    }
    return counts;
}

// Runs `step` on the stored record of every task of every subproject in the all-subproject
// file.
void WalkStoredTaskRecords(const std::function<void(StoredRecord&)>& step) {
    RecordStore<Record>& records = Work().all.resources;
    const std::vector<int16_t> taskCounts = SlotTaskCounts();
    for (size_t s = 1; s <= taskCounts.size(); ++s) {
        for (int32_t t = 1; t <= taskCounts[s - 1]; ++t) {
            StoredRecord stored(records, SlotRecordNumber(static_cast<int32_t>(s), t));
            step(stored);
        }
    }
}

// WalkStoredTaskRecords with the current subproject stored first and loaded again after.
void ForEveryTaskRecord(const std::function<void(StoredRecord&)>& step) {
    WithCurrentSubprojectStored([&] { WalkStoredTaskRecords(step); });
}

// Removes every item whose name matches `key` (trimmed, any case) from every task.
void RemoveFromAllTasks(const std::string& key, bool resources) {
    const size_t arrayOffset = resources ? Record::kResourcesOffset : Record::kExpendituresOffset;
    ForEveryTaskRecord([&](StoredRecord& stored) {
        bool carries = false;
        for (int i = 1; i <= stored.Count(resources) && !carries; ++i) {
            carries = MatchKey(stored.Name(arrayOffset, i)) == key;
        }
        if (!carries) {
            return;
        }
        Record record = stored.Decode();
        int i = 1;
        while (i <= UsableItemCount(resources ? record.NResources : record.NExpenditures)) {
            const CostItem& item = resources ? record.Resources[i] : record.Expenditures[i];
            if (MatchKey(item.Name) != key) {
                ++i;
            } else if (resources) {
                RemoveTaskResource(record, i);
            } else {
                RemoveTaskExpenditure(record, i);
            }
        }
        stored.Put(record);
    });
}

// A project list with its names as the passes match them; the first entry of a name counts.
class ListIndex {
  public:
    ListIndex(const std::vector<CostItem>& list, int count, std::string (*key)(std::string_view))
        : key_(key) {
        for (int k = 1; k <= count; ++k) {
            Add(list[k], k);
        }
    }
    // The entry of the item's name, or 0. A pass asks for the same few names thousands of
    // times, so each answer is kept by the name as asked and its key is made once.
    int Find(std::string_view name) const {
        // A task's items mostly name the entries its neighbours named: the latest answers are
        // compared first, which costs no hash.
        for (const Answer& answer : latest_) {
            if (answer.held && answer.name == name) {
                return answer.entry;
            }
        }
        int entry = 0;
        if (const auto known = answers_.find(name); known != answers_.end()) {
            entry = known->second;
        } else {
            const auto found = first_.find(key_(name));
            entry = found == first_.end() ? 0 : found->second;
            answers_.emplace(name, entry);
        }
        Answer& latest = latest_[nextLatest_++ % latest_.size()];
        latest.name.assign(name);
        latest.entry = entry;
        latest.held = true;
        return entry;
    }
    void Add(const CostItem& entry, int k) {
        first_.emplace(key_(entry.Name), k);
        answers_.clear();
        for (Answer& answer : latest_) {
            answer.held = false;
        }
    }

  private:
    // Lets the answers be looked up by a view, without a string made for each.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };

    struct Answer {
        std::string name;
        int entry = 0;
        bool held = false;
    };

    std::string (*key_)(std::string_view);
    std::unordered_map<std::string, int> first_;
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> answers_;
    mutable std::array<Answer, 4> latest_;
    mutable size_t nextLatest_ = 0;
};

// The entries a list takes at most, by its capacity and its slots.
int ListLimit(const std::vector<CostItem>& list, int16_t capacity) {
    return std::min<int>(capacity, static_cast<int>(list.size()) - 1);
}

std::string ExactKey(std::string_view name) {
    return TrimBlanks(name);
}

// Refreshes the items 1 to count of one kind from their list and adds the names the list lacks
// while it has room; returns whether an item changed.
bool SyncItems(std::vector<CostItem>& items, int count, std::vector<CostItem>& list,
               int16_t& listCount, int16_t capacity, ListIndex& index, bool keepQuantity) {
    const int limit = ListLimit(list, capacity);
    if (listCount >= limit) {
        return false;
    }
    bool changed = false;
    for (int i = 1; i <= count; ++i) {
        CostItem& item = items[i];
        const int found = index.Find(item.Name);
        if (found > 0) {
            const CostItem& entry = list[found];
            // The item keeps its amount and import number, with their bits, where keepQuantity.
            if (keepQuantity) {
                changed = changed || !(item.Amount == item.Amount) || item.Name != entry.Name ||
                          !(item.Rate == entry.Rate);
                item.Name = entry.Name;
                item.Rate = entry.Rate;
            } else {
                changed = changed || !(item == entry);
                item = entry;
            }
            continue;
        }
        ++listCount;
        list[listCount] = item;
        index.Add(item, listCount);
        if (listCount >= limit) {
            break;
        }
    }
    return changed;
}

// Renames and reprices the items of one kind named like `oldName` in every task.
void CarryEntryToAllTasks(std::string_view oldName, const CostItem& entry, bool resources) {
    const size_t arrayOffset = resources ? Record::kResourcesOffset : Record::kExpendituresOffset;
    const std::string key = MatchKey(oldName);
    ForEveryTaskRecord([&](StoredRecord& stored) {
        for (int i = 1; i <= stored.Count(resources); ++i) {
            if (MatchKey(stored.Name(arrayOffset, i)) != key) {
                continue;
            }
            CostItem item = stored.Item(arrayOffset, i);
            item.Name = entry.Name;
            item.Rate = entry.Rate;
            stored.PutItem(arrayOffset, i, item);
        }
    });
}

// Runs `change` on every counted item of one kind of every task and writes back the records
// whose items it changed.
void ChangeEveryTaskItem(bool resources, const std::function<void(CostItem&)>& change) {
    const size_t arrayOffset = resources ? Record::kResourcesOffset : Record::kExpendituresOffset;
    ForEveryTaskRecord([&](StoredRecord& stored) {
        for (int i = 1; i <= stored.Count(resources); ++i) {
            const CostItem before = stored.Item(arrayOffset, i);
            CostItem item = before;
            change(item);
            if (!(item == before)) {
                stored.PutItem(arrayOffset, i, item);
            }
        }
    });
}

void CopyEntriesToTasks(bool resources) {
    SharedState& shared = Shared();
    std::vector<CostItem>& list = resources ? shared.ProjectResources : shared.CommonExpenditures;
    const int16_t count = resources ? shared.ResourceCount : shared.CommonExpenditureCount;
    const ListIndex index(list, ListCount(count, list), MatchKey);
    ChangeEveryTaskItem(resources, [&](CostItem& item) {
        const int found = index.Find(item.Name);
        if (found == 0) {
            return;
        }
        if (resources) {
            item = list[found];
        } else {
            item.Name = list[found].Name;
            item.Rate = list[found].Rate;
        }
    });
}

void RenameInTasks(std::string_view oldName, std::string_view newName, bool resources) {
    const std::string key = MatchKey(oldName);
    const std::string name = FixedText(newName, CostItem::kNameWidth);
    ChangeEveryTaskItem(resources, [&](CostItem& item) {
        if (MatchKey(item.Name) == key) {
            item.Name = name;
        }
    });
}

void DeleteListEntry(int16_t index, std::vector<CostItem>& list, int16_t& count) {
    const int used = ListCount(count, list);
    for (int k = index; k < used; ++k) {
        list[k] = list[k + 1];
    }
    count = static_cast<int16_t>(used - 1);
}

// The project lists and the stored task items as they are now.
SyncedProjectLists ProjectListsAsTheyAre() {
    const SharedState& shared = Shared();
    return {Work().all.resources.file().Stamp(),
            SlotTaskCounts(),
            shared.ProjectResources,
            shared.CommonExpenditures,
            shared.ResourceCount,
            shared.CommonExpenditureCount,
            shared.MaxResources,
            shared.MaxCommonExpenditures};
}

// Whether every stored assignment holds the rate and Max of the first resource entry of its
// exact name: the last refresh from the lists gave each assignment its entry whole and added the
// names the list lacked, and nothing changed since; unless the list filled up, which stops it.
bool AssignmentsHoldTheirEntries() {
    const SharedState& shared = Shared();
    const std::optional<SyncedProjectLists>& synced = TaskStore().ListsSynced;
    return shared.ResourceCount < ListLimit(shared.ProjectResources, shared.MaxResources) &&
           synced && *synced == ProjectListsAsTheyAre();
}

// Refreshes the items of task after task from the lists, adding the names they lack.
class ItemRefresher {
  public:
    ItemRefresher()
        : shared_(Shared()),
          resourceIndex_(shared_.ProjectResources,
                         ListCount(shared_.ResourceCount, shared_.ProjectResources), MatchKey),
          expenditureIndex_(shared_.CommonExpenditures,
                            ListCount(shared_.CommonExpenditureCount, shared_.CommonExpenditures),
                            MatchKey) {}
    // Items 1 to the counts of one task; returns whether an item changed.
    bool Refresh(std::vector<CostItem>& resources, int resourceCount,
                 std::vector<CostItem>& expenditures, int expenditureCount) {
        const bool resourcesChanged =
            SyncItems(resources, resourceCount, shared_.ProjectResources, shared_.ResourceCount,
                      shared_.MaxResources, resourceIndex_, false);
        const bool expendituresChanged = SyncItems(
            expenditures, expenditureCount, shared_.CommonExpenditures,
            shared_.CommonExpenditureCount, shared_.MaxCommonExpenditures, expenditureIndex_, true);
        return resourcesChanged || expendituresChanged;
    }

  private:
    SharedState& shared_;
    ListIndex resourceIndex_;
    ListIndex expenditureIndex_;
};

// Refreshes the items of every stored task from the lists, adding the names they lack.
void SyncEveryStoredTask() {
    ItemRefresher refresher;
    std::vector<CostItem> resources(Record::kSlots);
    std::vector<CostItem> expenditures(Record::kSlots);
    std::string bytes;
    WalkStoredTaskRecords([&](StoredRecord& stored) {
        const int resourceCount = stored.ResourceCount();
        const int expenditureCount = stored.ExpenditureCount();
        stored.ReadItems(Record::kResourcesOffset, resourceCount, bytes, resources);
        stored.ReadItems(Record::kExpendituresOffset, expenditureCount, bytes, expenditures);
        if (!refresher.Refresh(resources, resourceCount, expenditures, expenditureCount)) {
            return;
        }
        stored.PutItems(Record::kResourcesOffset, resourceCount, resources, bytes);
        stored.PutItems(Record::kExpendituresOffset, expenditureCount, expenditures, bytes);
    });
}

}  // namespace

void RemoveTaskResource(TaskResourceRecord& record, int i) {
    const int count = UsableItemCount(record.NResources);
    for (int k = i; k < count; ++k) {
        record.UsageFactor[k] = record.UsageFactor[k + 1];
        record.UsageValue[k] = record.UsageValue[k + 1];
        record.UsageUnit[k] = record.UsageUnit[k + 1];
        record.Resources[k] = record.Resources[k + 1];
    }
    record.NResources = static_cast<int16_t>(count - 1);
}

void RemoveTaskExpenditure(TaskResourceRecord& record, int j) {
    const int count = UsableItemCount(record.NExpenditures);
    for (int k = j; k < count; ++k) {
        record.Expenditures[k] = record.Expenditures[k + 1];
    }
    record.NExpenditures = static_cast<int16_t>(count - 1);
}

void ApplyResourceRatesToAllTasks() {
    SharedState& shared = Shared();
    const int16_t keptTaskCount = shared.TaskCount;
    const ListIndex index(shared.ProjectResources,
                          ListCount(shared.ResourceCount, shared.ProjectResources), ExactKey);
    std::vector<CostItem> items(Record::kSlots);
    std::string bytes;
    WithCurrentSubprojectStored([&] {
        // An open refreshes every assignment from the list just before.
        if (AssignmentsHoldTheirEntries()) {
            return;
        }
        WalkStoredTaskRecords([&](StoredRecord& stored) {
            stored.ReadItems(Record::kResourcesOffset, stored.ResourceCount(), bytes, items);
            for (int i = 1; i <= stored.ResourceCount(); ++i) {
                CostItem& item = items[static_cast<size_t>(i)];
                const int found = index.Find(item.Name);
                const float amount = found > 0 ? shared.ProjectResources[found].Amount : 1.0f;
                const Money rate = found > 0 ? shared.ProjectResources[found].Rate : item.Rate;
                if (item.Amount == amount && item.Rate == rate) {
                    continue;
                }
                item.Amount = amount;
                item.Rate = rate;
                stored.PutItem(Record::kResourcesOffset, i, item);
            }
        });
    });
    shared.TaskCount = keptTaskCount;
}

void RemoveResourceFromAllTasks(int16_t index) {
    SharedState& shared = Shared();
    if (IsListEntry(index, shared.ResourceCount, shared.ProjectResources)) {
        RemoveFromAllTasks(MatchKey(shared.ProjectResources[index].Name), true);
    }
}

void RemoveExpenditureFromAllTasks(int16_t index) {
    SharedState& shared = Shared();
    if (IsListEntry(index, shared.CommonExpenditureCount, shared.CommonExpenditures)) {
        RemoveFromAllTasks(MatchKey(shared.CommonExpenditures[index].Name), false);
    }
}

void DeleteProjectResource(int16_t index) {
    SharedState& shared = Shared();
    if (!IsListEntry(index, shared.ResourceCount, shared.ProjectResources)) {
        return;
    }
    RemoveResourceFromAllTasks(index);
    DeleteListEntry(index, shared.ProjectResources, shared.ResourceCount);
}

void DeleteProjectExpenditure(int16_t index) {
    SharedState& shared = Shared();
    if (!IsListEntry(index, shared.CommonExpenditureCount, shared.CommonExpenditures)) {
        return;
    }
    RemoveExpenditureFromAllTasks(index);
    DeleteListEntry(index, shared.CommonExpenditures, shared.CommonExpenditureCount);
}

void CarryResourceEntryToAllTasks(std::string_view oldName, const CostItem& entry) {
    CarryEntryToAllTasks(oldName, entry, true);
}

void CarryExpenditureEntryToAllTasks(std::string_view oldName, const CostItem& entry) {
    CarryEntryToAllTasks(oldName, entry, false);
}

void CopyResourceEntriesToTasks() {
    CopyEntriesToTasks(true);
}

void CopyExpenditureEntriesToTasks() {
    CopyEntriesToTasks(false);
}

void RenameResourceInTasks(std::string_view oldName, std::string_view newName) {
    RenameInTasks(oldName, newName, true);
}

void RenameExpenditureInTasks(std::string_view oldName, std::string_view newName) {
    RenameInTasks(oldName, newName, false);
}

void SyncTaskItemsWithProjectLists() {
    // The cost panel asks for this after every cell it enters, edited or not; a refresh of
    // what the last one left would change nothing.
    WithCurrentSubprojectStored([] {
        std::optional<SyncedProjectLists>& synced = TaskStore().ListsSynced;
        if (synced && *synced == ProjectListsAsTheyAre()) {
            return;
        }
        SyncEveryStoredTask();
        synced = ProjectListsAsTheyAre();
    });
}

void SyncTaskItemsBeforeStoring(const std::function<void(const TaskItemRefresh&)>& forEveryTask) {
    ItemRefresher refresher;
    forEveryTask([&](std::vector<CostItem>& resources, int resourceCount,
                     std::vector<CostItem>& expenditures, int expenditureCount) {
        return refresher.Refresh(resources, resourceCount, expenditures, expenditureCount);
    });
}

void MarkTaskItemsSynced() {
    TaskStore().ListsSynced = ProjectListsAsTheyAre();
}

}  // namespace kv
