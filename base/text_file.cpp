/*
 * Gathers text in a list of string pieces, then joins them into one string or hands them to the
 * atomic writer as views. Line builds on Append, so both follow the same rule for starting a
 * piece. Reading goes the other way: the whole file is loaded under a size limit, then cut into
 * lines.
 */
#include "base/text_file.h"

#include <algorithm>

#include "base/atomic_write.h"

namespace kv {

namespace {

// A piece is filled to about this size before the next begins.
constexpr size_t kPieceBytes = size_t{1} << 20;

}  // namespace

void TextWriter::Line(std::string_view text) {
    Append(text);
    // Append has made a piece even for empty text, so back() is valid here.
    pieces_.back() += "\r\n";
}

void TextWriter::Append(std::string_view text) {
    if (pieces_.empty()) {
        pieces_.emplace_back();
    } else if (pieces_.back().size() + text.size() > kPieceBytes) {
        // The 2 extra bytes leave room for the CR LF that Line adds after an oversized text.
        pieces_.emplace_back().reserve(std::max(kPieceBytes, text.size() + 2));
    }
    pieces_.back() += text;
}

std::string TextWriter::Text() const {
    size_t size = 0;
    for (const std::string& piece : pieces_) {
        size += piece.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string& piece : pieces_) {
        text += piece;
    }
    return text;
}

Status TextWriter::WriteTo(const std::filesystem::path& path, OtherWriters others) const {
    // The views point into pieces_, which must stay unchanged until the write returns.
    const std::vector<std::string_view> pieces(pieces_.begin(), pieces_.end());
    return WriteFileAtomically(path, pieces, others);
}

std::vector<std::string> SplitLines(std::string_view content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) {
            end = content.size();
        }
        std::string_view line = content.substr(start, end - start);
        // Only one CR just before the LF or the end is dropped: "a\r\nb\n" gives "a" and "b", and
        // an empty line stays as an empty string.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

Result<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                               uintmax_t maxBytes) {
    Result<std::string> content = ReadWholeFile(path, maxBytes);
    if (!content) {
        return Error{content.error()};
    }
    return SplitLines(*content);
}

}  // namespace kv
