#pragma once
// A random-access file of fixed-length records, numbered from 1. The records live in memory
// and are written back at Flush and Close, so passes over many records cost no system calls.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace kv {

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

    bool isOpen() const { return open_; }
    size_t recordLength() const { return recordLength_; }
    const std::filesystem::path& path() const { return path_; }
    // The number of records the file holds (the highest written).
    int32_t RecordCount() const;

    // A record past the end, or a record number below 1, reads as zero bytes.
    std::string Get(int32_t recordNumber) const;
    // The stored bytes without a copy, valid until the next Put or Clear; a record past the
    // end, or numbered below 1, is an empty view.
    std::string_view View(int32_t recordNumber) const;
    // Writing past the end extends the file with zero records; number 0 or less is ignored.
    void Put(int32_t recordNumber, std::string_view record);
    // Drops every record (the file becomes empty at the next flush).
    void Clear();

  private:
    std::filesystem::path path_;
    size_t recordLength_ = 0;
    std::string data_;
    bool open_ = false;
    bool dirty_ = false;
};

}  // namespace kv
