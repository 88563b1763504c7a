#include "tests/support/open_project.h"

#include <algorithm>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "app/program_files.h"
#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "model/calendar/default_time_unit.h"
#include "model/tasks/subproject_slots.h"

namespace kv::test {

OpenProject::OpenProject(std::unique_ptr<TestRun> run) : run_(std::move(run)) {
    SharedState& shared = Shared();
    shared.VersionText = "7.4";
    for (size_t s = 1; s < shared.SubprojectSaveFlags.size(); ++s) {
        shared.SubprojectSaveFlags[s] = -1;
        shared.SubprojectListPosition[s] = static_cast<int16_t>(s);
        shared.SubprojectAtPosition[s] = static_cast<int16_t>(s);
    }
}

OpenProject::~OpenProject() = default;

double OpenProject::Today() const {
    return DayNumberFromDate(TestRun::kYear, TestRun::kMonth, TestRun::kDay);
}

void OpenProject::MakeProject(const std::string& name,
                              const std::vector<SubprojectPlan>& subprojects) {
    SharedState& shared = Shared();
    shared.ProjectName = name;
    shared.ProjectFile = {Folder().string() + "/", name, "prm", "OK   "};
    shared.SubprojectCount = static_cast<int16_t>(subprojects.size());
    shared.ProjectStartDate = Today();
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
            const int32_t record =
                SlotRecordNumber(static_cast<int32_t>(s), static_cast<int32_t>(i));
            TaskRecord taskRecord;
            taskRecord.ID = static_cast<int16_t>(i);
            taskRecord.Description = FixedText(task.description, 75);
            taskRecord.Row = task.row;
            taskRecord.Col = task.col;
            taskRecord.Start = task.start == 0 ? Today() : task.start;
            taskRecord.End = taskRecord.Start + task.days - 1;
            taskRecord.EndUnit = 31;
            taskRecord.Duration = task.days;
            work_.all.tasks.Write(record, taskRecord);
            PredecessorRecord predecessors;
            std::ranges::copy(task.predecessors, predecessors.Slots().begin());
            work_.all.predecessors.Write(record, predecessors);
            work_.all.notes.Write(record, NoteRecord{FixedText(task.note, 1000)});
            TaskResourceRecord resources;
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
            work_.all.resources.Write(record, resources);
        }
        for (size_t j = 1; j <= plan.rows.size(); ++j) {
            LabelRecord label;
            label.level = 1;
            label.d1 = static_cast<int16_t>(j);
            label.label = FixedText(plan.rows[j - 1], 60);
            work_.all.labels.Write(
                SlotRecordNumber(static_cast<int32_t>(s), static_cast<int32_t>(j)), label);
        }
        shared.SummaryRecords[s].Title = FixedText(plan.name + " title", 75);
        shared.SummaryRecords[s].Comments = FixedText("About " + plan.name, 2000);
    }
    shared.CurrentSubproject = 1;
    shared.CurrentTask = 1;
    LoadSubproject(1);
}

namespace {

// The variables a read may set, as one tuple of references, so that one list serves both the
// snapshot and the comparison in place.
auto ReadVariables(const SharedState& shared) {
    return std::tie(shared.SubprojectCount, shared.CurrentSubproject, shared.TaskCount,
                    shared.LabelRowCount, shared.CurrentTask, shared.ProjectStartDate,
                    shared.WorkUnitTableBase, shared.ViewStartDate, shared.ResourceCount,
                    shared.CommonExpenditureCount, shared.ProjectName, shared.ProjectFile.Folder,
                    shared.ProjectFile.Name, shared.ProjectChanged, shared.SelectedRow,
                    shared.SelectedColumn, shared.FileInUseMarkSet, shared.SubprojectTable,
                    shared.SummaryRecords, shared.SubprojectListPosition,
                    shared.SubprojectAtPosition, shared.SubprojectSaveFlags, shared.WorkUnitTable);
}

template <class Number>
requires std::is_arithmetic_v<Number>
void AppendVariable(std::string& out, Number value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Each text ends in a NUL, so that two texts cannot pass for one.
void AppendVariable(std::string& out, const std::string& text) {
    out += text;
    out += '\0';
}

void AppendVariable(std::string& out, const SubprojectEntry& entry) {
    AppendVariable(out, entry.Name);
    AppendVariable(out, entry.NTasks);
    AppendVariable(out, entry.NRows);
}

void AppendVariable(std::string& out, const SummaryRecord& summary) {
    for (const std::string* text :
         {&summary.Title, &summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3,
          &summary.FieldLabel4, &summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3,
          &summary.FieldValue4, &summary.Comments}) {
        AppendVariable(out, *text);
    }
    AppendVariable(out, summary.Important);
}

template <class Item>
void AppendVariable(std::string& out, const std::vector<Item>& items) {
    for (const Item& item : items) {
        AppendVariable(out, item);
    }
}

}  // namespace

std::string OpenProject::VariablesSnapshot() {
    std::string out;
    std::apply([&out](const auto&... variable) { (AppendVariable(out, variable), ...); },
               ReadVariables(Shared()));
    AppendVariable(out, DefaultTimeUnitIsHours());
    return out;
}

bool OpenProject::VariablesEqual(const SharedState& started, bool startedHours) {
    return ReadVariables(Shared()) == ReadVariables(started) &&
           DefaultTimeUnitIsHours() == startedHours;
}

std::string OpenProject::Snapshot() {
    std::string out;
    // Snapshots of one project are of one size; growing a string to it copies it many times.
    out.reserve(snapshotSize_);
    out += VariablesSnapshot();
    const SharedState& shared = Shared();
    for (size_t i = 0; i < shared.ProjectResources.size(); ++i) {
        shared.ProjectResources[i].AppendTo(out);
        shared.CommonExpenditures[i].AppendTo(out);
    }
    auto append = [&out](const auto& value) {
        out.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    for (WorkFileSet* set : {&work_.current, &work_.all}) {
        for (RecordFile* file : {&set->tasks.file(), &set->labels.file(), &set->notes.file(),
                                 &set->predecessors.file(), &set->resources.file()}) {
            append(file->RecordCount());
            for (int32_t r = 1; r <= file->RecordCount(); ++r) {
                out += file->View(r);
            }
        }
    }
    snapshotSize_ = out.size();
    return out;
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
    return file.Folder + file.Name + ".prm";
}

}  // namespace kv::test
