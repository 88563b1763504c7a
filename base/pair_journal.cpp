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

// A name of the journal's text: a plain name in the journal's folder, or a whole path.
std::optional<std::filesystem::path> JournalPath(const std::filesystem::path& journal,
                                                 std::string_view name) {
    if (IsPlainName(name)) {
        return journal.parent_path() / name;
    }
    const std::filesystem::path path(name);
    if (!path.is_absolute() || path != path.lexically_normal() ||
        !IsPlainName(path.filename().string())) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::filesystem::path PairJournalFor(const std::filesystem::path& path) {
    return path.parent_path() / MarkedName(path.filename().string(), kJournalEnding);
}

bool IsPairJournalName(std::string_view name) {
    return IsMarkedName(name, kJournalEnding);
}

// Names in the journal's folder and whole paths in another (a project file that is a link into
// another folder has its resource list beside the link), then the source's version, each ended
// by a zero byte, so any name can be told apart.
std::string PairJournalText(const std::filesystem::path& journal,
                            const std::vector<PairedMove>& moves) {
    std::string text;
    for (const PairedMove& move : moves) {
        for (const std::filesystem::path* path : {&move.from, &move.to}) {
            text += FolderOfMove(*path) == FolderOfMove(journal)
                        ? path->filename().string()
                        : std::filesystem::absolute(*path).lexically_normal().string();
            text += '\0';
        }
        text += FileVersionText(move.source);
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
        const std::optional<FileVersion> source = FileVersionFromText(fields[i + 2]);
        if (!from || !to || !source) {
            return std::nullopt;
        }
        moves.push_back({std::move(*from), std::move(*to), *source});
    }
    return moves;
}

}  // namespace kv
