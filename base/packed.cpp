#include "base/packed.h"

#include <bit>
#include <cstring>

#include "base/fixed_text.h"

namespace kv {

void PackedWriter::Raw(uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes_ += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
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
    bytes_ += FixedText(text, length);
}

uint64_t PackedReader::Raw(int byteCount) {
    uint64_t bits = 0;
    for (int i = 0; i < byteCount; ++i) {
        size_t at = position_ + i;
        uint64_t byte = at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0;
        bits |= byte << (8 * i);
    }
    position_ += byteCount;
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
