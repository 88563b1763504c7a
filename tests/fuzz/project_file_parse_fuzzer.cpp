// The fast path of the project file target: arbitrary bytes (in the form of project_read_check.h)
// go to the parser alone, with the limits the program's reader gives it, and what it accepts
// is checked as values: everything the program would take lies within the bounds of its
// tables, and the file written from the values reads back without a correction and with the
// same shape. Only the inputs the reader must refuse or decline go to a program, started once
// and kept: such a read must leave its open project exactly as it was. Taking an accepted file
// into a program is left to the whole-program target, which starts a program for each.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file_format.h"
#include "files/project_file_parser.h"
#include "tests/fuzz/project_read_check.h"
#include "tests/support/fuzz_support.h"

namespace {

// The dates a date value can hold: 1 January 100 to 31 December 9999.
constexpr double kFirstDate = -657434;
constexpr double kLastDate = 2958465;

void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "project file parser: %s\n", what);
        std::abort();
    }
}

bool Within(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

bool IsDay(double date) {
    return date == std::trunc(date) && date >= kFirstDate && date <= kLastDate;
}

void CheckPredecessors(const kv::PredecessorRecord& record, int32_t subproject, int32_t task,
                       int32_t subprojects, const kv::ProjectFileLimits& limits) {
    const int32_t lastValue = int32_t{limits.maxTasks} * (limits.maxSubprojects + 1);
    Expect(record.words[0] == 0 && record.words[kv::PredecessorRecord::kLevellingSlot] == 0 &&
               record.words[kv::PredecessorRecord::kMarkWord] == 0,
           "a word beside the predecessor slots is set");
    for (int16_t value : record.Slots()) {
        Expect(Within(value, 0, lastValue), "a predecessor names no record of the project");
        Expect(value != task && value != subproject * limits.maxTasks + task,
               "a task is its own predecessor");
        Expect(value <= limits.maxTasks || (value - 1) / limits.maxTasks <= subprojects,
               "an interlock names a subproject the file does not hold");
    }
}

void CheckResources(const kv::ProjectFileResources& resources,
                    const kv::ProjectFileLimits& limits) {
    Expect(Within(resources.Assignments.size(), 0, limits.maxItemsPerTask) &&
               Within(resources.Expenditures.size(), 0, limits.maxItemsPerTask),
           "a task holds more items than a resource record has room for");
    Expect(Within(resources.PercentComplete, 0, 100), "percent complete is out of range");
    for (const kv::ProjectFileAssignment& assignment : resources.Assignments) {
        Expect(Within(assignment.UsageUnit, 0, 7), "a usage unit is out of range");
    }
    std::vector<const kv::ProjectFileItem*> items;
    for (const kv::ProjectFileAssignment& assignment : resources.Assignments) {
        items.push_back(&assignment.Item);
    }
    for (const kv::ProjectFileItem& expenditure : resources.Expenditures) {
        items.push_back(&expenditure);
    }
    for (const kv::ProjectFileItem* item : items) {
        Expect(item->Name.size() <= 30, "an item's name is longer than 30 characters");
        Expect(Within(item->Rate.Cents, 0, 99), "the cents of a rate are out of range");
    }
}

void CheckTask(const kv::ProjectFileTask& entry, const kv::ProjectFileLimits& limits) {
    const kv::ProjectFileTaskRecord& task = entry.Task;
    Expect(task.Description.size() <= 75 && entry.Note.size() <= 1000,
           "a task's description or note does not fit its width");
    Expect(Within(task.Row, 0, limits.maxRows - 1) && Within(task.Col, 0, limits.maxColumns - 1),
           "a task lies outside the board");
    Expect(IsDay(task.Start) && IsDay(task.End) && task.Start <= task.End,
           "a task's dates are not days in order");
    Expect(Within(task.StartUnit, 0, 95) && Within(task.EndUnit, 0, 95) &&
               Within(task.DurationUnits, 0, 95),
           "a task's quarter-hour unit is out of range");
}

// Everything the program takes from the values lies within its tables.
void CheckWithinTables(const kv::ProjectFileContent& content, const kv::ProjectFileLimits& limits) {
    const size_t n = content.Subprojects.size();
    Expect(Within(n, 1, limits.maxSubprojects - limits.offset),
           "the subprojects do not fit after the offset");
    Expect(content.Header.size() == std::max<size_t>(n, 5), "the header has the wrong length");
    std::vector<bool> positions(n + 1);
    for (size_t k = 1; k <= n; ++k) {
        const kv::ProjectFileSubproject& subproject = content.Subprojects[k - 1];
        const kv::SubprojectEntry& entry = content.Header[k - 1];
        Expect(Within(subproject.Tasks.size(), 0, limits.maxTasks) &&
                   Within(subproject.Labels.size(), 0, limits.maxRows),
               "a subproject holds more tasks or rows than a slot");
        Expect(entry.NTasks == static_cast<int>(subproject.Tasks.size()) &&
                   entry.NRows == static_cast<int>(subproject.Labels.size()),
               "the header's counts differ from the subproject's");
        Expect(IsDay(subproject.Start), "a subproject's start is not a day");
        Expect(Within(subproject.ListPosition, 1, static_cast<int>(n)) &&
                   !positions[static_cast<size_t>(subproject.ListPosition)],
               "the list positions are not 1 to n, each once");
        positions[static_cast<size_t>(subproject.ListPosition)] = true;
        const kv::SummaryRecord& summary = subproject.Summary;
        Expect(summary.Title.size() == 75 && summary.Comments.size() == 2000 &&
                   summary.FieldValue4.size() == 50,
               "a summary text is not of its width");
        int32_t task = 0;
        for (const kv::ProjectFileTask& entry : subproject.Tasks) {
            CheckTask(entry, limits);
            CheckPredecessors(entry.Predecessors, static_cast<int32_t>(k), ++task,
                              static_cast<int32_t>(n), limits);
            CheckResources(entry.Resources, limits);
        }
        for (const kv::ProjectFileLabel& label : subproject.Labels) {
            Expect(Within(label.level, 0, limits.maxOutlineLevels) && label.label.size() <= 60,
                   "a label row is out of range");
        }
    }
    for (size_t i = n; i < content.Header.size(); ++i) {
        Expect(Within(content.Header[i].NTasks, 0, limits.maxTasks) &&
                   Within(content.Header[i].NRows, 0, limits.maxRows),
               "a table entry after the file's subprojects has counts out of range");
    }
}

// The same subprojects, tasks, rows, links and item counts.
bool SameShape(const kv::ProjectFileContent& a, const kv::ProjectFileContent& b) {
    if (a.Subprojects.size() != b.Subprojects.size()) {
        return false;
    }
    for (size_t k = 0; k < a.Subprojects.size(); ++k) {
        const kv::ProjectFileSubproject& x = a.Subprojects[k];
        const kv::ProjectFileSubproject& y = b.Subprojects[k];
        if (x.Labels.size() != y.Labels.size() || x.Tasks.size() != y.Tasks.size() ||
            x.ListPosition != y.ListPosition) {
            return false;
        }
        for (size_t i = 0; i < x.Tasks.size(); ++i) {
            const kv::ProjectFileTask& s = x.Tasks[i];
            const kv::ProjectFileTask& t = y.Tasks[i];
            if (s.Predecessors != t.Predecessors ||
                s.Resources.Assignments.size() != t.Resources.Assignments.size() ||
                s.Resources.Expenditures.size() != t.Resources.Expenditures.size()) {
                return false;
            }
        }
    }
    return true;
}

// What a save would write of the values reads back without a correction, as the same project.
void CheckWrittenFileReadsBack(const kv::ProjectFileContent& content,
                               const kv::ProjectFileLimits& limits) {
    kv::Result<kv::ProjectFileReading> again =
        kv::ParseProjectFile(kv::FormatProjectFile(content), limits);
    Expect(again.ok(), "the file written from the values read cannot be read");
    Expect(again->corrections.empty(), "the file written from the values read needs corrections");
    Expect(SameShape(content, again->content), "the file written from the values read differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file in use is declined, so its read goes to the program too.
    static kv::test::AnsweringMessageBoxes boxes(kv::answer::kNo);
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static kv::test::ProjectReadCheck check(boxes);
    const kv::test::ProjectFileInput input = kv::test::SplitProjectFileInput(
        std::string_view(reinterpret_cast<const char*>(data), size));
    const kv::ProjectFileLimits limits = check.ReaderLimits(input);
    kv::Result<kv::ProjectFileReading> reading = kv::ParseProjectFile(input.project, limits);
    if (reading.ok()) {
        CheckWithinTables(reading->content, limits);
        CheckWrittenFileReadsBack(reading->content, limits);
    }
    if (!reading.ok() || reading->content.InUse) {
        check.Read(input);
    }
    return 0;
}
