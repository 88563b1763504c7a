#pragma once
// What the reports read of a task's assignments, straight from the record's bytes: the record
// is large, and a report of the whole project visits every one.

#include <cstdint>
#include <string_view>

#include "base/packed.h"
#include "records/cost_records.h"

namespace kv {

class AssignmentsView {
  public:
    // The bytes stay the caller's and must outlive the view.
    explicit AssignmentsView(std::string_view bytes) : bytes_(bytes) {}

    int16_t Count(size_t offset) const { return Reader(offset).Int16(); }
    // Items 1 to the count of the kind, trusted only up to the record's slots.
    int16_t Resources() const { return Bounded(Count(0)); }
    int16_t Expenditures() const { return Bounded(Count(2)); }
    float UsageFactor(int k) const {
        return Reader(TaskResourceRecord::kUsageFactorOffset + 4 * static_cast<size_t>(k)).Single();
    }
    CostItem Item(size_t arrayOffset, int k) const {
        const size_t at = arrayOffset + CostItem::kSize * static_cast<size_t>(k);
        return CostItem::Decode(at < bytes_.size() ? bytes_.substr(at, CostItem::kSize)
                                                   : std::string_view());
    }
    CostItem Resource(int k) const { return Item(TaskResourceRecord::kResourcesOffset, k); }
    CostItem Expenditure(int k) const { return Item(TaskResourceRecord::kExpendituresOffset, k); }

  private:
    static int16_t Bounded(int16_t count) {
        return count < TaskResourceRecord::kSlots ? count : TaskResourceRecord::kSlots - 1;
    }
    PackedReader Reader(size_t offset) const {
        return PackedReader(offset < bytes_.size() ? bytes_.substr(offset) : std::string_view());
    }

    std::string_view bytes_;
};

}  // namespace kv
