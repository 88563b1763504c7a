#include "files/file_in_use_mark.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/file_names.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/paired_files.h"
#include "files/project_file_format.h"
#include "model/calendar/default_time_unit.h"

namespace kv {

namespace {

constexpr std::string_view kInUseMarker = "--FILE_IN_USE";

// The markers a reader takes the layout of every following line from.
bool HasCurrentLayout(std::string_view firstLine) {
    return Contains(firstLine, "V2") && Contains(firstLine, "MXR") && Contains(firstLine, "RMU");
}

// The line without any in-use marker, in whatever letter case a writer gave it.
std::string WithoutInUseMarker(std::string_view line) {
    constexpr std::string_view kMarkerWord = "file_in_use";
    std::string kept(line);
    for (size_t at = ToLowerAscii(kept).find(kMarkerWord); at != std::string::npos;
         at = ToLowerAscii(kept).find(kMarkerWord)) {
        size_t from = at >= 2 && kept.compare(at - 2, 2, "--") == 0 ? at - 2 : at;
        kept.erase(from, at + kMarkerWord.size() - from);
    }
    return kept;
}

// The file's text with its first line rewritten; nothing for a file that keeps it as it is.
std::optional<std::string> ContentWithMark(std::string_view text, bool marked) {
    std::string_view firstLine = text.substr(0, text.find('\n'));
    if (firstLine.ends_with('\r')) {
        firstLine.remove_suffix(1);
    }
    if (!firstLine.starts_with(prm::kEnvironment)) {
        return std::nullopt;
    }
    std::string rewritten;
    if (HasCurrentLayout(firstLine)) {
        rewritten = ProjectFileFirstLine(!DefaultTimeUnitIsHours(), marked);
    } else {
        rewritten = WithoutInUseMarker(firstLine);
        if (marked) {
            rewritten += kInUseMarker;
        }
    }
    if (rewritten == firstLine) {
        return std::nullopt;
    }
    rewritten.append(text.substr(firstLine.size()));
    return rewritten;
}

}  // namespace

Status SetFileInUseMark(const std::filesystem::path& path, int16_t mark) {
    SharedState& shared = Shared();
    const FilesState& files = Files();
    // Only project files carry the mark; an imported file is never rewritten for it.
    if (ToLowerCp1252(PathTextFromUtf8(path.extension().string())) != ".prm") {
        shared.FileInUseMarkSet = 0;
        return Status::Ok();
    }
    shared.FileInUseMarkSet = mark;
    if (!FileExists(path)) {
        return Status::Ok();
    }
    if (files.IndicateFileInUse != -1) {
        shared.FileInUseMarkSet = 0;
    }
    const bool marked = files.IndicateFileInUse == -1 && shared.FileInUseMarkSet == -1;
    // Rewritten as a save of the project would be, so that neither loses the other's file.
    Status rewritten = RewriteFirstFileOfPair(
        path, [marked](std::string_view text) { return ContentWithMark(text, marked); });
    if (!rewritten) {
        const std::string file = PathTextFromUtf8(path.string());
        return Error{(marked ? "The file-in-use marker cannot be set in " + file +
                                   ": another user who opens it is not warned that it is being "
                                   "edited."
                             : "The file-in-use marker cannot be removed from " + file + ".") +
                     "\r\n" + rewritten.error()};
    }
    return rewritten;
}

}  // namespace kv
