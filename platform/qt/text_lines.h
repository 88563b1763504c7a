#pragma once
// A multi-line box's Windows-1252 text, kept byte for byte as the box holds it, with where
// each line starts: CR LF, a lone CR and a lone LF each end a line. Positions count bytes,
// as a text box's selection does; a line break counts as one step of the caret.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class TextLines {
  public:
    TextLines();

    void Assign(std::string_view text);
    const std::string& Text() const { return text_; }
    size_t Size() const { return text_.size(); }

    int LineCount() const { return static_cast<int>(starts_.size()); }
    size_t LineStart(int line) const { return starts_[static_cast<size_t>(line)]; }
    // Where the line's text ends, before its break.
    size_t LineEnd(int line) const;
    std::string_view Line(int line) const;
    // The line that holds the position; a position at a break belongs to the line it ends.
    int LineOf(size_t position) const;
    // The characters of the longest line.
    size_t Widest() const { return widest_; }

    // The position inside the text, and never between the CR and the LF of one break (it
    // goes past the break, as the box counts that break as one character).
    size_t Snapped(size_t position) const;
    // One character, or one whole line break, back or on.
    size_t Before(size_t position) const;
    size_t After(size_t position) const;

    // The bytes from..to (snapped) replaced by the inserted ones.
    void Replace(size_t from, size_t to, std::string_view inserted);

  private:
    void Index();

    std::string text_;
    std::vector<size_t> starts_;
    size_t widest_ = 0;
};

}  // namespace kv
