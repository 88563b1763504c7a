/*
 * Finds, reads and checks the language files, and cuts their lines into fields. A missing or
 * unreadable file gives the reader just an empty result, on which TranslateForm leaves the window
 * as it is; the reason for a failure comes from CheckLanguageFiles.
 */
#include "app/language_files.h"

#include "app/file_names.h"
#include "app/program_files.h"
#include "base/text_file.h"
#include "base/whole_file.h"

namespace kv {

std::optional<std::vector<std::string>> ReadLanguageFile(std::string_view name) {
    std::filesystem::path path = ProgramFile(name);
    if (!FileExists(path)) {
        return std::nullopt;
    }
    Result<std::vector<std::string>> lines = ReadTextLines(path, kMaxLanguageFileBytes);
    if (!lines) {
        return std::nullopt;
    }
    return std::move(lines).value();
}

bool LanguageFileReadable(std::string_view name) {
    const std::filesystem::path path = ProgramFile(name);
    std::error_code error;
    // On failure file_size returns the largest uintmax_t, which is above the limit, so an error
    // counts as unreadable without a test of its own.
    return FileExists(path) && std::filesystem::file_size(path, error) <= kMaxLanguageFileBytes;
}

Status CheckLanguageFiles() {
    for (std::string_view name : {kFormsLanguageFile, kTextLanguageFile}) {
        const std::filesystem::path path = ProgramFile(name);
        if (NothingAtPath(path)) {
            continue;
        }
        if (Result<std::string> content = ReadWholeFile(path, kMaxLanguageFileBytes); !content) {
            return Error{content.error()};
        }
    }
    return Status::Ok();
}

// The fields are views into the line, whose text must outlive them. With TABs at positions 6 and
// 11, the source is the four characters from 7 to 10.
std::optional<LanguageLine> SplitLanguageLine(std::string_view line) {
    const size_t firstTab = line.find('\t');
    if (firstTab == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t secondTab = line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos) {
        return std::nullopt;
    }
    return LanguageLine{line.substr(0, firstTab),
                        line.substr(firstTab + 1, secondTab - firstTab - 1),
                        line.substr(secondTab + 1)};
}

}  // namespace kv
