#include "files/backup_marks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_files.h"
#include "base/atomic_write.h"
#include "base/whole_file.h"

namespace kv {

namespace {

constexpr std::string_view kBackupMarksName = "kv_archive.marks";

// Twenty copies' files and the new one, each on a line of about a hundred characters.
constexpr uintmax_t kMaxBackupMarksBytes = 16 * 1024;

// A line of the record: the version's text, a blank and the mark's text. A mark of another size
// than its file's was not made from that file.
std::optional<MarkedVersion> MarkedVersionFromLine(std::string_view line) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<FileVersion> version = FileVersionFromText(line.substr(0, blank));
    const std::optional<ContentMark> mark = ContentMarkFromText(line.substr(blank + 1));
    if (!version || !mark || version->size < 0 ||
        static_cast<uintmax_t>(version->size) != mark->size) {
        return std::nullopt;
    }
    return MarkedVersion{*version, *mark};
}

}  // namespace

std::vector<MarkedVersion> ReadBackupMarks() {
    const Result<std::string> text =
        ReadWholeFile(ProgramFile(kBackupMarksName), kMaxBackupMarksBytes);
    if (!text) {
        return {};
    }
    std::vector<MarkedVersion> marks;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            return {};
        }
        const std::optional<MarkedVersion> marked = MarkedVersionFromLine(rest.substr(0, end));
        if (!marked) {
            return {};
        }
        marks.push_back(*marked);
        rest.remove_prefix(end + 1);
    }
    return marks;
}

Status WriteBackupMarks(const std::vector<MarkedVersion>& marks) {
    std::string text;
    for (const MarkedVersion& marked : marks) {
        text += FileVersionText(marked.version) + " " + ContentMarkText(marked.mark) + "\n";
    }
    return WriteFileAtomically(ProgramFile(kBackupMarksName), text, OtherWriters::kNone);
}

std::optional<ContentMark> RecordedMarkOf(const std::vector<MarkedVersion>& marks,
                                          const FileVersion& version) {
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const MarkedVersion& marked) {
        return marked.version == version;
    });
    if (found == marks.end()) {
        return std::nullopt;
    }
    return found->mark;
}

}  // namespace kv
