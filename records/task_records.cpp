#include "records/task_records.h"

#include "base/packed.h"

namespace kv {

namespace {

constexpr size_t kTaskFieldBytes = 2 + 75 + 2 + 2 + 8 + 2 + 8 + 2 + 8 + 2 + 2 + 2 + 2 + 2 + 2 + 2;
static_assert(kTaskFieldBytes == TaskRecord::kSize);
constexpr size_t kLabelFieldBytes = 6 * 2 + 60;
static_assert(kLabelFieldBytes == LabelRecord::kSize);
static_assert(8 * 2 == PredecessorRecord::kSize);

}  // namespace

std::string TaskRecord::Encode() const {
    PackedWriter out;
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
    return out.Take();
}

TaskRecord TaskRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    TaskRecord task;
    task.ID = in.Int16();
    task.Description = in.Text(75);
    task.Row = in.Int16();
    task.Col = in.Int16();
    task.Start = in.Double();
    task.StartUnit = in.Int16();
    task.End = in.Double();
    task.EndUnit = in.Int16();
    task.ProgressDate = in.Double();
    task.ProgressUnit = in.Int16();
    task.Duration = in.Int16();
    task.DurationUnits = in.Int16();
    task.Critical = in.Int16();
    task.Important = in.Int16();
    task.Asap = in.Int16();
    task.Late = in.Int16();
    return task;
}

std::string NoteRecord::Encode() const {
    PackedWriter out;
    out.Text(NoteText, kSize);
    return out.Take();
}

NoteRecord NoteRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    NoteRecord note;
    note.NoteText = in.Text(kSize);
    return note;
}

std::string PredecessorRecord::Encode() const {
    PackedWriter out;
    for (int16_t word : words) {
        out.Int16(word);
    }
    return out.Take();
}

PredecessorRecord PredecessorRecord::Decode(std::string_view bytes) {
    PackedReader in(bytes);
    PredecessorRecord record;
    for (int16_t& word : record.words) {
        word = in.Int16();
    }
    return record;
}

std::string LabelRecord::Encode() const {
    PackedWriter out;
    out.Int16(level);
    out.Int16(d1);
    out.Int16(d2);
    out.Int16(d3);
    out.Int16(d4);
    out.Int16(d5);
    out.Text(label, 60);
    return out.Take();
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
