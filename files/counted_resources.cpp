#include "files/counted_resources.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <string>
#include <string_view>

#include "base/packed.h"
#include "model/costs/cost_arithmetic.h"

namespace kv {

namespace {

using R = TaskResourceRecord;

// The two counts and the percent complete.
constexpr size_t kHeadSize = 6;

size_t SlotOffset(size_t arrayOffset, size_t elementSize, size_t index) {
    return arrayOffset + elementSize * index;
}

}  // namespace

void ReadCountedResources(const RecordFile& records, int32_t recordNumber,
                          TaskResources& resources) {
    // The counts, the percent complete and the usage factors lie together from the record's
    // start, slot 0 of the factors between: one view, as long as the count (kept in a column
    // by the work files) asks.
    const auto assignments = static_cast<size_t>(UsableItemCount(records.Word(recordNumber, 0)));
    resources.Assignments.resize(assignments);
    PackedReader head(
        records.ViewPart(recordNumber, 0, SlotOffset(R::kUsageFactorOffset, 4, 1 + assignments)));
    head.Int16();  // the count, read above
    const auto expenditures = static_cast<size_t>(UsableItemCount(head.Int16()));
    resources.PercentComplete = head.Int16();
    head.Single();  // slot 0
    for (ResourceAssignment& assignment : resources.Assignments) {
        assignment.UsageFactor = head.Single();
    }
    // Entries 1 to count of the array at arrayOffset, back to back; each view is read before
    // the next is taken.
    auto entries = [&](size_t arrayOffset, size_t size, size_t count) {
        return records.ViewPart(recordNumber, SlotOffset(arrayOffset, size, 1), size * count);
    };
    auto eachAssignment = [&](size_t arrayOffset, size_t size, auto read) {
        PackedReader in(entries(arrayOffset, size, assignments));
        for (ResourceAssignment& assignment : resources.Assignments) {
            read(in, assignment);
        }
    };
    eachAssignment(R::kUsageValueOffset, 4, [](PackedReader& in, ResourceAssignment& assignment) {
        assignment.UsageValue = in.Single();
    });
    eachAssignment(R::kUsageUnitOffset, 4, [](PackedReader& in, ResourceAssignment& assignment) {
        assignment.UsageUnit = in.Int32();
    });
    eachAssignment(
        R::kResourcesOffset, CostItem::kSize,
        [](PackedReader& in, ResourceAssignment& assignment) { assignment.Item.DecodeFrom(in); });
    resources.Expenditures.resize(expenditures);
    PackedReader in(entries(R::kExpendituresOffset, CostItem::kSize, expenditures));
    for (CostItem& expenditure : resources.Expenditures) {
        expenditure.DecodeFrom(in);
    }
}

void PutCountedResources(RecordFile& records, int32_t recordNumber, const TaskResources& resources,
                         std::string& bytes) {
    const size_t assignments = std::min<size_t>(resources.Assignments.size(), R::kSlots - 1);
    const size_t expenditures = std::min<size_t>(resources.Expenditures.size(), R::kSlots - 1);
    const std::span<const ResourceAssignment> assigned(resources.Assignments.data(), assignments);
    const std::span<const CostItem> spent(resources.Expenditures.data(), expenditures);
    // Each array's counted entries lie back to back in the record: one part an array, their
    // bytes one after another in one buffer, sized once and written in place.
    std::array<RecordFile::Part, 6> parts = {{
        {0, {}},
        {SlotOffset(R::kUsageFactorOffset, 4, 1), {}},
        {SlotOffset(R::kUsageValueOffset, 4, 1), {}},
        {SlotOffset(R::kUsageUnitOffset, 4, 1), {}},
        {SlotOffset(R::kResourcesOffset, CostItem::kSize, 1), {}},
        {SlotOffset(R::kExpendituresOffset, CostItem::kSize, 1), {}},
    }};
    const std::array<size_t, parts.size()> lengths = {kHeadSize,
                                                      4 * assignments,
                                                      4 * assignments,
                                                      4 * assignments,
                                                      CostItem::kSize * assignments,
                                                      CostItem::kSize * expenditures};
    PackedWriter out(bytes, std::accumulate(lengths.begin(), lengths.end(), size_t{0}));
    out.Int16(static_cast<int16_t>(resources.Assignments.size()));
    out.Int16(static_cast<int16_t>(resources.Expenditures.size()));
    out.Int16(resources.PercentComplete);
    for (const ResourceAssignment& assignment : assigned) {
        out.Single(assignment.UsageFactor);
    }
    for (const ResourceAssignment& assignment : assigned) {
        out.Single(assignment.UsageValue);
    }
    for (const ResourceAssignment& assignment : assigned) {
        out.Int32(assignment.UsageUnit);
    }
    for (const ResourceAssignment& assignment : assigned) {
        assignment.Item.EncodeTo(out);
    }
    for (const CostItem& expenditure : spent) {
        expenditure.EncodeTo(out);
    }
    size_t start = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        parts[k].bytes = std::string_view(bytes).substr(start, lengths[k]);
        start += lengths[k];
    }
    records.PutOverBlank(recordNumber, parts);
}

}  // namespace kv
