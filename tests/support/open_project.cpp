/*
 * Builds a planned project in the shared state and the whole project's work files, then loads its
 * first subproject, so that a test starts from an open project. That state can be written out as
 * one string of bytes or checked against such a string in place; both go through PutProject and so
 * agree on order and extent. EqualBesideRecords leaves the records out and shares the list of
 * variables with PutProject. Subprojects, tasks and rows count from 1.
 */
#include "tests/support/open_project.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "app/program_files.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/default_time_unit.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"

namespace kv::test {

OpenProject::OpenProject(std::unique_ptr<TestRun> run) : run_(std::move(run)) {
    SharedState& shared = Shared();
    shared.VersionText = "7.4";
    // Subproject s stands at list position s and position s holds subproject s, so the two tables
    // are each other's inverse. Entry 0 is left as it is.
    for (size_t s = 1; s < shared.SubprojectSaveFlags.size(); ++s) {
        shared.SubprojectSaveFlags[s] = -1;
        shared.SubprojectListPosition[s] = static_cast<int16_t>(s);
        shared.SubprojectAtPosition[s] = static_cast<int16_t>(s);
    }
}

OpenProject::~OpenProject() = default;

double OpenProject::Today() {
    return DayNumberFromDate(TestRun::kYear, TestRun::kMonth, TestRun::kDay);
}

void OpenProject::MakeProject(const std::string& name,
                              const std::vector<SubprojectPlan>& subprojects) {
    MakeOpenProject(Folder(), Today(), name, subprojects);
}

void MakeOpenProject(const std::filesystem::path& folder, double today, const std::string& name,
                     const std::vector<SubprojectPlan>& subprojects) {
    SharedState& shared = kv::Shared();
    WorkFiles& work = Work();
    shared.ProjectName = name;
    // The folder ends in a slash because ProjectPath joins the parts with nothing between:
    // "/tmp/a/" and "plan" give "/tmp/a/plan.prm".
    shared.ProjectFile = {folder.string() + "/", name, "prm", "OK   "};
    shared.ProjectUntitled = false;
    shared.SubprojectCount = static_cast<int16_t>(subprojects.size());
    shared.ProjectStartDate = today;
    // Fills at least five entries with empty subprojects: with two planned, 1 and 2 are
    // overwritten below, and 3 to 5 stay "Project 3" to "Project 5" without tasks or rows.
    for (size_t s = 1; s <= 5 || s <= subprojects.size(); ++s) {
        shared.SubprojectTable[s] = {FixedText("Project " + std::to_string(s), 20), 0, 0};
    }
    for (size_t s = 1; s <= subprojects.size(); ++s) {
        const SubprojectPlan& plan = subprojects[s - 1];
        SubprojectEntry& entry = shared.SubprojectTable[s];
        entry = {FixedText(plan.name, 20), static_cast<int16_t>(plan.tasks.size()),
                 static_cast<int16_t>(plan.rows.size())};
        for (size_t i = 1; i <= plan.tasks.size(); ++i) {
            const TaskPlan& task = plan.tasks[i - 1];
            // The task's ID is its place in its own subproject; the record number depends on the
            // subproject too, as these files hold the tasks of them all.
            const int32_t record =
                SlotRecordNumber(static_cast<int32_t>(s), static_cast<int32_t>(i));
            TaskRecord taskRecord;
            taskRecord.ID = static_cast<int16_t>(i);
            taskRecord.Description = FixedText(task.description, 75);
            taskRecord.Row = task.row;
            taskRecord.Col = task.col;
            taskRecord.Start = task.start == 0 ? today : task.start;
            // The last day counts as worked: 3 days from day 100 end on day 102, and a task of one
            // day ends on the day it starts.
            taskRecord.End = taskRecord.Start + task.days - 1;
            taskRecord.EndUnit = 31;
            taskRecord.Duration = task.days;
            work.all.tasks.Write(record, taskRecord);
            PredecessorRecord predecessors;
            std::ranges::copy(task.predecessors, predecessors.Slots().begin());
            work.all.predecessors.Write(record, predecessors);
            work.all.notes.Write(record, NoteRecord{FixedText(task.note, 1000)});
            TaskResourceRecord resources;
            // Names and amounts depend on r, so that entries a reader swapped would show. With 0
            // assignments the record is still written, with both counts 0.
            resources.NResources = static_cast<int16_t>(task.resources);
            resources.NExpenditures = static_cast<int16_t>(task.resources);
            resources.PercentComplete = 25;
            for (int r = 1; r <= task.resources; ++r) {
                resources.UsageFactor[r] = 1;
                resources.UsageValue[r] = 1;
                resources.UsageUnit[r] = 1;
                resources.Resources[r] = {
                    2, FixedText("Crew " + std::to_string(r), 30), {20 + r, 50}, 0};
                resources.Expenditures[r] = {
                    3, FixedText("Job " + std::to_string(r), 30), {r, 5}, 0};
            }
            work.all.resources.Write(record, resources);
        }
        for (size_t j = 1; j <= plan.rows.size(); ++j) {
            LabelRecord label;
            label.level = 1;
            label.d1 = static_cast<int16_t>(j);
            label.label = FixedText(plan.rows[j - 1], 60);
            work.all.labels.Write(
                SlotRecordNumber(static_cast<int32_t>(s), static_cast<int32_t>(j)), label);
        }
        shared.SummaryRecords[s].Title = FixedText(plan.name + " title", 75);
        shared.SummaryRecords[s].Comments = FixedText("About " + plan.name, 2000);
    }
    shared.CurrentSubproject = 1;
    MakeTaskCurrentForTest(shared, 1);
    LoadSubproject(1);
}

namespace {

// The variables a read may set, as one tuple of references, so that one list serves both the
// snapshot and the comparison in place.
auto ReadVariables(const SharedState& shared, const CalendarState& calendar) {
    // The tuple holds references, not copies, so it is good only while both arguments live. Its
    // order is the order of the bytes in a snapshot.
    return std::tie(
        shared.SubprojectCount, shared.CurrentSubproject, shared.TaskCount, shared.LabelRowCount,
        shared.CurrentTask, shared.ProjectStartDate, calendar.WorkUnitTableBase,
        shared.ViewStartDate, shared.ResourceCount, shared.CommonExpenditureCount,
        shared.ProjectName, shared.ProjectFile.Folder, shared.ProjectFile.Name,
        shared.ProjectChanged, shared.SelectedRow, shared.SelectedColumn, shared.FileInUseMarkSet,
        shared.SubprojectTable, shared.SummaryRecords, shared.SubprojectListPosition,
        shared.SubprojectAtPosition, shared.SubprojectSaveFlags, calendar.WorkUnitTable);
}

// The state goes piece by piece to `put`, a callable taking the bytes of each piece: the
// snapshot appends them, the comparison checks them against a snapshot in place.
template <class Put, class Number>
requires std::is_arithmetic_v<Number>
void PutVariable(Put& put, Number value) {
    // The bytes as they lie in memory: 0.0 and -0.0 differ here, though == finds them equal.
    put(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}

template <class Put>
void PutVariable(Put& put, const CurrentTaskNumber& task) {
    PutVariable(put, static_cast<int16_t>(task));
}

// Each text ends in a NUL, so that two texts cannot pass for one.
template <class Put>
void PutVariable(Put& put, const std::string& text) {
    put(text);
    put(std::string_view("", 1));
}

template <class Put>
void PutVariable(Put& put, const SubprojectEntry& entry) {
    PutVariable(put, entry.Name);
    PutVariable(put, entry.NTasks);
    PutVariable(put, entry.NRows);
}

template <class Put>
void PutVariable(Put& put, const SummaryRecord& summary) {
    // Pointers, because a braced list of strings would copy each text.
    for (const std::string* text :
         {&summary.Title, &summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3,
          &summary.FieldLabel4, &summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3,
          &summary.FieldValue4, &summary.Comments}) {
        PutVariable(put, *text);
    }
    PutVariable(put, summary.Important);
}

// Numbers lie back to back: one piece, as they would be one after another.
template <class Put, class Number>
requires std::is_arithmetic_v<Number>
void PutVariable(Put& put, const std::vector<Number>& numbers) {
    put(std::string_view(reinterpret_cast<const char*>(numbers.data()),
                         numbers.size() * sizeof(Number)));
}

// Numbers go to the overload above, whose constraint makes it the better match. This one serves
// items with an overload of their own, which must be declared before it.
template <class Put, class Item>
void PutVariable(Put& put, const std::vector<Item>& items) {
    for (const Item& item : items) {
        PutVariable(put, item);
    }
}

// The variables, the resource and expenditure lists, and every record of the files.
template <class Put>
void PutProject(Put& put, const std::vector<RecordFile*>& files) {
    const SharedState& shared = Shared();
    std::apply([&put](const auto&... variable) { (PutVariable(put, variable), ...); },
               ReadVariables(shared, Calendar()));
    PutVariable(put, DefaultTimeUnitIsHours());
    std::string item;
    // Resource i and expenditure i go out as one piece. The first list's size bounds both, so the
    // second must be no shorter; AppendTo adds to the text, hence the clear for each pair.
    for (size_t i = 0; i < shared.ProjectResources.size(); ++i) {
        item.clear();
        shared.ProjectResources[i].AppendTo(item);
        shared.CommonExpenditures[i].AppendTo(item);
        put(item);
    }
    for (const RecordFile* file : files) {
        // The count goes before the records: without it, the same three records split 1 and 2
        // between two files would look like a split of 2 and 1.
        PutVariable(put, file->RecordCount());
        for (int32_t r = 1; r <= file->RecordCount(); ++r) {
            put(file->View(r));
        }
    }
}

// Checks the pieces against a snapshot from its start, at the first difference no further.
class SnapshotComparison {
  public:
    // Keeps only a view, so the snapshot's text must outlive the comparison.
    explicit SnapshotComparison(std::string_view snapshot) : rest_(snapshot) {}
    void operator()(std::string_view bytes) {
        // A piece that matches is cut from the front. After a difference the remaining pieces
        // still arrive but are no longer compared.
        if (same_ && rest_.starts_with(bytes)) {
            rest_.remove_prefix(bytes.size());
        } else {
            same_ = false;
        }
    }
    // Anything left over is a difference: against "abc", a state that gives only "ab" matches
    // piece by piece but is too short.
    bool Same() const { return same_ && rest_.empty(); }

  private:
    std::string_view rest_;
    bool same_ = true;
};

}  // namespace

bool OpenProject::EqualBesideRecords(const SharedState& started,
                                     const CalendarState& startedCalendar, bool startedHours) {
    // `started` must be a copy taken earlier: a reference to the live state would compare it with
    // itself.
    const SharedState& shared = Shared();
    return ReadVariables(shared, Calendar()) == ReadVariables(started, startedCalendar) &&
           DefaultTimeUnitIsHours() == startedHours &&
           shared.ProjectResources == started.ProjectResources &&
           shared.CommonExpenditures == started.CommonExpenditures;
}

std::string OpenProject::Snapshot() {
    std::string out;
    SnapshotInto(out);
    return out;
}

void OpenProject::SnapshotInto(std::string& out) {
    out.clear();
    auto append = [&out](std::string_view bytes) { out += bytes; };
    PutProject(append, RecordFiles());
}

bool OpenProject::Matches(std::string_view snapshot) {
    SnapshotComparison compare(snapshot);
    // `compare` goes down by reference, so the position it reaches is the one Same looks at.
    PutProject(compare, RecordFiles());
    return compare.Same();
}

std::vector<RecordFile*> OpenProject::RecordFiles() {
    std::vector<RecordFile*> files;
    // The order is part of the result: tasks, labels, notes, predecessors and resources of the
    // current set at 0 to 4, of the whole project at 5 to 9. Snapshot and RecordStamps both follow
    // it.
    for (WorkFileSet* set : {&work_.current, &work_.all}) {
        for (RecordFile* file : {&set->tasks.file(), &set->labels.file(), &set->notes.file(),
                                 &set->predecessors.file(), &set->resources.file()}) {
            files.push_back(file);
        }
    }
    return files;
}

std::vector<RecordFileStamp> OpenProject::RecordStamps() {
    std::vector<RecordFileStamp> stamps;
    for (const RecordFile* file : RecordFiles()) {
        stamps.push_back(file->Stamp());
    }
    return stamps;
}

std::string OpenProject::ProjectRecords() {
    SharedState& shared = Shared();
    std::ostringstream out;
    out << shared.SubprojectCount << ' ' << shared.ProjectStartDate << '\n';
    for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
        const SubprojectEntry& entry = shared.SubprojectTable[static_cast<size_t>(s)];
        const SummaryRecord& summary = shared.SummaryRecords[static_cast<size_t>(s)];
        out << entry.Name << entry.NTasks << ',' << entry.NRows << ';' << summary.Title
            << summary.FieldLabel1 << summary.FieldValue1 << summary.Comments << summary.Important
            << ';' << shared.SubprojectListPosition[static_cast<size_t>(s)] << '\n';
        // Reads only as many records as the table counts, so that whatever lies past them in the
        // slot makes no difference.
        for (int32_t i = 1; i <= entry.NTasks; ++i) {
            const int32_t record = SlotRecordNumber(s, i);
            out << work_.all.tasks.ReadBytes(record) << work_.all.notes.ReadBytes(record)
                << work_.all.predecessors.ReadBytes(record)
                << work_.all.resources.ReadBytes(record);
        }
        for (int32_t j = 1; j <= entry.NRows; ++j) {
            out << work_.all.labels.ReadBytes(SlotRecordNumber(s, j));
        }
    }
    return out.str();
}

std::filesystem::path OpenProject::ProjectPath() {
    const FilePathParts& file = Shared().ProjectFile;
    // The state's texts are in code page 1252, while the path is made from UTF-8.
    return Utf8FromCp1252(file.Folder + file.Name + ".prm");
}

}  // namespace kv::test
