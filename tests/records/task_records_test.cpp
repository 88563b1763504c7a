#include "records/task_records.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/records/record_bytes.h"

namespace kv {
namespace {

using test::DoubleAt;
using test::Int16At;

TaskRecord SampleTask() {
    TaskRecord task;
    task.ID = 7;
    task.Description = "Pour foundations" + std::string(59, ' ');
    task.Row = 3;
    task.Col = -2;
    task.Start = 45000.0;
    task.StartUnit = 4;
    task.End = 45003.0;
    task.EndUnit = 31;
    task.ProgressDate = 45001.0;
    task.ProgressUnit = 12;
    task.Duration = 3;
    task.DurationUnits = 8;
    task.Critical = -1;
    task.Important = 0;
    task.Asap = 0;
    task.Late = -1;
    return task;
}

TEST(TaskRecordCodec, FieldsLieAtTheirOffsets) {
    std::string bytes = SampleTask().Encode();
    ASSERT_EQ(bytes.size(), 123u);
    EXPECT_EQ(Int16At(bytes, 0), 7);
    EXPECT_EQ(bytes.substr(2, 75), SampleTask().Description);
    EXPECT_EQ(Int16At(bytes, 77), 3);
    EXPECT_EQ(Int16At(bytes, 79), -2);
    EXPECT_EQ(DoubleAt(bytes, 81), 45000.0);
    EXPECT_EQ(Int16At(bytes, 89), 4);
    EXPECT_EQ(DoubleAt(bytes, 91), 45003.0);
    EXPECT_EQ(Int16At(bytes, 99), 31);
    EXPECT_EQ(DoubleAt(bytes, 101), 45001.0);
    EXPECT_EQ(Int16At(bytes, 109), 12);
    EXPECT_EQ(Int16At(bytes, 111), 3);
    EXPECT_EQ(Int16At(bytes, 113), 8);
    EXPECT_EQ(Int16At(bytes, 115), -1);
    EXPECT_EQ(Int16At(bytes, 117), 0);
    EXPECT_EQ(Int16At(bytes, 119), 0);
    EXPECT_EQ(Int16At(bytes, 121), -1);
    EXPECT_EQ(TaskRecord::Decode(bytes), SampleTask());
}

TEST(TaskRecordCodec, DescriptionIsCutToItsField) {
    TaskRecord task;
    task.Description = std::string(80, 'x');
    EXPECT_EQ(TaskRecord::Decode(task.Encode()).Description, std::string(75, 'x'));
}

TEST(NoteRecordCodec, NoteIsOneBlankPaddedField) {
    NoteRecord note;
    note.NoteText = "Line one\r\nLine two";
    std::string bytes = note.Encode();
    ASSERT_EQ(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 18), "Line one\r\nLine two");
    EXPECT_EQ(bytes.substr(18), std::string(982, ' '));
    EXPECT_EQ(NoteRecord::Decode(bytes).NoteText, bytes);
}

TEST(PredecessorRecordCodec, EightWordsInOrder) {
    PredecessorRecord record;
    record.words = {0, 3, 401, 0, 0, 200, 12, -1};
    std::string bytes = record.Encode();
    ASSERT_EQ(bytes.size(), 16u);
    for (int word = 0; word < 8; ++word) {
        EXPECT_EQ(Int16At(bytes, 2 * word), record.words[word]) << word;
    }
    EXPECT_EQ(PredecessorRecord::Decode(bytes), record);
}

TEST(PredecessorRecordSlots, AreWordsOneToFive) {
    PredecessorRecord record;
    record.words = {9, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(std::vector<int16_t>(record.Slots().begin(), record.Slots().end()),
              (std::vector<int16_t>{1, 2, 3, 4, 5}));
    record.Slots()[4] = 50;
    EXPECT_EQ(record.words[5], 50);
}

TEST(PredecessorRecordSlots, SearchesOnlyThePredecessorSlots) {
    PredecessorRecord record;
    record.words = {12, 3, 0, 401, 3, 0, 12, 12};
    EXPECT_EQ(record.SlotOf(3), 1);
    EXPECT_EQ(record.SlotOf(401), 3);
    EXPECT_EQ(record.SlotOf(12), 0);  // only in words 0, 6 and 7
    EXPECT_EQ(record.LowestEmptySlot(), 2);
    record.words = {0, 1, 2, 3, 4, 5, 0, 0};
    EXPECT_EQ(record.LowestEmptySlot(), 0);
}

TEST(PredecessorRecordSlots, RemovingClosesUpThePredecessorsAndOnlyClearsTheLevellingSlot) {
    struct Case {
        int slot;
        std::array<int16_t, 8> after;
    };
    const Case cases[] = {
        {1, {0, 2, 3, 4, 5, 0, 6, -1}},
        {3, {0, 1, 2, 4, 5, 0, 6, -1}},
        {5, {0, 1, 2, 3, 4, 0, 6, -1}},
        {6, {0, 1, 2, 3, 4, 5, 0, -1}},
    };
    for (const Case& c : cases) {
        PredecessorRecord record;
        record.words = {0, 1, 2, 3, 4, 5, 6, -1};
        record.RemoveSlot(c.slot);
        EXPECT_EQ(record.words, c.after) << "slot " << c.slot;
    }
}

TEST(LabelRecordCodec, FieldsLieAtTheirOffsets) {
    LabelRecord record;
    record.level = 2;
    record.d1 = 1;
    record.d2 = 4;
    record.d3 = 0;
    record.d4 = -3;
    record.d5 = 300;
    record.label = "Design\x7F";
    std::string bytes = record.Encode();
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(Int16At(bytes, 0), 2);
    EXPECT_EQ(Int16At(bytes, 2), 1);
    EXPECT_EQ(Int16At(bytes, 4), 4);
    EXPECT_EQ(Int16At(bytes, 6), 0);
    EXPECT_EQ(Int16At(bytes, 8), -3);
    EXPECT_EQ(Int16At(bytes, 10), 300);
    EXPECT_EQ(bytes.substr(12), "Design\x7F" + std::string(53, ' '));
    LabelRecord decoded = LabelRecord::Decode(bytes);
    EXPECT_EQ(decoded.label, "Design\x7F" + std::string(53, ' '));
    EXPECT_EQ(decoded.d5, 300);
}

TEST(TaskRecordsCodec, AnyStoredBytesRoundTripExactly) {
    std::mt19937 random(6);
    for (int round = 0; round < 50; ++round) {
        std::string task = test::RandomBytes(random, TaskRecord::kSize);
        std::string note = test::RandomBytes(random, NoteRecord::kSize);
        std::string links = test::RandomBytes(random, PredecessorRecord::kSize);
        std::string label = test::RandomBytes(random, LabelRecord::kSize);
        EXPECT_EQ(TaskRecord::Decode(task).Encode(), task);
        EXPECT_EQ(NoteRecord::Decode(note).Encode(), note);
        EXPECT_EQ(PredecessorRecord::Decode(links).Encode(), links);
        EXPECT_EQ(LabelRecord::Decode(label).Encode(), label);
    }
}

TEST(TaskRecordsCodec, ShortBytesReadAsZeroFields) {
    TaskRecord task = TaskRecord::Decode(std::string("\x05\x00", 2));
    EXPECT_EQ(task.ID, 5);
    EXPECT_EQ(task.Description, std::string(75, '\0'));
    EXPECT_EQ(task.End, 0.0);
    EXPECT_EQ(task.Asap, 0);
    EXPECT_EQ(PredecessorRecord::Decode(""), PredecessorRecord{});
}

}  // namespace
}  // namespace kv
