/*
 * Answers questions about lines and caret steps from an index of line starts, which is rebuilt in
 * full whenever Assign or Replace changes the text. The queries therefore read starts_ and widest_
 * without a check, and LineOf can use a binary search. Before, After and Replace first pass
 * positions through Snapped, so a CR LF pair is stepped over or cut as a whole.
 */
#include "platform/qt/text_lines.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

// The next byte at or after from, or the end; memchr keeps a report of millions of
// characters a few milliseconds' work.
size_t Next(const std::string& text, size_t from, char byte) {
    if (from >= text.size()) {
        return text.size();
    }
    const void* found = std::memchr(text.data() + from, byte, text.size() - from);
    return found == nullptr ? text.size()
                            : static_cast<size_t>(static_cast<const char*>(found) - text.data());
}

}  // namespace

TextLines::TextLines() {
    Index();
}

void TextLines::Assign(std::string_view text) {
    text_.assign(text);
    Index();
}

void TextLines::Index() {
    starts_.assign(1, 0);
    widest_ = 0;
    size_t cr = Next(text_, 0, '\r');
    size_t lf = Next(text_, 0, '\n');
    while (cr < text_.size() || lf < text_.size()) {
        const size_t lineEnd = std::min(cr, lf);
        size_t next = lineEnd + 1;
        // A CR LF pair is one break: in "a\r\nb" cr is 1 and lf is 2, so the next line starts at 3
        // and not at 2.
        if (cr == lineEnd && lf == cr + 1 && lf < text_.size()) {
            ++next;
        }
        widest_ = std::max(widest_, lineEnd - starts_.back());
        starts_.push_back(next);
        // Only a byte already passed is looked for again. In a text without CR, cr stays at the
        // end, which saves a scan of the whole rest for every line.
        if (cr < next) {
            cr = Next(text_, next, '\r');
        }
        if (lf < next) {
            lf = Next(text_, next, '\n');
        }
    }
    widest_ = std::max(widest_, text_.size() - starts_.back());
}

size_t TextLines::LineEnd(int line) const {
    if (line + 1 >= LineCount()) {
        return text_.size();
    }
    const size_t next = LineStart(line + 1);
    const bool crLf = next >= 2 && text_[next - 2] == '\r' && text_[next - 1] == '\n' &&
                      next - 2 >= LineStart(line);
    return next - (crLf ? 2 : 1);
}

std::string_view TextLines::Line(int line) const {
    const size_t start = LineStart(line);
    return std::string_view(text_).substr(start, LineEnd(line) - start);
}

int TextLines::LineOf(size_t position) const {
    // The first start beyond the position is one line too far; since starts_ begins with 0, the
    // answer is never below 0.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<int>(after - starts_.begin()) - 1;
}

size_t TextLines::Snapped(size_t position) const {
    const size_t inside = std::min(position, text_.size());
    const int line = LineOf(inside);
    return inside > LineEnd(line) ? LineStart(line + 1) : inside;
}

size_t TextLines::Before(size_t position) const {
    const size_t at = Snapped(position);
    if (at == 0) {
        return 0;
    }
    const int line = LineOf(at);
    return at == LineStart(line) ? LineEnd(line - 1) : at - 1;
}

size_t TextLines::After(size_t position) const {
    const size_t at = Snapped(position);
    if (at == text_.size()) {
        return at;
    }
    const int line = LineOf(at);
    return at == LineEnd(line) ? LineStart(line + 1) : at + 1;
}

void TextLines::Replace(size_t from, size_t to, std::string_view inserted) {
    // Both ends are fixed against the old text, and may come in either order.
    const size_t start = Snapped(std::min(from, to));
    const size_t end = Snapped(std::max(from, to));
    text_.replace(start, end - start, inserted);
    Index();
}

}  // namespace kv
