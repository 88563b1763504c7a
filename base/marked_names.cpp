/*
 * Builds a working file's name from the file's own name and a hash of it, and recognises one by
 * cutting off the added part and building it again.
 */
#include "base/marked_names.h"

#include <cstdint>
#include <cstdio>

namespace kv {

namespace {

constexpr size_t kMarkDigits = 8;

}  // namespace

std::string MarkedName(std::string_view name, std::string_view ending) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char mark[kMarkDigits + 1];
    std::snprintf(mark, sizeof mark, "%08x", static_cast<unsigned>(hash));
    return std::string(name) + "." + mark + std::string(ending);
}

bool IsMarkedName(std::string_view name, std::string_view ending) {
    const size_t added = 1 + kMarkDigits + ending.size();
    // A bare mark and ending, with no name before them, is refused.
    return name.size() > added && name == MarkedName(name.substr(0, name.size() - added), ending);
}

std::string UnmarkedName(std::string_view name) {
    // With "a.txt.1234abcd.kvtmp" the last dot is at 14, and 14 - 9 leaves "a.txt".
    const size_t ending = name.rfind('.');
    const size_t mark = 1 + kMarkDigits;
    return std::string(
        name.substr(0, ending != std::string_view::npos && ending >= mark ? ending - mark : 0));
}

}  // namespace kv
