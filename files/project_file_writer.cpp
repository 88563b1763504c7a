#include "files/project_file_writer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/packed.h"
#include "files/counted_resources.h"
#include "files/files_state.h"
#include "files/paired_files.h"
#include "files/project_file_format.h"
#include "files/project_paths.h"
#include "files/resource_list_file.h"
#include "model/calendar/default_time_unit.h"
#include "model/planning/label_rows.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "platform/typed_text.h"

namespace kv {

namespace {

// The number each written subproject takes in the file (0 for one left out), by slot.
std::vector<int16_t> FileNumbers(const SharedState& shared) {
    std::vector<int16_t> numbers(static_cast<size_t>(shared.MaxSubprojects) + 1, 0);
    int16_t next = 0;
    const int16_t count = std::min(shared.SubprojectCount, shared.MaxSubprojects);
    for (int16_t s = 1; s <= count; ++s) {
        if (shared.SubprojectSaveFlags[static_cast<size_t>(s)] == -1) {
            numbers[static_cast<size_t>(s)] = ++next;
        }
    }
    return numbers;
}

// An interlock names task t of subproject s as 200 s + t: it follows s to its place in the
// file, or becomes 0 when s is left out. Values up to 200 are tasks of the same subproject.
int16_t RenumberedPredecessor(int16_t value, const std::vector<int16_t>& fileNumbers) {
    constexpr int32_t kSlot = kSlotRecords;
    if (value <= kSlot) {
        return value;
    }
    const int32_t subproject = (value - kSlot - 1) / kSlot + 1;
    if (static_cast<size_t>(subproject) >= fileNumbers.size() ||
        fileNumbers[static_cast<size_t>(subproject)] == 0) {
        return 0;
    }
    return static_cast<int16_t>(
        value + (fileNumbers[static_cast<size_t>(subproject)] - subproject) * kSlot);
}

// The current set's subproject as the file holds it, one subproject after another into the
// same buffers.
class SubprojectGathering {
  public:
    explicit SubprojectGathering(const std::vector<int16_t>& fileNumbers)
        : fileNumbers_(fileNumbers) {}

    const ProjectFileSubproject& Gather() {
        const SharedState& shared = Shared();
        const WorkFiles& work = Work();
        subproject_.Texts.Clear();
        subproject_.Start = shared.ProjectStartDate;
        const int32_t tasks = std::clamp<int32_t>(shared.TaskCount, 0, kSlotRecords);
        subproject_.Tasks.resize(static_cast<size_t>(tasks));
        for (int32_t i = 1; i <= tasks; ++i) {
            ProjectFileTask& task = subproject_.Tasks[static_cast<size_t>(i - 1)];
            work.current.tasks.ReadInto(i, task_);
            CopyTaskFields(task_, task.Task);
            task.Task.Description = subproject_.Texts.Hold(task_.Description);
            // A note record is its text alone; one cut short is completed as a read of it is.
            std::string_view note = work.current.notes.ViewBytes(i);
            if (note.size() != NoteRecord::kSize) {
                PackedReader(note).Text(NoteRecord::kSize, note_);
                note = note_;
            }
            task.Note = subproject_.Texts.Hold(note);
            PredecessorRecord stored = work.current.predecessors.Read(i);
            std::ranges::transform(
                stored.Slots(), task.Predecessors.Slots().begin(),
                [&](int16_t value) { return RenumberedPredecessor(value, fileNumbers_); });
            ReadCountedResources(work.current.resources.file(), i, resources_);
            CopyTaskItems(resources_, task.Resources,
                          [&](std::string_view name, std::string_view& into) {
                              into = subproject_.Texts.Hold(name);
                          });
        }
        const int32_t rows = std::clamp<int32_t>(shared.LabelRowCount, 0, kSlotRecords);
        subproject_.Labels.resize(static_cast<size_t>(rows));
        for (int32_t j = 1; j <= rows; ++j) {
            ProjectFileLabel& label = subproject_.Labels[static_cast<size_t>(j - 1)];
            const LabelRecord row = work.current.labels.Read(j);
            CopyLabelNumbers(row, label);
            label.label = subproject_.Texts.Hold(row.label);
        }
        return subproject_;
    }

  private:
    const std::vector<int16_t>& fileNumbers_;
    ProjectFileSubproject subproject_;
    TaskRecord task_;
    std::string note_;
    TaskResources resources_;
};

// Whether a written file may tell a later reader that this program has it open for edits.
enum class InUseMark { kAsTheOpenFile, kNone };

// Gives the file's text to put, one subproject at a time through the current set, each piece
// made in the room of the one before.
Status PutProjectText(const std::vector<int16_t>& fileNumbers, InUseMark inUse,
                      const ContentSink& put) {
    SharedState& shared = Shared();
    ProjectFileContent header;
    header.DaysUnit = !DefaultTimeUnitIsHours();
    header.InUse = inUse == InUseMark::kAsTheOpenFile && Files().IndicateFileInUse == -1 &&
                   shared.FileInUseMarkSet == -1;
    header.Revision = shared.VersionText;

    std::vector<int16_t> written;
    for (size_t s = 1; s < fileNumbers.size(); ++s) {
        if (fileNumbers[s] != 0) {
            written.push_back(static_cast<int16_t>(s));
        }
    }
    // Past the written subprojects the header lists the table's own entries up to the fifth.
    const size_t headerLines = std::max<size_t>(written.size(), 5);
    for (size_t i = 1; i <= headerLines; ++i) {
        size_t entry = i <= written.size() ? static_cast<size_t>(written[i - 1]) : i;
        header.Header.push_back(shared.SubprojectTable[entry]);
    }
    ProjectFileText text;
    AppendProjectFileHeader(text, header, written.size());

    std::vector<ProjectFileSubproject> descriptions;
    SubprojectGathering gathering(fileNumbers);
    for (int16_t s : written) {
        LoadSubproject(s);
        UpdateUsedRowCount();
        AppendDataBlock(text, descriptions.size() + 1, gathering.Gather());
        ProjectFileSubproject& description = descriptions.emplace_back();
        description.Summary = shared.SummaryRecords[static_cast<size_t>(s)];
        description.ListPosition = written.size() == 1
                                       ? int16_t{1}
                                       : shared.SubprojectListPosition[static_cast<size_t>(s)];
        // Keeps a row count that the upkeep above raised.
        StoreSubproject(s);
        if (Status piece = put(text.View()); !piece) {
            return piece;
        }
        text.Clear();
    }
    for (const ProjectFileSubproject& description : descriptions) {
        AppendDescriptionBlock(text, description);
    }
    return put(text.View());
}

// The one subproject goes by the file's name. Gives the first letter of that name that no
// stored name can hold, as a window shows it, when the name changes; nothing otherwise, so the
// loss is told once.
std::string NameOnlySubprojectAfterFile(SharedState& shared) {
    std::string& stored = shared.SubprojectTable[1].Name;
    const std::string name = FixedPathText(shared.ProjectName, 20);
    if (name == stored) {
        return {};
    }
    stored = name;
    return FirstMarkedShown(shared.ProjectName);
}

Result<WrittenPairMarks> WriteProject(const ProjectFiles& files, OtherWriters others,
                                      InUseMark inUse) {
    SharedState& shared = Shared();
    StoreSubproject(shared.CurrentSubproject);
    const int16_t editing = shared.CurrentSubproject;
    shared.CurrentSubproject = 1;
    const std::string lostLetter =
        shared.SubprojectCount == 1 ? NameOnlySubprojectAfterFile(shared) : std::string();

    const std::vector<int16_t> fileNumbers = FileNumbers(shared);
    Result<WrittenPairMarks> written = WriteFilePair(
        files.project,
        [&](const ContentSink& put) { return PutProjectText(fileNumbers, inUse, put); },
        files.resourceList, FormatResourceList(), others);
    shared.CurrentSubproject = editing;
    LoadSubproject(shared.CurrentSubproject);
    if (written) {
        std::fill(shared.SubprojectSaveFlags.begin() + 1, shared.SubprojectSaveFlags.end(), -1);
        if (!lostLetter.empty()) {
            // The word a typed letter gets, as a path text so that it shows the letter itself.
            ShowMessage(PathTextFromUtf8(RefusedLetterWord(lostLetter)), buttons::kOkOnly, "");
        }
    }
    return written;
}

}  // namespace

Status WriteProjectFile(const ProjectFiles& files, OtherWriters others) {
    const Result<WrittenPairMarks> written = WriteProject(files, others, InUseMark::kAsTheOpenFile);
    return written ? Status::Ok() : Status(Error{written.error()});
}

Result<WrittenPairMarks> WriteProjectCopy(const ProjectFiles& files) {
    // A copy holds every subproject.
    for (size_t s = 1; s <= 5; ++s) {
        Shared().SubprojectSaveFlags[s] = -1;
    }
    return WriteProject(files, OtherWriters::kNone, InUseMark::kNone);
}

}  // namespace kv
