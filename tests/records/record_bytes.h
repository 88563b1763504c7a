#pragma once
// Reads little-endian fields out of encoded records, independently of the codecs under test.

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace kv::test {

inline uint64_t LittleEndianAt(const std::string& bytes, size_t offset, int width) {
    uint64_t bits = 0;
    for (int i = 0; i < width; ++i) {
        bits |= uint64_t{static_cast<unsigned char>(bytes.at(offset + i))} << (8 * i);
    }
    return bits;
}

inline int16_t Int16At(const std::string& bytes, size_t offset) {
    return static_cast<int16_t>(LittleEndianAt(bytes, offset, 2));
}
inline int32_t Int32At(const std::string& bytes, size_t offset) {
    return static_cast<int32_t>(LittleEndianAt(bytes, offset, 4));
}
inline float SingleAt(const std::string& bytes, size_t offset) {
    return std::bit_cast<float>(static_cast<uint32_t>(LittleEndianAt(bytes, offset, 4)));
}
inline double DoubleAt(const std::string& bytes, size_t offset) {
    return std::bit_cast<double>(LittleEndianAt(bytes, offset, 8));
}

inline std::string RandomBytes(std::mt19937& random, size_t length) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(byte(random));
    }
    return bytes;
}

}  // namespace kv::test
