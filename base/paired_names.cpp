#include "base/paired_names.h"

#include <algorithm>

#include "base/fixed_text.h"

namespace kv {

bool IsSameNameIgnoringCase(std::string_view name, std::string_view other) {
    return name.size() == other.size() && ToLowerAscii(name) == ToLowerAscii(other);
}

bool HasPairedEnding(const std::filesystem::path& file) {
    const PairedFileEndings& paired =
        PairedFileEndingsScope::Installed("base/paired_names", "PairedFileEndings");
    return std::ranges::any_of(paired.endings, [&file](std::string_view ending) {
        return EndsWithNoCase(file.filename().string(), ending);
    });
}

bool IsFileOfPair(const std::filesystem::path& file, const std::filesystem::path& pairFile) {
    return IsSameNameIgnoringCase(file.stem().string(), pairFile.stem().string()) &&
           HasPairedEnding(file);
}

}  // namespace kv
