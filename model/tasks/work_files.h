#pragma once
// The work files that hold the open project: the current-subproject set (one subproject,
// records from 1) and the all-subproject set (subproject s owns records (s - 1) * 200 + 1 to
// s * 200). The Program owns one WorkFiles and installs it; the rest reach it through Work().

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "base/record_file.h"
#include "base/result.h"
#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv {

// The records one subproject owns in each all-subproject file; MaxTasks is the same 200.
constexpr int32_t kSlotRecords = 200;

// Record number of task (or label row) `index` of subproject `subproject` in the
// all-subproject files.
constexpr int32_t SlotRecordNumber(int32_t subproject, int32_t index) {
    return (subproject - 1) * kSlotRecords + index;
}

// Words of a task-resource record that the schedule passes read from every task; the
// all-subproject resource file keeps them in columns (RecordFile::Word).
inline constexpr size_t kResourceCountOffset = 0;
inline constexpr size_t kExpenditureCountOffset = 2;
inline constexpr size_t kPercentCompleteOffset = 4;

// One record type over one record file, by record number from 1.
template <class Record>
class RecordStore {
  public:
    // A record past the end of the file (or numbered below 1) reads as an empty record.
    Record Read(int32_t recordNumber) const {
        if (recordNumber < 1 || recordNumber > file_.RecordCount()) {
            return Record{};
        }
        return Record::Decode(file_.View(recordNumber));
    }
    // Decodes into record, reusing its texts' buffers (a pass reading many records).
    void ReadInto(int32_t recordNumber, Record& record) const {
        if (recordNumber < 1 || recordNumber > file_.RecordCount()) {
            record = Record{};
            return;
        }
        record.DecodeFrom(file_.View(recordNumber));
    }
    // The record with only the items its counts cover decoded (Record::DecodeAssignedFrom), into
    // one the store keeps for such reads: valid until the next. The sums over a task's
    // assignments read many records, whose unassigned items cost more to make than the assigned
    // ones to read.
    const Record& ReadAssigned(int32_t recordNumber) const {
        if (recordNumber < 1 || recordNumber > file_.RecordCount()) {
            assigned_ = Record{};
        } else {
            assigned_.DecodeAssignedFrom(file_.View(recordNumber));
        }
        return assigned_;
    }
    // Number 0 or less is ignored; past the end the file grows.
    void Write(int32_t recordNumber, const Record& record) {
        record.EncodeTo(encoded_);
        file_.Put(recordNumber, encoded_);
    }
    // The record's bytes as stored, for copies that need not look inside.
    std::string ReadBytes(int32_t recordNumber) const { return file_.Get(recordNumber); }
    // The stored bytes without a copy where possible (empty past the end), valid until the
    // next write or view of this store.
    std::string_view ViewBytes(int32_t recordNumber) const { return file_.View(recordNumber); }
    void WriteBytes(int32_t recordNumber, std::string_view bytes) {
        file_.Put(recordNumber, bytes);
    }
    // A part of the stored bytes, for passes that need a few fields of a large record
    // (RecordFile::ReadPart and PutPart).
    void ReadBytesAt(int32_t recordNumber, size_t offset, std::span<char> out) const {
        file_.ReadPart(recordNumber, offset, out);
    }
    void WriteBytesAt(int32_t recordNumber, size_t offset, std::string_view bytes) {
        file_.PutPart(recordNumber, offset, bytes);
    }
    int32_t RecordCount() const { return file_.RecordCount(); }
    RecordFile& file() { return file_; }
    const RecordFile& file() const { return file_; }

  private:
    RecordFile file_;
    // Where Write encodes, so that writing many records allocates nothing.
    std::string encoded_;
    mutable Record assigned_;
};

// The five files of one set; the same record number in tasks, notes, predecessors and
// resources is one task.
struct WorkFileSet {
    RecordStore<TaskRecord> tasks;
    RecordStore<LabelRecord> labels;
    RecordStore<NoteRecord> notes;
    RecordStore<PredecessorRecord> predecessors;
    RecordStore<TaskResourceRecord> resources;
};

// File names in the program folder.
inline constexpr const char* kCurrentTaskFile = "pwork1.dat";
inline constexpr const char* kCurrentLabelFile = "lwork1.dat";
inline constexpr const char* kCurrentNoteFile = "nwork1.dat";
inline constexpr const char* kCurrentPredecessorFile = "twork1.dat";
inline constexpr const char* kCurrentResourceFile = "rwork1.dat";
inline constexpr const char* kAllTaskFile = "pwork2.dat";
inline constexpr const char* kAllLabelFile = "lwork2.dat";
inline constexpr const char* kAllNoteFile = "nwork2.dat";
inline constexpr const char* kAllPredecessorFile = "twork2.dat";
inline constexpr const char* kAllResourceFile = "rwork2.dat";
inline constexpr const char* kTaskBackupFile = "pback1.dat";
inline constexpr const char* kPredecessorBackupFile = "tback1.dat";

class WorkFiles {
  public:
    WorkFileSet current;
    WorkFileSet all;
    // The schedule backups (all-subproject slot numbers); each is opened by its first backup
    // and then held in memory like the sets, so a backup before every reschedule costs no
    // file write.
    RecordStore<TaskRecord> taskBackup;
    RecordStore<PredecessorRecord> predecessorBackup;

    // Opens both sets in the folder, each file starting empty: what a previous run left
    // there belongs to no project of this run.
    [[nodiscard]] Status Open(const std::filesystem::path& folder);
    // Writes every changed record (backups included) to disk.
    [[nodiscard]] Status Flush();
    [[nodiscard]] Status Close();
    // Closes both sets and the schedule backups without writing them back and deletes their
    // files; a file that cannot be deleted is passed over.
    void CloseAndDelete();

    bool isOpen() const { return open_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    bool open_ = false;
};

// The installed work files; only valid while a Program (or a test's scope) has installed them.
WorkFiles& Work();

// Installs work files for as long as it lives and puts the previous ones back at its end.
class WorkFilesScope {
  public:
    explicit WorkFilesScope(WorkFiles& files);
    ~WorkFilesScope();
    WorkFilesScope(const WorkFilesScope&) = delete;
    WorkFilesScope& operator=(const WorkFilesScope&) = delete;

  private:
    WorkFiles* previous_;
};

}  // namespace kv
