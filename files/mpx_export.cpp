/*
 * Builds the file as a list of lines in memory and writes them to disk in one step at the end, so
 * the return value depends on that write alone. The current subproject is stored before its tasks
 * are read from the work records. Resources and expenditures share one run of numbers, resources
 * first, and assignment records refer to them by that number. The number is found by name, so the
 * two lists must stay unchanged while the lines are built. The helpers lay out their fields in the
 * order the fixed model lines announce.
 */
#include "files/mpx_export.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/exported_task_fields.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/duration_text.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/money_text.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// What every file carries, whatever the program's settings, calendar or project: the reading
// program takes its own calendar from these lines.
constexpr const char* kFixedLines[] = {
    "MPX,Microsoft Project for Windows,4.0,ANSI",
    "10,$,1,2,\",\",.",
    "11,2,0,1,8.00,40.00,$0.00/h,$0.00/h,1,1",
    "12,0,0,480,/,:,AM,PM,0",
    "20,Standard,0,1,1,1,1,1,0",
    "25,1",
    "25,2,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,3,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,4,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,5,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,6,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,7",
    ("30,Project1,,,Standard,3/5/06 8:00 AM,3/20/06 12:00 PM,0,3/16/06 8:00 AM,,$6460.00,$0.00,"
     "$0.00,124h,0h,0h,0%,10.5d,0d,0d,0%,NA,NA,NA,NA,0d,0d,,,"),
    "60,ID,Name,Duration,Predecessors,Start,Finish",
    "40,ID,Name,Max Units,Standard Rate,Cost Per Use",
};

// Cents are hundredths of a unit: Whole 12 and Cents 50 give 12.5. The cast comes before the
// division, since an integer division would drop the cents.
std::string RateText(const Money& rate) {
    const float amount = static_cast<float>(rate.Whole) + static_cast<float>(rate.Cents) / 100;
    return FormatCurrencyAmount(amount, 1, Shared().Options.Currency);
}

// The fields follow the "40," line above: ID, Name, Max Units, Standard Rate, Cost Per Use. The
// last one stays empty, which is how a resource differs from an expenditure.
std::string ResourceLine(int16_t number, const CostItem& item) {
    return "50," + IntegerText(number) + "," + ExportedNameText(item.Name) + "," +
           NumberText(item.Amount) + "," + RateText(item.Rate) + ",,";
}

// Max units and standard rate stay empty and the price goes into the cost per use. The import in
// mpx_records.cpp recognises an expenditure by a zero standard rate with a cost per use, so moving
// the price one field to the left would turn it into a resource.
std::string ExpenditureLine(int16_t number, const CostItem& item) {
    return "50," + IntegerText(number) + "," + ExportedNameText(item.Name) + ",,," +
           RateText(item.Rate) + ",";
}

// The order is that of the "60," line: ID, Name, Duration, Predecessors, Start, Finish. Date and
// time are joined by a blank because they make up one field; a comma there would shift the finish
// out of its column.
std::string TaskLine(const TaskRecord& task, const PredecessorRecord& predecessors) {
    return "70," + std::to_string(task.ID) + "," + ExportedNameText(task.Description) + "," +
           FormatDuration(task.Duration, task.DurationUnits) + "d," +
           ExportedPredecessorText(predecessors) + "," + ExportedDateText(task.Start) + " " +
           ExportedStartTimeText(task) + "," + ExportedDateText(task.End) + " " +
           ExportedEndTimeText(task) + ",";
}

// Units are what the cost counts: the full-time resources of a resource assignment (its usage
// factor), the quantity of an expenditure; work is the resource hours over the task. Written to
// the last bit of the stored number, so that they read back equal.
std::string AssignmentLine(int16_t number, float units, double hours) {
    // The number appears twice, as the first field after the record kind and again at the end of
    // the line. Work is units times hours: 0.5 of a resource on a 16-hour task gives 8 hours.
    const std::string n = std::to_string(number);
    const auto text = [](double value) { return TrimBlanks(NumberText(value, Precision::Double)); };
    return "75," + n + "," + text(units) + "," + text(units * hours) + "h,,,,,,,,,," + n;
}

// Only the listed name is normalised here. The caller must pass the wanted name already trimmed
// and in lower case, which it does once before its loop.
bool SameName(std::string_view listed, const std::string& wanted) {
    return ToLowerCp1252(TrimBlanks(listed)) == wanted;
}

}  // namespace

// Both lists count from 1 and the first match wins when a name occurs twice. With 4 resources, the
// second common expenditure is number 6. A kind other than "expenditure" searches the resources.
int16_t FindMpxResourceNumber(std::string_view name, std::string_view kind) {
    const SharedState& shared = Shared();
    const std::string wanted = ToLowerCp1252(TrimBlanks(name));
    if (ToLowerAscii(TrimBlanks(kind)) == "expenditure") {
        for (int16_t k = 1; k <= shared.CommonExpenditureCount; ++k) {
            if (SameName(shared.CommonExpenditures[static_cast<size_t>(k)].Name, wanted)) {
                return static_cast<int16_t>(shared.ResourceCount + k);
            }
        }
        return 0;
    }
    for (int16_t i = 1; i <= shared.ResourceCount; ++i) {
        if (SameName(shared.ProjectResources[static_cast<size_t>(i)].Name, wanted)) {
            return i;
        }
    }
    return 0;
}

int16_t WriteMpxFile(const FilePathParts& parts) {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    StoreSubproject(shared.CurrentSubproject);

    TextWriter file;
    for (const char* line : kFixedLines) {
        file.Line(line);
    }
    for (int16_t i = 1; i <= shared.ResourceCount; ++i) {
        file.Line(ResourceLine(i, shared.ProjectResources[static_cast<size_t>(i)]));
    }
    for (int16_t k = 1; k <= shared.CommonExpenditureCount; ++k) {
        // The offset must stay the same as in FindMpxResourceNumber, or assignments would point at
        // other records.
        file.Line(ExpenditureLine(static_cast<int16_t>(shared.ResourceCount + k),
                                  shared.CommonExpenditures[static_cast<size_t>(k)]));
    }
    for (int16_t t = 1; t <= shared.TaskCount; ++t) {
        const TaskRecord task = work.current.tasks.Read(t);
        TaskResourceRecord resources = work.current.resources.Read(t);
        // Fills the local copy of the record and has to run before the loop below, which writes
        // these factors as the units of the assignments.
        RefreshUsageFactors(task, resources);
        file.Line(TaskLine(task, work.current.predecessors.Read(t)));
        const double hours =
            TaskHours(task.Duration, task.DurationUnits, Calendar().UnitsPerStandardDay);
        for (int16_t j = 1; j <= resources.NResources; ++j) {
            const auto at = static_cast<size_t>(j);
            file.Line(
                AssignmentLine(FindMpxResourceNumber(resources.Resources[at].Name, "resource"),
                               resources.UsageFactor[at], hours));
        }
        for (int16_t j = 1; j <= resources.NExpenditures; ++j) {
            const CostItem& expenditure = resources.Expenditures[static_cast<size_t>(j)];
            // With zero hours the work field comes out as zero: an expenditure has a quantity but
            // takes no time.
            file.Line(AssignmentLine(FindMpxResourceNumber(expenditure.Name, "expenditure"),
                                     expenditure.Amount, 0));
        }
    }
    // Folder and name are joined with nothing between them, so the folder has to end in its own
    // separator.
    const std::filesystem::path path = Utf8FromCp1252(parts.Folder + parts.Name + ".mpx");
    return file.WriteTo(path) ? int16_t{-1} : int16_t{0};
}

}  // namespace kv
