#pragma once
// What the reports read of a task's assignments, field by field from the record's stored
// pages: the record is large, and a report of the whole project visits every one.

#include <cstdint>
#include <string_view>

#include "base/packed.h"
#include "base/record_file.h"
#include "records/cost_records.h"

namespace kv {

class AssignmentsView {
  public:
    // A record past the file's end reads as zeros. The file must outlive the view.
    AssignmentsView(const RecordFile& file, int32_t record) : file_(file), record_(record) {}

    int16_t Count(size_t offset) const { return Reader(offset).Int16(); }
    // Items 1 to the count of the kind, trusted only up to the record's slots.
    int16_t Resources() const { return Bounded(Count(0)); }
    int16_t Expenditures() const { return Bounded(Count(2)); }
    // As stored: a reader takes the factor its task's duration gives (model/tasks/task_costs.h).
    float UsageFactor(int k) const {
        return Reader(TaskResourceRecord::kUsageFactorOffset + 4 * static_cast<size_t>(k)).Single();
    }
    float UsageValue(int k) const {
        return Reader(TaskResourceRecord::kUsageValueOffset + 4 * static_cast<size_t>(k)).Single();
    }
    int32_t UsageUnit(int k) const {
        return Reader(TaskResourceRecord::kUsageUnitOffset + 4 * static_cast<size_t>(k)).Int32();
    }
    CostItem Item(size_t arrayOffset, int k) const {
        const size_t at = arrayOffset + CostItem::kSize * static_cast<size_t>(k);
        return CostItem::Decode(file_.ViewPart(record_, at, CostItem::kSize));
    }
    CostItem Resource(int k) const { return Item(TaskResourceRecord::kResourcesOffset, k); }
    CostItem Expenditure(int k) const { return Item(TaskResourceRecord::kExpendituresOffset, k); }

  private:
    static int16_t Bounded(int16_t count) {
        return count < TaskResourceRecord::kSlots ? count : TaskResourceRecord::kSlots - 1;
    }
    // The longest field read: a single.
    PackedReader Reader(size_t offset) const {
        return PackedReader(file_.ViewPart(record_, offset, 4));
    }

    const RecordFile& file_;
    int32_t record_;
};

}  // namespace kv
