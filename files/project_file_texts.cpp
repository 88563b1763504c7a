/*
 * Slow path of Hold and the rewind: blocks fill in order, and those kept by Clear are filled again
 * before another is allocated.
 */
#include "files/project_file_texts.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

// A subproject of 200 tasks with short notes takes about 30 KB.
constexpr size_t kFirstBlock = 4096;
constexpr size_t kLargestBlock = size_t{1} << 20;

}  // namespace

std::string_view ProjectFileTexts::HoldInNextBlock(std::string_view text) {
    // Room left in a passed block stays unused until Clear.
    while (current_ < blocks_.size() && blocks_[current_].capacity - used_ < text.size()) {
        ++current_;
        used_ = 0;
    }
    if (current_ >= blocks_.size()) {
        const size_t last = blocks_.empty() ? 0 : blocks_.back().capacity;
        // Doubles from 4096 to 8192 and on up to 1 MiB; a longer text gets a block of exactly its
        // size.
        const size_t capacity =
            std::max(text.size(), std::clamp(2 * last, kFirstBlock, kLargestBlock));
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity});
        current_ = blocks_.size() - 1;
        used_ = 0;
    }
    char* const at = blocks_[current_].bytes.get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

void ProjectFileTexts::Clear() {
    // Later texts overwrite the same bytes, so earlier views must be dropped first.
    current_ = 0;
    used_ = 0;
}

}  // namespace kv
