#pragma once
// Packed little-endian record fields: in order, no gaps. Records are byte strings.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

class PackedWriter {
  public:
    void Int16(int16_t value);
    void Int32(int32_t value);
    void Single(float value);
    void Double(double value);
    // A fixed-length text, cut or padded with blanks.
    void Text(std::string_view text, size_t length);
    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

  private:
    static constexpr size_t kInitialCapacity = 128;
    void Raw(uint64_t bits, int byteCount);
    std::string bytes_;
};

// Reads fields in order; a field past the end of the record reads as zero bytes.
class PackedReader {
  public:
    explicit PackedReader(std::string_view bytes) : bytes_(bytes) {}
    int16_t Int16();
    int32_t Int32();
    float Single();
    double Double();
    std::string Text(size_t length);
    size_t position() const { return position_; }

  private:
    uint64_t Raw(int byteCount);
    std::string_view bytes_;
    size_t position_ = 0;
};

}  // namespace kv
