#include "files/kept_files_record.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "app/program_files.h"
#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/whole_file.h"

namespace kv {

namespace {

constexpr std::string_view kKeptFilesRecordName = "kv_archive.kept";
// The form this version writes; the earlier form holds no own lists.
constexpr std::string_view kKeptFilesRecordForm = "kept files 2\n";
constexpr std::string_view kEarlierKeptFilesRecordForm = "kept files 1\n";
// Hundreds of folders and a message of every file of a rotation's moves.
constexpr uintmax_t kMaxKeptFilesRecordBytes = uintmax_t{1} << 20;

// In the program folder: the backup folder holds the journal of the step that cannot be finished,
// which would keep a temporary of the record that a kill left.
std::filesystem::path KeptFilesRecordPath() {
    return ProgramFile(kKeptFilesRecordName);
}

// Takes the line that starts the text off it; nothing where no line ends.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

// The names are the program's own, without tabs or line ends; the message, which names the
// user's program folder, goes by its length.
std::optional<KeptFilesRecord> KeptFilesRecordFromText(std::string_view text) {
    if (!text.starts_with(kKeptFilesRecordForm) && !text.starts_with(kEarlierKeptFilesRecordForm)) {
        return std::nullopt;
    }
    text.remove_prefix(text.find('\n') + 1);
    KeptFilesRecord record;
    while (!text.empty()) {
        const std::optional<std::string_view> line = TakeLine(text);
        if (!line) {
            return std::nullopt;
        }
        if (line->starts_with("folder\t")) {
            record.folders.emplace_back(line->substr(7));
        } else if (line->starts_with("move\t")) {
            const std::string_view move = line->substr(5);
            const size_t tab = move.find('\t');
            if (tab == std::string_view::npos) {
                return std::nullopt;
            }
            record.moves.push_back(
                {std::string(move.substr(0, tab)), std::string(move.substr(tab + 1))});
        } else if (line->starts_with("own\t")) {
            const std::string_view own = line->substr(4);
            const size_t tab = own.find('\t');
            if (tab == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view mark = own.substr(tab + 1);
            KeptOwnList list{std::string(own.substr(0, tab)), ContentMarkFromText(mark)};
            if (!mark.empty() && !list.asKept) {
                return std::nullopt;
            }
            record.ownLists.push_back(std::move(list));
        } else if (line->starts_with("say\t")) {
            size_t length = 0;
            const std::string_view count = line->substr(4);
            const auto [end, error] =
                std::from_chars(count.data(), count.data() + count.size(), length);
            if (error != std::errc{} || end != count.data() + count.size() ||
                length >= text.size() || text[length] != '\n') {
                return std::nullopt;
            }
            record.toSay = text.substr(0, length);
            text.remove_prefix(length + 1);
        } else {
            return std::nullopt;
        }
    }
    return record;
}

std::string KeptFilesRecordText(const KeptFilesRecord& record) {
    std::string text(kKeptFilesRecordForm);
    for (const std::string& folder : record.folders) {
        text += "folder\t" + folder + "\n";
    }
    for (const KeptFileMove& move : record.moves) {
        text += "move\t" + move.from + "\t" + move.to + "\n";
    }
    for (const KeptOwnList& list : record.ownLists) {
        text += "own\t" + list.file + "\t" +
                (list.asKept ? ContentMarkText(*list.asKept) : std::string()) + "\n";
    }
    if (!record.toSay.empty()) {
        text += "say\t" + std::to_string(record.toSay.size()) + "\n" + record.toSay + "\n";
    }
    return text;
}

Status WriteKeptFilesRecordFile(const KeptFilesRecord& record) {
    const std::filesystem::path path = KeptFilesRecordPath();
    if (record == KeptFilesRecord{}) {
        if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
            return Status::Ok();
        }
        return Error{"Cannot delete " + PathText(path) + ": " + std::strerror(errno)};
    }
    return WriteFileAtomically(path, KeptFilesRecordText(record), OtherWriters::kNone);
}

}  // namespace

KeptFilesRecord ReadKeptFilesRecord(const UnwrittenKeptFilesRecord& unwritten) {
    if (unwritten) {
        return *unwritten;
    }
    const Result<std::string> text = ReadWholeFile(KeptFilesRecordPath(), kMaxKeptFilesRecordBytes);
    if (!text) {
        return {};
    }
    return KeptFilesRecordFromText(*text).value_or(KeptFilesRecord{});
}

Status WriteKeptFilesRecord(const KeptFilesRecord& record, UnwrittenKeptFilesRecord& unwritten) {
    Status written = WriteKeptFilesRecordFile(record);
    if (written) {
        unwritten.reset();
    } else {
        unwritten = record;
    }
    return written;
}

void WriteKeptFilesRecordLeftUnwritten(UnwrittenKeptFilesRecord& unwritten) {
    if (unwritten) {
        // A copy: the write lets go of what it writes.
        const KeptFilesRecord record = *unwritten;
        (void)WriteKeptFilesRecord(record, unwritten);
    }
}

}  // namespace kv
