// The memory layouts of RecordFile (pages, or records back to back for short ones) against
// the plain flat one they replaced (kept only here): on random edits, copies and parts of
// records read, viewed and written both read the same records and words and write the same bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/text_file.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// The former layout: one string holding every record back to back.
class FlatRecords {
  public:
    explicit FlatRecords(size_t recordLength) : recordLength_(recordLength) {}

    // Put grows data_ a whole record at a time, so the division leaves no rest: 15 bytes of 5-byte
    // records are 3 records.
    int32_t RecordCount() const { return static_cast<int32_t>(data_.size() / recordLength_); }
    // Records are numbered from 1. For number 0 the start wraps round to a huge offset, so the
    // check of the number must stay beside that of the start. A record that is not there reads as
    // zeros, never as an error.
    std::string Get(int32_t recordNumber) const {
        std::string record(recordLength_, '\0');
        size_t start = static_cast<size_t>(recordNumber - 1) * recordLength_;
        if (recordNumber >= 1 && start < data_.size()) {
            data_.copy(record.data(), recordLength_, start);
        }
        return record;
    }
    // The number must be 1 or more, which the callers check first. A record put past the end adds
    // those before it as zeros: record 3 of an empty file of 5-byte records makes 15 bytes.
    void Put(int32_t recordNumber, std::string_view record) {
        size_t start = static_cast<size_t>(recordNumber - 1) * recordLength_;
        if (data_.size() < start + recordLength_) {
            data_.resize(start + recordLength_, '\0');
        }
        // Cut and then zero filled to exactly one record, so that the replace neither moves the
        // records after it nor changes the size.
        std::string fitted(record.substr(0, recordLength_));
        fitted.resize(recordLength_, '\0');
        data_.replace(start, recordLength_, fitted);
    }
    void Clear() { data_.clear(); }
    const std::string& data() const { return data_; }

  private:
    size_t recordLength_;
    std::string data_;
};

// A record like those the program writes: mostly its blank record (or zeros), with a few
// runs of other bytes, sometimes short or too long.
std::string RandomRecord(std::mt19937& random, const std::string& blank) {
    // Both ends are included, so low must not be above high.
    auto pick = [&](size_t low, size_t high) {
        return std::uniform_int_distribution<size_t>(low, high)(random);
    };
    // One record in four starts as zeros. The blank must hold at least one byte, or size() - 1
    // below would wrap round.
    std::string record = pick(0, 3) == 0 ? std::string(blank.size(), '\0') : blank;
    for (size_t runs = pick(0, 4); runs > 0; --runs) {
        size_t start = pick(0, record.size() - 1);
        // The run ends within the record: start is at most size - 1, so at least one byte is left
        // for it.
        size_t length = pick(1, std::min<size_t>(40, record.size() - start));
        for (size_t k = 0; k < length; ++k) {
            record[start + k] = static_cast<char>(pick(0, 255));
        }
    }
    // One record in ten is cut short, perhaps to nothing, and one in ten is four bytes too long,
    // to try the zero filling and the cutting of Put.
    switch (pick(0, 9)) {
        case 0:
            record.resize(pick(0, record.size()));
            break;
        case 1:
            record += "tail";
            break;
        default:
            break;
    }
    return record;
}

// A blank record with runs of spaces, like the texts of a fresh record.
std::string RandomBlank(std::mt19937& random, size_t length) {
    std::string blank(length, '\0');
    for (size_t k = 0; k < length; ++k) {
        if (random() % 3 != 0) {
            blank[k] = ' ';
        }
    }
    return blank;
}

TEST(RecordFileLayout, ReadsAndWritesTheSameBytesAsTheFlatLayout) {
    test::TempFolder dir;
    const size_t lengths[] = {1, 5, 16, 72, 123, 1000, 4097, 9702};
    int rounds = 0;
    for (size_t length : lengths) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            // Seeded from the length and the seed, which the failure messages below print, so that
            // a failing round can be run again: seed 2 with length 72 gives 2072.
            std::mt19937 random(seed * 1000 + static_cast<unsigned>(length));
            const std::string blank =
                seed % 2 == 0 ? RandomBlank(random, length) : std::string(length, '\0');
            // The count goes up here, so the files to copy from carry the next number: r0.dat goes
            // with s1.dat and o1.dat.
            const std::filesystem::path path = dir / ("r" + std::to_string(rounds++) + ".dat");
            RecordFile file;
            ASSERT_TRUE(file.Open(path, length));
            file.SetBlankRecord(blank);
            // A word takes two bytes, so one at offset 4 needs a record of at least 6 bytes;
            // shorter records keep theirs at offset 0.
            const size_t wordOffset = length >= 6 ? 4 : 0;
            file.KeepWordColumn(wordOffset);
            FlatRecords flat(length);
            // Files to copy from: one of the same layout (records copied as they are held)
            // and one with another blank record (copied through their bytes).
            RecordFile same;
            RecordFile other;
            ASSERT_TRUE(same.Open(dir / ("s" + std::to_string(rounds) + ".dat"), length));
            ASSERT_TRUE(other.Open(dir / ("o" + std::to_string(rounds) + ".dat"), length));
            same.SetBlankRecord(blank);
            other.SetBlankRecord(std::string(length, 'x'));
            // Both files get the same 30 records, so that only the way they are copied differs.
            for (int32_t number = 1; number <= 30; ++number) {
                const std::string record = RandomRecord(random, blank);
                same.Put(number, record);
                other.Put(number, record);
            }
            for (int step = 0; step < 400; ++step) {
                // From 0 to 59: 0 is no record, and a write to it must change nothing.
                const auto number = static_cast<int32_t>(random() % 60);
                // Below 16 a record is put, 16 and 17 copy a run, 18 to 20 write a part, 21
                // clears, 22 flushes at one step in four, and 24 and 25 write over the blank. The
                // rest, 23 among them, only run the checks at the end of the step.
                const unsigned action = random() % 26;
                if (action < 16) {
                    // A record, or one copied within the file through its view.
                    const auto from = static_cast<int32_t>(1 + random() % (flat.RecordCount() + 1));
                    // The number drawn may be one past the last record, which also keeps the
                    // remainder above from dividing by zero in an empty file; a new record is put
                    // then.
                    const bool copied = action >= 12 && from <= flat.RecordCount();
                    const std::string record =
                        copied ? flat.Get(from) : RandomRecord(random, blank);
                    const RecordFileStamp before = file.Stamp();
                    // The view points into the file that is being written, so Put must get the
                    // right bytes even when it has to grow the file for them. The flat layout gets
                    // its own copy, taken before the change.
                    file.Put(number, copied ? file.View(from) : std::string_view(record));
                    // A whole record as it is held changes nothing.
                    if (number >= 1 && number <= flat.RecordCount() && record.size() >= length) {
                        // The stamp must move exactly when the bytes differ. A record too long is
                        // compared as it is cut.
                        ASSERT_EQ(file.Stamp() != before,
                                  flat.Get(number) != record.substr(0, length))
                            << length << " " << seed;
                    }
                    if (number >= 1) {
                        flat.Put(number, record);
                    }
                } else if (action < 18) {
                    // A run of records, partly past the end of the file copied from.
                    const RecordFile& from = action == 16 ? same : other;
                    // From 0 to 33, with up to 5 records, against 30 held: the run may start at 0
                    // or pass the end, and both read as zeros.
                    const auto first = static_cast<int32_t>(random() % 34);
                    const auto count = static_cast<int32_t>(random() % 6);
                    bool changes = false;
                    // Worked out before the copy, while flat still holds the old records. A target
                    // below 1 is skipped, but the rest of its run still counts.
                    for (int32_t k = 0; k < count; ++k) {
                        changes = changes || (number + k >= 1 &&
                                              (number + k > flat.RecordCount() ||
                                               flat.Get(number + k) != from.Get(first + k)));
                    }
                    const RecordFileStamp before = file.Stamp();
                    file.CopyRecords(from, first, number, count);
                    // Any record it changes, or adds, moves the stamp.
                    ASSERT_TRUE(!changes || file.Stamp() != before) << length << " " << seed;
                    for (int32_t k = 0; k < count; ++k) {
                        if (number + k >= 1) {
                            flat.Put(number + k, from.Get(first + k));
                        }
                    }
                } else if (action < 18 + 3) {
                    // A part of a record, often one it holds already.
                    const size_t offset = random() % (length + 2);
                    std::string part = RandomRecord(random, blank).substr(0, random() % 50);
                    // Takes the bytes already there, so that the write changes nothing. The offset
                    // is held to the length because substr throws beyond it.
                    if (action == 19 && number >= 1) {
                        part = flat.Get(number).substr(std::min(offset, length), part.size());
                    }
                    file.PutPart(number, offset, part);
                    // A part that starts at or past the end of the record writes no bytes, yet the
                    // record itself is still added if the file was shorter.
                    if (number >= 1) {
                        std::string record = flat.Get(number);
                        if (offset < length) {
                            // The part is cut at the end of the record: 4 bytes at offset 3 of a
                            // 5-byte record write 2.
                            record.replace(offset, std::min(part.size(), length - offset),
                                           part.substr(0, length - offset));
                        }
                        flat.Put(number, record);
                    }
                } else if (action >= 24) {
                    // The blank record with a few parts over it, often the record it holds.
                    std::string record = blank;
                    std::vector<std::string> bytes;
                    std::vector<RecordFile::Part> parts;
                    for (size_t k = random() % 4; k > 0; --k) {
                        const size_t offset = random() % (length + 2);
                        bytes.push_back(RandomRecord(random, blank).substr(0, random() % 50));
                        // Parts are laid in order, so a later one wins where two overlap.
                        if (offset < length) {
                            record.replace(offset, std::min(bytes.back().size(), length - offset),
                                           bytes.back().substr(0, length - offset));
                        }
                        parts.push_back({offset, {}});
                    }
                    // The views are set only once all strings are in place, since a growing vector
                    // moves them and would leave earlier views dangling.
                    for (size_t k = 0; k < parts.size(); ++k) {
                        parts[k].bytes = bytes[k];
                    }
                    // With the result already held, PutOverBlank must find nothing to change and
                    // leave the stamp alone.
                    if (action == 25 && number >= 1) {
                        flat.Put(number, record);
                        file.Put(number, record);
                    }
                    const RecordFileStamp before = file.Stamp();
                    const bool changes =
                        number >= 1 && (number > flat.RecordCount() || flat.Get(number) != record);
                    file.PutOverBlank(number, parts);
                    ASSERT_EQ(file.Stamp() != before, changes) << length << " " << seed;
                    if (number >= 1) {
                        flat.Put(number, record);
                    }
                } else if (action == 21) {
                    file.Clear();
                    flat.Clear();
                } else if (action == 22 && step % 4 == 0) {
                    // Flushed in the midst of the edits, so that later steps also run on a file
                    // already written once.
                    ASSERT_TRUE(file.Flush());
                    ASSERT_EQ(*ReadWholeFile(path), flat.data());
                }
                ASSERT_EQ(file.RecordCount(), flat.RecordCount());
                const auto probe = static_cast<int32_t>(random() % 62);
                ASSERT_EQ(file.Get(probe), flat.Get(probe)) << length << " " << seed;
                // Unlike Get, which gives zeros, View gives nothing at all for a record that is
                // not there.
                const std::string_view view = file.View(probe);
                if (probe >= 1 && probe <= flat.RecordCount()) {
                    ASSERT_EQ(view, flat.Get(probe));
                    if (length >= 2) {
                        const std::string bytes = flat.Get(probe);
                        // The low byte comes first: 0x34 0x12 is 0x1234, and 0xFF 0xFF is -1.
                        // Going through uint8_t keeps a byte above 0x7F from spreading its sign
                        // over the high one.
                        const auto word = static_cast<int16_t>(static_cast<uint16_t>(
                            static_cast<uint8_t>(bytes[wordOffset]) |
                            static_cast<uint8_t>(bytes[wordOffset + 1]) << 8));
                        ASSERT_EQ(file.Word(probe, wordOffset), word);
                    }
                } else {
                    ASSERT_TRUE(view.empty());
                }
                const size_t partOffset = random() % (length + 2);
                // Filled with question marks, so that bytes ReadPart fails to set show up.
                std::string part(random() % 60, '?');
                file.ReadPart(probe, partOffset, part);
                // What reaches past the record reads as zeros: 4 bytes from offset 3 of a 5-byte
                // record are its last 2 and two zeros.
                std::string expected = flat.Get(probe).substr(std::min(partOffset, length));
                expected.resize(part.size(), '\0');
                ASSERT_EQ(part, expected) << length << " " << seed;
                // A part of the record, often across pages.
                const size_t offset = random() % (length + 1);
                const size_t partLength = random() % (length + 1);
                const std::string_view viewedPart = file.ViewPart(probe, offset, partLength);
                if (probe >= 1 && probe <= flat.RecordCount() && offset < length) {
                    // The view is cut at the end of the record, as substr does, and is not zero
                    // filled as ReadPart is.
                    ASSERT_EQ(viewedPart, flat.Get(probe).substr(offset, partLength));
                } else {
                    ASSERT_TRUE(viewedPart.empty());
                }
            }
            ASSERT_TRUE(file.Close());
            ASSERT_EQ(*ReadWholeFile(path), flat.data());
            // Read back in, the file holds the same records.
            RecordFile again;
            ASSERT_TRUE(again.Open(path, length));
            again.SetBlankRecord(blank);
            for (int32_t record = 1; record <= flat.RecordCount(); ++record) {
                ASSERT_EQ(again.Get(record), flat.Get(record));
            }
            // Closing a file that was only read must leave its bytes as they were.
            ASSERT_TRUE(again.Close());
            ASSERT_EQ(*ReadWholeFile(path), flat.data());
        }
    }
}

}  // namespace
}  // namespace kv
