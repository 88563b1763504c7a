#include "files/import_lines.h"

#include "base/text_file.h"
#include "base/whole_file.h"

namespace kv {

Result<std::vector<std::string>> ReadImportLines(const std::filesystem::path& path,
                                                 uintmax_t maxBytes, std::string_view refusal) {
    Result<std::string> content = ReadWholeFile(path, maxBytes);
    if (!content) {
        return Error{std::string(refusal) + "\r\n" + content.error()};
    }
    std::string& text = *content;
    // Some programs end lines with a CR alone; a CR before an LF is dropped with the line end.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            text[i] = '\n';
        }
    }
    return SplitLines(text);
}

}  // namespace kv
