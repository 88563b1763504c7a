/*
 * Checks RecordFile from its edges: records missing, short or too long, files that cannot be
 * opened, and the stamps by which a reader learns of changes. Each test opens its files in a
 * folder of its own, edits the records in memory, and looks at the disk only after Flush or Close.
 * Most use 5-byte records, so that the expected bytes can be read at a glance, and 2000-byte ones
 * where the paged layout matters. A reader keeps a Stamp and later compares it, or hands it to
 * ChangedSince for the records to read again.
 */
#include "base/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace kv {
namespace {

std::string Record(char fill) {
    return std::string(5, fill);
}

TEST(RecordFile, ReadingPastTheEndGivesAnEmptyRecord) {
    test::TempFolder dir;
    RecordFile file;
    ASSERT_TRUE(file.Open(dir / "r.dat", 5));
    EXPECT_EQ(file.Get(1), std::string(5, '\0'));
    EXPECT_EQ(file.Get(0), std::string(5, '\0'));
    // Also makes records 1 and 2, which hold zeros.
    file.Put(3, Record('c'));
    EXPECT_EQ(file.RecordCount(), 3);
    EXPECT_EQ(file.Get(2), std::string(5, '\0'));
    EXPECT_EQ(file.Get(3), Record('c'));
    EXPECT_EQ(file.Get(4), std::string(5, '\0'));
}

TEST(RecordFile, ViewShowsTheStoredBytesAndNothingPastTheEnd) {
    test::TempFolder dir;
    RecordFile file;
    ASSERT_TRUE(file.Open(dir / "r.dat", 5));
    file.Put(2, Record('b'));
    EXPECT_EQ(file.View(2), Record('b'));
    EXPECT_EQ(file.View(1), std::string(5, '\0'));
    // Only the count tells a missing record from one of zeros here: record 1 has a view of five
    // zeros, record 3 has none.
    EXPECT_TRUE(file.View(3).empty());
    EXPECT_TRUE(file.View(0).empty());
}

TEST(RecordFile, ShortRecordsAreZeroFilledAndLongOnesCut) {
    test::TempFolder dir;
    RecordFile file;
    ASSERT_TRUE(file.Open(dir / "r.dat", 5));
    file.Put(1, "abcdefgh");
    file.Put(2, "xy");
    EXPECT_EQ(file.Get(1), "abcde");
    // The length is given because the text would otherwise end at its first zero byte.
    EXPECT_EQ(file.Get(2), std::string("xy\0\0\0", 5));
}

TEST(RecordFile, WritesBackOnlyAtFlushAndClose) {
    test::TempFolder dir;
    auto path = dir / "r.dat";
    RecordFile file;
    ASSERT_TRUE(file.Open(path, 5));
    file.Put(1, Record('a'));
    // Open has already made the file, empty; without it file_size would throw.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(std::filesystem::file_size(path), 5u);
    file.Put(2, Record('b'));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(std::filesystem::file_size(path), 10u);

    RecordFile reopened;
    ASSERT_TRUE(reopened.Open(path, 5));
    EXPECT_EQ(reopened.RecordCount(), 2);
    EXPECT_EQ(reopened.Get(1), Record('a'));
    EXPECT_EQ(reopened.Get(2), Record('b'));
}

TEST(RecordFile, ClearEmptiesTheFile) {
    test::TempFolder dir;
    RecordFile file;
    ASSERT_TRUE(file.Open(dir / "r.dat", 5));
    file.Put(2, Record('b'));
    file.Clear();
    EXPECT_EQ(file.RecordCount(), 0);
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(std::filesystem::file_size(dir / "r.dat"), 0u);
}

TEST(RecordFile, OpenFailsInAMissingFolder) {
    test::TempFolder dir;
    RecordFile file;
    Status opened = file.Open(dir / "missing" / "r.dat", 5);
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error().find("r.dat"), std::string::npos);
    EXPECT_FALSE(file.isOpen());
    file.Put(1, Record('a'));  // ignored, no crash
}

TEST(RecordFile, OpenMakesNoFileThroughALinkThatNamesNothing) {
    test::TempFolder dir;
    // The first link leads into a missing folder, the second to a missing file in a folder that is
    // there, which a plain open for writing would create through the link.
    std::filesystem::create_symlink(dir / "elsewhere" / "r.dat", dir / "r.dat");
    std::filesystem::create_symlink(dir / "made.dat", dir / "m.dat");
    for (const char* name : {"r.dat", "m.dat"}) {
        RecordFile file;
        Status opened = file.Open(dir / name, 5);
        EXPECT_FALSE(opened) << name;
        EXPECT_FALSE(file.isOpen()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
    EXPECT_FALSE(std::filesystem::exists(dir / "made.dat"));
}

// A cache keyed on the stamp must see every change of a record, whichever way it was made, in
// the flat and the paged layout alike; a write of the same bytes changes nothing.
TEST(RecordFile, TheStampChangesWithEveryChangeOfARecordAndOnlyThen) {
    // One length for each layout: 5 is held flat, 2000 in pages.
    for (size_t length : {size_t{5}, size_t{2000}}) {
        SCOPED_TRACE(length);
        test::TempFolder dir;
        RecordFile file;
        RecordFile other;
        ASSERT_TRUE(file.Open(dir / "r.dat", length));
        ASSERT_TRUE(other.Open(dir / "o.dat", length));
        other.Put(1, std::string(length, 'o'));
        file.Put(2, std::string(length, 'a'));
        // The order matters, as each change needs what the earlier ones left: the put at 4 gives
        // Resize records to drop, and Resize leaves one for Clear.
        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"put", [&] { file.Put(2, std::string(length, 'b')); }},
            {"put past the end", [&] { file.Put(4, std::string(length, 'c')); }},
            {"copy", [&] { file.CopyRecords(other, 1, 1, 1); }},
            {"resize", [&] { file.Resize(1); }},
            {"clear", [&] { file.Clear(); }},
        };
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            const RecordFileStamp before = file.Stamp();
            change();
            EXPECT_NE(file.Stamp(), before);
        }
        file.Put(1, std::string(length, 'd'));
        const RecordFileStamp held = file.Stamp();
        file.Put(1, std::string(length, 'd'));
        EXPECT_EQ(file.Stamp(), held);
        other.Put(2, std::string(length, 'd'));
        // Record 2 of the other file has the bytes that record 1 here already holds, so the copy
        // changes nothing.
        file.CopyRecords(other, 2, 1, 1);
        EXPECT_EQ(file.Stamp(), held) << "a copy of the record it holds";
        EXPECT_NE(other.Stamp(), held);
        ASSERT_TRUE(file.Close());
        // Neither closing nor opening again brings the old stamp back, though the record is the
        // same, so a cache must read it anew.
        EXPECT_NE(file.Stamp(), held);
        ASSERT_TRUE(file.Open(dir / "r.dat", length));
        EXPECT_EQ(file.Get(1), std::string(length, 'd'));
        EXPECT_NE(file.Stamp(), held);
    }
}

// A reader that read only the records ChangedSince names must never miss a change: the file
// names every record a Put or a copy of flat records changed, and owns up when it cannot tell.
TEST(RecordFile, ChangedSinceNamesTheRecordsChangedOrSaysItCannotTell) {
    using Range = RecordFile::RecordRange;
    test::TempFolder dir;
    RecordFile file;
    RecordFile other;
    ASSERT_TRUE(file.Open(dir / "r.dat", 5));
    ASSERT_TRUE(other.Open(dir / "o.dat", 5));
    for (int32_t record = 1; record <= 4; ++record) {
        other.Put(record, Record('o'));
    }
    file.Put(3, Record('a'));
    std::vector<Range> changed;
    const RecordFileStamp opened = file.Stamp();
    // Nothing changed is still an answer: true with no ranges, unlike the false of a file that
    // cannot tell.
    ASSERT_TRUE(file.ChangedSince(opened, changed));
    EXPECT_TRUE(changed.empty());

    file.Put(2, Record('b'));
    file.Put(2, Record('b'));
    file.CopyRecords(other, 1, 4, 3);
    file.Put(7, Record('c'));
    ASSERT_TRUE(file.ChangedSince(opened, changed));
    // Each range is a first record and a count. The second put of record 2 wrote the same bytes
    // and adds none; the copy filled 4 to 6, right after the 3 records held.
    EXPECT_EQ(changed, (std::vector<Range>{{2, 1}, {4, 3}, {7, 1}}));
    const RecordFileStamp copied = file.Stamp();
    file.Put(1, Record('d'));
    file.Put(10, Record('f'));
    file.CopyRecords(other, 1, 13, 2);
    ASSERT_TRUE(file.ChangedSince(copied, changed));
    // The file ended at 7, so the put at 10 also added 8 and 9, and the copy to 13 and 14 also
    // added 11 and 12.
    EXPECT_EQ(changed, (std::vector<Range>{{1, 1}, {8, 3}, {11, 4}}))
        << "records between the end and a record put past it change too";

    const RecordFileStamp beforeResize = file.Stamp();
    file.Resize(20);
    // A put after the resize does not make the older stamps usable again; only a stamp taken later
    // is.
    file.Put(1, Record('e'));
    EXPECT_FALSE(file.ChangedSince(beforeResize, changed)) << "a resize between";
    EXPECT_FALSE(file.ChangedSince(opened, changed));
    const RecordFileStamp afterResize = file.Stamp();
    file.Put(2, Record('e'));
    ASSERT_TRUE(file.ChangedSince(afterResize, changed));
    EXPECT_EQ(changed, (std::vector<Range>{{2, 1}}));
    EXPECT_FALSE(other.ChangedSince(afterResize, changed)) << "another file's stamp";

    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Open(dir / "r.dat", 5));
    EXPECT_FALSE(file.ChangedSince(afterResize, changed)) << "a stamp of an earlier open";

    // Large records are held in pages and tell nothing.
    RecordFile paged;
    ASSERT_TRUE(paged.Open(dir / "p.dat", 2000));
    const RecordFileStamp empty = paged.Stamp();
    paged.Put(1, std::string(2000, 'p'));
    // The reader must then read all its records again.
    EXPECT_FALSE(paged.ChangedSince(empty, changed));
}

}  // namespace
}  // namespace kv
