#include "base/pair_journal.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "base/cp1252.h"
#include "base/marked_names.h"
#include "base/paired_names.h"
#include "base/whole_file.h"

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

// A checksum of the marks that writers before the hash wrote: the size, ":" and 16 lower-case
// hexadecimal digits. Read so that their journals still keep their temporaries, but not trusted
// to tell a content: a same-size edit could keep it.
bool IsEarlierChecksumText(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || text.size() - colon - 1 != 16 ||
        (text[0] == '0' && colon > 1)) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        if (i < colon ? !digit : i > colon && !digit && (c < 'a' || c > 'f')) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view kNoFileText = "-";

// The parts of what a journal records of a move after its names, as spaces part them.
std::vector<std::string_view> RecordedParts(std::string_view recorded) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t space = recorded.find(' ', start);
        parts.push_back(recorded.substr(start, space - start));
        if (space == std::string_view::npos) {
            return parts;
        }
        start = space + 1;
    }
}

// What a journal recorded of a move after its names: the source's version, then the marks of
// its content and of what its target held ("-" for no file); or the version with an earlier
// writer's checksum, or the version alone.
std::optional<PairedMove> MoveRecorded(std::filesystem::path from, std::filesystem::path to,
                                       const std::vector<std::string_view>& parts) {
    PairedMove move{std::move(from), std::move(to)};
    move.source = FileVersionFromText(parts[0]);
    if (!move.source) {
        return std::nullopt;
    }
    if (parts.size() == 2 && IsEarlierChecksumText(parts[1])) {
        return move;
    }
    if (parts.size() == 3) {
        move.content = ContentMarkFromText(parts[1]);
        move.replaced = ReplacedContent{};
        if (parts[2] != kNoFileText) {
            move.replaced->mark = ContentMarkFromText(parts[2]);
        }
        if (!move.content || (parts[2] != kNoFileText && !move.replaced->mark)) {
            return std::nullopt;
        }
        return move;
    }
    if (parts.size() == 1) {
        return move;
    }
    return std::nullopt;
}

// A later version keeps what this one records of a move and adds its own parts after it.
bool IsLaterRecord(const std::vector<std::string_view>& parts) {
    constexpr size_t kMarkedParts = 3;
    if (parts.size() <= kMarkedParts ||
        std::any_of(parts.begin() + kMarkedParts, parts.end(),
                    [](std::string_view part) { return part.empty(); })) {
        return false;
    }
    const std::optional<PairedMove> known =
        MoveRecorded({}, {}, {parts.begin(), parts.begin() + kMarkedParts});
    return known && known->IsMarked();
}

// A journal of no moves, in the rewrite's own words: no cut or change of a pair's journal is
// taken for it by chance. Earlier rewrites wrote its first byte alone.
constexpr std::string_view kRewriteText{"\0rewrite of the first file alone\0", 33};

bool IsEarliestJournalName(std::string_view name) {
    return name.size() > kJournalEnding.size() && name.ends_with(kJournalEnding) &&
           !IsMarkedName(name, kJournalEnding);
}

}  // namespace

std::filesystem::path PairJournalFor(const std::filesystem::path& path) {
    return path.parent_path() / MarkedName(path.filename().string(), kJournalEnding);
}

Result<std::filesystem::path> PairJournalOf(const std::filesystem::path& path) {
    std::filesystem::path journal = PairJournalFor(path);
    if (!NothingAtPath(journal)) {
        return journal;
    }
    // Only where the folder ignores letter case is a journal of another spelling this file's:
    // where it keeps them apart, another spelling names another file.
    const std::string cannotLook = "The program cannot tell whether a save of " + PathText(path) +
                                   " by another spelling of its name was interrupted. ";
    const Result<bool> ignoresCase = FolderIgnoresLetterCase(path);
    if (!ignoresCase) {
        return Error{cannotLook + ignoresCase.error()};
    }
    if (!*ignoresCase) {
        return journal;
    }
    const std::filesystem::path folder = journal.parent_path();
    const Result<std::vector<std::string>> names = NamesInFolder(folder);
    if (!names) {
        return Error{cannotLook + names.error()};
    }
    std::string unknown;
    for (const std::string& name : *names) {
        if (!IsMarkedName(name, kJournalEnding)) {
            continue;
        }
        const std::filesystem::path found = folder / name;
        const std::filesystem::path first = FirstFileOfPairJournal(found);
        if (first.filename() == path.filename()) {
            continue;
        }
        const Result<Spellings> spellings = SpellingsOfOneName(first, path);
        if (!spellings) {
            return Error{cannotLook + spellings.error()};
        }
        if (*spellings == Spellings::kOneFile) {
            return found;
        }
        if (*spellings == Spellings::kCannotTell) {
            unknown += "\r\n" + PathText(first) + " (" + PathText(found) + ")";
        }
    }
    if (!unknown.empty()) {
        return Error{
            "The folder takes names in any letter case, and the program cannot tell "
            "whether " +
            PathText(path) +
            " is one file with any of these, whose save was "
            "interrupted:" +
            unknown + "\r\nOpen the project by the name of the one it is."};
    }
    return journal;
}

std::filesystem::path EarliestPairJournalFor(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += kJournalEnding;
    return journal;
}

bool IsPairJournalName(std::string_view name) {
    return IsMarkedName(name, kJournalEnding) || IsEarliestJournalName(name);
}

std::filesystem::path FirstFileOfPairJournal(const std::filesystem::path& journal) {
    const std::string name = journal.filename().string();
    if (IsEarliestJournalName(name)) {
        return journal.parent_path() / name.substr(0, name.size() - kJournalEnding.size());
    }
    return journal.parent_path() / UnmarkedName(name);
}

// Names in the journal's folder and ways from it to another (a project file that is a link into
// another folder has its resource list beside the link), then what the journal records of the
// move, each ended by a zero byte, so any name can be told apart.
std::string PairJournalText(const std::filesystem::path& journal,
                            const std::vector<PairedMove>& moves) {
    if (moves.empty()) {
        return std::string(kRewriteText);
    }
    std::string text;
    for (const PairedMove& move : moves) {
        for (const std::filesystem::path* path : {&move.from, &move.to}) {
            text += FolderOfMove(*path) == FolderOfMove(journal) ? path->filename().string()
                                                                 : PathFromJournal(journal, *path);
            text += '\0';
        }
        text += FileVersionText(move.source.value_or(FileVersion{}));
        if (move.IsMarked()) {
            text += ' ' + ContentMarkText(*move.content) + ' ' +
                    (move.replaced->mark ? ContentMarkText(*move.replaced->mark)
                                         : std::string(kNoFileText));
        }
        text += '\0';
    }
    return text;
}

PairJournalReading ReadPairJournal(const std::filesystem::path& journal, std::string_view text) {
    // An empty one is a rewrite's before its byte was written, or an earlier writer's.
    if (text == kRewriteText) {
        return {std::vector<PairedMove>{}, false, true};
    }
    // An earlier rewrite's, or one a kill cut before its bytes were all written: no pair's journal
    // begins with a zero byte, but one cut or changed may read alike.
    if (kRewriteText.starts_with(text)) {
        return {std::vector<PairedMove>{}};
    }
    if (text.back() != '\0') {
        return {};
    }
    std::vector<std::string_view> fields;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\0', start);
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The earliest writers recorded the names alone.
    const size_t perMove = IsEarliestJournalName(journal.filename().string()) ? 2 : 3;
    if (fields.size() % perMove != 0) {
        return {};
    }
    std::vector<PairedMove> moves;
    bool later = false;
    for (size_t i = 0; i < fields.size(); i += perMove) {
        std::optional<std::filesystem::path> from = JournalPath(journal, fields[i]);
        std::optional<std::filesystem::path> to = JournalPath(journal, fields[i + 1]);
        if (!from || !to) {
            return {};
        }
        if (perMove == 2) {
            moves.push_back({std::move(*from), std::move(*to)});
            continue;
        }
        const std::vector<std::string_view> parts = RecordedParts(fields[i + 2]);
        if (IsLaterRecord(parts)) {
            later = true;
            continue;
        }
        std::optional<PairedMove> move = MoveRecorded(std::move(*from), std::move(*to), parts);
        if (!move) {
            return {};
        }
        moves.push_back(std::move(*move));
    }
    if (later) {
        return {std::nullopt, true};
    }
    // One file alone: cut short by a kill at the end of a move's record, or changed since.
    std::set<std::filesystem::path> targets;
    for (const PairedMove& move : moves) {
        targets.insert(move.to.lexically_normal());
    }
    if (targets.size() < 2) {
        return {};
    }
    return {std::move(moves)};
}

std::optional<std::vector<PairedMove>> PairJournalMoves(const std::filesystem::path& journal,
                                                        std::string_view text) {
    return ReadPairJournal(journal, text).moves;
}

}  // namespace kv
