#pragma once
// Money, priced items and the per-task resource record, with their packed layouts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/packed.h"

namespace kv {

struct Money {
    int32_t Whole = 0;
    int16_t Cents = 0;
    friend bool operator==(const Money&, const Money&) = default;
};

struct CostItem {
    static constexpr size_t kSize = 42;
    float Amount = 0;
    // The characters a resource's or an expenditure's name holds, blanks filling the rest.
    static constexpr size_t kNameWidth = 30;
    std::string Name = std::string(kNameWidth, ' ');
    Money Rate;
    int16_t ImportNumber = 0;

    std::string Encode() const;
    // The same after the bytes there are.
    void AppendTo(std::string& bytes) const;
    // The same as the next fields of a record being written.
    void EncodeTo(PackedWriter& out) const;
    static CostItem Decode(std::string_view bytes);
    // The same into this item, reusing its name's buffer (a pass reading many items).
    void DecodeFrom(std::string_view bytes);
    // The same from the next fields of a record being read.
    void DecodeFrom(PackedReader& in);
    friend bool operator==(const CostItem&, const CostItem&) = default;
};

struct TaskResourceRecord {
    static constexpr size_t kSize = 9702;
    static constexpr int kSlots = 101;  // index 0 holds no item
    // Where the arrays start on disk; element i lies i elements further on.
    static constexpr size_t kUsageFactorOffset = 6;
    static constexpr size_t kUsageValueOffset = 410;
    static constexpr size_t kUsageUnitOffset = 814;
    static constexpr size_t kResourcesOffset = 1218;
    static constexpr size_t kExpendituresOffset = 5460;
    int16_t NResources = 0;
    int16_t NExpenditures = 0;
    int16_t PercentComplete = 0;
    std::array<float, kSlots> UsageFactor{};
    std::array<float, kSlots> UsageValue{};
    std::array<int32_t, kSlots> UsageUnit{};
    std::array<CostItem, kSlots> Resources{};
    std::array<CostItem, kSlots> Expenditures{};

    std::string Encode() const;
    // The same into bytes, reusing its buffer.
    void EncodeTo(std::string& bytes) const;
    static TaskResourceRecord Decode(std::string_view bytes);
    // The same into this record, reusing its texts' buffers (a pass reading many records).
    void DecodeFrom(std::string_view bytes);
    // The same for the items the counts cover (slots 0 to NResources and to NExpenditures);
    // the slots past them keep what they held. For passes that read only what is assigned.
    void DecodeAssignedFrom(std::string_view bytes);
    friend bool operator==(const TaskResourceRecord&, const TaskResourceRecord&) = default;
};

}  // namespace kv
