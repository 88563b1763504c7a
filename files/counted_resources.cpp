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

TaskResources CountedResources(std::string_view recordBytes) {
    std::string padded;
    if (recordBytes.size() < R::kSize) {
        padded = std::string(recordBytes);
        padded.resize(R::kSize, '\0');
        recordBytes = padded;
    }
    PackedReader counts(recordBytes);
    const int assignments = UsableItemCount(counts.Int16());
    const int expenditures = UsableItemCount(counts.Int16());
    TaskResources resources;
    resources.PercentComplete = counts.Int16();
    const std::string_view view = recordBytes;
    resources.Assignments.resize(static_cast<size_t>(assignments));
    for (size_t i = 1; i <= resources.Assignments.size(); ++i) {
        ResourceAssignment& assignment = resources.Assignments[i - 1];
        assignment.UsageFactor =
            PackedReader(view.substr(SlotOffset(R::kUsageFactorOffset, 4, i))).Single();
        assignment.UsageValue =
            PackedReader(view.substr(SlotOffset(R::kUsageValueOffset, 4, i))).Single();
        assignment.UsageUnit =
            PackedReader(view.substr(SlotOffset(R::kUsageUnitOffset, 4, i))).Int32();
        assignment.Item = CostItem::Decode(
            view.substr(SlotOffset(R::kResourcesOffset, CostItem::kSize, i), CostItem::kSize));
    }
    resources.Expenditures.resize(static_cast<size_t>(expenditures));
    for (size_t j = 1; j <= resources.Expenditures.size(); ++j) {
        resources.Expenditures[j - 1] = CostItem::Decode(
            view.substr(SlotOffset(R::kExpendituresOffset, CostItem::kSize, j), CostItem::kSize));
    }
    return resources;
}

std::string ResourceRecordBytes(const TaskResources& resources) {
    static const std::string kBlank = TaskResourceRecord{}.Encode();
    std::string bytes = kBlank;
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
    return bytes;
}

}  // namespace kv
