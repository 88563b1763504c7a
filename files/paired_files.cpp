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

// A move not made yet: its source is still there.
bool IsPending(const PairedMove& move) {
    return Exists(move.from);
}

// The moves of a journal that a pair write of ours left; nothing for any other text. Only the
// two files of the pair are targets, and only a temporary file replaces one: the other moves
// go to places emptied before, so a journal planted beside a project cannot move another
// file or put one over the project's own.
std::optional<std::vector<PairedMove>> JournalMoves(const std::filesystem::path& journal,
                                                    std::string_view text,
                                                    const std::filesystem::path& first,
                                                    const std::filesystem::path& second) {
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
    const std::filesystem::path folder = journal.parent_path();
    std::vector<PairedMove> moves;
    for (size_t i = 0; i < names.size(); i += 2) {
        if (!IsPlainName(names[i]) || !IsPlainName(names[i + 1])) {
            return std::nullopt;
        }
        const PairedMove move{folder / names[i], folder / names[i + 1]};
        const std::filesystem::path target = move.to.lexically_normal();
        if (target != first.lexically_normal() && target != second.lexically_normal()) {
            return std::nullopt;
        }
        if (IsPending(move) && move.from != TemporaryFileFor(move.to) && Exists(move.to)) {
            return std::nullopt;
        }
        moves.push_back(move);
    }
    return moves;
}

// A source that is gone was moved before a kill.
Status MakeMoves(const std::vector<PairedMove>& moves) {
    for (const PairedMove& move : moves) {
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
        if (IsPending(move)) {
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

Status WriteFilePair(const std::filesystem::path& firstPath, std::string_view firstContent,
                     const std::filesystem::path& secondPath, std::string_view secondContent) {
    // A save writes the files that links name, so the temporaries and the journal go beside
    // those files.
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    if (!firstFile) {
        return Status(Error{firstFile.error()});
    }
    const Result<std::filesystem::path> secondFile = FileToWrite(secondPath);
    if (!secondFile) {
        return Status(Error{secondFile.error()});
    }
    const std::filesystem::path& first = *firstFile;
    const std::filesystem::path& second = *secondFile;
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
    Status moved =
        MoveAsPair({{TemporaryFileFor(first), first}, {TemporaryFileFor(second), second}});
    // Without a journal no rename began (a full disk refused it), and the temporaries would
    // only hold the space.
    if (!moved && NothingAtPath(PairJournalFor(first))) {
        RemoveStaleTemporaryFile(first);
        RemoveStaleTemporaryFile(second);
    }
    return moved;
}

Status FinishInterruptedPair(const std::filesystem::path& firstPath,
                             const std::filesystem::path& secondPath) {
    // Where a save through links left its journal; a link that cannot be followed had none.
    const Result<std::filesystem::path> firstFile = FileToWrite(firstPath);
    const Result<std::filesystem::path> secondFile = FileToWrite(secondPath);
    const std::filesystem::path& first = firstFile ? *firstFile : firstPath;
    const std::filesystem::path& second = secondFile ? *secondFile : secondPath;
    const std::filesystem::path journal = PairJournalFor(first);
    if (!NothingAtPath(journal)) {
        Result<std::string> text = ReadWholeFile(journal, kMaxJournalBytes);
        if (!text) {
            return Error{Utf8FromCp1252(text.error())};
        }
        if (std::optional<std::vector<PairedMove>> moves =
                JournalMoves(journal, *text, first, second)) {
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
