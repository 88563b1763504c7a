#include "files/unfinished_rotation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/atomic_write.h"
#include "base/content_mark.h"
#include "base/cp1252.h"
#include "base/pair_journal.h"
#include "base/whole_file.h"

namespace kv {

namespace {

bool IsLeftOfTheMove(const std::filesystem::path& path) {
    return !NothingAtPath(path);
}

// What the journal of the move tells, as the rotation says it.
struct JournalOfTheMove {
    std::filesystem::path path;
    std::string why;                               // why the move cannot be finished
    std::optional<std::vector<PairedMove>> moves;  // nothing where the files cannot be told
};

JournalOfTheMove ReadJournalOfTheMove(const std::filesystem::path& journal) {
    const std::string named = "its journal, " + PathText(journal) + ", ";
    const std::string untold =
        ", and a move may have been made, so which copy each file holds cannot be told";
    const Result<std::string> text = ReadWholeFile(journal, kMaxPairJournalBytes);
    if (!text) {
        return {journal, named + "cannot be read (" + text.error() + ")" + untold, std::nullopt};
    }
    PairJournalReading reading = ReadPairJournal(journal, *text);
    if (reading.isLaterForm) {
        return {journal,
                named +
                    "was written by a later version of this program, in a form this version "
                    "cannot read" +
                    untold,
                std::nullopt};
    }
    if (!reading.moves || reading.moves->empty()) {
        return {journal,
                named + "cannot be read (cut short, or changed since it was written)" + untold,
                std::nullopt};
    }
    if (journal == EarliestPairJournalFor(FirstFileOfPairJournal(journal))) {
        return {journal,
                named +
                    "was written by an earlier version of this program, which recorded the "
                    "names of the files alone" +
                    untold,
                std::nullopt};
    }
    return {journal, "not every file of the move holds what " + named + "records",
            std::move(reading.moves)};
}

// What a file of the move holds, by the marks its journal records.
std::string WhatTheFileHolds(const std::filesystem::path& file, const JournalOfTheMove& journal) {
    if (!journal.moves) {
        return {};
    }
    for (const PairedMove& recorded : *journal.moves) {
        const bool isTarget = recorded.to.filename() == file.filename();
        if (!isTarget && recorded.from.filename() != file.filename()) {
            continue;
        }
        if (!recorded.IsMarked()) {
            return " cannot be told by what it holds;";
        }
        const std::optional<ContentMark> mark = ContentMarkOf(file);
        if (mark && mark == recorded.content) {
            return " holds what that rotation was moving;";
        }
        if (mark && isTarget && mark == recorded.replaced->mark) {
            return " holds what it held before that rotation;";
        }
        break;
    }
    return " holds data that rotation did not write;";
}

// A folder of its own for the kept files, beside the copies.
Result<std::filesystem::path> MakeKeptFolder(const std::filesystem::path& folder) {
    for (int n = 1;; ++n) {
        const std::filesystem::path kept = folder / ("kv_archive_kept_" + std::to_string(n));
        std::error_code error;
        if (std::filesystem::create_directory(kept, error)) {
            return kept;
        }
        if (error) {
            return Error{"Cannot create " + PathText(kept) + ": " + error.message()};
        }
    }
}

Status MoveToTheKeptFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Error{"Cannot rename " + PathText(from) + " to " + PathText(to) + ": " +
                     std::strerror(errno)};
    }
    return Status::Ok();
}

}  // namespace

Result<std::string> KeepTheFilesOfAnUnfinishedMove(const std::filesystem::path& folder,
                                                   const MoveOfACopy& move) {
    std::vector<JournalOfTheMove> journals;
    for (const std::filesystem::path& journal :
         {PairJournalFor(move.toFirst), EarliestPairJournalFor(move.toFirst)}) {
        if (IsLeftOfTheMove(journal)) {
            journals.push_back(ReadJournalOfTheMove(journal));
        }
    }
    const JournalOfTheMove told = journals.empty() ? JournalOfTheMove{} : journals.front();
    // Each file with what it is to the move.
    const std::pair<std::filesystem::path, std::string> files[] = {
        {move.from.first, "project file before the move"},
        {move.from.second, "resource list before the move"},
        {move.toFirst, "project file after the move"},
        {move.toSecond, "resource list after the move"}};
    const Result<std::filesystem::path> kept = MakeKeptFolder(folder);
    if (!kept) {
        return Error{kept.error()};
    }
    std::string text = "The backup copies' rotation that was moving " + move.copy +
                       " cannot be finished: " + told.why +
                       ". So that no copy is lost or mixed, its files are kept whole, under "
                       "names of their own, and the backups go on:";
    for (const auto& [file, role] : files) {
        if (!IsLeftOfTheMove(file)) {
            continue;
        }
        const std::filesystem::path to = *kept / file.filename();
        const std::string holds = WhatTheFileHolds(file, told);
        if (Status moved = MoveToTheKeptFolder(file, to); !moved) {
            return Error{text + "\r\n" + moved.error()};
        }
        text += "\r\n" + PathText(file) + " (" + move.copy + "'s " + role + ")" + holds +
                (holds.empty() ? " is now " : " it is now ") + PathText(to) + ".";
    }
    // Last, so that a kill meanwhile leaves the next rotation the journal of the files left. Kept
    // under a name that no open reads as a journal of the kept files.
    for (const JournalOfTheMove& journal : journals) {
        const std::filesystem::path to = *kept / (journal.path.filename().string() + ".journal");
        if (Status moved = MoveToTheKeptFolder(journal.path, to); !moved) {
            return Error{text + "\r\n" + moved.error()};
        }
        text += "\r\n" + PathText(journal.path) + ", its journal, is now " + PathText(to) + ".";
    }
    return text;
}

}  // namespace kv
