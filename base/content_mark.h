#pragma once
// What a file holds, told by its content alone, as a copy keeps it too (a copy loses the time of
// a file, and another disk gives it other numbers): its size and a 128-bit hash of its bytes
// (xxHash's XXH3), which an edit, of the same size or not, matches only by a chance too small
// to count.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct XXH3_state_s;

namespace kv {

struct ContentMark {
    uintmax_t size = 0;
    uint64_t high = 0;
    uint64_t low = 0;
    bool operator==(const ContentMark& other) const = default;
};

// Makes the mark of a content given piece by piece.
class ContentMarker {
  public:
    ContentMarker();
    ContentMarker(ContentMarker&& other) noexcept;
    ContentMarker& operator=(ContentMarker&& other) noexcept;
    ~ContentMarker();

    void Add(std::string_view piece);
    ContentMark Mark() const;

  private:
    struct StateDeleter {
        void operator()(XXH3_state_s* state) const;
    };
    std::unique_ptr<XXH3_state_s, StateDeleter> state_;
    uintmax_t size_ = 0;
};

// The mark of the regular file at path, through its links; nothing when it cannot be read.
std::optional<ContentMark> ContentMarkOf(const std::filesystem::path& path);

// The mark as a text (the size, ":" and 32 lower-case hexadecimal digits), and back; nothing for
// any other text.
std::string ContentMarkText(const ContentMark& mark);
std::optional<ContentMark> ContentMarkFromText(std::string_view text);

// A mark in a failed test's report, as its text.
void PrintTo(const ContentMark& mark, std::ostream* out);

}  // namespace kv
