#include "files/counted_resources.h"

#include <cstring>

#include "base/packed.h"
#include "model/costs/cost_arithmetic.h"

namespace kv {

namespace {

using R = TaskResourceRecord;

size_t SlotOffset(size_t arrayOffset, size_t elementSize, size_t index) {
    return arrayOffset + elementSize * index;
}

void Patch(std::string& bytes, size_t offset, std::string_view part) {
    std::memcpy(bytes.data() + offset, part.data(), part.size());
}

template <class Write>
std::string Packed(Write write) {
    PackedWriter out;
    write(out);
    return out.Take();
}

}  // namespace

TaskResources CountedResources(const RecordFile& records, int32_t recordNumber) {
    // The counts and the usage arrays.
    std::string head(R::kResourcesOffset, '\0');
    records.ReadPart(recordNumber, 0, head);
    PackedReader counts(head);
    const int assignments = UsableItemCount(counts.Int16());
    const int expenditures = UsableItemCount(counts.Int16());
    TaskResources resources;
    resources.PercentComplete = counts.Int16();
    const std::string_view usage = head;
    // Items 1 to count of the array at arrayOffset, back to back.
    std::string items;
    auto readItems = [&](size_t arrayOffset, int count) {
        items.assign(CostItem::kSize * static_cast<size_t>(count), '\0');
        records.ReadPart(recordNumber, SlotOffset(arrayOffset, CostItem::kSize, 1), items);
    };
    auto item = [&](size_t i) {
        return CostItem::Decode(
            std::string_view(items).substr(CostItem::kSize * (i - 1), CostItem::kSize));
    };
    readItems(R::kResourcesOffset, assignments);
    resources.Assignments.resize(static_cast<size_t>(assignments));
    for (size_t i = 1; i <= resources.Assignments.size(); ++i) {
        ResourceAssignment& assignment = resources.Assignments[i - 1];
        assignment.UsageFactor =
            PackedReader(usage.substr(SlotOffset(R::kUsageFactorOffset, 4, i))).Single();
        assignment.UsageValue =
            PackedReader(usage.substr(SlotOffset(R::kUsageValueOffset, 4, i))).Single();
        assignment.UsageUnit =
            PackedReader(usage.substr(SlotOffset(R::kUsageUnitOffset, 4, i))).Int32();
        assignment.Item = item(i);
    }
    readItems(R::kExpendituresOffset, expenditures);
    resources.Expenditures.resize(static_cast<size_t>(expenditures));
    for (size_t j = 1; j <= resources.Expenditures.size(); ++j) {
        resources.Expenditures[j - 1] = item(j);
    }
    return resources;
}

void ResourceRecordBytes(const TaskResources& resources, std::string& bytes) {
    static const std::string kBlank = TaskResourceRecord{}.Encode();
    bytes.assign(kBlank);
    Patch(bytes, 0, Packed([&](PackedWriter& out) {
              out.Int16(static_cast<int16_t>(resources.Assignments.size()));
              out.Int16(static_cast<int16_t>(resources.Expenditures.size()));
              out.Int16(resources.PercentComplete);
          }));
    for (size_t i = 1; i <= resources.Assignments.size() && i < R::kSlots; ++i) {
        const ResourceAssignment& assignment = resources.Assignments[i - 1];
        Patch(bytes, SlotOffset(R::kUsageFactorOffset, 4, i),
              Packed([&](PackedWriter& out) { out.Single(assignment.UsageFactor); }));
        Patch(bytes, SlotOffset(R::kUsageValueOffset, 4, i),
              Packed([&](PackedWriter& out) { out.Single(assignment.UsageValue); }));
        Patch(bytes, SlotOffset(R::kUsageUnitOffset, 4, i),
              Packed([&](PackedWriter& out) { out.Int32(assignment.UsageUnit); }));
        Patch(bytes, SlotOffset(R::kResourcesOffset, CostItem::kSize, i), assignment.Item.Encode());
    }
    for (size_t j = 1; j <= resources.Expenditures.size() && j < R::kSlots; ++j) {
        Patch(bytes, SlotOffset(R::kExpendituresOffset, CostItem::kSize, j),
              resources.Expenditures[j - 1].Encode());
    }
}

}  // namespace kv
