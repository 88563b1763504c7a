/*
 * Fills the time-line's row list and finds what stands behind its rows. BuildTimeSheetRows picks a
 * builder by row mode; the entries start at index 1, and TimeSheetRowCount says how many are in
 * use. In the task mode the list runs parallel to the planning outline table, so one index finds
 * both the text and its task or label. The resources-by-task build works through the shared
 * current subproject and TaskCount, and puts both back at its end.
 */
#include "ui/timesheet/timesheet_rows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr int kSummaryIndent = 4;
constexpr int16_t kResourcesByTaskCapacity = 1000;
// A resources-by-task task row: the number in columns 1 to 8, the description in 13 to 62 of
// an 80-column line.
constexpr size_t kLineWidth = 80;
constexpr size_t kNumberWidth = 8;
constexpr size_t kDescriptionColumn = 12;
constexpr size_t kDescriptionWidth = 50;

std::string Blanks(int count) {
    return std::string(static_cast<size_t>(std::max(count, 0)), ' ');
}

void BuildTaskRows(TimeSheetState& sheet) {
    const SharedState& shared = Shared();
    // Runs before the outline table and its count are read, so that the list follows the present
    // row order.
    BuildGanttRowOrder();
    const PlanningState& planning = Planning();
    const int16_t count = planning.OutlineRowCount;
    sheet.Rows.assign(static_cast<size_t>(count) + 1, std::string());
    sheet.TimeSheetRowCount = count;
    const bool numberedByPlace = shared.SummaryRowsMode == -1;
    const std::vector<std::string> numbers =
        numberedByPlace ? std::vector<std::string>() : GetCurrentOutlineNumbers();
    // These blanks go to task rows only: under a label of level 2 a task starts after 6 blanks,
    // the label itself after 2.
    const int extra =
        shared.Options.DisplaySummaryInformation != 0 && !numberedByPlace ? kSummaryIndent : 0;
    int level = 0;
    for (int16_t r = 1; r <= count; ++r) {
        const RowOrderEntry& entry = planning.OutlineRowTable[static_cast<size_t>(r)];
        std::string& text = sheet.Rows[static_cast<size_t>(r)];
        if (entry.Kind == RowOrderEntry::kTask) {
            const TaskRecord task = Work().current.tasks.Read(entry.Value);
            const std::string number =
                numberedByPlace ? IntegerText(r) : OutlineNumberOf(numbers, entry.Value);
            text = Blanks(level + extra) + number + " " + TrimBlanks(task.Description);
            continue;
        }
        // The row stays an empty string but keeps its place, so that row indexes still match the
        // outline table.
        if (entry.Value == 0) {
            continue;
        }
        const LabelRecord label = ReadLabelRecord(entry.Value);
        std::string number;
        // A label of level 0 gets no number and leaves the level alone, so the rows below keep the
        // indent of the last label that had one.
        if (label.level != 0) {
            level = label.level;
            number = FormatOutlineNumber(label);
        }
        text = Blanks(level) + number + " " + TrimBlanks(label.label);
        // Replaces the first DEL only.
        if (const size_t del = text.find(kDelete); del != std::string::npos) {
            text[del] = ' ';
        }
    }
}

void BuildResourceRows(TimeSheetState& sheet) {
    const SharedState& shared = Shared();
    // A negative count is taken as an empty list; cast to size_t it could ask for a huge one.
    const int16_t count = std::max<int16_t>(shared.ResourceCount, 0);
    sheet.Rows.assign(static_cast<size_t>(count) + 1, std::string());
    for (int16_t r = 1; r <= count; ++r) {
        sheet.Rows[static_cast<size_t>(r)] =
            TrimBlanks(shared.ProjectResources[static_cast<size_t>(r)].Name);
    }
    sheet.TimeSheetRowCount = count;
}

// The row of a task under its resource; the loaded subproject is the task's.
std::string AssignmentRow(int16_t subproject, int16_t index, const TaskRecord& task) {
    std::string number = GetOutlineNumber(index);
    // At list position 3, the outline number 1.2 becomes (3)1.2, which tells apart equal numbers
    // from different subprojects.
    if (Shared().SummaryModeWord == "summary") {
        number = "(" +
                 std::to_string(Shared().SubprojectListPosition[static_cast<size_t>(subproject)]) +
                 ")" + number;
    }
    std::string line(kLineWidth, ' ');
    // Replaces as many characters as it puts in, so the line keeps its width and the description
    // its column. A longer number is cut: (12)1.2.3 is shown as (12)1.2. with its last digit lost.
    line.replace(0, std::min(number.size(), kNumberWidth), number, 0, kNumberWidth);
    const std::string description = TrimBlanks(task.Description).substr(0, kDescriptionWidth);
    line.replace(kDescriptionColumn, description.size(), description);
    return "  " + TrimBlanks(line);
}

// Writes each resource's name and then the tasks assigned to it, until the list is full. Rows must
// already hold the full capacity and the row count must be 0, since Add only counts up and
// assigns. The subproject current at construction is the one loaded again at the end.
class ResourcesByTaskBuilder {
  public:
    ResourcesByTaskBuilder(TimeSheetState& sheet, bool allSubprojects)
        : sheet_(sheet), allSubprojects_(allSubprojects), home_(Shared().CurrentSubproject) {}

    void Build() {
        SharedState& shared = Shared();
        const int16_t homeTaskCount = shared.TaskCount;
        // The tasks are read from the all-subproject files, so the current subproject is stored
        // there first.
        StoreSubproject(home_);
        for (int16_t r = 1; r <= shared.ResourceCount; ++r) {
            if (sheet_.TimeSheetRowCount >= kResourcesByTaskCapacity) {
                continue;
            }
            const std::string resource =
                TrimBlanks(shared.ProjectResources[static_cast<size_t>(r)].Name);
            Add(resource);
            for (int16_t k = 1; k <= shared.SubprojectCount; ++k) {
                const int16_t s = shared.SubprojectAtPosition[static_cast<size_t>(k)];
                if (allSubprojects_ || s == home_) {
                    AddTasksOf(s, resource);
                }
            }
        }
        // AddTasksOf has loaded other subprojects and overwritten TaskCount, so the values from
        // before the build go back.
        shared.CurrentSubproject = home_;
        shared.TaskCount = homeTaskCount;
        LoadSubproject(home_);
    }

  private:
    void AddTasksOf(int16_t s, const std::string& resource) {
        SharedState& shared = Shared();
        // Loaded for GetOutlineNumber in AssignmentRow, which gets only a task index and no
        // subproject.
        LoadSubproject(s);
        // Must be set before the search below, because FindTaskInSubproject looks through
        // TaskCount records.
        shared.TaskCount = shared.SubprojectTable[static_cast<size_t>(s)].NTasks;
        const WorkFileSet& all = Work().all;
        for (int16_t t = 1; t <= shared.TaskCount; ++t) {
            // Here t is a task ID and n its index in the slot, so the rows come out in ID order.
            // With IDs 3, 1, 2 stored at indexes 1 to 3, t = 1 gives n = 2. An ID that is not
            // found is skipped.
            const int16_t n = FindTaskInSubproject(t, s);
            if (n == 0) {
                continue;
            }
            const int32_t slot = SlotRecordNumber(s, n);
            const TaskResourceRecord assignments = all.resources.Read(slot);
            if (assignments.NResources <= 0) {
                continue;
            }
            const TaskRecord task = all.tasks.Read(slot);
            // Assignments are numbered from 1.
            const int count = std::min<int>(assignments.NResources,
                                            static_cast<int>(assignments.Resources.size()) - 1);
            // There is no stop at a match: a resource entered twice on a task gives two rows.
            // Names are compared without outer blanks, but upper and lower case differ.
            for (int a = 1; a <= count; ++a) {
                if (TrimBlanks(assignments.Resources[static_cast<size_t>(a)].Name) == resource) {
                    Add(AssignmentRow(s, n, task));
                }
            }
        }
    }

    void Add(std::string text) {
        // Rows past the capacity are dropped without notice; index 1000 is the last that fits the
        // list of 1001 strings.
        if (sheet_.TimeSheetRowCount >= kResourcesByTaskCapacity) {
            return;
        }
        ++sheet_.TimeSheetRowCount;
        sheet_.Rows[static_cast<size_t>(sheet_.TimeSheetRowCount)] = std::move(text);
    }

    TimeSheetState& sheet_;
    bool allSubprojects_;
    int16_t home_;
};

}  // namespace

void BuildTimeSheetRows(int16_t& allSubprojects) {
    TimeSheetState& sheet = TimeSheet();
    const RowMode mode = Shared().Rows;
    if (mode == RowMode::Tasks) {
        BuildTaskRows(sheet);
    } else if (mode == RowMode::Resources) {
        BuildResourceRows(sheet);
    } else {
        // With no resources the old strings may stay in Rows, but a count of 0 puts them out of
        // use.
        sheet.TimeSheetRowCount = 0;
        if (Shared().ResourceCount > 0) {
            sheet.Rows.assign(static_cast<size_t>(kResourcesByTaskCapacity) + 1, std::string());
            Platform().screen->SetMousePointer(MousePointer::Hourglass);
            DoEvents();
            ResourcesByTaskBuilder(sheet, allSubprojects == -1).Build();
        }
    }
    Platform().screen->SetMousePointer(MousePointer::Arrow);
}

int16_t FindTaskInSubproject(int16_t taskId, int16_t subproject) {
    const int16_t count = Shared().TaskCount;
    const WorkFileSet& all = Work().all;
    for (int16_t i = 1; i <= count; ++i) {
        // Reads one record per step, so a search costs up to TaskCount reads; of equal IDs the
        // lowest index wins.
        if (all.tasks.Read(SlotRecordNumber(subproject, i)).ID == taskId) {
            return i;
        }
    }
    return 0;
}

// A cursor row equal to the header row count gives the first shown row. With FirstShownRow 5,
// CursorRow 4 and 2 header rows the index is 7. The result is not checked against the list, so it
// can be below 1 or past the end.
int16_t CursorRowIndex() {
    const TimeSheetState& sheet = TimeSheet();
    return ToInt16Clamped(
        RoundHalfEven(sheet.FirstShownRow + sheet.CursorRow - Shared().TimeSheetHeaderRows));
}

RowOrderEntry TimeSheetOutlineEntry(int rowIndex) {
    // Both limits are needed: in the resource modes the row count is not the outline's and may
    // exceed the table's capacity.
    const int last = std::min<int>(TimeSheet().TimeSheetRowCount, kOutlineRowCapacity);
    return rowIndex >= 1 && rowIndex <= last
               ? Planning().OutlineRowTable[static_cast<size_t>(rowIndex)]
               : RowOrderEntry{};
}

// Row n itself is counted too: for label, task, label, n = 2 gives 1 and n = 3 gives 2.
int16_t CountRowsBefore(int16_t n) {
    if (n < 1 || n > TimeSheet().TimeSheetRowCount) {
        return 1;
    }
    int16_t labels = 0;
    for (int r = 1; r <= n; ++r) {
        labels = static_cast<int16_t>(
            labels + (TimeSheetOutlineEntry(r).Kind == RowOrderEntry::kLabelRow ? 1 : 0));
    }
    return labels;
}

int16_t TimeSheetSubprojectsFlag() {
    const bool fromSummary = ToLowerCp1252(Shared().CallingFormName) == "f_summary";
    // The conditional covers the whole && expression, so -1 needs both parts to hold.
    return fromSummary && !Forms().Instance<F_Timeline2Form>().Visible() ? -1 : 0;
}

}  // namespace kv
