#include "base/packed.h"

namespace kv {

void PackedWriter::Grow(size_t byteCount) {
    // A writer that reached the end of the buffer goes on at its end: the caller of an
    // appending writer may append fields of its own in between.
    const size_t at =
        cursor_ == end_ ? bytes_.size() : static_cast<size_t>(cursor_ - bytes_.data());
    bytes_.resize(at + byteCount);
    cursor_ = bytes_.data() + at;
    end_ = cursor_ + byteCount;
}

std::string PackedReader::Text(size_t length) {
    std::string text;
    Text(length, text);
    return text;
}

}  // namespace kv
