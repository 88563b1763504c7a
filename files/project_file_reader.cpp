#include "files/project_file_reader.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/subproject_order.h"
#include "app/upward_services.h"
#include "base/cp1252.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "base/whole_file.h"
#include "files/backup_archives.h"
#include "files/counted_resources.h"
#include "files/file_in_use_mark.h"
#include "files/files_state.h"
#include "files/first_subproject.h"
#include "files/paired_files.h"
#include "files/project_file_format.h"
#include "files/project_file_parser.h"
#include "files/project_link_cycles.h"
#include "files/project_paths.h"
#include "files/resource_list_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/working_time.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/align_tasks.h"
#include "model/tasks/project_list_upkeep.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "records/cost_records.h"

namespace kv {

namespace {

bool DeclinedInUseFile(std::string_view content) {
    std::string_view firstLine = content.substr(0, content.find('\n'));
    if (ToLowerAscii(firstLine).find("file_in_use") == std::string::npos) {
        return false;
    }
    int16_t answer = ShowMessage(
        "This File Is Already Being Edited By Another User.\r\n"
        "Multiple User Edits May Conflict or Be Lost.\r\n\r\n"
        "Do You Wish To Open File Anyway?",
        buttons::kYesNoCancel, "Warning");
    return answer != answer::kYes;
}

// Where locks are refused, a save's journal that stays cannot be told from a running save's.
bool UserSaysTheSaveWasInterrupted(const std::filesystem::path& journal) {
    return ShowMessage("A save of this project did not end: " + PathText(journal) +
                           " is left of it. The file system of its folder refuses locks, so it "
                           "cannot be told whether another program is still saving the "
                           "project.\r\n\r\nIf no other program is saving it, that save was "
                           "interrupted. Finish it now, so that the project opens as that save "
                           "left it?\r\n\r\nNo leaves every file as it is and opens nothing.",
                       buttons::kYesNo, "Interrupted Save") == answer::kYes;
}

// Puts the file's tasks and label rows into the current set's records, each through the same
// buffers: a file of 20,000 tasks allocates nothing here.
class FileRecordStore {
  public:
    // Where an open refreshes the task items from the project lists before they are stored,
    // refresh is given: the refresh that the open asks for after them then skips its walk over
    // 20,000 records. It runs on every task in the order of their records.
    explicit FileRecordStore(const TaskItemRefresh* refresh)
        : refresh_(refresh),
          slotResources_(TaskResourceRecord::kSlots),
          slotExpenditures_(TaskResourceRecord::kSlots) {}

    void StoreTask(const ProjectFileTask& task, int32_t record, int16_t offset) {
        WorkFiles& work = Work();
        CopyTaskFields(task.Task, task_);
        AssignFixedText(task_.Description, task.Task.Description, 75);
        work.current.tasks.Write(record, task_);
        PredecessorRecord predecessors = task.Predecessors;
        // Interlocks keep pointing at the same tasks in their new slots.
        for (int16_t& value : predecessors.Slots()) {
            if (offset > 0 && value > kSlotRecords) {
                value = static_cast<int16_t>(value + offset * kSlotRecords);
            }
        }
        work.current.predecessors.Write(record, predecessors);
        PutNote(task.Note, record);
        CopyTaskItems(task.Resources, resources_, [](std::string_view name, std::string& into) {
            AssignFixedText(into, name, CostItem::kNameWidth);
        });
        if (refresh_ != nullptr) {
            RefreshItems();
        }
        PutCountedResources(work.current.resources.file(), record, resources_, countedResources_);
    }

    void StoreLabel(const ProjectFileLabel& label, int32_t record) {
        CopyLabelNumbers(label, label_);
        AssignFixedText(label_.label, label.label, 60);
        Work().current.labels.Write(record, label_);
    }

  private:
    // A note record is its text alone, padded with blanks. Only the part that the note before
    // covered is blanked again: a note is a line or two of its thousand characters.
    void PutNote(std::string_view text, int32_t record) {
        text = text.substr(0, note_.size());
        std::copy(text.begin(), text.end(), note_.begin());
        if (text.size() < noteLength_) {
            std::fill(note_.begin() + static_cast<std::ptrdiff_t>(text.size()),
                      note_.begin() + static_cast<std::ptrdiff_t>(noteLength_), ' ');
        }
        noteLength_ = text.size();
        Work().current.notes.WriteBytes(record, note_);
    }

    // The refresh takes the items in their record slots, from 1.
    void RefreshItems() {
        const size_t assigned = std::min(resources_.Assignments.size(), slotResources_.size() - 1);
        const size_t spent = std::min(resources_.Expenditures.size(), slotExpenditures_.size() - 1);
        for (size_t i = 1; i <= assigned; ++i) {
            slotResources_[i] = resources_.Assignments[i - 1].Item;
        }
        for (size_t j = 1; j <= spent; ++j) {
            slotExpenditures_[j] = resources_.Expenditures[j - 1];
        }
        if (!(*refresh_)(slotResources_, static_cast<int>(assigned), slotExpenditures_,
                         static_cast<int>(spent))) {
            return;
        }
        for (size_t i = 1; i <= assigned; ++i) {
            resources_.Assignments[i - 1].Item = slotResources_[i];
        }
        for (size_t j = 1; j <= spent; ++j) {
            resources_.Expenditures[j - 1] = slotExpenditures_[j];
        }
    }

    const TaskItemRefresh* refresh_;
    TaskRecord task_;
    std::string note_ = std::string(NoteRecord::kSize, ' ');
    size_t noteLength_ = 0;
    LabelRecord label_;
    TaskResources resources_;
    std::string countedResources_;
    std::vector<CostItem> slotResources_;
    std::vector<CostItem> slotExpenditures_;
};

// The current set holds one subproject of the file; its slot is offset + k.
void StoreFileSubproject(const ProjectFileSubproject& subproject, int16_t slot, int16_t offset,
                         FileRecordStore& store) {
    SharedState& shared = Shared();
    shared.ProjectStartDate = subproject.Start;
    shared.TaskCount = static_cast<int16_t>(subproject.Tasks.size());
    for (size_t i = 1; i <= subproject.Tasks.size(); ++i) {
        store.StoreTask(subproject.Tasks[i - 1], static_cast<int32_t>(i), offset);
    }
    shared.LabelRowCount = static_cast<int16_t>(subproject.Labels.size());
    for (size_t j = 1; j <= subproject.Labels.size(); ++j) {
        store.StoreLabel(subproject.Labels[j - 1], static_cast<int32_t>(j));
    }
    StoreSubproject(slot);
}

void CommitProject(const ProjectFileReading& reading, int16_t offset,
                   const TaskItemRefresh* refresh) {
    SharedState& shared = Shared();
    const ProjectFileContent& content = reading.content;
    const auto n = static_cast<int16_t>(content.Subprojects.size());

    for (int16_t s = static_cast<int16_t>(offset + 1); s <= shared.MaxSubprojects; ++s) {
        shared.SubprojectListPosition[static_cast<size_t>(s)] = s;
    }
    if (content.HasUnitLines) {
        SelectDefaultTimeUnit(content.DaysUnit ? !*content.DaysUnit : DefaultTimeUnitIsHours());
    }
    shared.SubprojectCount = static_cast<int16_t>(offset + n);
    for (size_t i = 1; i <= content.Header.size(); ++i) {
        shared.SubprojectTable[static_cast<size_t>(offset) + i] = content.Header[i - 1];
    }
    FileRecordStore store(refresh);
    for (int16_t k = 1; k <= n; ++k) {
        const ProjectFileSubproject& subproject = content.Subprojects[static_cast<size_t>(k - 1)];
        const auto slot = static_cast<size_t>(offset + k);
        StoreFileSubproject(subproject, static_cast<int16_t>(slot), offset, store);
        shared.SummaryRecords[slot] = subproject.Summary;
        shared.SubprojectListPosition[slot] =
            static_cast<int16_t>(subproject.ListPosition + offset);
    }
}

void FinishReading(const std::filesystem::path& path, const ProjectFileReading& reading,
                   int16_t offset) {
    SharedState& shared = Shared();
    FilesState& files = Files();
    const double today = Platform().clock->Today();
    if (shared.ProjectStartDate < DayNumberFromDate(2080, 1, 1)) {
        shared.ProjectStartDate = std::min(today, reading.earliestTaskStart);
    }
    Calendar().WorkUnitTableBase = shared.ProjectStartDate;
    BuildWorkUnitTable(Calendar(), shared.ProjectStartDate);

    shared.CurrentSubproject = 1;
    LoadSubproject(1);
    AlignTasksToWorkingDays();
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
    ScheduleFirstSubproject();
    SyncTaskItemsWithProjectLists();
    ApplyResourceRatesToAllTasks();
    Upward().ShowTaskDetails(shared.CurrentTask);
    Upward().RefreshSubprojectMenus();

    shared.ViewStartDate = shared.ProjectStartDate;
    BuildSubprojectOrderIndex();
    // Subprojects taken from another file leave that file as it was: the open project is not it.
    if (files.IndicateFileInUse == -1 && offset == 0) {
        // The marker only informs other users; a file that cannot take it stays open, and the
        // user knows that others are not warned.
        if (Status marked = SetFileInUseMark(path, -1); !marked) {
            ShowMessage(marked.error(), buttons::kOkOnly, "Warning");
        }
    }
}

// One notice for everything the read corrected or found wrong.
void ReportCorrections(const std::filesystem::path& path, const ProjectFileReading& reading) {
    if (reading.corrections.empty() && reading.cycles.empty()) {
        return;
    }
    const std::string file = PathTextFromUtf8(path.string());
    std::string prompt;
    if (!reading.corrections.empty()) {
        prompt = "Some values of " + file + " were out of range and have been corrected:";
        AppendListedLines(prompt, reading.corrections);
    }
    if (!reading.cycles.empty()) {
        prompt += (prompt.empty() ? "" : "\r\n\r\n") + LinkCyclesNotice(file, reading.cycles);
    }
    ShowMessage(prompt, buttons::kOkOnly, "Notice");
}

void WarnAboutAlapTasks() {
    ShowMessage(
        "This project contains one or more tasks marked As Late As Possible (ALAP)\r\n"
        " Resource Leveling is also enabled.\r\n"
        " \r\n"
        " These two features are contradictory. It is recommended that you either;\r\n"
        " \r\n"
        " a.) In the Planning View shut off Resource Leveling using the Menu entries for "
        "Options and Overall\r\n"
        " \r\n"
        " or\r\n"
        " \r\n"
        " b.) Set all tasks to ASAP using the menu entries for Options and Overall and Select "
        "ASAP/ALAP\r\n"
        "     and then selecting 'Set All Tasks to ASAP' and click the Execute button.\r\n"
        " ",
        buttons::kOkOnly, "Warning");
}

// A project file that a backup rotation kept apart is read with the list its keeping put beside
// it, under whatever name, until a save where it is wrote its own (KeptListOf); where that list is
// not there, or which goes with it cannot be told, nothing is read. A save writes the list's own
// name, and the kept one stays as it was.
Result<std::filesystem::path> ResourceListToRead(const ProjectFiles& pair) {
    const std::optional<Result<std::filesystem::path>> kept = KeptListOf(pair.project);
    if (!kept) {
        return pair.resourceList;
    }
    const std::string cannotBeOpened =
        "The project file " + PathText(pair.project) + " cannot be opened: ";
    if (!*kept) {
        return Error{cannotBeOpened + kept->error() + "."};
    }
    if (NothingAtPath(**kept)) {
        return Error{cannotBeOpened + "a backup rotation kept it apart with its resource list " +
                     PathText(**kept) + ", which is not there."};
    }
    return **kept;
}

}  // namespace

Status ReadProjectFile(const std::filesystem::path& path, int16_t offset) {
    Result<std::filesystem::path> resourceList = ResourceListBeside(path);
    if (!resourceList) {
        return Error{"The project file " + PathText(path) +
                     " cannot be opened: " + resourceList.error()};
    }
    return ReadProjectFile(ProjectFiles{path, *resourceList}, offset);
}

Status ReadProjectFile(const ProjectFiles& pair, int16_t offset) {
    SharedState& shared = Shared();
    FilesState& files = Files();
    files.OpenAborted = 0;
    const std::filesystem::path& path = pair.project;
    const Result<std::filesystem::path> listToRead = ResourceListToRead(pair);
    if (!listToRead) {
        return Error{listToRead.error()};
    }
    const std::filesystem::path& resourceListPath = *listToRead;
    const std::string file = PathTextFromUtf8(path.string());
    // Both read before either is parsed, so the tasks and the resources are of one save; a pair
    // read that ends Read has filled both.
    std::optional<Result<FileBytes>> content;
    std::optional<Result<std::optional<std::vector<std::string>>>> resourceList;
    const Result<PairRead> read = ReadAsOnePair(
        path, resourceListPath,
        [&] {
            content.emplace(ReadFileBytes(path, kMaxProjectFileBytes));
            resourceList.emplace(ReadResourceListLines(resourceListPath));
        },
        UserSaysTheSaveWasInterrupted);
    if (!read) {
        return Error{"The project file " + file + " cannot be opened.\r\n" + read.error()};
    }
    if (*read == PairRead::Declined) {
        files.OpenAborted = -1;
        return Status::Ok();
    }
    if (!*content) {
        return Error{"The project file " + file + " cannot be opened.\r\n" + content->error()};
    }
    if (!*resourceList) {
        return Error{"The project file " + file +
                     " cannot be opened: its resource list cannot be read.\r\n" +
                     resourceList->error()};
    }
    // Asked from the first line as the pair read holds it, once what a killed program left is
    // settled: a killed marking is let go with its temporary, so the mark is there exactly when the
    // kill came after its rename, and every start that meets those files asks alike.
    if (files.IndicateFileInUse == -1 && DeclinedInUseFile((*content)->view())) {
        files.OpenAborted = -1;
        return Status::Ok();
    }

    ProjectFileLimits limits;
    limits.offset = offset;
    limits.maxSubprojects = shared.MaxSubprojects;
    limits.maxTasks = shared.MaxTasks;
    limits.maxRows = shared.MaxRows;
    limits.maxColumns = shared.MaxColumns;
    limits.maxOutlineLevels = shared.MaxOutlineLevels;
    limits.dateFormat = Platform().dateFormat;
    Result<ProjectFileReading> reading = ParseProjectFile((*content)->view(), limits);
    // The text, and the parsed subprojects once they are in the work files, are large parts of
    // the memory an open of a large project takes at its peak; nothing reads them on.
    content.reset();
    if (!reading) {
        return Error{"The project file " + file + " cannot be read.\r\n" + reading.error()};
    }

    ApplyResourceList(**resourceList, offset > 0 ? -1 : 0);
    if (shared.ResourceCount == 0) {
        ApplyResourceList(**resourceList, 0);
    }
    if (offset == 0) {
        // Only where the file's tasks are all the project holds.
        SyncTaskItemsBeforeStoring(
            [&](const TaskItemRefresh& refresh) { CommitProject(*reading, offset, &refresh); });
        MarkTaskItemsSynced();
    } else {
        CommitProject(*reading, offset, nullptr);
    }
    std::vector<ProjectFileSubproject>().swap(reading->content.Subprojects);
    FinishReading(path, *reading, offset);
    ReportCorrections(path, *reading);
    if (reading->alapSeen && Schedule().LevellingEnabled == -1) {
        WarnAboutAlapTasks();
    }
    return Status::Ok();
}

}  // namespace kv
