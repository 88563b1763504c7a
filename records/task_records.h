#pragma once
// The task, note, predecessor and label records of the work files, with their packed layouts.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv {

struct TaskRecord {
    static constexpr size_t kSize = 123;
    int16_t ID = 0;
    std::string Description = std::string(75, ' ');
    int16_t Row = 0;
    int16_t Col = 0;
    double Start = 0;
    int16_t StartUnit = 0;
    double End = 0;
    int16_t EndUnit = 0;
    double ProgressDate = 0;
    int16_t ProgressUnit = 0;
    int16_t Duration = 0;
    int16_t DurationUnits = 0;
    int16_t Critical = 0;
    int16_t Important = 0;
    int16_t Asap = -1;
    int16_t Late = 0;

    std::string Encode() const;
    // The same into bytes, reusing its buffer.
    void EncodeTo(std::string& bytes) const;
    static TaskRecord Decode(std::string_view bytes);
    // The same into this record, reusing its text's buffer.
    void DecodeFrom(std::string_view bytes);
    friend bool operator==(const TaskRecord&, const TaskRecord&) = default;
};

struct NoteRecord {
    static constexpr size_t kSize = 1000;
    std::string NoteText = std::string(1000, ' ');

    std::string Encode() const;
    // The same into bytes, reusing its buffer.
    void EncodeTo(std::string& bytes) const;
    static NoteRecord Decode(std::string_view bytes);
    friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};

struct PredecessorRecord {
    static constexpr size_t kSize = 16;
    // Word 0 is unused; words 1 to kSlots hold the predecessors.
    static constexpr int kSlots = 5;
    static constexpr int kLevellingSlot = 6;
    static constexpr int kMarkWord = 7;  // the schedule passes' mark of a settled task
    std::array<int16_t, 8> words{};

    std::span<int16_t, kSlots> Slots() { return std::span(words).subspan<1, kSlots>(); }
    std::span<const int16_t, kSlots> Slots() const { return std::span(words).subspan<1, kSlots>(); }
    // The first predecessor slot holding the value, 0 when none does.
    int SlotOf(int32_t value) const;
    // The lowest empty predecessor slot, 0 when every one holds a value.
    int LowestEmptySlot() const { return SlotOf(0); }
    // Takes the value out of slot n: the predecessor slots behind it close up, the levelling
    // slot is only cleared.
    void RemoveSlot(int n);

    std::string Encode() const;
    // The same into bytes, reusing its buffer.
    void EncodeTo(std::string& bytes) const;
    static PredecessorRecord Decode(std::string_view bytes);
    friend bool operator==(const PredecessorRecord&, const PredecessorRecord&) = default;
};

struct LabelRecord {
    static constexpr size_t kSize = 72;
    int16_t level = 0;
    int16_t d1 = 0;
    int16_t d2 = 0;
    int16_t d3 = 0;
    int16_t d4 = 0;
    int16_t d5 = 0;
    std::string label = std::string(60, ' ');

    std::string Encode() const;
    // The same into bytes, reusing its buffer.
    void EncodeTo(std::string& bytes) const;
    static LabelRecord Decode(std::string_view bytes);
    friend bool operator==(const LabelRecord&, const LabelRecord&) = default;
};

}  // namespace kv
