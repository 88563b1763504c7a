#include "files/counted_resources.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/packed.h"
#include "model/costs/cost_arithmetic.h"

namespace kv {

namespace {

using R = TaskResourceRecord;

size_t SlotOffset(size_t arrayOffset, size_t elementSize, size_t index) {
    return arrayOffset + elementSize * index;
}

}  // namespace

TaskResources CountedResources(const RecordFile& records, int32_t recordNumber) {
    char head[6];
    records.ReadPart(recordNumber, 0, head);
    PackedReader counts(std::string_view(head, sizeof head));
    const int assignments = UsableItemCount(counts.Int16());
    const int expenditures = UsableItemCount(counts.Int16());
    TaskResources resources;
    resources.PercentComplete = counts.Int16();
    // Entries 1 to count of the array at arrayOffset, back to back.
    auto readEntries = [&](size_t arrayOffset, size_t size, int count, std::string& entries) {
        entries.assign(size * static_cast<size_t>(count), '\0');
        records.ReadPart(recordNumber, SlotOffset(arrayOffset, size, 1), entries);
    };
    std::string factors;
    std::string values;
    std::string units;
    std::string items;
    readEntries(R::kUsageFactorOffset, 4, assignments, factors);
    readEntries(R::kUsageValueOffset, 4, assignments, values);
    readEntries(R::kUsageUnitOffset, 4, assignments, units);
    PackedReader factorsIn(factors);
    PackedReader valuesIn(values);
    PackedReader unitsIn(units);
    auto item = [&](size_t i) {
        return CostItem::Decode(
            std::string_view(items).substr(CostItem::kSize * (i - 1), CostItem::kSize));
    };
    readEntries(R::kResourcesOffset, CostItem::kSize, assignments, items);
    resources.Assignments.resize(static_cast<size_t>(assignments));
    for (size_t i = 1; i <= resources.Assignments.size(); ++i) {
        ResourceAssignment& assignment = resources.Assignments[i - 1];
        assignment.UsageFactor = factorsIn.Single();
        assignment.UsageValue = valuesIn.Single();
        assignment.UsageUnit = unitsIn.Int32();
        assignment.Item = item(i);
    }
    readEntries(R::kExpendituresOffset, CostItem::kSize, expenditures, items);
    resources.Expenditures.resize(static_cast<size_t>(expenditures));
    for (size_t j = 1; j <= resources.Expenditures.size(); ++j) {
        resources.Expenditures[j - 1] = item(j);
    }
    return resources;
}

void PutCountedResources(RecordFile& records, int32_t recordNumber,
                         const TaskResources& resources) {
    const size_t assignments = std::min<size_t>(resources.Assignments.size(), R::kSlots - 1);
    const size_t expenditures = std::min<size_t>(resources.Expenditures.size(), R::kSlots - 1);
    // Each array's counted entries lie back to back in the record: one part an array, its
    // bytes one after another in one buffer.
    std::string bytes;
    bytes.reserve(6 + assignments * (12 + CostItem::kSize) + expenditures * CostItem::kSize);
    PackedWriter out(bytes);
    std::array<RecordFile::Part, 6> parts;
    std::array<size_t, parts.size() + 1> starts{};
    size_t filled = 0;
    auto place = [&](size_t offset, auto write) {
        write();
        parts[filled].offset = offset;
        starts[++filled] = bytes.size();
    };
    place(0, [&] {
        out.Int16(static_cast<int16_t>(resources.Assignments.size()));
        out.Int16(static_cast<int16_t>(resources.Expenditures.size()));
        out.Int16(resources.PercentComplete);
    });
    const std::span<const ResourceAssignment> assigned(resources.Assignments.data(), assignments);
    place(SlotOffset(R::kUsageFactorOffset, 4, 1), [&] {
        for (const ResourceAssignment& assignment : assigned) {
            out.Single(assignment.UsageFactor);
        }
    });
    place(SlotOffset(R::kUsageValueOffset, 4, 1), [&] {
        for (const ResourceAssignment& assignment : assigned) {
            out.Single(assignment.UsageValue);
        }
    });
    place(SlotOffset(R::kUsageUnitOffset, 4, 1), [&] {
        for (const ResourceAssignment& assignment : assigned) {
            out.Int32(assignment.UsageUnit);
        }
    });
    place(SlotOffset(R::kResourcesOffset, CostItem::kSize, 1), [&] {
        for (const ResourceAssignment& assignment : assigned) {
            assignment.Item.AppendTo(bytes);
        }
    });
    place(SlotOffset(R::kExpendituresOffset, CostItem::kSize, 1), [&] {
        for (size_t j = 0; j < expenditures; ++j) {
            resources.Expenditures[j].AppendTo(bytes);
        }
    });
    for (size_t k = 0; k < parts.size(); ++k) {
        parts[k].bytes = std::string_view(bytes).substr(starts[k], starts[k + 1] - starts[k]);
    }
    records.PutOverBlank(recordNumber, parts);
}

}  // namespace kv
