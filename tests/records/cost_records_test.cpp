#include "records/cost_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/records/filled_assignments.h"
#include "tests/records/record_bytes.h"

namespace kv {
namespace {

using test::Int16At;
using test::Int32At;
using test::SingleAt;

CostItem Item(float amount, const char* name, int32_t whole, int16_t cents, int16_t import) {
    CostItem item;
    item.Amount = amount;
    item.Name = name;
    item.Rate = {whole, cents};
    item.ImportNumber = import;
    return item;
}

TEST(CostItemCodec, FieldsLieAtTheirOffsets) {
    std::string bytes = Item(2.5f, "Crane", 125, 50, 9).Encode();
    ASSERT_EQ(bytes.size(), 42u);
    EXPECT_EQ(SingleAt(bytes, 0), 2.5f);
    EXPECT_EQ(bytes.substr(4, 30), "Crane" + std::string(25, ' '));
    EXPECT_EQ(Int32At(bytes, 34), 125);
    EXPECT_EQ(Int16At(bytes, 38), 50);
    EXPECT_EQ(Int16At(bytes, 40), 9);
    EXPECT_EQ(CostItem::Decode(bytes), Item(2.5f, "Crane                         ", 125, 50, 9));
    // Appended after what a buffer holds, the same bytes.
    for (const CostItem& item : {Item(2.5f, "Crane", 125, 50, 9), CostItem{}}) {
        std::string appended = "head";
        item.AppendTo(appended);
        item.AppendTo(appended);
        EXPECT_EQ(appended, "head" + item.Encode() + item.Encode());
    }
}

// An unused item's bytes come ready-made; one that only compares equal to it (an amount of -0)
// keeps its own.
TEST(CostItemCodec, UnusedItemAndNegativeZeroAmount) {
    EXPECT_EQ(CostItem{}.Encode(),
              std::string(4, '\0') + std::string(30, ' ') + std::string(8, '\0'));
    CostItem negativeZero;
    negativeZero.Amount = -0.0f;
    const std::string bytes = negativeZero.Encode();
    EXPECT_EQ(bytes[3], '\x80');
    EXPECT_TRUE(std::signbit(CostItem::Decode(bytes).Amount));
}

TEST(TaskResourceRecordCodec, ArraysLieAtTheirOffsetsFromIndexZero) {
    TaskResourceRecord record;
    record.NResources = 100;
    record.NExpenditures = 2;
    record.PercentComplete = 75;
    for (int i = 0; i < TaskResourceRecord::kSlots; ++i) {
        record.UsageFactor[i] = i + 0.25f;
        record.UsageValue[i] = i * 2.0f;
        record.UsageUnit[i] = i % 8;
    }
    record.Resources[0] = Item(9, "index zero", 1, 1, 1);
    record.Resources[1] = Item(1, "Welder", 40, 0, 3);
    record.Resources[100] = Item(3, "Last", 7, 99, -1);
    record.Expenditures[1] = Item(4, "Bolts", 0, 15, 0);
    record.Expenditures[100] = Item(6, "Final", 123456, 1, 2);
    std::string bytes = record.Encode();
    ASSERT_EQ(bytes.size(), 9702u);
    EXPECT_EQ(Int16At(bytes, 0), 100);
    EXPECT_EQ(Int16At(bytes, 2), 2);
    EXPECT_EQ(Int16At(bytes, 4), 75);
    for (int i : {0, 1, 57, 100}) {
        EXPECT_EQ(SingleAt(bytes, 6 + 4 * i), i + 0.25f) << i;
        EXPECT_EQ(SingleAt(bytes, 410 + 4 * i), i * 2.0f) << i;
        EXPECT_EQ(Int32At(bytes, 814 + 4 * i), i % 8) << i;
    }
    EXPECT_EQ(bytes.substr(1218, 42), record.Resources[0].Encode());
    EXPECT_EQ(bytes.substr(1218 + 42, 42), record.Resources[1].Encode());
    EXPECT_EQ(bytes.substr(1218 + 42 * 100, 42), record.Resources[100].Encode());
    EXPECT_EQ(bytes.substr(5460 + 42, 42), record.Expenditures[1].Encode());
    EXPECT_EQ(bytes.substr(5460 + 42 * 100), record.Expenditures[100].Encode());

    TaskResourceRecord decoded = TaskResourceRecord::Decode(bytes);
    EXPECT_EQ(decoded.Encode(), bytes);
    EXPECT_EQ(decoded.Resources[100].Rate, (Money{7, 99}));
    EXPECT_EQ(decoded.Expenditures[100].Name, "Final" + std::string(25, ' '));
}

TEST(TaskResourceRecordCodec, AnyStoredBytesRoundTripExactly) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::string bytes = test::RandomBytes(random, TaskResourceRecord::kSize);
        EXPECT_EQ(TaskResourceRecord::Decode(bytes).Encode(), bytes);
        std::string item = bytes.substr(0, CostItem::kSize);
        EXPECT_EQ(CostItem::Decode(item).Encode(), item);
    }
}

TEST(TaskResourceRecordCodec, DecodingIntoAUsedRecordLeavesNothingOfItBehind) {
    std::mt19937 random(9);
    TaskResourceRecord reused;
    for (int round = 0; round < 5; ++round) {
        const std::string bytes = test::RandomBytes(random, TaskResourceRecord::kSize);
        reused.DecodeFrom(bytes);
        // Compared as bytes: random bytes make NaNs, which equal nothing.
        EXPECT_EQ(reused.Encode(), bytes);
    }
}

TEST(TaskResourceRecordCodec, DecodingTheAssignedItemsReadsThoseTheCountsCover) {
    TaskResourceRecord stored = test::FilledAssignments(2, 1);
    stored.PercentComplete = 40;
    TaskResourceRecord read;
    read.Resources[3].Name = "kept";
    read.DecodeAssignedFrom(stored.Encode());
    EXPECT_EQ(read.NResources, 2);
    EXPECT_EQ(read.PercentComplete, 40);
    EXPECT_EQ(read.UsageFactor[2], 0.5F);
    for (size_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(read.Resources[i], stored.Resources[i]) << i;
    }
    EXPECT_EQ(read.Expenditures[1], stored.Expenditures[1]);
    EXPECT_EQ(read.Resources[3].Name, "kept");
    EXPECT_EQ(read.Expenditures[2], CostItem{});

    // Counts out of range read no more than the slots; no bytes read as an empty record.
    stored.NResources = 500;
    stored.NExpenditures = -3;
    read.DecodeAssignedFrom(stored.Encode());
    EXPECT_EQ(read.Resources[100], stored.Resources[100]);
    read.DecodeAssignedFrom("");
    EXPECT_EQ(read.NResources, 0);
    EXPECT_EQ(read.NExpenditures, 0);
}

}  // namespace
}  // namespace kv
