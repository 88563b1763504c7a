#include "files/lpi_import.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/import_lines.h"
#include "files/import_notice.h"
#include "files/imported_subproject.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace kv {

namespace {

// An outline of this many lines after the title is far beyond what a subproject holds.
constexpr uintmax_t kMaxLpiFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxEntries = 500;
constexpr int16_t kMaxDepth = 5;

// One line of the outline: its depth, its text after the tabs, and where it goes.
struct OutlineEntryRecord {
    enum Kind : int16_t { kLabelRow = 0, kTask = -1 };
    int16_t Level = 0;
    std::string Text;
    size_t Line = 0;
    int16_t Kind = kLabelRow;
    int16_t Row = 0;
    int16_t Col = 0;
};

// The file's own scratch file from a run that ended inside an import; outlines are placed in
// memory now.
void RemoveScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(Shared().ProgramFolder / "mindmap.dat", ignored);
}

std::vector<OutlineEntryRecord> ReadEntries(const std::vector<std::string>& lines) {
    std::vector<OutlineEntryRecord> entries;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (entries.size() == kMaxEntries) {
            ShowMessage("File Not Fully Read - Too Many Entries.", 0, "Error");
            break;
        }
        const std::string& line = lines[i];
        OutlineEntryRecord entry;
        while (entry.Level < kMaxDepth && static_cast<size_t>(entry.Level) < line.size() &&
               line[static_cast<size_t>(entry.Level)] == '\t') {
            ++entry.Level;
        }
        entry.Text = line.substr(static_cast<size_t>(entry.Level));
        entry.Line = i + 1;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Under the nearest label row one level up, or beside the nearest task of its own depth.
void PlaceTask(std::vector<OutlineEntryRecord>& entries, size_t e) {
    OutlineEntryRecord& task = entries[e];
    task.Kind = OutlineEntryRecord::kTask;
    task.Row = 0;
    task.Col = 0;
    for (size_t k = e; k-- > 0;) {
        const OutlineEntryRecord& before = entries[k];
        if (before.Kind == OutlineEntryRecord::kLabelRow && before.Level == task.Level - 1) {
            task.Row = before.Row;
            return;
        }
        if (before.Kind == OutlineEntryRecord::kTask && before.Level == task.Level) {
            task.Row = before.Row;
            task.Col = static_cast<int16_t>(before.Col + 1);
            return;
        }
    }
}

void PlaceEntries(std::vector<OutlineEntryRecord>& entries) {
    int16_t row = 0;
    entries[0].Kind = OutlineEntryRecord::kLabelRow;
    for (size_t e = 1; e + 1 < entries.size(); ++e) {
        if (entries[e + 1].Level > entries[e].Level) {
            entries[e].Kind = OutlineEntryRecord::kLabelRow;
            entries[e].Row = ++row;
        } else {
            PlaceTask(entries, e);
        }
    }
    PlaceTask(entries, entries.size() - 1);
}

struct LpiOutline {
    std::vector<TaskRecord> tasks;
    std::vector<LabelRecord> labels;
};

// The records of the first 200 tasks and label rows; a task under a later row goes to the
// last row a subproject holds. A task keeps its text's leading blanks, a label row does not.
LpiOutline BuildRecords(const std::vector<OutlineEntryRecord>& entries, ImportNotice& notice) {
    const SharedState& shared = Shared();
    const double start = NextWorkingDate(Calendar(), Platform().clock->Today(), 0);
    LpiOutline outline;
    size_t taskCount = 0;
    size_t labelCount = 0;
    for (const OutlineEntryRecord& entry : entries) {
        if (entry.Kind == OutlineEntryRecord::kTask) {
            if (++taskCount > static_cast<size_t>(shared.MaxTasks)) {
                continue;
            }
            TaskRecord task;
            task.ID = 0;
            task.Description = notice.LineName(entry.Text, 75, entry.Line, "");
            task.Row = std::min<int16_t>(entry.Row, static_cast<int16_t>(shared.MaxRows - 1));
            task.Col = std::min<int16_t>(entry.Col, static_cast<int16_t>(shared.MaxColumns - 1));
            task.Start = start;
            task.End = start;
            task.StartUnit = 0;
            task.EndUnit = static_cast<int16_t>(GetDayWorkUnits(Calendar(), start) - 1);
            task.Duration = 1;
            task.DurationUnits = 0;
            task.Asap = -1;
            outline.tasks.push_back(std::move(task));
        } else {
            if (++labelCount > static_cast<size_t>(shared.MaxRows)) {
                continue;
            }
            LabelRecord label;
            label.level =
                std::min<int16_t>(static_cast<int16_t>(entry.Level + 1), shared.MaxOutlineLevels);
            label.label = notice.LineName(TrimBlanks(entry.Text), 60, entry.Line, "");
            outline.labels.push_back(std::move(label));
        }
    }
    if (taskCount > static_cast<size_t>(shared.MaxTasks)) {
        ShowMessage("Tasks limited to 200", 1, "Note");
    }
    if (labelCount > static_cast<size_t>(shared.MaxRows)) {
        ShowMessage("Outlines limited to 200", 1, "Note");
    }
    // Rows that hold tasks but no label row of the file are counted without a label.
    size_t rows = outline.labels.size();
    for (const TaskRecord& task : outline.tasks) {
        rows = std::max(rows, static_cast<size_t>(task.Row) + 1);
    }
    outline.labels.resize(rows);
    return outline;
}

void WriteOutline(const LpiOutline& outline) {
    SharedState& shared = Shared();
    WorkFileSet& current = Work().current;
    // Every task starts without resources; that large record is encoded once a run.
    static const std::string noResources = TaskResourceRecord{}.Encode();
    for (size_t i = 0; i < outline.tasks.size(); ++i) {
        const auto record = static_cast<int32_t>(i + 1);
        current.tasks.Write(record, outline.tasks[i]);
        current.notes.Write(record, NoteRecord{});
        current.predecessors.Write(record, PredecessorRecord{});
        current.resources.WriteBytes(record, noResources);
    }
    for (size_t i = 0; i < outline.labels.size(); ++i) {
        current.labels.Write(static_cast<int32_t>(i + 1), outline.labels[i]);
    }
    shared.TaskCount = static_cast<int16_t>(outline.tasks.size());
    shared.LabelRowCount = static_cast<int16_t>(outline.labels.size());
}

Status Import(const std::filesystem::path& path, int16_t mode) {
    if (mode != 0 && !RoomForAnotherSubproject()) {
        return Error{kNoRoomForSubproject};
    }
    Result<std::vector<std::string>> lines =
        ReadImportLines(path, kMaxLpiFileBytes, kCannotOpenImportedFile);
    if (!lines) {
        return Error{lines.error()};
    }
    ImportNotice notice;
    std::vector<OutlineEntryRecord> entries = ReadEntries(*lines);
    if (entries.empty()) {
        return Error{"Nothing To read!"};
    }
    PlaceEntries(entries);
    const LpiOutline outline = BuildRecords(entries, notice);
    if (mode == 0) {
        ClearProjectLists();
    }
    CommitImportedSubproject(mode, false, [&outline] { WriteOutline(outline); });
    notice.Show();
    return Status::Ok();
}

}  // namespace

Status ImportLpiFile(const std::filesystem::path& path, int16_t mode) {
    Status imported = Import(path, mode);
    RemoveScratchFile();
    return imported;
}

}  // namespace kv
