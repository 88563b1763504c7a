#include "base/record_file.h"

#include <fstream>

#include "base/atomic_write.h"
#include "base/text_file.h"

namespace kv {

RecordFile::RecordFile(RecordFile&& other) noexcept {
    *this = std::move(other);
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        (void)Close();
        path_ = std::move(other.path_);
        recordLength_ = other.recordLength_;
        data_ = std::move(other.data_);
        open_ = other.open_;
        dirty_ = other.dirty_;
        other.open_ = false;
        other.dirty_ = false;
    }
    return *this;
}

RecordFile::~RecordFile() {
    (void)Close();
}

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
    if (std::filesystem::exists(path, ec)) {
        Result<std::string> content = ReadWholeFile(path);
        if (!content) {
            return Error{content.error()};
        }
        data = std::move(*content);
    } else {
        // Create it now, so a folder that cannot take the file fails here and not at close.
        std::ofstream out(path, std::ios::binary);
        if (!out) {
            return Error{"Cannot create " + path.string() + "."};
        }
    }
    path_ = path;
    recordLength_ = recordLength;
    data_ = std::move(data);
    open_ = true;
    dirty_ = false;
    return Status::Ok();
}

Status RecordFile::Flush() {
    if (!open_ || !dirty_) {
        return Status::Ok();
    }
    Status written = WriteFileAtomically(path_, data_);
    if (written) {
        dirty_ = false;
    }
    return written;
}

Status RecordFile::Close() {
    if (!open_) {
        return Status::Ok();
    }
    Status flushed = Flush();
    open_ = false;
    dirty_ = false;
    data_.clear();
    return flushed;
}

int32_t RecordFile::RecordCount() const {
    return recordLength_ == 0 ? 0 : static_cast<int32_t>(data_.size() / recordLength_);
}

std::string RecordFile::Get(int32_t recordNumber) const {
    std::string record(recordLength_, '\0');
    if (recordNumber < 1) {
        return record;
    }
    size_t start = static_cast<size_t>(recordNumber - 1) * recordLength_;
    if (start < data_.size()) {
        data_.copy(record.data(), recordLength_, start);
    }
    return record;
}

std::string_view RecordFile::View(int32_t recordNumber) const {
    if (recordNumber < 1 || recordNumber > RecordCount()) {
        return {};
    }
    return std::string_view(data_).substr(static_cast<size_t>(recordNumber - 1) * recordLength_,
                                          recordLength_);
}

void RecordFile::Put(int32_t recordNumber, std::string_view record) {
    if (!open_ || recordNumber < 1) {
        return;
    }
    size_t start = static_cast<size_t>(recordNumber - 1) * recordLength_;
    if (data_.size() < start + recordLength_) {
        data_.resize(start + recordLength_, '\0');
    }
    std::string_view fitted = record.substr(0, recordLength_);
    data_.replace(start, fitted.size(), fitted);
    if (fitted.size() < recordLength_) {
        data_.replace(start + fitted.size(), recordLength_ - fitted.size(),
                      recordLength_ - fitted.size(), '\0');
    }
    dirty_ = true;
}

void RecordFile::Clear() {
    data_.clear();
    dirty_ = true;
}

}  // namespace kv
