/*
 * Converts cost items and whole task resource records to and from their packed, fixed-size byte
 * form. All encoding of an item ends in WriteItem and all decoding in ReadItemInto, so the field
 * order is kept in just two places, which must agree. A record is its counts, then the usage
 * arrays, then two lists of items, and the offsets checked at compile time let a reader jump
 * straight to either list.
 */
#include "records/cost_records.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/packed.h"

namespace kv {

namespace {

// The whole part takes 4 bytes and the cents 2.
constexpr size_t kMoneyBytes = 4 + 2;
// The amount, the name, the money and the 2-byte import number must fill an item exactly; a field
// added to WriteFields has to be counted here and in kSize.
static_assert(4 + CostItem::kNameWidth + kMoneyBytes + 2 == CostItem::kSize);

using R = TaskResourceRecord;
// The three 16-bit counts come first, hence 6 bytes. Each later offset is the previous one plus
// the size of its array, in the order EncodeTo writes them, so a change to the layout that misses
// one place stops the build.
static_assert(R::kUsageFactorOffset == 3 * 2);
static_assert(R::kUsageValueOffset == R::kUsageFactorOffset + R::kSlots * 4);
static_assert(R::kUsageUnitOffset == R::kUsageValueOffset + R::kSlots * 4);
static_assert(R::kResourcesOffset == R::kUsageUnitOffset + R::kSlots * 4);
static_assert(R::kExpendituresOffset == R::kResourcesOffset + R::kSlots * CostItem::kSize);
static_assert(R::kSize == R::kExpendituresOffset + R::kSlots * CostItem::kSize);

// The order and widths must match ReadItemInto, or stored items would be read back with shifted
// fields.
void WriteFields(PackedWriter& out, const CostItem& item) {
    out.Single(item.Amount);
    out.Text(item.Name, CostItem::kNameWidth);
    out.Int32(item.Rate.Whole);
    out.Int16(item.Rate.Cents);
    out.Int16(item.ImportNumber);
}

std::string UnusedItemBytes() {
    PackedWriter out;
    WriteFields(out, CostItem{});
    return out.Take();
}

void WriteItem(PackedWriter& out, const CostItem& item) {
    // Most of a task's two hundred slots hold an item as it was made: its bytes are copied.
    static const CostItem kUnused;
    static const std::string kUnusedBytes = UnusedItemBytes();
    // The bits of the amount are tested as well because -0.0 compares equal to 0.0 but is stored
    // with its sign bit set. Copying the unused bytes for it would lose that sign.
    if (std::bit_cast<uint32_t>(item.Amount) == 0 && item == kUnused) {
        // The copied text is exactly kSize bytes long, so it takes the place of all five fields at
        // once.
        out.Text(kUnusedBytes, CostItem::kSize);
        return;
    }
    WriteFields(out, item);
}

// Into an item, reusing its name's buffer.
void ReadItemInto(PackedReader& in, CostItem& item) {
    item.Amount = in.Single();
    in.Text(CostItem::kNameWidth, item.Name);
    item.Rate.Whole = in.Int32();
    item.Rate.Cents = in.Int16();
    item.ImportNumber = in.Int16();
}

CostItem ReadItem(PackedReader& in) {
    CostItem item;
    ReadItemInto(in, item);
    return item;
}

}  // namespace

std::string CostItem::Encode() const {
    PackedWriter out;
    WriteItem(out, *this);
    return out.Take();
}

void CostItem::AppendTo(std::string& bytes) const {
    PackedWriter out(bytes, bytes.size(), kSize);
    WriteItem(out, *this);
}

void CostItem::EncodeTo(PackedWriter& out) const {
    WriteItem(out, *this);
}

CostItem CostItem::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    return ReadItem(in);
}

void CostItem::DecodeFrom(std::string_view bytes) {
    PackedReader in(bytes);
    ReadItemInto(in, *this);
}

void CostItem::DecodeFrom(PackedReader& in) {
    ReadItemInto(in, *this);
}

std::string TaskResourceRecord::Encode() const {
    std::string bytes;
    EncodeTo(bytes);
    return bytes;
}

// Writes every slot, used or not, so the items sit at the fixed offsets that the decoding
// functions rely on.
void TaskResourceRecord::EncodeTo(std::string& bytes) const {
    PackedWriter out(bytes, kSize);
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
    TaskResourceRecord record;
    record.DecodeFrom(bytes);
    return record;
}

namespace {

// The counts and the usage arrays, which come before the items.
void ReadCountsAndUsage(std::string_view bytes, TaskResourceRecord& record) {
    PackedReader in(bytes);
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
}

// Items 0 to last of the list that starts at the offset.
void ReadItems(std::string_view bytes, size_t offset, int last,
               std::array<CostItem, TaskResourceRecord::kSlots>& items) {
    // substr throws when the offset lies beyond the end, so the offset is limited to the size;
    // bytes that stop before the list give an empty view instead.
    PackedReader in(bytes.substr(std::min(bytes.size(), offset)));
    for (int i = 0; i <= last; ++i) {
        ReadItemInto(in, items[static_cast<size_t>(i)]);
    }
}

}  // namespace

void TaskResourceRecord::DecodeFrom(std::string_view bytes) {
    ReadCountsAndUsage(bytes, *this);
    ReadItems(bytes, kResourcesOffset, kSlots - 1, Resources);
    ReadItems(bytes, kExpendituresOffset, kSlots - 1, Expenditures);
}

// The counts must be read first, as they decide how many items follow. Item 0 is read too, so a
// count of 3 reads items 0 to 3, a negative count reads item 0 alone, and a count too large stops
// at the last slot. Items after that keep what the record held before, so a reused record may
// carry old items past its counts.
void TaskResourceRecord::DecodeAssignedFrom(std::string_view bytes) {
    ReadCountsAndUsage(bytes, *this);
    ReadItems(bytes, kResourcesOffset, std::clamp<int>(NResources, 0, kSlots - 1), Resources);
    ReadItems(bytes, kExpendituresOffset, std::clamp<int>(NExpenditures, 0, kSlots - 1),
              Expenditures);
}

}  // namespace kv
