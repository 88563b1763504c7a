#include "records/cost_records.h"

#include "base/packed.h"

namespace kv {

namespace {

constexpr size_t kMoneyBytes = 4 + 2;
static_assert(4 + 30 + kMoneyBytes + 2 == CostItem::kSize);

using R = TaskResourceRecord;
static_assert(R::kUsageFactorOffset == 3 * 2);
static_assert(R::kUsageValueOffset == R::kUsageFactorOffset + R::kSlots * 4);
static_assert(R::kUsageUnitOffset == R::kUsageValueOffset + R::kSlots * 4);
static_assert(R::kResourcesOffset == R::kUsageUnitOffset + R::kSlots * 4);
static_assert(R::kExpendituresOffset == R::kResourcesOffset + R::kSlots * CostItem::kSize);
static_assert(R::kSize == R::kExpendituresOffset + R::kSlots * CostItem::kSize);

void WriteItem(PackedWriter& out, const CostItem& item) {
    out.Single(item.Amount);
    out.Text(item.Name, 30);
    out.Int32(item.Rate.Whole);
    out.Int16(item.Rate.Cents);
    out.Int16(item.ImportNumber);
}

CostItem ReadItem(PackedReader& in) {
    CostItem item;
    item.Amount = in.Single();
    item.Name = in.Text(30);
    item.Rate.Whole = in.Int32();
    item.Rate.Cents = in.Int16();
    item.ImportNumber = in.Int16();
    return item;
}

}  // namespace

std::string CostItem::Encode() const {
    PackedWriter out;
    WriteItem(out, *this);
    return out.Take();
}

CostItem CostItem::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    return ReadItem(in);
}

std::string TaskResourceRecord::Encode() const {
    std::string bytes;
    EncodeTo(bytes);
    return bytes;
}

void TaskResourceRecord::EncodeTo(std::string& bytes) const {
    bytes.clear();
    bytes.reserve(kSize);
    PackedWriter out(bytes);
    out.Int16(NResources);
    out.Int16(NExpenditures);
    out.Int16(PercentComplete);
    for (float factor : UsageFactor) {
        out.Single(factor);
    }
    for (float value : UsageValue) {
        out.Single(value);
    }
    for (int32_t unit : UsageUnit) {
        out.Int32(unit);
    }
    for (const CostItem& item : Resources) {
        WriteItem(out, item);
    }
    for (const CostItem& item : Expenditures) {
        WriteItem(out, item);
    }
}

TaskResourceRecord TaskResourceRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    TaskResourceRecord record;
    record.NResources = in.Int16();
    record.NExpenditures = in.Int16();
    record.PercentComplete = in.Int16();
    for (float& factor : record.UsageFactor) {
        factor = in.Single();
    }
    for (float& value : record.UsageValue) {
        value = in.Single();
    }
    for (int32_t& unit : record.UsageUnit) {
        unit = in.Int32();
    }
    for (CostItem& item : record.Resources) {
        item = ReadItem(in);
    }
    for (CostItem& item : record.Expenditures) {
        item = ReadItem(in);
    }
    return record;
}

}  // namespace kv
