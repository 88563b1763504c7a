#pragma once
// Packed little-endian record fields: in order, no gaps. Records are byte strings. The field
// steps are inline: record codecs call them for every field of every record a pass reads.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kv {

class PackedWriter {
  public:
    // Room for the common records, so that they are built without growing.
    PackedWriter() : bytes_(own_) { own_.reserve(kInitialCapacity); }
    // Appends to bytes, so that a caller can reuse one buffer for many records.
    explicit PackedWriter(std::string& bytes) : bytes_(bytes) {}
    PackedWriter(const PackedWriter&) = delete;
    PackedWriter& operator=(const PackedWriter&) = delete;
    void Int16(int16_t value) { Raw(static_cast<uint16_t>(value), 2); }
    void Int32(int32_t value) { Raw(static_cast<uint32_t>(value), 4); }
    void Single(float value) { Raw(std::bit_cast<uint32_t>(value), 4); }
    void Double(double value) { Raw(std::bit_cast<uint64_t>(value), 8); }
    // A fixed-length text, cut or padded with blanks.
    void Text(std::string_view text, size_t length);
    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

  private:
    static constexpr size_t kInitialCapacity = 128;
    void Raw(uint64_t bits, size_t byteCount) {
        char field[8];
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(field, &bits, sizeof field);
        } else {
            for (size_t i = 0; i < byteCount; ++i) {
                field[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
            }
        }
        bytes_.append(field, byteCount);
    }
    std::string own_;
    std::string& bytes_;
};

// Reads fields in order; a field past the end of the record reads as zero bytes.
class PackedReader {
  public:
    explicit PackedReader(std::string_view bytes) : bytes_(bytes) {}
    int16_t Int16() { return static_cast<int16_t>(static_cast<uint16_t>(Raw(2))); }
    int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
    float Single() { return std::bit_cast<float>(static_cast<uint32_t>(Raw(4))); }
    double Double() { return std::bit_cast<double>(Raw(8)); }
    std::string Text(size_t length);
    // The same into text, reusing its buffer.
    void Text(size_t length, std::string& text);
    size_t position() const { return position_; }

  private:
    uint64_t Raw(size_t byteCount) {
        const size_t available =
            position_ < bytes_.size() ? std::min(byteCount, bytes_.size() - position_) : 0;
        uint64_t bits = 0;
        if (std::endian::native == std::endian::little && available == byteCount) {
            std::memcpy(&bits, bytes_.data() + position_, byteCount);
            position_ += byteCount;
            return bits;
        }
        for (size_t i = 0; i < available; ++i) {
            bits |= uint64_t{static_cast<unsigned char>(bytes_[position_ + i])} << (8 * i);
        }
        position_ += byteCount;
        return bits;
    }
    std::string_view bytes_;
    size_t position_ = 0;
};

}  // namespace kv
