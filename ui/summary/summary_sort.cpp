/*
 * Sorts the summary list in two steps that must run in order. PrepareProjectSortData writes one
 * summed-up task per subproject into the slot after the last one; SortProjectList reads those
 * records back, works out an order with InsertionOrder and SortsAfter, and rewrites the two
 * position tables. Dates, durations and percents are therefore as old as the last preparation,
 * while titles and fields are read from the summary records at sorting time.
 */
#include "ui/summary/summary_sort.h"

#include <algorithm>

#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/subproject_dates.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/summary/summary_refresh.h"

namespace kv {

namespace {

// Task i of the sort data for subproject i, which is loaded in the current set.
TaskRecord SortTaskOf(int16_t subproject) {
    const int16_t milestones = AllTasksAreMilestones();
    TaskRecord task;
    task.ID = subproject;
    task.Description =
        FixedText(Shared().SummaryRecords[static_cast<size_t>(subproject)].Title, 75);
    task.Row = 0;
    task.Col = static_cast<int16_t>(subproject - 1);
    task.Start = GetEarliestTaskStart();
    task.StartUnit = GetEarliestStartHour();
    task.End = GetLatestTaskEnd();
    int16_t zeroDuration = 0;
    task.EndUnit = GetLatestEndHour(zeroDuration);
    int16_t units = 0;
    int16_t days = 0;
    // Called for units and days, which it fills in; the text it returns is not needed.
    static_cast<void>(ComputeWorkDurationText(Calendar(), task.Start, task.StartUnit, task.End,
                                              task.EndUnit, milestones,
                                              DefaultTimeUnitIsHours() ? 0 : -1, units, days));
    task.Duration = days;
    task.DurationUnits = units;
    task.Critical = 0;
    task.Important = 0;
    task.Asap = -1;
    task.Late = 0;
    return task;
}

std::string ComparedText(const std::string& text) {
    return TrimBlanks(ToLowerCp1252(text));
}

// The texts' rules: empty texts after the others, then by character codes, a text that is the
// start of a longer one first, equal texts after.
bool TextAfter(const std::string& a, const std::string& b) {
    // Tested first, so two empty texts give false here.
    if (b.empty()) {
        return false;
    }
    if (a.empty()) {
        return true;
    }
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared unsigned, or codes above 127 would turn negative and sort before the plain
        // letters: 233 would count as -23.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) {
            return ca > cb;
        }
    }
    // For "ab" and "abc" 2 >= 3 is false, so the shorter comes first; equal texts give true.
    return a.size() >= b.size();
}

bool FieldAfter(const std::string& x, const std::string& y) {
    const std::string a = ComparedText(x);
    const std::string b = ComparedText(y);
    // Two number texts compare by value, so "10" comes after "9" and "$1,200" after "900", which
    // character codes would reverse. An empty text passes as a number too, so against a number it
    // is not simply put last.
    if (IsNumericText(a) == -1 && IsNumericText(b) == -1) {
        // Written as "not greater", so equal numbers count as after, as equal texts do in
        // TextAfter.
        return !(LeadingNumber(KeepDigitsAndPoint(b)) > LeadingNumber(KeepDigitsAndPoint(a)));
    }
    return TextAfter(a, b);
}

bool AscendingAfter(const SubprojectSortValues& x, const SubprojectSortValues& y, int key) {
    switch (key) {
        case kSortByTitle:
            return TextAfter(ComparedText(x.title), ComparedText(y.title));
        case kSortByStart:
            return x.start > y.start;
        case kSortByEnd:
            return x.end > y.end;
        case kSortByDuration:
            return x.duration > y.duration;
        case kSortByPercent:
            return x.percent > y.percent;
        default:
            break;
    }
    const int field = key - kSortByFirstField;
    if (field < 0 || field > 3) {
        // Two equal number texts give true for every pair, so ascending leaves the subprojects in
        // number order and descending reverses them.
        return FieldAfter("", "");
    }
    return FieldAfter(x.fields[static_cast<size_t>(field)], y.fields[static_cast<size_t>(field)]);
}

}  // namespace

SubprojectSortValues SortValuesOf(int16_t subproject, const TaskRecord& sortTask,
                                  const TaskResourceRecord& costs) {
    const SummaryRecord& record = Shared().SummaryRecords[static_cast<size_t>(subproject)];
    SubprojectSortValues values;
    values.start = sortTask.Start;
    values.end = sortTask.End;
    values.duration = LeadingNumber(FormatDuration(sortTask.Duration, sortTask.DurationUnits));
    values.percent = costs.PercentComplete;
    values.title = record.Title;
    values.fields = {record.FieldValue1, record.FieldValue2, record.FieldValue3,
                     record.FieldValue4};
    return values;
}

bool SortsAfter(const SubprojectSortValues& x, const SubprojectSortValues& y, int key,
                bool ascending) {
    const bool after = AscendingAfter(x, y, key);
    // Descending negates the answer instead of swapping x and y, so ties turn round as well. Two
    // equal start dates give false ascending, which lists the later subproject first, and true
    // descending, which keeps number order.
    return ascending ? after : !after;
}

std::vector<int16_t> InsertionOrder(int16_t count,
                                    const std::function<bool(int16_t x, int16_t y)>& after) {
    std::vector<int16_t> order(static_cast<size_t>(count) + 1);
    for (int16_t i = 1; i <= count; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    // Entries 1 to m are already in order, and x goes before the first one it is not after; if
    // there is none it stays at m + 1. Values 30, 10, 20 ascending go from 1 2 3 to 2 1 3, then to
    // 2 3 1.
    for (int16_t m = 1; m < count; ++m) {
        const auto x = static_cast<int16_t>(m + 1);
        for (int16_t j = 1; j <= m; ++j) {
            if (!after(x, order[static_cast<size_t>(j)])) {
                // Runs from the top down so that no entry is overwritten before it is moved; the
                // first move fills the place x held.
                for (int16_t i = m; i >= j; --i) {
                    order[static_cast<size_t>(i) + 1] = order[static_cast<size_t>(i)];
                }
                order[static_cast<size_t>(j)] = x;
                break;
            }
        }
    }
    return order;
}

void PrepareProjectSortData() {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    {
        const PleaseWait wait(nullptr, "Sort", TranslateText("Preparing Data to Sort"));
        F_Timeline2().SetEnabled(false);
        DoEvents();
        const int16_t saved = shared.CurrentSubproject;
        // The current subproject is stored before the loop loads others in its place.
        StoreSubproject(saved);
        const auto spare = static_cast<int16_t>(shared.SubprojectCount + 1);
        // The records go straight into the spare slot, as loading and storing it around each
        // one would copy the ones before it again to the same effect.
        for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
            MakeSubprojectCurrent(s);
            // Task 1 of slot s supplies the notes, predecessors and resources for record s of the
            // spare slot. With 4 subprojects, subproject 3 goes from record 1 of slot 3 to record
            // 3 of slot 5.
            const int32_t source = SlotRecordNumber(s, 1);
            const int32_t target = SlotRecordNumber(spare, s);
            // Sums up the loaded tasks, so it must follow MakeSubprojectCurrent.
            work.all.tasks.Write(target, SortTaskOf(s));
            work.all.notes.WriteBytes(target, work.all.notes.ViewBytes(source));
            work.all.predecessors.WriteBytes(target, work.all.predecessors.ViewBytes(source));
            work.all.resources.WriteBytes(target, work.all.resources.ViewBytes(source));
            shared.SubprojectTable[static_cast<size_t>(spare)].NTasks = s;
        }
        MakeSubprojectCurrent(saved);
    }
    F_Timeline2().SetEnabled(true);
    DoEvents();
}

void SortProjectList(int key, bool ascending) {
    SharedState& shared = Shared();
    const WorkFiles& work = Work();
    const int16_t count = shared.SubprojectCount;
    const auto spare = static_cast<int16_t>(count + 1);
    // Each subproject's values are read once from the sort data, not at every comparison.
    std::vector<SubprojectSortValues> values(static_cast<size_t>(count) + 1);
    for (int16_t s = 1; s <= count; ++s) {
        const int32_t record = SlotRecordNumber(spare, s);
        values[static_cast<size_t>(s)] =
            SortValuesOf(s, work.all.tasks.Read(record), work.all.resources.Read(record));
    }
    const std::vector<int16_t> order = InsertionOrder(count, [&](int16_t x, int16_t y) {
        return SortsAfter(values[static_cast<size_t>(x)], values[static_cast<size_t>(y)], key,
                          ascending);
    });
    for (int16_t p = 1; p <= count; ++p) {
        const int16_t s = order[static_cast<size_t>(p)];
        // The order is saved with the project.
        if (shared.SubprojectAtPosition[static_cast<size_t>(p)] != s) {
            shared.ProjectChanged = -1;
        }
        // The two tables are each other's inverse and must be written together.
        shared.SubprojectAtPosition[static_cast<size_t>(p)] = s;
        shared.SubprojectListPosition[static_cast<size_t>(s)] = p;
    }
    RefreshSummaryView(2);
}

// "$1,250.50" gives -1. "1.5,0" gives 0 for the comma after the point, and "-5" gives 0 because a
// sign is not accepted. Commas are not checked for spacing, so "1,2" passes.
int16_t IsNumericText(std::string_view text) {
    size_t start = !text.empty() && text.front() == '$' ? 1 : 0;
    bool point = false;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) {
                return 0;
            }
            point = true;
        } else if (c == ',') {
            if (point) {
                return 0;
            }
        } else if (c < '0' || c > '9') {
            return 0;
        }
    }
    return -1;
}

// Turns "$1,250.50" into "1250.50", so the sign and commas do not get in the way of reading the
// number.
std::string KeepDigitsAndPoint(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            kept += c;
        }
    }
    return kept;
}

}  // namespace kv
