/*
 * Holds a file of fixed-length records in memory, numbered from 1, and writes it back whole when
 * flushed. Short records lie back to back in one string; longer ones keep only the pages that
 * differ from a base, which is either zeros or the blank record. Writes compare with what is held
 * before they store, so that putting back what was read mostly leaves the file unchanged, and they
 * keep the word columns in step. Open sets the layout and drops columns and blank record, so
 * SetBlankRecord and KeepWordColumn belong after it. Flat writes also log their ranges, from which
 * ChangedSince tells a reader what to read again.
 */
#include "base/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <functional>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/text_file.h"

namespace kv {

namespace {

// The pages a record stores are bits of one uint64_t, so a record can have no more than 64.
constexpr size_t kMaxPages = 64;
constexpr size_t kMinPageLength = 64;
constexpr uint64_t kAllPages = ~uint64_t{0};
// Records up to this length are held flat: at most two pages would fit them.
constexpr size_t kFlatRecordLimit = 2 * kMinPageLength;

// A mask of the pages before this one: page 3 gives binary 111. Page 0 is apart because a shift by
// all 64 bits is undefined.
uint64_t PagesBelow(size_t page) {
    return page == 0 ? 0 : (kAllPages >> (kMaxPages - page));
}

// The bytes go through uint8_t so that a negative char does not spread its sign into the high
// byte: FE FF gives 0xFFFE, which is -2.
int16_t LittleEndianWord(const char* bytes) {
    const auto low = static_cast<uint8_t>(bytes[0]);
    const auto high = static_cast<uint8_t>(bytes[1]);
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

}  // namespace

RecordFile::RecordFile(RecordFile&& other) noexcept {
    *this = std::move(other);
}

// What this object holds is flushed to its own path before that path is replaced. A failure of
// that flush is dropped, so a caller who needs to know of it must call Close first.
RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        (void)Close();
        path_ = std::move(other.path_);
        recordLength_ = other.recordLength_;
        pageLength_ = other.pageLength_;
        flat_ = other.flat_;
        records_ = std::move(other.records_);
        flatRecords_ = std::move(other.flatRecords_);
        zeros_ = std::move(other.zeros_);
        blank_ = std::move(other.blank_);
        columns_ = std::move(other.columns_);
        open_ = other.open_;
        dirty_ = other.dirty_;
        serial_ = other.serial_;
        changes_ = other.changes_;
        changeLog_ = std::move(other.changeLog_);
        changeLogFrom_ = other.changeLogFrom_;
        // The source is left closed, so its destructor does not write the file that now belongs
        // here.
        other.open_ = false;
        other.serial_ = 0;
        other.dirty_ = false;
    }
    return *this;
}

// A destructor cannot report a failed write; call Close beforehand to learn of it.
RecordFile::~RecordFile() {
    (void)Close();
}

void RecordFile::ResetLayout(size_t recordLength) {
    recordLength_ = recordLength;
    // The length is rounded up so that 64 pages are enough: 1,000 bytes get the least length of 64
    // and make 16 pages; 10,000 bytes get (10,000 + 63) / 64 = 157 and make 64 pages.
    pageLength_ = std::max(kMinPageLength, (recordLength + kMaxPages - 1) / kMaxPages);
    zeros_.assign(recordLength, '\0');
    blank_ = zeros_;
    // The blank record is all zeros until SetBlankRecord, so each of its pages counts as zero.
    blankZeroPages_ = kAllPages;
    overBlank_.clear();
    flat_ = recordLength <= kFlatRecordLimit;
    records_.clear();
    flatRecords_.clear();
    columns_.clear();
    changeLog_.clear();
    changeLogFrom_ = 0;
}

// A file already open is closed first, and if its flush fails the new one is not opened. The old
// records are gone even then, since Close drops them either way.
Status RecordFile::Open(const std::filesystem::path& path, size_t recordLength) {
    if (open_) {
        if (Status closed = Close(); !closed) {
            return closed;
        }
    }
    if (recordLength == 0) {
        return Error{"Record length must be positive."};
    }
    std::string data;
    std::error_code ec;
    // An error while looking counts as not there; the exclusive creation below then fails if
    // something does lie at the path.
    if (std::filesystem::exists(path, ec)) {
        Result<std::string> content = ReadWholeFile(path);
        if (!content) {
            return Error{content.error()};
        }
        data = std::move(*content);
    } else {
        // Create it now, so a folder that cannot take the file fails here and not at close;
        // never through a link (FileToWrite refuses one that names nothing). A scratch file
        // needs no temporary and no sync while it is empty.
        if (Result<std::filesystem::path> file = FileToWrite(path); !file) {
            return Error{file.error()};
        }
        // O_EXCL makes this fail when another process has made the file since the look above,
        // rather than take that file over.
        const int created =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (created < 0) {
            return Error{"Cannot create " + PathText(path) + ": " + std::strerror(errno)};
        }
        ::close(created);
    }
    path_ = path;
    ResetLayout(recordLength);
    // Bytes after the last whole record are not loaded: 1,050 bytes at a length of 100 give 10
    // records, and the next flush that writes leaves out the other 50.
    const size_t count = data.size() / recordLength;
    if (flat_) {
        data.resize(count * recordLength);
        flatRecords_ = std::move(data);
    } else {
        records_.resize(count);
        for (size_t index = 0; index < count; ++index) {
            // The blank record is still all zeros here, so each record is stored as its pages that
            // are not zero. PutWhole marks nothing changed itself, which suits a load.
            PutWhole(index, std::string_view(data).substr(index * recordLength, recordLength),
                     kAllPages);
        }
    }
    // Set last, so that any failure above leaves the file closed.
    open_ = true;
    dirty_ = false;
    // A fresh serial: no stamp taken of another file, or of this one before, can match.
    static std::atomic<uint64_t> lastSerial{0};
    // Counting starts at 1, which leaves 0 for a file that is not open.
    serial_ = ++lastSerial;
    changes_ = 0;
    return Status::Ok();
}

// Takes a record of any length: a short one is filled up with zeros, a long one cut. The contents
// of the records held do not change, only the way they are stored.
void RecordFile::SetBlankRecord(std::string_view record) {
    std::string blank(recordLength_, '\0');
    record.substr(0, recordLength_).copy(blank.data(), recordLength_);
    if (flat_) {
        blank_ = std::move(blank);
        return;
    }
    // Records stored over the old blank record can be expanded only while it is still there, so
    // all are written out in full before it is replaced, and packed again afterwards.
    std::vector<std::string> held;
    held.reserve(records_.size());
    for (const HeldRecord& entry : records_) {
        held.push_back(std::string(recordLength_, '\0'));
        Expand(entry, held.back().data());
    }
    blank_ = std::move(blank);
    overBlank_.clear();
    // Worked out once here, so that PutWhole knows which blank pages are zero without looking at
    // them for each record.
    blankZeroPages_ = 0;
    for (size_t page = 0; page < PageCount(); ++page) {
        const size_t start = page * pageLength_;
        const size_t length = std::min(pageLength_, recordLength_ - start);
        if (std::memcmp(blank_.data() + start, zeros_.data() + start, length) == 0) {
            blankZeroPages_ |= uint64_t{1} << page;
        }
    }
    for (size_t index = 0; index < held.size(); ++index) {
        PutWhole(index, held[index], kAllPages);
    }
}

void RecordFile::KeepWordColumn(size_t offset) {
    // A word takes two bytes: in a record of 100 the last offset that fits is 98. An offset beyond
    // that keeps no column.
    if (offset + 2 > recordLength_) {
        return;
    }
    WordColumn column{offset, std::vector<int16_t>(records_.size())};
    for (size_t index = 0; index < records_.size(); ++index) {
        column.words[index] = Word(static_cast<int32_t>(index + 1), offset);
    }
    // Added only once it is filled: Word answers from a kept column first and would otherwise read
    // this one's own zeros back.
    columns_.push_back(std::move(column));
}

Status RecordFile::Flush() {
    if (!open_ || !dirty_) {
        return Status::Ok();
    }
    if (flat_) {
        // Flat records already lie as the file does, so they are written without a copy.
        Status written = WriteFileAtomically(path_, flatRecords_, OtherWriters::kNone);
        if (written) {
            dirty_ = false;
        }
        return written;
    }
    std::string data(records_.size() * recordLength_, '\0');
    for (size_t index = 0; index < records_.size(); ++index) {
        Expand(records_[index], data.data() + index * recordLength_);
    }
    Status written = WriteFileAtomically(path_, data, OtherWriters::kNone);
    // Only a successful write clears the mark, so a Flush that failed can be tried again.
    if (written) {
        dirty_ = false;
    }
    return written;
}

// The records are dropped even when the flush fails. A caller who wants to try again must call
// Flush, and Close only after it succeeds.
Status RecordFile::Close() {
    if (!open_) {
        return Status::Ok();
    }
    Status flushed = Flush();
    Discard();
    return flushed;
}

// Forgets the records without writing them. Views handed out before are no longer valid.
void RecordFile::Discard() {
    open_ = false;
    dirty_ = false;
    serial_ = 0;
    records_ = {};
    flatRecords_ = {};
    columns_.clear();
    viewed_ = {};
    building_ = {};
}

// Rounded up, so the last page may be short: 1,000 bytes at 64 a page are 15 full pages and one of
// 40 bytes.
size_t RecordFile::PageCount() const {
    return (recordLength_ + pageLength_ - 1) / pageLength_;
}

// Stored pages are packed in page order, so a page's place is the number of stored pages before
// it. With pages 1, 2 and 4 stored, page 4 has two before it and starts at twice the page length.
// Only a record's last page can be short, and it is packed last, so that sum holds. The view lasts
// until the record or its base changes.
std::string_view RecordFile::Page(const HeldRecord& held, size_t page) const {
    const size_t start = page * pageLength_;
    const size_t length = std::min(pageLength_, recordLength_ - start);
    const uint64_t bit = uint64_t{1} << page;
    if ((held.storedPages & bit) != 0) {
        const auto before = static_cast<size_t>(std::popcount(held.storedPages & PagesBelow(page)));
        return std::string_view(held.pages).substr(before * pageLength_, length);
    }
    return std::string_view(held.blankBase ? blank_ : zeros_).substr(start, length);
}

// out must have room for a whole record. With every page stored, the packed pages are the record
// itself and one copy does.
void RecordFile::Expand(const HeldRecord& held, char* out) const {
    if (held.storedPages == kAllPages >> (kMaxPages - PageCount())) {
        std::memcpy(out, held.pages.data(), recordLength_);
        return;
    }
    const std::string& base = held.blankBase ? blank_ : zeros_;
    std::memcpy(out, base.data(), recordLength_);
    size_t stored = 0;
    // Clearing the lowest bit each round visits the pages in rising order, the order in which
    // PutWhole packed them.
    for (uint64_t pages = held.storedPages; pages != 0; pages &= pages - 1) {
        const auto page = static_cast<size_t>(std::countr_zero(pages));
        const size_t start = page * pageLength_;
        const size_t length = std::min(pageLength_, recordLength_ - start);
        std::memcpy(out + start, held.pages.data() + stored * pageLength_, length);
        ++stored;
    }
}

char RecordFile::ByteAt(const HeldRecord& held, size_t position) const {
    return Page(held, position / pageLength_)[position % pageLength_];
}

// The result is a full record in any case: a number outside the file gives zeros, not the blank
// record.
std::string RecordFile::Get(int32_t recordNumber) const {
    std::string record(recordLength_, '\0');
    if (recordNumber >= 1 && recordNumber <= RecordCount()) {
        if (flat_) {
            flatRecords_.copy(record.data(), recordLength_,
                              static_cast<size_t>(recordNumber - 1) * recordLength_);
            return record;
        }
        Expand(records_[static_cast<size_t>(recordNumber - 1)], record.data());
    }
    return record;
}

// Hands visit the pieces of bytes offset .. offset + length - 1 of a held record, one a page,
// each with its place in the part, until visit returns false.
template <class Visit>
void RecordFile::VisitPart(const HeldRecord& held, size_t offset, size_t length,
                           Visit visit) const {
    // The part must lie within the record. With pages of 64, offset 60 and length 10 give a piece
    // of 4 bytes from page 0 at place 0, then one of 6 from page 1 at place 4.
    for (size_t done = 0; done < length;) {
        const size_t position = offset + done;
        const std::string_view piece =
            Page(held, position / pageLength_).substr(position % pageLength_, length - done);
        if (!visit(piece, done)) {
            return;
        }
        done += piece.size();
    }
}

void RecordFile::ReadPart(int32_t recordNumber, size_t offset, std::span<char> out) const {
    // Filled first, so that whatever lies past the record or the file reads as zeros and the
    // caller never sees its old bytes.
    std::ranges::fill(out, '\0');
    if (recordNumber < 1 || recordNumber > RecordCount() || offset >= recordLength_) {
        return;
    }
    const size_t length = std::min(out.size(), recordLength_ - offset);
    const auto index = static_cast<size_t>(recordNumber - 1);
    if (flat_) {
        std::memcpy(out.data(), flatRecords_.data() + index * recordLength_ + offset, length);
        return;
    }
    VisitPart(records_[index], offset, length, [&](std::string_view piece, size_t done) {
        std::memcpy(out.data() + done, piece.data(), piece.size());
        return true;
    });
}

// The view may point into the records or into viewed_, which the next View or ViewPart may
// overwrite. Use or copy it before another such call and before any change to the file. A number
// outside the file gives an empty view.
std::string_view RecordFile::View(int32_t recordNumber) const {
    if (recordNumber < 1 || recordNumber > RecordCount()) {
        return {};
    }
    if (flat_) {
        return std::string_view(flatRecords_)
            .substr(static_cast<size_t>(recordNumber - 1) * recordLength_, recordLength_);
    }
    const HeldRecord& held = records_[static_cast<size_t>(recordNumber - 1)];
    // The packed pages are as long as the record only when every page is stored, so they can be
    // handed out as they are.
    if (held.pages.size() == recordLength_) {
        return held.pages;
    }
    viewed_.resize(recordLength_);
    Expand(held, viewed_.data());
    return viewed_;
}

// Cut at the record's end, so the view may be shorter than asked. It lasts no longer than one from
// View.
std::string_view RecordFile::ViewPart(int32_t recordNumber, size_t offset, size_t length) const {
    if (recordNumber < 1 || recordNumber > RecordCount() || offset >= recordLength_) {
        return {};
    }
    length = std::min(length, recordLength_ - offset);
    const auto index = static_cast<size_t>(recordNumber - 1);
    if (flat_) {
        return std::string_view(flatRecords_).substr(index * recordLength_ + offset, length);
    }
    const HeldRecord& held = records_[index];
    const size_t firstPage = offset / pageLength_;
    // A length of zero is tested first, because offset + length - 1 would wrap round at offset 0.
    // A part within one page needs no copy, whether that page is stored or comes from the base.
    if (length == 0 || (offset + length - 1) / pageLength_ == firstPage) {
        return Page(held, firstPage).substr(offset - firstPage * pageLength_, length);
    }
    viewed_.resize(length);
    VisitPart(held, offset, length, [&](std::string_view piece, size_t done) {
        std::memcpy(viewed_.data() + done, piece.data(), piece.size());
        return true;
    });
    return std::string_view(viewed_).substr(0, length);
}

// A word that does not lie wholly within a record of the file reads as 0. Kept columns spare the
// search for the page.
int16_t RecordFile::Word(int32_t recordNumber, size_t offset) const {
    if (recordNumber < 1 || recordNumber > RecordCount() || offset + 2 > recordLength_) {
        return 0;
    }
    const auto index = static_cast<size_t>(recordNumber - 1);
    for (const WordColumn& column : columns_) {
        if (column.offset == offset) {
            return column.words[index];
        }
    }
    if (flat_) {
        return LittleEndianWord(flatRecords_.data() + index * recordLength_ + offset);
    }
    const HeldRecord& held = records_[index];
    // Fetched byte by byte, since a word may lie across two pages, as at offset 63 with pages of
    // 64.
    const char bytes[2] = {ByteAt(held, offset), ByteAt(held, offset + 1)};
    return LittleEndianWord(bytes);
}

// Replaces the whole record: a short one is filled up with zeros, a long one cut, and a number
// past the end grows the file. On a closed file, or for a number below 1, nothing happens.
void RecordFile::Put(int32_t recordNumber, std::string_view record) {
    if (!open_ || recordNumber < 1) {
        return;
    }
    const auto index = static_cast<size_t>(recordNumber - 1);
    if (flat_) {
        PutFlat(index, record);
        return;
    }
    // Passes write back every record they read; most come back unchanged.
    if (index < records_.size() && Holds(records_[index], record)) {
        return;
    }
    if (record.size() < recordLength_) {
        std::string padded(recordLength_, '\0');
        record.copy(padded.data(), record.size());
        PutWhole(index, padded, kAllPages);
    } else {
        PutWhole(index, record.substr(0, recordLength_), kAllPages);
    }
    // A record of full length gets here only when it differs from the one held or lies past the
    // end.
    MarkChanged();
}

void RecordFile::PutPart(int32_t recordNumber, size_t offset, std::string_view bytes) {
    if (!open_ || recordNumber < 1) {
        return;
    }
    // Clamped so that both the cut below and the copy into the record stay within it, whatever
    // offset the caller gives.
    offset = std::min(offset, recordLength_);
    bytes = bytes.substr(0, recordLength_ - offset);
    // Past the end the Put below grows the file, whatever the bytes.
    if (recordNumber <= RecordCount() &&
        HoldsPart(static_cast<size_t>(recordNumber - 1), offset, bytes)) {
        return;
    }
    // Put replaces whole records, so the other bytes are fetched first. Past the end Get gives
    // zeros, and those fill the new record around the part.
    std::string record = Get(recordNumber);
    bytes.copy(record.data() + offset, bytes.size());
    Put(recordNumber, record);
}

// bytes lie within the record, and index is a record of the file.
bool RecordFile::HoldsPart(size_t index, size_t offset, std::string_view bytes) const {
    if (flat_) {
        return std::string_view(flatRecords_)
                   .substr(index * recordLength_ + offset, bytes.size()) == bytes;
    }
    // No bytes at all count as held, so an empty part put into a record of the file changes
    // nothing.
    bool same = true;
    VisitPart(records_[index], offset, bytes.size(), [&](std::string_view piece, size_t done) {
        same = bytes.substr(done, piece.size()) == piece;
        return same;
    });
    return same;
}

bool RecordFile::Holds(const HeldRecord& held, std::string_view record) const {
    // A short record is never taken as held; Put fills it up and stores it. Of a longer one only
    // the first recordLength_ bytes are compared.
    if (record.size() < recordLength_) {
        return false;
    }
    // Pages held alike one after another lie together, in the stored pages or in the base
    // record: one compare a run, not a page.
    const std::string& base = held.blankBase ? blank_ : zeros_;
    const size_t pageCount = PageCount();
    size_t storedBytes = 0;
    for (size_t page = 0; page < pageCount;) {
        const bool stored = ((held.storedPages >> page) & 1) != 0;
        const uint64_t alike = stored ? held.storedPages : ~held.storedPages;
        // With pages 1 and 2 of four stored, the runs are page 0 from the base, pages 1 and 2 from
        // the stored bytes, and page 3 from the base. The shift brings the current page to the
        // lowest bit, and countr_one counts how many follow alike.
        const size_t runEnd =
            std::min(pageCount, page + static_cast<size_t>(std::countr_one(alike >> page)));
        const size_t start = page * pageLength_;
        // The end is cut to the record's length because its last page may be short.
        const size_t length = std::min(runEnd * pageLength_, recordLength_) - start;
        const char* heldBytes = stored ? held.pages.data() + storedBytes : base.data() + start;
        if (std::memcmp(record.data() + start, heldBytes, length) != 0) {
            return false;
        }
        if (stored) {
            storedBytes += length;
        }
        page = runEnd;
    }
    return true;
}

// record may be a view of this file's own storage.
void RecordFile::PutFlat(size_t index, std::string_view record) {
    // Taken before any growth, since LogChange needs the old count to tell which records the
    // growth adds.
    const int32_t heldBefore = RecordCount();
    const size_t start = index * recordLength_;
    const size_t length = std::min(record.size(), recordLength_);
    if (start + recordLength_ <= flatRecords_.size()) {
        char* held = flatRecords_.data() + start;
        if (length == recordLength_ && std::memcmp(held, record.data(), length) == 0) {
            return;
        }
        if (length > 0) {
            // memmove, because record may overlap the place it goes to. An empty record is passed
            // over, as its pointer may be null.
            std::memmove(held, record.data(), length);
        }
        // The rest of the old record must go, or a short record would keep its tail.
        std::memset(held + length, 0, recordLength_ - length);
    } else if (ViewsFlatRecords(record)) {
        // Growing may move the storage that record views.
        const std::string copied(record.substr(0, length));
        GrowTo(index + 1);
        std::memcpy(flatRecords_.data() + start, copied.data(), length);
    } else {
        GrowTo(index + 1);
        if (length > 0) {
            std::memcpy(flatRecords_.data() + start, record.data(), length);
        }
    }
    // Read from the stored bytes and not from record, which may be short, or may view storage that
    // has moved.
    SetColumnWords(index, std::string_view(flatRecords_).substr(start, recordLength_));
    // Logged before the change is counted: LogChange checks that the log reaches up to changes_ as
    // it stood until now.
    LogChange(heldBefore, static_cast<int32_t>(index + 1), 1);
    MarkChanged();
}

bool RecordFile::ViewsFlatRecords(std::string_view bytes) const {
    // std::less_equal orders pointers into different storage, where a plain <= gives no dependable
    // answer. The end itself counts as inside, which costs a copy at worst.
    const std::less_equal<const char*> notAfter;
    const char* held = flatRecords_.data();
    return notAfter(held, bytes.data()) && notAfter(bytes.data(), held + flatRecords_.size());
}

// Only grows, never shrinks. The records added are zero records, not blank ones.
void RecordFile::GrowTo(size_t count) {
    if (flat_) {
        if (flatRecords_.size() < count * recordLength_) {
            flatRecords_.resize(count * recordLength_, '\0');
        }
    } else if (records_.size() < count) {
        records_.resize(count);
    }
    // Word reads a column without a check of its length, so the columns must grow together with
    // the records.
    for (WordColumn& column : columns_) {
        if (column.words.size() < count) {
            column.words.resize(count);
        }
    }
}

// record must be a full one; KeepWordColumn has made sure that each column's word lies within that
// length.
void RecordFile::SetColumnWords(size_t index, std::string_view record) {
    for (WordColumn& column : columns_) {
        if (column.words.size() <= index) {
            column.words.resize(index + 1);
        }
        column.words[index] = LittleEndianWord(record.data() + column.offset);
    }
}

void RecordFile::PutOverBlank(int32_t recordNumber, std::span<const Part> parts) {
    if (!open_ || recordNumber < 1) {
        return;
    }
    // overBlank_ is a copy of the blank record kept from call to call, so that a put costs only
    // the pages it touches. It is made anew after a new layout has emptied it.
    if (overBlank_.size() != recordLength_) {
        overBlank_ = blank_;
    }
    uint64_t touched = 0;
    for (const Part& part : parts) {
        const size_t offset = std::min(part.offset, recordLength_);
        const std::string_view bytes = part.bytes.substr(0, recordLength_ - offset);
        if (bytes.empty()) {
            continue;
        }
        // Parts are laid down in order, so where two overlap the later one wins.
        bytes.copy(overBlank_.data() + offset, bytes.size());
        // With pages of 64, ten bytes at offset 60 touch pages 0 and 1.
        for (size_t page = offset / pageLength_; page <= (offset + bytes.size() - 1) / pageLength_;
             ++page) {
            touched |= uint64_t{1} << page;
        }
    }
    if (flat_) {
        Put(recordNumber, overBlank_);
    } else if (PutWhole(static_cast<size_t>(recordNumber - 1), overBlank_, touched)) {
        MarkChanged();
    }
    // The touched pages go back to blank, or the next record put this way would carry this one's
    // bytes.
    for (uint64_t pages = touched; pages != 0; pages &= pages - 1) {
        const size_t start = static_cast<size_t>(std::countr_zero(pages)) * pageLength_;
        const size_t length = std::min(pageLength_, recordLength_ - start);
        std::memcpy(overBlank_.data() + start, blank_.data() + start, length);
    }
}

// record is exactly one record long and may be a view of this file's own storage; its pages
// outside `examined` equal the blank record's. Returns whether the held record changed.
bool RecordFile::PutWhole(size_t index, std::string_view record, uint64_t examined) {
    const size_t pageCount = PageCount();
    uint64_t notZero = 0;
    uint64_t notBlank = 0;
    // Most large records put are the blank record (a task without resources): one compare.
    if (std::memcmp(record.data(), blank_.data(), recordLength_) == 0) {
        // notBlank stays 0, so a blank record stores no page at all, over whichever base is
        // chosen.
        notZero = ~blankZeroPages_ & (kAllPages >> (kMaxPages - pageCount));
    } else {
        // The pages not examined are the blank record's; only those examined are looked at.
        const uint64_t allPages = kAllPages >> (kMaxPages - pageCount);
        // A page not examined equals the blank one, so it differs from zeros exactly where the
        // blank record does.
        notZero = ~blankZeroPages_ & ~examined & allPages;
        for (uint64_t pages = examined & allPages; pages != 0; pages &= pages - 1) {
            const auto page = static_cast<size_t>(std::countr_zero(pages));
            const uint64_t bit = uint64_t{1} << page;
            const size_t start = page * pageLength_;
            const size_t length = std::min(pageLength_, recordLength_ - start);
            const char* bytes = record.data() + start;
            if (std::memcmp(bytes, zeros_.data() + start, length) != 0) {
                notZero |= bit;
            }
            if (std::memcmp(bytes, blank_.data() + start, length) != 0) {
                notBlank |= bit;
            }
        }
    }
    // The base that leaves fewer pages to store wins, and zeros win a tie. A record that differs
    // from zeros in 5 pages and from the blank record in 1 stores that one page over the blank.
    // The choice rests on the bytes alone, so under one blank record equal records are held alike,
    // which the comparison below and CopyRecords count on.
    const bool blankBase = std::popcount(notBlank) < std::popcount(notZero);
    const uint64_t stored = blankBase ? notBlank : notZero;
    // Gathered apart from the held records, since record may view the very pages about to be
    // replaced. The string is a member so that its room is used again from one put to the next.
    building_.clear();
    for (uint64_t pages = stored; pages != 0; pages &= pages - 1) {
        const auto page = static_cast<size_t>(std::countr_zero(pages));
        const size_t start = page * pageLength_;
        building_.append(record.substr(start, std::min(pageLength_, recordLength_ - start)));
    }
    if (index < records_.size() && records_[index].storedPages == stored &&
        records_[index].blankBase == blankBase && records_[index].pages == building_) {
        return false;
    }
    SetColumnWords(index, record);
    // Only now may the held records move: record may be a view of one of them.
    GrowTo(index + 1);
    HeldRecord& held = records_[index];
    held.storedPages = stored;
    held.blankBase = blankBase;
    held.pages = building_;
    // Gives back room that a fuller record left behind: 64 bytes held in room for more than 192
    // are trimmed, while smaller slack stays.
    if (held.pages.capacity() > 2 * held.pages.size() + 64) {
        held.pages.shrink_to_fit();
    }
    return true;
}

// Leaves the targets as puts of the single records would: a source outside the other file copies
// as zeros, and a target past the end grows this one.
void RecordFile::CopyRecords(const RecordFile& other, int32_t from, int32_t to, int32_t count) {
    if (!open_ || count <= 0) {
        return;
    }
    // Stored pages mean the same record only over the same blank record, so holdings may be copied
    // as they are only where both lengths and blanks agree. A copy within one file takes the
    // slower way below, through copies made by Get.
    const bool sameLayout =
        &other != this && other.recordLength_ == recordLength_ && other.blank_ == blank_;
    // Flat records lie back to back in both files, so a run the other file holds whole is
    // compared and copied at once (a schedule backup copies 20,000 records every run), leaving
    // what a Put of each record would leave.
    if (sameLayout && flat_ && from >= 1 && to >= 1 && from - 1 + count <= other.RecordCount()) {
        const int32_t heldBefore = RecordCount();
        const auto first = static_cast<size_t>(to - 1);
        const auto records = static_cast<size_t>(count);
        const std::string_view source =
            std::string_view(other.flatRecords_)
                .substr(static_cast<size_t>(from - 1) * recordLength_, records * recordLength_);
        const size_t start = first * recordLength_;
        // Worked out before the append, after which the string would no longer look too short.
        const bool grows = flatRecords_.size() < start + source.size();
        // Records that go on at the end are copied in once, not over zeros put there first.
        const bool appends = start == flatRecords_.size();
        if (appends) {
            flatRecords_.append(source);
        }
        if (grows) {
            // After an append the string is long enough and only the columns still grow. With 10
            // records held, 5 copied to 13 grow the file to 17 and leave 11 and 12 as zeros.
            GrowTo(first + records);
        }
        char* held = flatRecords_.data() + start;
        // A run that grows the file is a change whatever its bytes; one within it counts only when
        // some byte differs.
        if (grows || std::memcmp(held, source.data(), source.size()) != 0) {
            if (!appends) {
                std::memcpy(held, source.data(), source.size());
            }
            for (size_t k = 0; k < records && !columns_.empty(); ++k) {
                SetColumnWords(first + k, source.substr(k * recordLength_, recordLength_));
            }
            // The whole run is one entry in the log and one change, not one for each record.
            LogChange(heldBefore, to, count);
            MarkChanged();
        }
        return;
    }
    // Held records past the end are added at once, not one a record.
    if (sameLayout && !flat_ && to >= 1 && records_.size() < static_cast<size_t>(to - 1 + count)) {
        GrowTo(static_cast<size_t>(to - 1 + count));
        // The growth is itself a change, even if each record copied turns out to be zeros and the
        // loop below finds nothing to do.
        MarkChanged();
    }
    for (int32_t k = 0; k < count; ++k) {
        const int32_t source = from + k;
        const int32_t target = to + k;
        // Only the targets below 1 are left out; the rest of the run is still copied.
        if (target < 1) {
            continue;
        }
        if (!sameLayout) {
            // Get hands over a copy in full, so Put can pack it over this file's own blank record,
            // and no view of the source is held while this file changes.
            Put(target, other.Get(source));
        } else if (flat_) {
            // Past the other file's end View is empty, and Put turns that into a record of zeros.
            Put(target, other.View(source));
        } else {
            const auto index = static_cast<size_t>(target - 1);
            static const HeldRecord zeroRecord;
            const HeldRecord& copied = source >= 1 && source <= other.RecordCount()
                                           ? other.records_[static_cast<size_t>(source - 1)]
                                           : zeroRecord;
            // Records are held one way for their bytes, so equal holdings are equal records:
            // storing a subproject back unchanged keeps the stamp.
            if (index < records_.size() && records_[index] == copied) {
                continue;
            }
            GrowTo(index + 1);
            records_[index] = copied;
            for (WordColumn& column : columns_) {
                // Word gives 0 for a source outside the other file, which agrees with the zero
                // record stored for it.
                column.words[index] = other.Word(source, column.offset);
            }
            MarkChanged();
        }
    }
}

// A negative count is taken as 0. Records past the new count are lost, and added ones are zeros.
// The change is not logged, so ChangedSince cannot list it and sends readers back to the whole
// file.
void RecordFile::Resize(int32_t recordCount) {
    const auto count = static_cast<size_t>(std::max(recordCount, 0));
    if (flat_) {
        flatRecords_.resize(count * recordLength_, '\0');
    } else {
        records_.resize(count);
    }
    for (WordColumn& column : columns_) {
        column.words.resize(count);
    }
    MarkChanged();
}

// The file stays open with its length and blank record. The columns stay too, emptied, and fill
// again as records are put.
void RecordFile::Clear() {
    records_.clear();
    flatRecords_.clear();
    for (WordColumn& column : columns_) {
        column.words.clear();
    }
    MarkChanged();
}

namespace {
// Past this many changes a reader reads every record anyway.
constexpr size_t kLoggedChanges = size_t{1} << 16;
}  // namespace

// Call it before MarkChanged, once for each change it describes. Only flat records are logged; a
// change to records held in pages leaves the log behind.
void RecordFile::LogChange(int32_t heldBefore, int32_t first, int32_t count) {
    // Records a growth adds before the first read as zero records now, not as empty ones.
    const int32_t last = first + count - 1;
    // With 10 records held, a put at 15 also brings 11 to 14 into being: first becomes 11, and the
    // range logged is 5 records from there. A put at 3 stays at 3.
    first = std::min(first, heldBefore + 1);
    // A change that was not logged breaks the log: it starts again from here.
    if (changeLogFrom_ + changeLog_.size() != changes_ || changeLog_.size() >= kLoggedChanges) {
        changeLog_.clear();
        changeLogFrom_ = changes_;
    }
    changeLog_.push_back({first, last - first + 1});
}

// True with no ranges means nothing has changed since the stamp; true with ranges names all that
// may have. False means that cannot be told, and the reader must read every record. The ranges
// stand in the order of the changes and may overlap or repeat.
bool RecordFile::ChangedSince(RecordFileStamp stamp, std::vector<RecordRange>& changed) const {
    changed.clear();
    if (stamp == Stamp()) {
        return true;
    }
    // The serial rules out a stamp of another file or an earlier opening, the sum rules out a log
    // that missed a change, and the last two tests rule out a stamp from before the log's start or
    // past the present count.
    const bool logged = stamp.serial == serial_ && changeLogFrom_ + changeLog_.size() == changes_ &&
                        stamp.changes >= changeLogFrom_ && stamp.changes <= changes_;
    if (logged) {
        // There is one entry a change, so the stamp's count gives the place to start: with a log
        // from 5 holding 4 entries and a stamp at 7, the first two are passed over and the last
        // two returned.
        changed.assign(changeLog_.begin() + static_cast<ptrdiff_t>(stamp.changes - changeLogFrom_),
                       changeLog_.end());
    }
    return logged;
}

}  // namespace kv
