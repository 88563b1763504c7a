#include "files/killed_save_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "base/content_mark.h"
#include "base/cp1252.h"
#include "base/file_version.h"

namespace kv {

namespace {

bool IsAnythingAt(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// What a move's source holds: the save's new data for the target, nothing of the save's (gone,
// or a running writer's file), or data the save did not write.
enum class SourceHolds { kNew, kGone, kChanged };
// What a move's target holds: the save's new data, what it held when the save began (no file
// where there was none), data changed since, or nothing where there was a file.
enum class TargetHolds { kNew, kReplaced, kChanged, kGone };

struct MoveSeen {
    const PairedMove* move = nullptr;
    SourceHolds source = SourceHolds::kGone;
    TargetHolds target = TargetHolds::kGone;
    // The file at the target is the very file the save wrote at the source: the save moved it.
    bool movedHere = false;

    bool IsMade() const { return source == SourceHolds::kGone && target == TargetHolds::kNew; }
    // A new content the same as the replaced one leaves the target as it was.
    bool HoldsReplaced() const {
        return target == TargetHolds::kReplaced ||
               (target == TargetHolds::kNew && move->replaced->mark == move->content);
    }
    bool IsToMake() const {
        return source == SourceHolds::kNew &&
               (target == TargetHolds::kNew || target == TargetHolds::kReplaced);
    }
    // Changed since the save moved its new data there.
    bool HoldsChangedNew() const {
        return source == SourceHolds::kGone && target == TargetHolds::kChanged && movedHere;
    }
    bool IsTargetThere() const {
        return target != TargetHolds::kGone &&
               !(target == TargetHolds::kReplaced && !move->replaced->mark);
    }
};

MoveSeen SeeMove(const PairedMove& move, const IsHeldByARunningWriter& isRunningWritersFile) {
    MoveSeen seen{&move};
    // Held or not: a clean-up that looks at it holds it for a moment.
    if (ContentMarkOf(move.from) == move.content) {
        seen.source = SourceHolds::kNew;
    } else if (!IsAnythingAt(move.from) || isRunningWritersFile(move.from)) {
        seen.source = SourceHolds::kGone;
    } else {
        seen.source = SourceHolds::kChanged;
    }
    if (!IsAnythingAt(move.to)) {
        seen.target = move.replaced->mark ? TargetHolds::kGone : TargetHolds::kReplaced;
    } else if (const std::optional<ContentMark> now = ContentMarkOf(move.to);
               now && now == move.content) {
        seen.target = TargetHolds::kNew;
    } else if (now && now == move.replaced->mark) {
        seen.target = TargetHolds::kReplaced;
    } else {
        seen.target = TargetHolds::kChanged;
    }
    const std::optional<FileVersion> there = VersionOf(move.to);
    seen.movedHere = there && move.source && there->device == move.source->device &&
                     there->number == move.source->number;
    return seen;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return list;
}

std::string TargetsOf(const std::vector<PairedMove>& moves) {
    if (moves.empty()) {
        return "the places of its files";
    }
    std::vector<std::string> targets;
    for (const PairedMove& move : moves) {
        targets.push_back(PathText(move.to));
    }
    return Joined(targets);
}

std::string Header(const std::filesystem::path& journal) {
    return "The save that " + PathText(journal) +
           " records cannot be finished, and no file was changed";
}

std::string ItOrThem(const std::vector<std::string>& names) {
    return names.size() == 1 ? "it" : "them";
}

// Steps joined as the user takes them, the last after "then".
std::string Steps(const std::vector<std::string>& steps) {
    std::string text;
    for (size_t i = 0; i < steps.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == steps.size() ? "; then " : "; ") + steps[i];
    }
    return text + ".";
}

// The sources of ours still there: kept out of the folder, or the clean-up after the journal
// takes them with what they hold.
std::vector<std::string> SourcesThere(const std::vector<PairedMove>& moves) {
    std::vector<std::string> there;
    for (const PairedMove& move : moves) {
        if (IsAnythingAt(move.from)) {
            there.push_back(PathText(move.from));
        }
    }
    return there;
}

// The way where what the files hold cannot tell a pair of one save, or a changed file's save:
// the user, who can look into the files, puts one in place.
std::string WayByTheUser(const std::filesystem::path& journal, const std::vector<PairedMove>& moves,
                         bool theOnlyWay) {
    const std::vector<std::string> sources = SourcesThere(moves);
    return std::string(
               theOnlyWay
                   ? "\r\nWhich save each file belongs to cannot be told from what it holds: "
                   : "\r\nFor any other pair of one save: ") +
           "put the files of one save at " + TargetsOf(moves) +
           " (moving out of the folder what is there now), " +
           (sources.empty() ? ""
                            : "move " + Joined(sources) + " out of the folder if " +
                                  (sources.size() == 1 ? "it is" : "they are") + " still there, ") +
           "then delete " + PathText(journal) + ".";
}

// Each file of the save, by what its content shows.
std::string WhatEachFileHolds(const MoveSeen& seen) {
    const std::string from = PathText(seen.move->from);
    std::string text = "\r\n" + PathText(seen.move->to);
    switch (seen.target) {
        case TargetHolds::kNew:
            text += " holds that save's new data;";
            break;
        case TargetHolds::kReplaced:
            text += !seen.move->replaced->mark ? " does not exist, as before that save;"
                    : seen.movedHere ? " is the file that save moved there, holding again the "
                                       "data that save replaced;"
                                     : " holds the data that save replaced;";
            break;
        case TargetHolds::kChanged:
            text += seen.HoldsChangedNew()
                        ? " is the file that save moved there, changed since;"
                        : " holds neither that save's new data nor the data it replaced;";
            break;
        case TargetHolds::kGone:
            text += " does not exist, though it held data when that save began;";
            break;
    }
    switch (seen.source) {
        case SourceHolds::kNew:
            return text + " " + from + " holds that save's new data for it.";
        case SourceHolds::kGone:
            return text + " " + from +
                   (seen.target == TargetHolds::kNew || seen.movedHere
                        ? " was moved there."
                        : ", which held that save's new data for it, is gone.");
        case SourceHolds::kChanged:
            return text + " " + from + " holds data that save did not write.";
    }
    return text;
}

// The way to the new pair: every target that holds no new data gets its move's source, which must
// hold it. A source the user moved away, whose target content shows unreplaced, can be put back,
// but not one the save renamed there itself, whose new data was replaced since;
// the open makes the moves whose targets hold what they held, the user the others, after moving
// out of the folder what their targets hold.
std::optional<std::string> WayToTheNewPair(const std::vector<MoveSeen>& seen) {
    std::vector<std::string> putBack;
    std::vector<std::string> steps;
    for (const MoveSeen& move : seen) {
        if (move.target == TargetHolds::kNew) {
            continue;
        }
        const std::string from = PathText(move.move->from);
        const std::string to = PathText(move.move->to);
        if (move.source == SourceHolds::kNew) {
            if (move.target != TargetHolds::kReplaced) {
                steps.push_back(
                    (move.IsTargetThere() ? "move " + to + " out of the folder, " : "") +
                    "rename " + from + " to " + to);
            }
        } else if (move.source == SourceHolds::kGone && move.target == TargetHolds::kReplaced &&
                   !move.movedHere) {
            putBack.push_back(from);
        } else {
            return std::nullopt;
        }
    }
    if (!putBack.empty()) {
        steps.insert(steps.begin(), "if you moved " + Joined(putBack) + " elsewhere, put " +
                                        ItOrThem(putBack) + " back");
    }
    steps.push_back("open the project again");
    return "\r\nFor the whole new pair: " + Steps(steps);
}

// The way to the pair the save was to replace: only where the save replaced no file, and one of
// them is there.
std::optional<std::string> WayToTheOlderPair(const std::filesystem::path& journal,
                                             const std::vector<MoveSeen>& seen,
                                             const std::vector<PairedMove>& moves) {
    bool anyThere = false;
    for (const MoveSeen& move : seen) {
        if (!move.HoldsReplaced()) {
            return std::nullopt;
        }
        anyThere = anyThere || move.IsTargetThere();
    }
    if (!anyThere) {
        return std::nullopt;
    }
    const std::vector<std::string> sources = SourcesThere(moves);
    return "\r\nFor the whole older pair: " +
           (sources.empty() ? "" : "move " + Joined(sources) + " out of the folder, then ") +
           "delete " + PathText(journal) + ".";
}

KilledSaveCheck CheckByContent(const std::filesystem::path& journal,
                               const std::vector<PairedMove>& moves,
                               const IsHeldByARunningWriter& isRunningWritersFile) {
    std::vector<MoveSeen> seen;
    KilledSaveCheck check;
    bool finishable = true;
    for (const PairedMove& move : moves) {
        seen.push_back(SeeMove(move, isRunningWritersFile));
        finishable = finishable && (seen.back().IsMade() || seen.back().IsToMake());
        if (seen.back().IsToMake()) {
            check.toMake.push_back(move);
        }
    }
    if (finishable) {
        return check;
    }
    check.toMake.clear();
    check.refusal = Header(journal) + ":";
    for (const MoveSeen& move : seen) {
        check.refusal += WhatEachFileHolds(move);
    }
    const std::optional<std::string> toNew = WayToTheNewPair(seen);
    const std::optional<std::string> toOlder = WayToTheOlderPair(journal, seen, moves);
    check.refusal += toNew.value_or("") + toOlder.value_or("");
    // Whose a changed file is, what it holds cannot tell: an edit of the save's file and a copy
    // of another save's put over it look alike.
    const bool anyChanged = std::any_of(seen.begin(), seen.end(), [](const MoveSeen& move) {
        return move.target == TargetHolds::kChanged;
    });
    if (anyChanged || (!toNew && !toOlder)) {
        check.refusal += WayByTheUser(journal, moves, !toNew && !toOlder);
    }
    return check;
}

// Every file that a journal names, where what each holds cannot be told.
std::string FilesNotTold(const std::filesystem::path& journal, const std::vector<PairedMove>& moves,
                         const std::string& why) {
    std::string text = Header(journal) + ": " + why;
    for (const PairedMove& move : moves) {
        text += "\r\n" + PathText(move.to) +
                (IsAnythingAt(move.to) ? " is there; " : " does not exist; ") +
                PathText(move.from) + ", which was to replace it, " +
                (IsAnythingAt(move.from) ? "is there." : "does not exist.");
    }
    return text + WayByTheUser(journal, moves, true);
}

bool IsAsRecorded(const PairedMove& move, const std::filesystem::path& path) {
    const std::optional<FileVersion> now = VersionOf(path);
    return move.source && now && IsSameFileWherever(*move.source, *now);
}

// A journal that tells no contents: its source's size and time, to the nanosecond, which a
// rename keeps, stand for what the save wrote.
KilledSaveCheck CheckByTimes(const std::filesystem::path& journal,
                             const std::vector<PairedMove>& moves,
                             const IsHeldByARunningWriter& isRunningWritersFile) {
    KilledSaveCheck check;
    for (const PairedMove& move : moves) {
        if (IsAsRecorded(move, move.from)) {
            check.toMake.push_back(move);
        } else if ((IsAnythingAt(move.from) && !isRunningWritersFile(move.from)) ||
                   !IsAsRecorded(move, move.to)) {
            check.toMake.clear();
            check.refusal = FilesNotTold(
                journal, moves,
                "an earlier version of this program wrote it without recording what the files "
                "hold, and they are not as it recorded them (a copy keeps no file's time), so what "
                "each holds cannot be told.");
            return check;
        }
    }
    return check;
}

}  // namespace

KilledSaveCheck CheckKilledSave(const std::filesystem::path& journal,
                                const std::vector<PairedMove>& moves,
                                const IsHeldByARunningWriter& isRunningWritersFile) {
    for (const PairedMove& move : moves) {
        if (!move.IsMarked()) {
            return CheckByTimes(journal, moves, isRunningWritersFile);
        }
    }
    return CheckByContent(journal, moves, isRunningWritersFile);
}

std::string WhyAnEarliestSaveIsNotFinished(const std::filesystem::path& journal,
                                           const std::vector<PairedMove>& moves) {
    return FilesNotTold(journal, moves,
                        "an earlier version of this program wrote it, recording the names of the "
                        "files alone, so what each holds cannot be told.");
}

std::string WhyAnUnreadSaveIsNotFinished(const std::filesystem::path& journal,
                                         const std::vector<PairedMove>& moves, bool isLaterForm) {
    const std::string unread =
        isLaterForm ? "a later version of this program wrote it, in a form this version cannot "
                      "read (that version can finish the save)"
                    : "it cannot be read (cut short, or changed since it was written)";
    return FilesNotTold(journal, moves,
                        unread +
                            ", and the files that save was to move are not all where it left "
                            "them, so a move may have been made and what each file holds cannot "
                            "be told.");
}

}  // namespace kv
