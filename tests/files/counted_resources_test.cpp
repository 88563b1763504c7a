#include "files/counted_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "base/record_file.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// The literal way: the whole record decoded, its entries 1 to the clamped counts taken.
TaskResources CountedByDecoding(const std::string& bytes) {
    const TaskResourceRecord record = TaskResourceRecord::Decode(bytes);
    auto usable = [](int16_t count) { return std::clamp<int>(count, 0, 100); };
    TaskResources resources;
    resources.PercentComplete = record.PercentComplete;
    for (int i = 1; i <= usable(record.NResources); ++i) {
        resources.Assignments.push_back({record.UsageFactor[i], record.UsageValue[i],
                                         record.UsageUnit[i], record.Resources[i]});
    }
    for (int j = 1; j <= usable(record.NExpenditures); ++j) {
        resources.Expenditures.push_back(record.Expenditures[j]);
    }
    return resources;
}

TEST(CountedResources, AgreeWithTheWholeRecordDecodedOnRandomRecords) {
    test::TempFolder dir;
    RecordFile file;
    ASSERT_TRUE(file.Open(dir / "r.dat", TaskResourceRecord::kSize));
    file.SetBlankRecord(TaskResourceRecord{}.Encode());
    std::mt19937 random(66);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // One value read into and one buffer put from again and again, as the writer and the reader
    // do: nothing of an earlier record may stay in them.
    TaskResources read;
    std::string putBytes;
    for (int32_t number = 1; number <= 120; ++number) {
        TaskResourceRecord record;
        record.NResources = static_cast<int16_t>(pick(0, 5) == 0 ? pick(-3, 130) : pick(0, 3));
        record.NExpenditures = static_cast<int16_t>(pick(0, 5) == 0 ? pick(-3, 130) : pick(0, 3));
        record.PercentComplete = static_cast<int16_t>(pick(0, 100));
        // Entries past the counts too, which are not to be read.
        for (int i = 0; i < TaskResourceRecord::kSlots; i += pick(1, 9)) {
            record.UsageFactor[i] = static_cast<float>(pick(0, 400)) / 8;
            record.UsageValue[i] = static_cast<float>(pick(0, 400)) / 4;
            record.UsageUnit[i] = pick(0, 8);
            record.Resources[i] = {static_cast<float>(pick(1, 9)),
                                   "Crew " + std::to_string(i),
                                   {pick(0, 99), static_cast<int16_t>(pick(0, 99))},
                                   0};
            record.Expenditures[i] = {2, "Part " + std::to_string(i), {pick(0, 9), 5}, 1};
        }
        const std::string bytes = record.Encode();
        file.Put(number, bytes);
        const TaskResources counted = CountedByDecoding(bytes);
        ReadCountedResources(file, number, read);
        ASSERT_EQ(read, counted) << number;
        // Put back over a blank record, the counted entries give the record they came from
        // without what lay past the counts.
        PutCountedResources(file, number, counted, putBytes);
        TaskResourceRecord kept;
        kept.NResources = static_cast<int16_t>(counted.Assignments.size());
        kept.NExpenditures = static_cast<int16_t>(counted.Expenditures.size());
        kept.PercentComplete = counted.PercentComplete;
        for (size_t i = 1; i <= counted.Assignments.size(); ++i) {
            kept.UsageFactor[i] = record.UsageFactor[i];
            kept.UsageValue[i] = record.UsageValue[i];
            kept.UsageUnit[i] = record.UsageUnit[i];
            kept.Resources[i] = record.Resources[i];
        }
        for (size_t j = 1; j <= counted.Expenditures.size(); ++j) {
            kept.Expenditures[j] = record.Expenditures[j];
        }
        ASSERT_EQ(file.Get(number), kept.Encode()) << number;
    }
    ReadCountedResources(file, 121, read);
    EXPECT_EQ(read, TaskResources{});
}

}  // namespace
}  // namespace kv
