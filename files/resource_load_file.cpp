/*
 * Packs load records into bytes and back, and writes and reads whole files of them. Encoding and
 * decoding must keep the same order, the loads by slot and then the limit, because nothing in the
 * bytes tells the fields apart. The record size is fixed, so a reader can seek straight to a
 * record by its number, counted from 1.
 */
#include "files/resource_load_file.h"

#include <system_error>

#include "base/atomic_write.h"
#include "base/packed.h"

namespace kv {

template <int SlotCount>
std::string LoadRecord<SlotCount>::Encode() const {
    std::string bytes;
    bytes.reserve(kSize);
    PackedWriter writer(bytes);
    for (const float load : Load) {
        writer.Single(load);
    }
    writer.Single(Limit);
    return bytes;
}

template <int SlotCount>
LoadRecord<SlotCount> LoadRecord<SlotCount>::Decode(std::string_view bytes) {
    LoadRecord record;
    PackedReader reader(bytes);
    for (float& load : record.Load) {
        load = reader.Single();
    }
    record.Limit = reader.Single();
    return record;
}

template <class Record>
Status WriteLoadFile(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::string bytes;
    bytes.reserve(records.size() * Record::kSize);
    for (const Record& record : records) {
        bytes += record.Encode();
    }
    Status written = WriteFileAtomically(path, bytes, OtherWriters::kNone);
    if (!written) {
        std::error_code ignored;
        // A failed removal is ignored; the caller gets the error of the write.
        std::filesystem::remove(path, ignored);
    }
    return written;
}

template <class Record>
LoadFileReader<Record>::LoadFileReader(const std::filesystem::path& path)
    : file_(path, std::ios::binary) {}

template <class Record>
Record LoadFileReader<Record>::Read(int32_t recordNumber) {
    bytes_.clear();
    if (recordNumber >= 1 && file_.is_open()) {
        // An earlier read past the end leaves the stream failed, and without this all later reads
        // would fail too.
        file_.clear();
        // Record 3 of a day file starts at byte 2 * 12408 = 24816.
        file_.seekg(static_cast<std::streamoff>(recordNumber - 1) *
                    static_cast<std::streamoff>(Record::kSize));
        bytes_.resize(Record::kSize);
        file_.read(bytes_.data(), static_cast<std::streamsize>(Record::kSize));
        // A record cut short is dropped whole, not decoded in part.
        bytes_.resize(file_ ? Record::kSize : 0);
    }
    return Record::Decode(bytes_);
}

// The template bodies are in this source file, so another slot count needs its own instantiations
// here to link.
template struct LoadRecord<DayLoadRecord::kSlots>;
template struct LoadRecord<YearLoadRecord::kSlots>;
template Status WriteLoadFile(const std::filesystem::path&, const std::vector<DayLoadRecord>&);
template Status WriteLoadFile(const std::filesystem::path&, const std::vector<YearLoadRecord>&);
template class LoadFileReader<DayLoadRecord>;
template class LoadFileReader<YearLoadRecord>;

}  // namespace kv
