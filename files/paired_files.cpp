#include "files/paired_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/whole_file.h"

namespace kv {

namespace {

constexpr std::string_view kJournalSuffix = ".kvpair";
constexpr uintmax_t kMaxJournalBytes = 4096;

bool Exists(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.lexically_normal().parent_path();
}

// Names in the journal's folder, each ended by a zero byte, so any name can be told apart.
std::string JournalText(const std::vector<PairedMove>& moves) {
    std::string text;
    for (const PairedMove& move : moves) {
        for (const std::filesystem::path* path : {&move.from, &move.to}) {
            text += path->filename().string();
            text += '\0';
        }
    }
    return text;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The moves of a journal that a pair write of ours left; nothing for any other text. Only the
// pair's own files are targets, so a journal planted beside a project cannot move another.
std::optional<std::vector<PairedMove>> JournalMoves(const std::filesystem::path& journal,
                                                    std::string_view text) {
    const std::string journalName = journal.filename().string();
    const std::string first = journalName.substr(0, journalName.size() - kJournalSuffix.size());
    if (text.empty() || text.back() != '\0') {
        return std::nullopt;
    }
    std::vector<std::string_view> names;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\0', start);
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (names.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<PairedMove> moves;
    for (size_t i = 0; i < names.size(); i += 2) {
        const std::string_view from = names[i];
        const std::string_view to = names[i + 1];
        if (!IsPlainName(from) || !IsPlainName(to) || !(to == first || to.ends_with(".rsc"))) {
            return std::nullopt;
        }
        moves.push_back({journal.parent_path() / from, journal.parent_path() / to});
    }
    return moves;
}

// A source that is gone was moved before a kill. Only a temporary file replaces its target:
// the other moves go to places emptied first, and a move onto a file would lose it.
Status MakeMoves(const std::vector<PairedMove>& moves) {
    for (const PairedMove& move : moves) {
        if (move.from != TemporaryFileFor(move.to) && Exists(move.to)) {
            continue;
        }
        if (::rename(move.from.c_str(), move.to.c_str()) != 0 && errno != ENOENT) {
            return Error{"Cannot rename " + move.from.string() + " to " + move.to.string() + ": " +
                         std::strerror(errno)};
        }
    }
    return Status::Ok();
}

Status RemoveJournal(const std::filesystem::path& journal) {
    if (::unlink(journal.c_str()) == 0 || errno == ENOENT) {
        return Status::Ok();
    }
    return Error{"Cannot delete " + journal.string() + ": " + std::strerror(errno)};
}

}  // namespace

std::filesystem::path PairJournalFor(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += kJournalSuffix;
    return journal;
}

Status MoveAsPair(const std::vector<PairedMove>& moves) {
    const std::filesystem::path& first = moves.front().to;
    std::vector<PairedMove> present;
    for (const PairedMove& move : moves) {
        if (FolderOf(move.from) != FolderOf(first) || FolderOf(move.to) != FolderOf(first)) {
            return Error{"Cannot move " + move.from.string() + " to " + move.to.string() +
                         " beside " + first.string()};
        }
        if (Exists(move.from)) {
            present.push_back(move);
        }
    }
    // One rename is whole by itself.
    if (present.size() < 2) {
        return MakeMoves(present);
    }
    const std::filesystem::path journal = PairJournalFor(first);
    if (Status written = WriteFileAtomically(journal, JournalText(present)); !written) {
        return written;
    }
    if (Status moved = MakeMoves(present); !moved) {
        return moved;
    }
    return RemoveJournal(journal);
}

Status WriteFilePair(const std::filesystem::path& first, std::string_view firstContent,
                     const std::filesystem::path& second, std::string_view secondContent) {
    if (Status finished = FinishInterruptedPair(first, second); !finished) {
        return finished;
    }
    if (Status written = WriteTemporaryFile(first, firstContent); !written) {
        return written;
    }
    if (Status written = WriteTemporaryFile(second, secondContent); !written) {
        RemoveStaleTemporaryFile(first);
        return written;
    }
    return MoveAsPair({{TemporaryFileFor(first), first}, {TemporaryFileFor(second), second}});
}

Status FinishInterruptedPair(const std::filesystem::path& first,
                             const std::filesystem::path& second) {
    const std::filesystem::path journal = PairJournalFor(first);
    if (!NothingAtPath(journal)) {
        Result<std::string> text = ReadWholeFile(journal, kMaxJournalBytes);
        if (!text) {
            return Error{Utf8FromCp1252(text.error())};
        }
        if (std::optional<std::vector<PairedMove>> moves = JournalMoves(journal, *text)) {
            if (Status moved = MakeMoves(*moves); !moved) {
                return moved;
            }
        }
        if (Status removed = RemoveJournal(journal); !removed) {
            return removed;
        }
    }
    RemoveStaleTemporaryFile(journal);
    RemoveStaleTemporaryFile(first);
    RemoveStaleTemporaryFile(second);
    return Status::Ok();
}

}  // namespace kv
