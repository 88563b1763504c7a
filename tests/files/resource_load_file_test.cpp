/*
 * Checks the byte layout of the day and year load files and how their reader behaves at the edges.
 * WriteLoadFile stores a vector of records back to back, and LoadFileReader fetches them by a
 * number that starts at 1, in any order. The raw bytes are checked apart from the reader, so an
 * error shared by writer and reader would still show. Whatever cannot be read comes back as a
 * record of zeros, not as an error, while a failed write is reported.
 */
#include "files/resource_load_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// Builds the value from its lowest byte up, so the result does not depend on the machine's byte
// order. Bytes 00 00 C0 3F give 0xC0 << 16 | 0x3F << 24 = 0x3FC00000, which is 1.5. The cast to
// unsigned char stops bytes from 0x80 up from being sign-extended over the higher bits.
float SingleAt(const std::string& bytes, size_t offset) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) {
        bits |= uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return std::bit_cast<float>(bits);
}

TEST(ResourceLoadFile, RecordsLieAtTheirOffsetsOneARow) {
    TempFolder folder;
    std::vector<DayLoadRecord> records(3);
    records[0].Load[0] = 1.5f;
    records[1].Load[3100] = -2;
    records[1].Limit = 4;
    records[2].Load[2975] = 0.25f;
    records[2].Limit = kNoLoadLimit;
    ASSERT_TRUE(WriteLoadFile(folder / kDayLoadFile, records).ok());

    const std::string bytes = *ReadWholeFile(folder / kDayLoadFile);
    // The loads are four bytes each and index 3100 starts at 12400, so the limit follows at 12404
    // and a record ends at 12408.
    ASSERT_EQ(bytes.size(), 3 * 12408u);
    EXPECT_EQ(SingleAt(bytes, 0), 1.5f);
    EXPECT_EQ(SingleAt(bytes, 12408 + 3100 * 4), -2.0f);
    EXPECT_EQ(SingleAt(bytes, 12408 + 12404), 4.0f);
    EXPECT_EQ(SingleAt(bytes, 2 * 12408 + 2975 * 4), 0.25f);
    EXPECT_EQ(SingleAt(bytes, 2 * 12408 + 12404), -1.0f);
    // Little-endian: 1.5f is 0x3FC00000.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\xC0\x3F", 4));

    LoadFileReader<DayLoadRecord> reader(folder / kDayLoadFile);
    // The reads go out of file order to show that each one finds its own position.
    EXPECT_EQ(reader.Read(2), records[1]);
    EXPECT_EQ(reader.Read(3), records[2]);
    EXPECT_EQ(reader.Read(1), records[0]);
}

TEST(ResourceLoadFile, YearRecordsHoldTheirLimitAfterTheLoads) {
    TempFolder folder;
    std::vector<YearLoadRecord> records(2);
    records[1].Load[730] = 3;
    records[1].Limit = 2;
    ASSERT_TRUE(WriteLoadFile(folder / kYearLoadFile, records).ok());
    const std::string bytes = *ReadWholeFile(folder / kYearLoadFile);
    // The limit fills the last four bytes of the record, from 4004 to 4008.
    ASSERT_EQ(bytes.size(), 2 * 4008u);
    EXPECT_EQ(SingleAt(bytes, 4008 + 730 * 4), 3.0f);
    EXPECT_EQ(SingleAt(bytes, 4008 + 4004), 2.0f);
}

TEST(ResourceLoadFile, ARebuildHoldsExactlyItsOwnRecords) {
    TempFolder folder;
    std::vector<YearLoadRecord> many(5);
    many[4].Load[1] = 1;
    ASSERT_TRUE(WriteLoadFile(folder / kYearLoadFile, many).ok());
    // The second write is shorter than the first, so the file has to shrink from 20040 bytes to
    // 8016. Otherwise record 5 would still return its old load.
    ASSERT_TRUE(WriteLoadFile(folder / kYearLoadFile, std::vector<YearLoadRecord>(2)).ok());
    EXPECT_EQ(std::filesystem::file_size(folder / kYearLoadFile), 2 * 4008u);
    LoadFileReader<YearLoadRecord> reader(folder / kYearLoadFile);
    EXPECT_EQ(reader.Read(5), YearLoadRecord{});
}

TEST(ResourceLoadFile, RecordsBeyondTheEndAndUnreadableFilesReadAsZeros) {
    TempFolder folder;
    std::vector<DayLoadRecord> records(1);
    records[0].Load[5] = 1;
    ASSERT_TRUE(WriteLoadFile(folder / kDayLoadFile, records).ok());
    LoadFileReader<DayLoadRecord> reader(folder / kDayLoadFile);
    EXPECT_EQ(reader.Read(2), DayLoadRecord{});
    // Numbers start at 1, so 0 lies before the first record and reads as zeros too.
    EXPECT_EQ(reader.Read(0), DayLoadRecord{});
    // A read past the end leaves the next one in the file readable.
    EXPECT_EQ(reader.Read(1), records[0]);

    LoadFileReader<DayLoadRecord> missing(folder / "none" / kDayLoadFile);
    EXPECT_EQ(missing.Read(1), DayLoadRecord{});
    LoadFileReader<DayLoadRecord> folderInstead(folder.path());
    EXPECT_EQ(folderInstead.Read(1), DayLoadRecord{});
}

TEST(ResourceLoadFile, AFileThatCannotBeCreatedIsReported) {
    TempFolder folder;
    const std::vector<DayLoadRecord> records(1);
    // A folder in the file's place cannot be replaced by it.
    std::filesystem::create_directories(folder / kDayLoadFile / "held");
    EXPECT_FALSE(WriteLoadFile(folder / kDayLoadFile, records).ok());
    EXPECT_FALSE(WriteLoadFile(folder / "missing" / kDayLoadFile, records).ok());
    // The failed write must not leave the missing folder or a file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing" / kDayLoadFile));
}

}  // namespace
}  // namespace kv::test
