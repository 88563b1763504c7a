/*
 * Copies the open project out of the shared state, the calendar and the current work files into
 * one value, so that two snapshots taken at different times can be compared with ==. Only the
 * current subproject's records are read, so the same subproject has to be current for both.
 */
#include "files/project_snapshot.h"

#include <algorithm>
#include <string_view>

#include "app/shared_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Entries 1..count of a table whose entry 0 is not used.
template <class Entry>
std::vector<Entry> CountedEntries(const std::vector<Entry>& table, int16_t count) {
    // A negative count is taken as 0, and one beyond the table stops at its end. A count of 3
    // gives end 4 and so entries 1 to 3; an empty table gives end 0 and an empty list.
    const size_t end = std::min(table.size(), static_cast<size_t>(std::max<int16_t>(count, 0)) + 1);
    return end > 1 ? std::vector<Entry>(table.begin() + 1, table.begin() + end)
                   : std::vector<Entry>{};
}

}  // namespace

ProjectSnapshot TakeProjectSnapshot() {
    const SharedState& shared = Shared();
    const WorkFileSet& current = Work().current;
    const CalendarState& calendar = Calendar();
    ProjectSnapshot snapshot;
    snapshot.ProjectName = shared.ProjectName;
    snapshot.SubprojectCount = shared.SubprojectCount;
    snapshot.SubprojectName = shared.SubprojectTable[shared.CurrentSubproject].Name;
    snapshot.Summary = shared.SummaryRecords[shared.CurrentSubproject];
    for (int16_t task = 1; task <= shared.TaskCount; ++task) {
        // Four strings a task in a fixed order, so task 2 fills indexes 4 to 7. The bytes are
        // copied, which keeps the snapshot apart from later edits to the work files.
        for (std::string_view bytes :
             {current.tasks.ViewBytes(task), current.notes.ViewBytes(task),
              current.predecessors.ViewBytes(task), current.resources.ViewBytes(task)}) {
            snapshot.TaskRecords.emplace_back(bytes);
        }
    }
    for (int16_t row = 1; row <= shared.LabelRowCount; ++row) {
        snapshot.LabelRecords.emplace_back(current.labels.ViewBytes(row));
    }
    snapshot.Resources = CountedEntries(shared.ProjectResources, shared.ResourceCount);
    snapshot.Expenditures =
        CountedEntries(shared.CommonExpenditures, shared.CommonExpenditureCount);
    snapshot.Weekdays = calendar.WeekdayTable;
    snapshot.Holidays = CountedEntries(calendar.Holidays, calendar.HolidayCount);
    snapshot.CustomDays = CountedEntries(calendar.CustomDays, calendar.CustomDayCount);
    snapshot.StandardDay = calendar.StandardDaySaved;
    return snapshot;
}

}  // namespace kv
