#include "base/text_file.h"

#include "base/atomic_write.h"

namespace kv {

void TextWriter::Line(std::string_view text) {
    content_ += text;
    content_ += "\r\n";
}

void TextWriter::Append(std::string_view text) {
    content_ += text;
}

Status TextWriter::WriteTo(const std::filesystem::path& path) const {
    return WriteFileAtomically(path, content_);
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
