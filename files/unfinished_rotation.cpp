#include "files/unfinished_rotation.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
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

constexpr std::string_view kKeptFolderStem = "kv_archive_kept_";

// The number of a kept folder's name; nothing for another name.
std::optional<int> KeptFolderNumber(std::string_view name) {
    if (!name.starts_with(kKeptFolderStem)) {
        return std::nullopt;
    }
    name.remove_prefix(kKeptFolderStem.size());
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size() || name.starts_with('0')) {
        return std::nullopt;
    }
    return number;
}

// True when the folder holds a file that a keeping moved there: every one is named as a file of
// the copies is. A user's folder of a kept folder's name holds none.
bool HoldsKeptFiles(const std::filesystem::path& kept) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(kept, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with("kv_archive_")) {
            return true;
        }
    }
    return false;
}

// Every folder of kept files there is, by their numbers: those the record names, and those that a
// keeping made in a run that could not write the record, which no record names.
std::vector<std::string> KeptFoldersThere(const std::filesystem::path& folder,
                                          const KeptFilesRecord& record) {
    std::vector<std::pair<int, std::string>> there;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        const std::optional<int> number = KeptFolderNumber(name);
        if (number && IsFolder(entry->path()) &&
            (std::ranges::find(record.folders, name) != record.folders.end() ||
             HoldsKeptFiles(entry->path()))) {
            there.emplace_back(*number, std::move(name));
        }
    }
    std::ranges::sort(there);
    std::vector<std::string> names;
    for (auto& [number, name] : there) {
        names.push_back(std::move(name));
    }
    return names;
}

// The first folder name of kept files that nothing takes: a user's file or folder of that name
// stays as it is.
std::string FreeKeptFolderName(const std::filesystem::path& folder) {
    for (int n = 1;; ++n) {
        std::string name = std::string(kKeptFolderStem) + std::to_string(n);
        if (IsFree(folder / name)) {
            return name;
        }
    }
}

// A write's temporary is kept under a name that is no temporary's: any open or write in the kept
// folder cleans it up first, and would take it for a killed write's leftover.
std::string KeptFileName(const std::filesystem::path& file, const MoveOfACopy& move) {
    for (const std::filesystem::path& target : {move.toFirst, move.toSecond}) {
        if (file == TemporaryFileFor(target)) {
            return KeptTemporaryOf(target).filename().string();
        }
    }
    return file.filename().string();
}

// A file of a kept folder by its way from the backup folder, as the record names it.
std::string KeptFileWay(const std::string& keptFolder, const std::string& name) {
    return keptFolder + "/" + name;
}

// The record names the folders of kept files still there, and what it holds of them alone.
void RecordTheKeptFoldersThere(const std::filesystem::path& folder, KeptFilesRecord& record) {
    record.folders = KeptFoldersThere(folder, record);
    std::erase_if(record.ownLists, [&](const KeptOwnList& list) {
        return std::ranges::find(record.folders,
                                 std::filesystem::path(list.file).begin()->string()) ==
               record.folders.end();
    });
}

// What is at the name of the kept project file's own list when the keeping begins, where that can
// be told; a list there then is not one that a later save wrote.
std::optional<KeptOwnList> OwnListAsKept(const std::string& keptFolder,
                                         const std::filesystem::path& ownList) {
    KeptOwnList list{KeptFileWay(keptFolder, ownList.filename().string()), std::nullopt};
    if (IsLeftOfTheMove(ownList)) {
        list.asKept = ContentMarkOf(ownList);
        if (!list.asKept) {
            return std::nullopt;
        }
    }
    return list;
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

std::filesystem::path KeptTemporaryOf(const std::filesystem::path& file) {
    std::filesystem::path kept = TemporaryFileFor(file);
    kept += ".kept";
    return kept;
}

bool IsKeptFolderName(std::string_view name) {
    return KeptFolderNumber(name).has_value();
}

Result<std::filesystem::path> ListKeptWith(const std::filesystem::path& keptFolder,
                                           const MoveOfACopy& move, const KeptFilesRecord& record) {
    const std::filesystem::path projectBefore = keptFolder / KeptFileName(move.from.first, move);
    const std::filesystem::path listBefore = keptFolder / KeptFileName(move.from.second, move);
    const std::filesystem::path listAfter = keptFolder / move.toSecond.filename();
    // Moved, while its list was not, or is nowhere.
    const bool movedAlone =
        NothingAtPath(projectBefore) && (!NothingAtPath(listBefore) || NothingAtPath(listAfter));
    // Without a list of its own there, no save wrote one.
    if (!movedAlone || NothingAtPath(listAfter)) {
        return movedAlone ? listBefore : listAfter;
    }
    const std::string way =
        KeptFileWay(keptFolder.filename().string(), listAfter.filename().string());
    const auto kept = std::ranges::find(record.ownLists, way, &KeptOwnList::file);
    const std::optional<ContentMark> now = ContentMarkOf(listAfter);
    if (kept == record.ownLists.end() || !now) {
        return Error{"a backup rotation kept it apart with its resource list " +
                     PathText(listBefore) + ", and which of that list and " + PathText(listAfter) +
                     ", which a save of the project file may have written since, goes with it "
                     "cannot be told"};
    }
    return now == kept->asKept ? listBefore : listAfter;
}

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
                                      KeptFilesRecord& record,
                                      UnwrittenKeptFilesRecord& unwritten) {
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
        const std::string to = KeptFileWay(kept, KeptFileName(file, move));
        const std::string holds = WhatTheFileHolds(file, told);
        moves.push_back({file.filename().string(), to});
        text += "\r\n" + PathText(file) + " (" + move.copy + "'s " + role + ")" + holds +
                (holds.empty() ? " is now " : " it is now ") + PathText(folder / to) + ".";
    }
    // Last, so that a kill meanwhile leaves the journal beside the files left. Kept under a name
    // that no open reads as a journal of the kept files.
    for (const JournalOfTheMove& journal : journals) {
        const std::string to = KeptFileWay(kept, journal.path.filename().string() + ".journal");
        moves.push_back({journal.path.filename().string(), to});
        text += "\r\n" + PathText(journal.path) + ", its journal, is now " + PathText(folder / to) +
                ".";
    }
    RecordTheKeptFoldersThere(folder, record);
    record.folders.push_back(kept);
    if (std::optional<KeptOwnList> own = OwnListAsKept(kept, move.toSecond)) {
        record.ownLists.push_back(std::move(*own));
    }
    record.moves = std::move(moves);
    record.toSay += (record.toSay.empty() ? "" : "\r\n") + text;
    // Before the first move, so that a kill at any later step leaves the next rotation the
    // keeping to finish and its words to say. Without the record the files are kept all the same:
    // left where they are, they would stop every later rotation.
    if (Status recorded = WriteKeptFilesRecord(record, unwritten); !recorded) {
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
    const std::vector<std::string> there = KeptFoldersThere(folder, record);
    std::string text = record.toSay + "\r\nThe backup folder holds " +
                       (there.size() == 1 ? std::string("one folder")
                                          : std::to_string(there.size()) + " folders") +
                       " of files kept apart, which the program never removes:";
    for (const std::string& kept : there) {
        text += "\r\n" + PathText(folder / kept);
    }
    return text;
}

Status ForgetWhatWasSaid(const std::filesystem::path& folder, KeptFilesRecord& record,
                         UnwrittenKeptFilesRecord& unwritten) {
    record.moves.clear();
    record.toSay.clear();
    RecordTheKeptFoldersThere(folder, record);
    return WriteKeptFilesRecord(record, unwritten);
}

}  // namespace kv
