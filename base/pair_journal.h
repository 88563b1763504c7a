#pragma once
// The journal of two files put in place as one (files/paired_files.h): beside the first file,
// before the first rename, it names every rename of the pair, so that the pair can be completed
// after a kill and no clean-up takes a temporary file that a rename is still to put in place.

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/content_mark.h"
#include "base/file_version.h"
#include "base/result.h"

namespace kv {

// What a move's target held when its save began: a content, or no file (nothing marked).
struct ReplacedContent {
    std::optional<ContentMark> mark;
    bool operator==(const ReplacedContent& other) const = default;
};

// A rename of one file of a pair; both paths in one folder, which need not be the folder of the
// pair's first file. The journal keeps the version of the file to move, so that a completion
// never moves another file made under its name since, and the marks of the content that the
// move leaves at its target and of what the target held when the save began, so that every file
// of a killed save is told by what it holds. Journals of earlier writers lack the marks (their
// checksums are read but not trusted), and the earliest the version too.
struct PairedMove {
    std::filesystem::path from;
    std::filesystem::path to;
    std::optional<FileVersion> source{};
    std::optional<ContentMark> content{};
    std::optional<ReplacedContent> replaced{};

    // True when the journal tells both what the move leaves and what it replaces.
    bool IsMarked() const { return content && replaced; }
};

// The longest way a journal writes from its folder to a file in another: a step up ("../", three
// bytes) for each folder of a path as long as the system takes, at least two bytes a folder, then
// down such a path.
inline constexpr uintmax_t kLongestJournalWay = PATH_MAX / 2 * 3 + PATH_MAX;
// What a journal records of a move besides its two paths: a version, two marks, and the bytes that
// end and part them.
inline constexpr uintmax_t kLongestMoveRecord = 256;
// No journal of ours is longer: the two moves of a pair at the longest ways. A writer refuses a
// pair whose journal would be longer, so every journal it writes is read back.
inline constexpr uintmax_t kMaxPairJournalBytes =
    2 * (2 * (kLongestJournalWay + 1) + kLongestMoveRecord);

// The journal of the pair whose first file is at path: path followed by a mark made from its
// name and ".kvpair" (base/marked_names.h).
std::filesystem::path PairJournalFor(const std::filesystem::path& path);

// The journal of the pair whose first file is at path, whatever the spelling of its name that the
// save was made by: PairJournalFor(path) when something is there; else, where the folder takes
// the name in another letter case for the same file, one of this form beside it whose first file
// is that file by another spelling, letters beyond ASCII included; else PairJournalFor(path). An
// error, naming every such file and journal, where the program cannot tell whether one of them is
// this file (base/paired_names.h, SpellingsOfOneName).
[[nodiscard]] Result<std::filesystem::path> PairJournalOf(const std::filesystem::path& path);

// Where the earliest writers put that journal: path followed by ".kvpair". It names the moves
// alone.
std::filesystem::path EarliestPairJournalFor(const std::filesystem::path& path);

// True for the name of a pair's journal, of any writer.
bool IsPairJournalName(std::string_view name);

// The first file of the pair whose journal is at journal.
std::filesystem::path FirstFileOfPairJournal(const std::filesystem::path& journal);

// The journal's text for the moves, with their sources' versions and, for marked moves, the
// content marks. A journal of no moves (a rewrite of the first file alone, which holds it so that
// no save of the pair moves meanwhile) says so in words of its own; earlier rewrites wrote one
// zero byte.
std::string PairJournalText(const std::filesystem::path& journal,
                            const std::vector<PairedMove>& moves);

// What a journal's text tells.
struct PairJournalReading {
    // The moves it names, in the form its name tells, to both files of a pair, or none (a
    // rewrite's form; or one zero byte, or empty, as earlier rewrites and a kill before a
    // rewrite's bytes leave it, which a pair's journal cut or changed reads alike: only the files
    // beside it can tell); nothing for a text in any other form: cut short by a kill, changed
    // since, or a later version's.
    std::optional<std::vector<PairedMove>> moves;
    // Not read, but laid out as this version lays a journal out, with more recorded of each move
    // than this version records, as a later version may record it.
    bool isLaterForm = false;
    // No moves, in the rewrite's own words: never a pair's journal cut or changed.
    bool isRewrites = false;
};
PairJournalReading ReadPairJournal(const std::filesystem::path& journal, std::string_view text);

// The moves of ReadPairJournal alone.
std::optional<std::vector<PairedMove>> PairJournalMoves(const std::filesystem::path& journal,
                                                        std::string_view text);

}  // namespace kv
