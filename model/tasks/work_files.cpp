/*
 * Opens, flushes, closes and deletes the record files behind both sets, driven by one table that
 * pairs each file with its name, record length and blank record. The two backups stand outside
 * that table, because Open only deletes their old files and leaves opening them to the first
 * backup; flushing and closing still cover them. A WorkFilesScope installs an object that Work
 * then hands out, without owning it, and nested scopes must end in the reverse of the order they
 * began.
 */
#include "model/tasks/work_files.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kv {

namespace {

WorkFiles* installedWorkFiles = nullptr;

struct FileOfSet {
    RecordFile& file;
    const char* name;
    size_t recordLength;
    std::string (*blank)();
};

// The encoding of a default-constructed record, as a plain function whose address fits
// FileOfSet::blank.
template <class Record>
std::string BlankOf() {
    return Record{}.Encode();
}

std::array<FileOfSet, 10> FilesOf(WorkFiles& files) {
    return {
        {{files.current.tasks.file(), kCurrentTaskFile, TaskRecord::kSize, BlankOf<TaskRecord>},
         {files.current.labels.file(), kCurrentLabelFile, LabelRecord::kSize, BlankOf<LabelRecord>},
         {files.current.notes.file(), kCurrentNoteFile, NoteRecord::kSize, BlankOf<NoteRecord>},
         {files.current.predecessors.file(), kCurrentPredecessorFile, PredecessorRecord::kSize,
          BlankOf<PredecessorRecord>},
         {files.current.resources.file(), kCurrentResourceFile, TaskResourceRecord::kSize,
          BlankOf<TaskResourceRecord>},
         {files.all.tasks.file(), kAllTaskFile, TaskRecord::kSize, BlankOf<TaskRecord>},
         {files.all.labels.file(), kAllLabelFile, LabelRecord::kSize, BlankOf<LabelRecord>},
         {files.all.notes.file(), kAllNoteFile, NoteRecord::kSize, BlankOf<NoteRecord>},
         {files.all.predecessors.file(), kAllPredecessorFile, PredecessorRecord::kSize,
          BlankOf<PredecessorRecord>},
         {files.all.resources.file(), kAllResourceFile, TaskResourceRecord::kSize,
          BlankOf<TaskResourceRecord>}}};
}

// The sets' files and the backups that are open.
std::array<RecordFile*, 12> HeldFiles(WorkFiles& files) {
    std::array<RecordFile*, 12> held{};
    size_t next = 0;
    // The table is a temporary, but each row refers to a file inside files, so the addresses stay
    // good after the table is gone.
    for (FileOfSet& entry : FilesOf(files)) {
        held[next++] = &entry.file;
    }
    held[next++] = &files.taskBackup.file();
    held[next] = &files.predecessorBackup.file();
    return held;
}

}  // namespace

Status WorkFiles::Open(const std::filesystem::path& folder) {
    // A failed close ends the call here, before any old file is removed.
    if (Status closed = Close(); !closed) {
        return closed;
    }
    for (FileOfSet& entry : FilesOf(*this)) {
        std::error_code ignored;
        std::filesystem::remove(folder / entry.name, ignored);
        // The caller gets the error of the failed open, not that of the cleanup, which closes the
        // files opened before this one.
        if (Status opened = entry.file.Open(folder / entry.name, entry.recordLength); !opened) {
            (void)Close();
            return opened;
        }
        entry.file.SetBlankRecord(entry.blank());
    }
    // The current set's too: a store copies both words of every record it copies into the
    // columns of the all-subproject file.
    for (RecordFile* resources : {&all.resources.file(), &current.resources.file()}) {
        resources->KeepWordColumn(kResourceCountOffset);
        resources->KeepWordColumn(kPercentCompleteOffset);
    }
    std::error_code ignored;
    std::filesystem::remove(folder / kTaskBackupFile, ignored);
    std::filesystem::remove(folder / kPredecessorBackupFile, ignored);
    // Set only after every file has opened; Close keeps it, so CloseAndDelete still finds the
    // files after a Close.
    folder_ = folder;
    open_ = true;
    return Status::Ok();
}

Status WorkFiles::Flush() {
    Status result;
    for (RecordFile* file : HeldFiles(*this)) {
        // A failure does not stop the loop: the remaining files are still flushed, and the first
        // error is the one returned.
        if (Status flushed = file->Flush(); !flushed && result) {
            result = flushed;
        }
    }
    return result;
}

Status WorkFiles::Close() {
    Status result;
    for (RecordFile* file : HeldFiles(*this)) {
        if (Status closed = file->Close(); !closed && result) {
            result = closed;
        }
    }
    // Cleared even when a file failed to close.
    open_ = false;
    return result;
}

void WorkFiles::CloseAndDelete() {
    for (RecordFile* file : HeldFiles(*this)) {
        file->Discard();
    }
    open_ = false;
    // Empty while no Open has succeeded, so there is no folder to delete from.
    if (folder_.empty()) {
        return;
    }
    std::error_code ignored;
    for (FileOfSet& entry : FilesOf(*this)) {
        std::filesystem::remove(folder_ / entry.name, ignored);
    }
    std::filesystem::remove(folder_ / kTaskBackupFile, ignored);
    std::filesystem::remove(folder_ / kPredecessorBackupFile, ignored);
}

WorkFiles& Work() {
    if (installedWorkFiles == nullptr) {
        std::fputs("kestrovan: work files used before the program installed them\n", stderr);
        std::abort();
    }
    return *installedWorkFiles;
}

WorkFilesScope::WorkFilesScope(WorkFiles& files) : previous_(installedWorkFiles) {
    installedWorkFiles = &files;
}

WorkFilesScope::~WorkFilesScope() {
    installedWorkFiles = previous_;
}

}  // namespace kv
