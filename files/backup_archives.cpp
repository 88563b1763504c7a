#include "files/backup_archives.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/message_box.h"
#include "app/program_files.h"
#include "base/atomic_write.h"
#include "base/content_mark.h"
#include "base/cp1252.h"
#include "base/file_version.h"
#include "base/result.h"
#include "base/whole_file.h"
#include "files/backup_marks.h"
#include "files/files_state.h"
#include "files/kept_files_record.h"
#include "files/killed_save_finish.h"
#include "files/paired_files.h"
#include "files/project_file_writer.h"
#include "files/unfinished_rotation.h"
#include "platform/message_box.h"

namespace kv {

namespace {

constexpr int16_t kSavingMode = 2;
constexpr int kGenerations = 10;
constexpr std::string_view kStagedName = "kv_archive_new";
constexpr const char* kExtensions[] = {".prm", ".rsc"};

std::string ArchiveStem(int generation) {
    return "kv_archive_" + std::to_string(generation);
}

std::filesystem::path Archive(const std::filesystem::path& folder, int generation,
                              const char* extension) {
    return folder / (ArchiveStem(generation) + extension);
}

std::filesystem::path Staged(const std::filesystem::path& folder, const char* extension) {
    return folder / (std::string(kStagedName) + extension);
}

// A missing file is no failure: a young chain has gaps, and an older writer may have left a
// project file without its resource list.
Status RemoveFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return Status::Ok();
    }
    return Error{"Cannot delete " + PathText(path) + ": " + std::strerror(errno)};
}

Result<WrittenPairMarks> WriteStagedCopy(const std::filesystem::path& folder) {
    return WriteProjectCopy({Staged(folder, ".prm"), Staged(folder, ".rsc")});
}

// The mark of each file that the shift moves, by its path.
using MovingMarks = std::map<std::filesystem::path, ContentMark>;

// A file that the shift moves: of the staged copy (generation 0) or of generations 1 to 9; the
// tenth is dropped.
std::filesystem::path MovingFile(const std::filesystem::path& folder, int generation,
                                 const char* extension) {
    return generation == 0 ? Staged(folder, extension) : Archive(folder, generation, extension);
}

// Marks every file that the shift moves, for the journals of its moves: the staged copy's by the
// marks its write made, the others from the record where it names the file as it is, else from
// what the file holds. The record then names them all, so that the next rotation reads none.
Result<MovingMarks> MarkTheMovingFiles(const std::filesystem::path& folder,
                                       const WrittenPairMarks& staged) {
    const std::vector<MarkedVersion> recorded = ReadBackupMarks();
    std::vector<MarkedVersion> record;
    MovingMarks marks;
    for (int generation = 0; generation < kGenerations; ++generation) {
        for (const char* extension : kExtensions) {
            const std::filesystem::path file = MovingFile(folder, generation, extension);
            const std::optional<FileVersion> version = VersionOf(file);
            if (!version) {
                if (NothingAtPath(file)) {
                    continue;
                }
                return Error{"Cannot read " + PathText(file)};
            }
            std::optional<ContentMark> mark = generation != 0 ? RecordedMarkOf(recorded, *version)
                                              : extension == kExtensions[0] ? staged.first
                                                                            : staged.second;
            if (!mark) {
                mark = ContentMarkOf(file);
            }
            if (!mark) {
                return Error{"Cannot read " + PathText(file)};
            }
            marks.emplace(file, *mark);
            record.push_back({*version, *mark});
        }
    }
    // The record only spares the next rotation its reads: one not written costs no copy.
    (void)WriteBackupMarks(record);
    return marks;
}

// Moves a copy's two files, stem.prm and stem.rsc, to a generation's place as a pair, with the
// marks of their contents: a killed move is finished only on what the files hold.
Status MoveCopy(const std::filesystem::path& folder, const std::string& stem, int generation,
                const MovingMarks& marks) {
    std::vector<PairedMove> moves;
    for (const char* extension : kExtensions) {
        const std::filesystem::path from = folder / (stem + extension);
        const auto marked = marks.find(from);
        moves.push_back(
            {from,
             Archive(folder, generation, extension),
             {},
             marked == marks.end() ? std::nullopt : std::optional<ContentMark>(marked->second)});
    }
    return MoveAsPair(moves);
}

// The oldest generation goes first, so each generation moves into an empty place. The project
// file of the dropped one goes before its resource list: a list alone cannot be opened.
Status ShiftGenerations(const std::filesystem::path& folder, const MovingMarks& marks) {
    for (const char* extension : kExtensions) {
        if (Status removed = RemoveFile(Archive(folder, kGenerations, extension)); !removed) {
            return removed;
        }
    }
    for (int i = kGenerations - 1; i >= 1; --i) {
        if (Status moved = MoveCopy(folder, ArchiveStem(i), i + 1, marks); !moved) {
            return moved;
        }
    }
    return MoveCopy(folder, std::string(kStagedName), 1, marks);
}

// The move of the copy one generation newer into a generation's place.
MoveOfACopy MoveOfGeneration(const std::filesystem::path& folder, int generation) {
    return {
        generation == 1 ? std::string("the new copy") : "copy " + std::to_string(generation - 1),
        "move",
        {MovingFile(folder, generation - 1, kExtensions[0]),
         MovingFile(folder, generation - 1, kExtensions[1])},
        Archive(folder, generation, kExtensions[0]),
        Archive(folder, generation, kExtensions[1])};
}

// The write of the new copy: its temporaries moved into the staged copy's place as a pair.
MoveOfACopy WriteOfTheNewCopy(const std::filesystem::path& folder) {
    const std::filesystem::path first = Staged(folder, kExtensions[0]);
    const std::filesystem::path second = Staged(folder, kExtensions[1]);
    return {"the new copy",
            "write",
            {TemporaryFileFor(first), TemporaryFileFor(second)},
            first,
            second};
}

// A rotation killed while it wrote the new copy or moved a generation left the journal of that
// pair. No other program rotates the copies, so a journal left where locks are refused is taken
// all the same. A write or move that cannot be finished would stop every later rotation: its files
// are kept apart, said once. A keeping that a kill cut short is finished first, so that the
// journal it moves last is not judged again.
Status FinishInterruptedRotation(const std::filesystem::path& folder, KeptFilesRecord& kept,
                                 UnwrittenKeptFilesRecord& unwritten) {
    if (Status keeping = FinishKeepingTheFiles(folder, kept); !keeping) {
        return keeping;
    }
    std::vector<MoveOfACopy> moves{WriteOfTheNewCopy(folder)};
    for (int g = 1; g <= kGenerations; ++g) {
        moves.push_back(MoveOfGeneration(folder, g));
    }
    for (const MoveOfACopy& move : moves) {
        const Result<KilledPairMove> finished =
            FinishKilledMoveOfCopies(move.toFirst, move.toSecond, move.from);
        if (!finished) {
            return Error{finished.error()};
        }
        if (*finished == KilledPairMove::kCannotBeFinished) {
            if (Status keeping = KeepTheFilesOfAnUnfinishedMove(folder, move, kept, unwritten);
                !keeping) {
                return keeping;
            }
        }
    }
    return Status::Ok();
}

Status RotateInFolder(const std::filesystem::path& folder, KeptFilesRecord& kept,
                      UnwrittenKeptFilesRecord& unwritten) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Error{"Cannot create " + PathText(folder) + ": " + error.message()};
    }
    WriteKeptFilesRecordLeftUnwritten(unwritten);
    kept = ReadKeptFilesRecord(unwritten);
    if (Status finished = FinishInterruptedRotation(folder, kept, unwritten); !finished) {
        return finished;
    }
    const Result<WrittenPairMarks> written = WriteStagedCopy(folder);
    const Result<MovingMarks> marks = written ? MarkTheMovingFiles(folder, *written)
                                              : Result<MovingMarks>(Error{written.error()});
    if (!marks) {
        for (const char* extension : kExtensions) {
            (void)RemoveFile(Staged(folder, extension));
        }
        return Error{marks.error()};
    }
    return ShiftGenerations(folder, *marks);
}

}  // namespace

std::filesystem::path BackupFolder() {
    return ProgramFile("backup");
}

void RotateBackupArchives(int16_t mode) {
    if (mode != kSavingMode) {
        return;
    }
    const std::filesystem::path folder = BackupFolder();
    // Held for the run where its file cannot be written.
    UnwrittenKeptFilesRecord& unwritten = Files().KeptFilesUnrecorded;
    KeptFilesRecord record;
    const Status rotated = RotateInFolder(folder, record, unwritten);
    const std::string kept = WhatToSayOfTheKeptFiles(folder, record);
    if (!rotated) {
        ShowMessage(
            "The backup copy of the project could not be made; the earlier copies are "
            "kept.\r\n" +
                (kept.empty() ? "" : kept + "\r\n") + rotated.error(),
            buttons::kOkOnly, "Warning");
    } else if (!kept.empty()) {
        ShowMessage(kept, buttons::kOkOnly, "Warning");
    }
    if (!kept.empty()) {
        // Not forgotten, it is only said again.
        (void)ForgetWhatWasSaid(folder, record, unwritten);
    }
}

std::optional<Result<std::filesystem::path>> KeptListOf(const std::filesystem::path& projectFile) {
    const std::filesystem::path kept = projectFile.parent_path();
    if (!IsKeptFolderName(kept.filename().string())) {
        return std::nullopt;
    }
    // The record names the kept folders of the backup folder alone.
    const KeptFilesRecord record = AreOneFolder(kept.parent_path(), BackupFolder())
                                       ? ReadKeptFilesRecord(Files().KeptFilesUnrecorded)
                                       : KeptFilesRecord{};
    if (projectFile.filename() == Staged(kept, kExtensions[0]).filename()) {
        return ListKeptWith(kept, WriteOfTheNewCopy(kept), record);
    }
    for (int g = 1; g <= kGenerations; ++g) {
        if (projectFile.filename() == Archive(kept, g, kExtensions[0]).filename()) {
            return ListKeptWith(kept, MoveOfGeneration(kept, g), record);
        }
    }
    return std::nullopt;
}

void SayWhatAKilledRotationLeftToSay() {
    UnwrittenKeptFilesRecord& unwritten = Files().KeptFilesUnrecorded;
    KeptFilesRecord record = ReadKeptFilesRecord(unwritten);
    if (record.toSay.empty()) {
        return;
    }
    const std::filesystem::path folder = BackupFolder();
    // A keeping cut short is said once its files are together; else the next rotation says it.
    if (!FinishKeepingTheFiles(folder, record)) {
        return;
    }
    if (const std::string kept = WhatToSayOfTheKeptFiles(folder, record); !kept.empty()) {
        ShowMessage(kept, buttons::kOkOnly, "Warning");
        (void)ForgetWhatWasSaid(folder, record, unwritten);
    }
}

}  // namespace kv
