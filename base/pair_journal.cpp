#include "base/pair_journal.h"

#include "base/marked_names.h"

namespace kv {

namespace {

constexpr std::string_view kJournalEnding = ".kvpair";

std::filesystem::path FolderOfMove(const std::filesystem::path& path) {
    return path.lexically_normal().parent_path();
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// A path of the journal's text that leads from the journal's folder, a name in it above all, or a
// whole path, as journals wrote before.
std::optional<std::filesystem::path> JournalPath(const std::filesystem::path& journal,
                                                 std::string_view name) {
    const std::filesystem::path path(name);
    if (path.is_absolute()) {
        if (path != path.lexically_normal() || !IsPlainName(path.filename().string())) {
            return std::nullopt;
        }
        return path;
    }
    if (!IsPlainName(path.filename().string())) {
        return std::nullopt;
    }
    for (const std::filesystem::path& step : path.parent_path()) {
        if (step != ".." && !IsPlainName(step.string())) {
            return std::nullopt;
        }
    }
    return journal.parent_path() / path;
}

// The way from the journal's folder to a file in another, as the folders are on the disk, so
// that it leads there whichever spelling of the folders, or place of the disk, the next open
// takes. A whole path where there is no way.
std::string PathFromJournal(const std::filesystem::path& journal,
                            const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path way =
        std::filesystem::relative(path.parent_path(), journal.parent_path(), error);
    if (error || way.empty()) {
        return std::filesystem::absolute(path).lexically_normal().string();
    }
    return (way / path.filename()).lexically_normal().string();
}

}  // namespace

std::filesystem::path PairJournalFor(const std::filesystem::path& path) {
    return path.parent_path() / MarkedName(path.filename().string(), kJournalEnding);
}

bool IsPairJournalName(std::string_view name) {
    return IsMarkedName(name, kJournalEnding);
}

// Names in the journal's folder and ways from it to another (a project file that is a link into
// another folder has its resource list beside the link), then the source's version with, after a
// space, its content's mark, each ended by a zero byte, so any name can be told apart.
std::string PairJournalText(const std::filesystem::path& journal,
                            const std::vector<PairedMove>& moves) {
    std::string text;
    for (const PairedMove& move : moves) {
        for (const std::filesystem::path* path : {&move.from, &move.to}) {
            text += FolderOfMove(*path) == FolderOfMove(journal) ? path->filename().string()
                                                                 : PathFromJournal(journal, *path);
            text += '\0';
        }
        text += FileVersionText(move.source);
        if (move.content) {
            text += ' ' + ContentMarkText(*move.content);
        }
        text += '\0';
    }
    return text;
}

std::optional<std::vector<PairedMove>> PairJournalMoves(const std::filesystem::path& journal,
                                                        std::string_view text) {
    if (text.empty() || text.back() != '\0') {
        return std::nullopt;
    }
    std::vector<std::string_view> fields;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\0', start);
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (fields.size() % 3 != 0) {
        return std::nullopt;
    }
    std::vector<PairedMove> moves;
    for (size_t i = 0; i < fields.size(); i += 3) {
        std::optional<std::filesystem::path> from = JournalPath(journal, fields[i]);
        std::optional<std::filesystem::path> to = JournalPath(journal, fields[i + 1]);
        const std::string_view recorded = fields[i + 2];
        const size_t space = recorded.find(' ');
        const std::optional<FileVersion> source = FileVersionFromText(recorded.substr(0, space));
        std::optional<ContentMark> content;
        if (space != std::string_view::npos) {
            content = ContentMarkFromText(recorded.substr(space + 1));
            if (!content) {
                return std::nullopt;
            }
        }
        if (!from || !to || !source) {
            return std::nullopt;
        }
        moves.push_back({std::move(*from), std::move(*to), *source, content});
    }
    return moves;
}

}  // namespace kv
