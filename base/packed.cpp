#include "base/packed.h"

namespace kv {

void PackedWriter::Text(std::string_view text, size_t length) {
    const std::string_view cut = text.substr(0, length);
    bytes_.append(cut);
    bytes_.append(length - cut.size(), ' ');
}

std::string PackedReader::Text(size_t length) {
    std::string text;
    Text(length, text);
    return text;
}

void PackedReader::Text(size_t length, std::string& text) {
    const std::string_view field =
        position_ < bytes_.size() ? bytes_.substr(position_, length) : std::string_view{};
    text.assign(field);
    text.resize(length, '\0');
    position_ += length;
}

}  // namespace kv
