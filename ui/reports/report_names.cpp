#include "ui/reports/report_names.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/packed.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "records/cost_records.h"

namespace kv {

namespace {

// Where a cost item's name lies within the item.
constexpr size_t kNameOffset = 4;

}  // namespace

bool IsNameInList(std::string_view text) {
    const SharedState& shared = Shared();
    const int16_t count = shared.ReportNameCount;
    for (int16_t i = 1; i <= count && i < static_cast<int>(shared.ReportNameList.size()); ++i) {
        if (shared.ReportNameList[i] == text) {
            return true;
        }
    }
    return false;
}

// One pass counts every name in the order it is first met; a name met twice is a group. This
// lists the same names in the same order as searching the scope for a second bearer of each.
void CollectRepeatedNames(int16_t kind, const std::function<bool(int16_t subproject)>& inScope) {
    SharedState& shared = Shared();
    shared.ReportNameCapacity = 100;
    shared.ReportNameCount = 0;
    StoreSubproject(shared.CurrentSubproject);
    std::vector<std::string> firstMet;
    std::unordered_map<std::string, int> uses;
    const RecordFile& resources = Work().all.resources.file();
    const bool expenditures = kind == kExpenditureItems;
    const size_t arrayAt = expenditures ? TaskResourceRecord::kExpendituresOffset
                                        : TaskResourceRecord::kResourcesOffset;
    for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
        if (!inScope(s)) {
            continue;
        }
        for (int16_t t = 1; t <= shared.SubprojectTable[s].NTasks; ++t) {
            // Only the names are read: a whole record is large and most of it is blank.
            const int32_t record = SlotRecordNumber(s, t);
            const int16_t count =
                PackedReader(resources.ViewPart(record, expenditures ? 2 : 0, 2)).Int16();
            for (int16_t k = 1; k <= count && k < TaskResourceRecord::kSlots; ++k) {
                const size_t at = arrayAt + CostItem::kSize * static_cast<size_t>(k) + kNameOffset;
                std::string name = TrimBlanks(resources.ViewPart(record, at, CostItem::kNameWidth));
                if (uses[name]++ == 0) {
                    firstMet.push_back(std::move(name));
                }
            }
        }
    }
    for (const std::string& name : firstMet) {
        if (shared.ReportNameCount >= shared.ReportNameCapacity) {
            break;
        }
        if (uses[name] >= 2) {
            shared.ReportNameList[++shared.ReportNameCount] = name;
        }
    }
}

}  // namespace kv
