#pragma once
// The journal of two files put in place as one (files/paired_files.h): beside the first file,
// before the first rename, it names every rename of the pair, so that the pair can be completed
// after a kill and no clean-up takes a temporary file that a rename is still to put in place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_version.h"

namespace kv {

// A rename of one file of a pair; both paths in one folder, which need not be the folder of the
// pair's first file. The journal keeps the version of the file to move, so that a completion
// never moves another file made under its name since, and the mark of the content that the
// move leaves at its target where the writer gave one (journals of older writers have none).
struct PairedMove {
    std::filesystem::path from;
    std::filesystem::path to;
    FileVersion source{};
    std::optional<ContentMark> content{};
};

// No journal of ours is longer.
inline constexpr uintmax_t kMaxPairJournalBytes = 4096;

// The journal of the pair whose first file is at path: path followed by a mark made from its
// name and ".kvpair" (base/marked_names.h).
std::filesystem::path PairJournalFor(const std::filesystem::path& path);

// True for the name of a pair's journal.
bool IsPairJournalName(std::string_view name);

// The journal's text for the moves, with their sources' versions and content marks.
std::string PairJournalText(const std::filesystem::path& journal,
                            const std::vector<PairedMove>& moves);

// The moves that a journal's text names; nothing for a text in any other form (one that a kill
// cut short in a name included).
std::optional<std::vector<PairedMove>> PairJournalMoves(const std::filesystem::path& journal,
                                                        std::string_view text);

}  // namespace kv
