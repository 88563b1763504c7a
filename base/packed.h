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
    PackedWriter() : bytes_(own_) {
        own_.reserve(kInitialCapacity);
        cursor_ = end_ = own_.data();
    }
    // Appends to bytes, so that a caller can reuse one buffer for many records, and append
    // to it itself between the fields.
    explicit PackedWriter(std::string& bytes)
        : bytes_(bytes), cursor_(bytes.data() + bytes.size()), end_(cursor_) {}
    // Writes a record of `length` bytes at offset of bytes, which then end with it, sized once,
    // for a codec that writes every one of them: it then puts each field in place, as cheap as
    // a copy. At offset 0 the record replaces what bytes held; at their size it is appended.
    PackedWriter(std::string& bytes, size_t offset, size_t length) : bytes_(bytes) {
        bytes.resize(offset + length);
        cursor_ = bytes.data() + offset;
        end_ = cursor_ + length;
    }
    PackedWriter(std::string& bytes, size_t length) : PackedWriter(bytes, 0, length) {}
    PackedWriter(const PackedWriter&) = delete;
    PackedWriter& operator=(const PackedWriter&) = delete;
    void Int16(int16_t value) { Raw(static_cast<uint16_t>(value), 2); }
    void Int32(int32_t value) { Raw(static_cast<uint32_t>(value), 4); }
    void Single(float value) { Raw(std::bit_cast<uint32_t>(value), 4); }
    void Double(double value) { Raw(std::bit_cast<uint64_t>(value), 8); }
    // A fixed-length text, cut or padded with blanks.
    void Text(std::string_view text, size_t length) {
        const size_t cut = std::min(text.size(), length);
        char* field = Room(length);
        std::memcpy(field, text.data(), cut);
        std::memset(field + cut, ' ', length - cut);
    }
    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

  private:
    static constexpr size_t kInitialCapacity = 128;
    // The next byteCount bytes, the buffer grown where it ends before them.
    char* Room(size_t byteCount) {
        if (static_cast<size_t>(end_ - cursor_) < byteCount) {
            Grow(byteCount);
        }
        char* field = cursor_;
        cursor_ += byteCount;
        return field;
    }
    // Makes the buffer end byteCount bytes after the cursor.
    void Grow(size_t byteCount);
    void Raw(uint64_t bits, size_t byteCount) {
        char* field = Room(byteCount);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(field, &bits, byteCount);
        } else {
            for (size_t i = 0; i < byteCount; ++i) {
                field[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
            }
        }
    }
    std::string own_;
    std::string& bytes_;
    // Where the next field goes and where the buffer ends.
    char* cursor_;
    char* end_;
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
    // The same into text, reusing its buffer: a text of that length already is copied over.
    void Text(size_t length, std::string& text) {
        const std::string_view field =
            position_ < bytes_.size() ? bytes_.substr(position_, length) : std::string_view{};
        if (text.size() == length && field.size() == length) {
            std::memcpy(text.data(), field.data(), length);
        } else {
            text.assign(field);
            text.resize(length, '\0');
        }
        position_ += length;
    }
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
