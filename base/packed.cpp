#include "base/packed.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kv {

// Fields are appended whole (a byte at a time, each append checks the capacity), into a
// buffer that holds the common records without growing.
void PackedWriter::Raw(uint64_t bits, int byteCount) {
    if (bytes_.capacity() < kInitialCapacity) {
        bytes_.reserve(kInitialCapacity);
    }
    char field[8];
    for (int i = 0; i < byteCount; ++i) {
        field[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    bytes_.append(field, static_cast<size_t>(byteCount));
}

void PackedWriter::Int16(int16_t value) {
    Raw(static_cast<uint16_t>(value), 2);
}
void PackedWriter::Int32(int32_t value) {
    Raw(static_cast<uint32_t>(value), 4);
}
void PackedWriter::Single(float value) {
    Raw(std::bit_cast<uint32_t>(value), 4);
}
void PackedWriter::Double(double value) {
    Raw(std::bit_cast<uint64_t>(value), 8);
}
void PackedWriter::Text(std::string_view text, size_t length) {
    const std::string_view cut = text.substr(0, length);
    bytes_.append(cut);
    bytes_.append(length - cut.size(), ' ');
}

uint64_t PackedReader::Raw(int byteCount) {
    uint64_t bits = 0;
    const auto count = static_cast<size_t>(byteCount);
    const size_t available =
        position_ < bytes_.size() ? std::min(count, bytes_.size() - position_) : 0;
    for (size_t i = 0; i < available; ++i) {
        bits |= uint64_t{static_cast<unsigned char>(bytes_[position_ + i])} << (8 * i);
    }
    position_ += count;
    return bits;
}

int16_t PackedReader::Int16() {
    return static_cast<int16_t>(static_cast<uint16_t>(Raw(2)));
}
int32_t PackedReader::Int32() {
    return static_cast<int32_t>(static_cast<uint32_t>(Raw(4)));
}
float PackedReader::Single() {
    return std::bit_cast<float>(static_cast<uint32_t>(Raw(4)));
}
double PackedReader::Double() {
    return std::bit_cast<double>(Raw(8));
}

std::string PackedReader::Text(size_t length) {
    std::string text;
    if (position_ < bytes_.size()) {
        text = std::string(bytes_.substr(position_, length));
    }
    text.resize(length, '\0');
    position_ += length;
    return text;
}

}  // namespace kv
