#include "files/counted_resources.h"

#include <string>
#include <string_view>
#include <vector>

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
    // The parts back to back in one buffer, each with its offset in the record and its length.
    std::string bytes;
    struct Placed {
        size_t offset;
        size_t length;
    };
    std::vector<Placed> placed;
    auto place = [&](size_t offset, auto write) {
        const size_t before = bytes.size();
        write();
        placed.push_back({offset, bytes.size() - before});
    };
    PackedWriter out(bytes);
    place(0, [&] {
        out.Int16(static_cast<int16_t>(resources.Assignments.size()));
        out.Int16(static_cast<int16_t>(resources.Expenditures.size()));
        out.Int16(resources.PercentComplete);
    });
    for (size_t i = 1; i <= resources.Assignments.size() && i < R::kSlots; ++i) {
        const ResourceAssignment& assignment = resources.Assignments[i - 1];
        place(SlotOffset(R::kUsageFactorOffset, 4, i), [&] { out.Single(assignment.UsageFactor); });
        place(SlotOffset(R::kUsageValueOffset, 4, i), [&] { out.Single(assignment.UsageValue); });
        place(SlotOffset(R::kUsageUnitOffset, 4, i), [&] { out.Int32(assignment.UsageUnit); });
        place(SlotOffset(R::kResourcesOffset, CostItem::kSize, i),
              [&] { assignment.Item.AppendTo(bytes); });
    }
    for (size_t j = 1; j <= resources.Expenditures.size() && j < R::kSlots; ++j) {
        place(SlotOffset(R::kExpendituresOffset, CostItem::kSize, j),
              [&] { resources.Expenditures[j - 1].AppendTo(bytes); });
    }
    std::vector<RecordFile::Part> parts;
    size_t start = 0;
    for (const Placed& part : placed) {
        parts.push_back({part.offset, std::string_view(bytes).substr(start, part.length)});
        start += part.length;
    }
    records.PutOverBlank(recordNumber, parts);
}

}  // namespace kv
