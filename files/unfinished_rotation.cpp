#include "files/unfinished_rotation.h"

#include <sys/stat.h>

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
#include "base/file_version.h"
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

// Where nothing is, not even a link that leads nowhere.
bool IsFree(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The first folder name of kept files that nothing takes: a user's file or folder of that name
// stays as it is.
std::string FreeKeptFolderName(const std::filesystem::path& folder) {
    for (int n = 1;; ++n) {
        std::string name = "kv_archive_kept_" + std::to_string(n);
        if (IsFree(folder / name)) {
            return name;
        }
    }
}

// A write's temporary is kept under a name that is no temporary's: any open or write in the kept
// folder cleans it up first, and would take it for a killed write's leftover.
std::string KeptFileName(const std::filesystem::path& file, const MoveOfACopy& move) {
    const bool isTemporary =
        file == TemporaryFileFor(move.toFirst) || file == TemporaryFileFor(move.toSecond);
    return file.filename().string() + (isTemporary ? ".kept" : "");
}

Status MakeKeptFolder(const std::filesystem::path& kept) {
    std::error_code error;
    if (!std::filesystem::create_directory(kept, error) && !error && !IsFolder(kept)) {
        error = std::make_error_code(std::errc::file_exists);
    }
    if (error) {
        return Error{"Cannot create " + PathText(kept) + ": " + error.message()};
    }
    return Status::Ok();
}

}  // namespace

Status FinishKeepingTheFiles(const std::filesystem::path& folder, const KeptFilesRecord& record) {
    for (const KeptFileMove& move : record.moves) {
        const std::filesystem::path from = folder / move.from;
        const std::filesystem::path to = folder / move.to;
        // A target there is a move made: each is to a name of the keeping's own folder.
        if (!IsFree(to) || IsFree(from)) {
            continue;
        }
        if (Status made = MakeKeptFolder(to.parent_path()); !made) {
            return made;
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return Error{"Cannot rename " + PathText(from) + " to " + PathText(to) + ": " +
                         std::strerror(errno)};
        }
    }
    return Status::Ok();
}

Status KeepTheFilesOfAnUnfinishedMove(const std::filesystem::path& folder, const MoveOfACopy& move,
                                      KeptFilesRecord& record) {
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
        {move.from.first, "project file before the " + move.step},
        {move.from.second, "resource list before the " + move.step},
        {move.toFirst, "project file after the " + move.step},
        {move.toSecond, "resource list after the " + move.step}};
    const std::string kept = FreeKeptFolderName(folder);
    std::string text = "The backup copies' rotation that was " +
                       std::string(move.step == "move" ? "moving " : "writing ") + move.copy +
                       " cannot be finished: " + told.why +
                       ". So that no copy is lost or mixed, its files are kept whole, under "
                       "names of their own, and the backups go on:";
    std::vector<KeptFileMove> moves;
    for (const auto& [file, role] : files) {
        if (!IsLeftOfTheMove(file)) {
            continue;
        }
        const std::string to = kept + "/" + KeptFileName(file, move);
        const std::string holds = WhatTheFileHolds(file, told);
        moves.push_back({file.filename().string(), to});
        text += "\r\n" + PathText(file) + " (" + move.copy + "'s " + role + ")" + holds +
                (holds.empty() ? " is now " : " it is now ") + PathText(folder / to) + ".";
    }
    // Last, so that a kill meanwhile leaves the journal beside the files left. Kept under a name
    // that no open reads as a journal of the kept files.
    for (const JournalOfTheMove& journal : journals) {
        const std::string to = kept + "/" + journal.path.filename().string() + ".journal";
        moves.push_back({journal.path.filename().string(), to});
        text += "\r\n" + PathText(journal.path) + ", its journal, is now " + PathText(folder / to) +
                ".";
    }
    record.folders.push_back(kept);
    record.moves = std::move(moves);
    record.toSay += (record.toSay.empty() ? "" : "\r\n") + text;
    // Before the first move, so that a kill at any later step leaves the next rotation the
    // keeping to finish and its words to say. Without the record the files are kept all the same:
    // left where they are, they would stop every later rotation.
    if (Status recorded = WriteKeptFilesRecord(record); !recorded) {
        record.toSay += "\r\nThe record of the files kept apart cannot be written (" +
                        recorded.error() + "), so this is said now, once.";
    }
    return FinishKeepingTheFiles(folder, record);
}

std::string WhatToSayOfTheKeptFiles(const std::filesystem::path& folder,
                                    const KeptFilesRecord& record) {
    if (record.toSay.empty()) {
        return {};
    }
    for (const KeptFileMove& move : record.moves) {
        if (IsFree(folder / move.to) && !IsFree(folder / move.from)) {
            return {};
        }
    }
    std::vector<std::string> there;
    for (const std::string& kept : record.folders) {
        if (IsFolder(folder / kept)) {
            there.push_back(PathText(folder / kept));
        }
    }
    std::string text = record.toSay + "\r\nThe backup folder holds " +
                       (there.size() == 1 ? std::string("one folder")
                                          : std::to_string(there.size()) + " folders") +
                       " of files kept apart, which the program never removes:";
    for (const std::string& kept : there) {
        text += "\r\n" + kept;
    }
    return text;
}

Status ForgetWhatWasSaid(const std::filesystem::path& folder, KeptFilesRecord& record) {
    record.moves.clear();
    record.toSay.clear();
    std::erase_if(record.folders,
                  [&](const std::string& kept) { return !IsFolder(folder / kept); });
    return WriteKeptFilesRecord(record);
}

}  // namespace kv
