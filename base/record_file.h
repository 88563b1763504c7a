#pragma once
// A random-access file of fixed-length records, numbered from 1. The records live in memory
// and are written back at Flush and Close, so passes over many records cost no system calls.
// Record files are the program's working files in its own folder: a write takes what a killed
// write of the file left (OtherWriters::kNone).
//
// In memory a large record is cut into at most 64 pages; a page equal to the same page of a
// zero record or of the file's blank record is not stored. Large records that are mostly blank
// (a task's resources, a note) so cost a few hundred bytes instead of kilobytes, while the
// bytes read, written and saved are exactly those of the flat file. Short records (a task, a
// label, a predecessor record) are held back to back as on disk: pages would save them little
// and cost a heap block each, and passes over them read memory in order.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace kv {

// Names the records of an open file as they are: equal stamps mean no record changed between
// the two, however the file was written.
struct RecordFileStamp {
    uint64_t serial = 0;
    uint64_t changes = 0;
    friend bool operator==(const RecordFileStamp&, const RecordFileStamp&) = default;
};

class RecordFile {
  public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    // Writes back what changed; a failure there is lost, so call Close to learn of it.
    ~RecordFile();

    // Opens (or creates) the file; its existing records are read in.
    [[nodiscard]] Status Open(const std::filesystem::path& path, size_t recordLength);
    [[nodiscard]] Status Flush();
    [[nodiscard]] Status Close();
    // Closes without writing back: for a file about to be deleted.
    void Discard();

    // The record a fresh record of this file encodes to (texts are blanks, not zeros); pages
    // equal to it cost no memory. Set it after Open; it never changes what a record reads.
    void SetBlankRecord(std::string_view record);
    // Zeros until one is set. A file given the same blank record copies this one's records as
    // they are held (CopyRecords).
    std::string_view blankRecord() const { return blank_; }
    // Keeps the 16-bit word at offset of every record in a column of its own, so a pass that
    // reads that word from every record touches no record. Set it after Open.
    void KeepWordColumn(size_t offset);

    bool isOpen() const { return open_; }
    // Taken anew by every Open; a write that leaves the records as they were keeps it.
    RecordFileStamp Stamp() const { return {serial_, changes_}; }
    size_t recordLength() const { return recordLength_; }
    const std::filesystem::path& path() const { return path_; }
    // The number of records the file holds (the highest written).
    int32_t RecordCount() const {
        return static_cast<int32_t>(flat_ ? flatRecords_.size() / recordLength_ : records_.size());
    }

    // A record past the end, or a record number below 1, reads as zero bytes.
    std::string Get(int32_t recordNumber) const;
    // The record's bytes without a copy where they are stored whole, valid until the next Put,
    // Clear or View of this file; a record past the end, or numbered below 1, is an empty view.
    std::string_view View(int32_t recordNumber) const;
    // Bytes offset .. offset + length - 1 of a record (cut at its end), copied from its pages
    // only where they span two; valid as View's. A reader of a few fields of a large record
    // so never rebuilds the whole record.
    std::string_view ViewPart(int32_t recordNumber, size_t offset, size_t length) const;
    // The little-endian 16-bit word at offset of a record (0 past the end), from a kept
    // column where there is one.
    int16_t Word(int32_t recordNumber, size_t offset) const;
    // Bytes offset .. offset + out.size() - 1 of a record, without expanding the rest of it:
    // a pass that needs a few fields of a large record copies only those. Bytes past the end
    // of the file or of the record read as zeros.
    void ReadPart(int32_t recordNumber, size_t offset, std::span<char> out) const;
    // Writing past the end extends the file with zero records; number 0 or less is ignored.
    void Put(int32_t recordNumber, std::string_view record);
    // Puts bytes at offset of a record and keeps the rest, as a Put of the whole record would;
    // bytes past the record's end are dropped. A part the record holds already costs a compare.
    void PutPart(int32_t recordNumber, size_t offset, std::string_view bytes);
    // Bytes to go at an offset of a record.
    struct Part {
        size_t offset = 0;
        std::string_view bytes;
    };
    // Puts the file's blank record with the parts over it (in their order; bytes past the
    // record's end are dropped), as a Put of that whole record would, looking only at the pages
    // the parts touch: a large record that is mostly blank is written without being built.
    void PutOverBlank(int32_t recordNumber, std::span<const Part> parts);
    // Puts records from .. from + count - 1 of another file as records to .. to + count - 1
    // of this one; from a file of the same record length and blank record they are copied as
    // they are held, without a look inside. Records past the other file's end are zero records.
    void CopyRecords(const RecordFile& other, int32_t from, int32_t to, int32_t count);
    // Keeps the first recordCount records, adding zero records up to it.
    void Resize(int32_t recordCount);
    // Drops every record (the file becomes empty at the next flush).
    void Clear();

  private:
    // The stored pages of one record, in page order; the others are those of its base.
    struct HeldRecord {
        uint64_t storedPages = 0;
        bool blankBase = false;
        std::string pages;
        friend bool operator==(const HeldRecord&, const HeldRecord&) = default;
    };
    struct WordColumn {
        size_t offset = 0;
        std::vector<int16_t> words;
    };

    size_t PageCount() const;
    std::string_view Page(const HeldRecord& held, size_t page) const;
    void Expand(const HeldRecord& held, char* out) const;
    char ByteAt(const HeldRecord& held, size_t position) const;
    bool Holds(const HeldRecord& held, std::string_view record) const;
    bool HoldsPart(size_t index, size_t offset, std::string_view bytes) const;
    template <class Visit>
    void VisitPart(const HeldRecord& held, size_t offset, size_t length, Visit visit) const;
    bool PutWhole(size_t index, std::string_view record, uint64_t examined);
    void PutFlat(size_t index, std::string_view record);
    bool ViewsFlatRecords(std::string_view bytes) const;
    void GrowTo(size_t count);
    void SetColumnWords(size_t index, std::string_view record);
    void ResetLayout(size_t recordLength);
    void MarkChanged() {
        dirty_ = true;
        ++changes_;
    }

    std::filesystem::path path_;
    size_t recordLength_ = 0;
    size_t pageLength_ = 0;
    bool flat_ = false;
    std::vector<HeldRecord> records_;
    // The records back to back, when the file holds them flat.
    std::string flatRecords_;
    std::string zeros_;
    std::string blank_;
    // The pages in which the blank record is all zeros.
    uint64_t blankZeroPages_ = 0;
    // The blank record, where PutOverBlank puts its parts and then takes them off again.
    std::string overBlank_;
    std::vector<WordColumn> columns_;
    // Where View puts a record that is not stored whole, and Put builds its pages.
    mutable std::string viewed_;
    std::string building_;
    bool open_ = false;
    bool dirty_ = false;
    uint64_t serial_ = 0;
    uint64_t changes_ = 0;

  public:
    // Records first .. first + count - 1.
    struct RecordRange {
        int32_t first = 0;
        int32_t count = 0;
        friend bool operator==(const RecordRange&, const RecordRange&) = default;
    };
    // The records a Put or a copy changed since the file carried the stamp, a range a change
    // (a record may be named again), so that a reader holding the records as they were reads
    // only those again. False when the file cannot tell: the stamp is of another Open, or some
    // change since was of another kind or too long ago.
    bool ChangedSince(RecordFileStamp stamp, std::vector<RecordRange>& changed) const;

  private:
    // Called right before the MarkChanged of a change of those records, with the number of
    // records held before it.
    void LogChange(int32_t heldBefore, int32_t first, int32_t count);
    // The records of changes changeLogFrom_ + 1 onwards, one entry a change.
    std::vector<RecordRange> changeLog_;
    uint64_t changeLogFrom_ = 0;
};

}  // namespace kv
