#pragma once
// The names and notes of a subproject's lists, kept in a few large blocks: a file of 20,000
// tasks would otherwise allocate and free each of its 200,000 texts one by one.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace kv {

class ProjectFileTexts {
  public:
    ProjectFileTexts() = default;
    // A view stays valid while its holder lives, also after the holder is moved; a copy would
    // leave the copied views pointing into the original.
    ProjectFileTexts(ProjectFileTexts&&) noexcept = default;
    ProjectFileTexts& operator=(ProjectFileTexts&&) noexcept = default;
    ProjectFileTexts(const ProjectFileTexts&) = delete;
    ProjectFileTexts& operator=(const ProjectFileTexts&) = delete;

    // A copy of the text, valid until Clear. Inline where the text fits the block being filled:
    // a file holds 200,000 texts.
    std::string_view Hold(std::string_view text) {
        if (text.empty()) {
            return {};
        }
        if (current_ < blocks_.size() && blocks_[current_].capacity - used_ >= text.size()) {
            char* const at = blocks_[current_].bytes.get() + used_;
            std::memcpy(at, text.data(), text.size());
            used_ += text.size();
            return {at, text.size()};
        }
        return HoldInNextBlock(text);
    }
    // Forgets every text and keeps the blocks, for a holder filled again and again.
    void Clear();

    // The texts are compared through the views that show them.
    friend bool operator==(const ProjectFileTexts&, const ProjectFileTexts&) { return true; }

  private:
    std::string_view HoldInNextBlock(std::string_view text);

    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t capacity = 0;
    };
    std::vector<Block> blocks_;
    // The block being filled and how much of it is.
    size_t current_ = 0;
    size_t used_ = 0;
};

}  // namespace kv
