/*
 * Turns the task, note, predecessor and label records into fixed-size packed bytes and back.
 * Encode goes through EncodeTo, and each decoder reads the fields in the order its EncodeTo writes
 * them. That order is the record's layout, so a change on one side needs the same change on the
 * other. The rest searches and closes up the predecessor slots in memory.
 */
#include "records/task_records.h"

#include <algorithm>

#include "base/packed.h"

namespace kv {

namespace {

// Field widths in the order EncodeTo writes them: 2 + 75 + 2 + 2 + 8 and so on make 123. The
// assert ties only this sum to kSize, so a new field must be added here, in EncodeTo and in
// DecodeFrom.
constexpr size_t kTaskFieldBytes = 2 + 75 + 2 + 2 + 8 + 2 + 8 + 2 + 8 + 2 + 2 + 2 + 2 + 2 + 2 + 2;
static_assert(kTaskFieldBytes == TaskRecord::kSize);
constexpr size_t kLabelFieldBytes = 6 * 2 + 60;
static_assert(kLabelFieldBytes == LabelRecord::kSize);
static_assert(8 * 2 == PredecessorRecord::kSize);

}  // namespace

std::string TaskRecord::Encode() const {
    std::string bytes;
    EncodeTo(bytes);
    return bytes;
}

void TaskRecord::EncodeTo(std::string& bytes) const {
    PackedWriter out(bytes, kSize);
    out.Int16(ID);
    out.Text(Description, 75);
    out.Int16(Row);
    out.Int16(Col);
    out.Double(Start);
    out.Int16(StartUnit);
    out.Double(End);
    out.Int16(EndUnit);
    out.Double(ProgressDate);
    out.Int16(ProgressUnit);
    out.Int16(Duration);
    out.Int16(DurationUnits);
    out.Int16(Critical);
    out.Int16(Important);
    out.Int16(Asap);
    out.Int16(Late);
}

TaskRecord TaskRecord::Decode(std::string_view bytes) {
    TaskRecord task;
    task.DecodeFrom(bytes);
    return task;
}

void TaskRecord::DecodeFrom(std::string_view bytes) {
    PackedReader in(bytes);
    ID = in.Int16();
    in.Text(75, Description);
    Row = in.Int16();
    Col = in.Int16();
    Start = in.Double();
    StartUnit = in.Int16();
    End = in.Double();
    EndUnit = in.Int16();
    ProgressDate = in.Double();
    ProgressUnit = in.Int16();
    Duration = in.Int16();
    DurationUnits = in.Int16();
    Critical = in.Int16();
    Important = in.Int16();
    Asap = in.Int16();
    Late = in.Int16();
}

std::string NoteRecord::Encode() const {
    std::string bytes;
    EncodeTo(bytes);
    return bytes;
}

void NoteRecord::EncodeTo(std::string& bytes) const {
    PackedWriter out(bytes, kSize);
    out.Text(NoteText, kSize);
}

NoteRecord NoteRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    NoteRecord note;
    note.NoteText = in.Text(kSize);
    return note;
}

std::string PredecessorRecord::Encode() const {
    std::string bytes;
    EncodeTo(bytes);
    return bytes;
}

void PredecessorRecord::EncodeTo(std::string& bytes) const {
    PackedWriter out(bytes, kSize);
    for (int16_t word : words) {
        out.Int16(word);
    }
}

PredecessorRecord PredecessorRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    PredecessorRecord record;
    for (int16_t& word : record.words) {
        word = in.Int16();
    }
    return record;
}

// Looks at words 1 to 5 only, so a value held in the levelling slot is not found. The word widens
// to 32 bits for the comparison, so a value outside the 16-bit range matches nothing.
int PredecessorRecord::SlotOf(int32_t value) const {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (words[slot] == value) {
            return slot;
        }
    }
    return 0;
}

void PredecessorRecord::RemoveSlot(int n) {
    if (n <= kSlots) {
        // With slots 4, 7, 9, 0, 0 and n = 2, words 3 to 5 move down one and leave 4, 9, 0, 0, 0.
        // For n = 5 the range is empty and only the clearing below acts. n must not be 0, SlotOf's
        // answer for "not found": that would shift slot 1 into word 0.
        std::copy(words.begin() + n + 1, words.begin() + kSlots + 1, words.begin() + n);
        words[kSlots] = 0;
    } else {
        words[n] = 0;
    }
}

std::string LabelRecord::Encode() const {
    std::string bytes;
    EncodeTo(bytes);
    return bytes;
}

void LabelRecord::EncodeTo(std::string& bytes) const {
    PackedWriter out(bytes, kSize);
    out.Int16(level);
    out.Int16(d1);
    out.Int16(d2);
    out.Int16(d3);
    out.Int16(d4);
    out.Int16(d5);
    out.Text(label, 60);
}

LabelRecord LabelRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    LabelRecord record;
    record.level = in.Int16();
    record.d1 = in.Int16();
    record.d2 = in.Int16();
    record.d3 = in.Int16();
    record.d4 = in.Int16();
    record.d5 = in.Int16();
    record.label = in.Text(60);
    return record;
}

}  // namespace kv
