/*
 * Turns a task's dates, name, predecessors and clock times into field texts for interchange files.
 * Names are quoted by QuotedCsvField, the counterpart of the import's field splitter, and
 * predecessor slots are looked up in the current subproject's work file.
 */
#include "files/exported_task_fields.h"

#include <cstdint>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "files/import_fields.h"
#include "model/calendar/time_text.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"

namespace kv {

namespace {

int16_t ZeroDurationFlag(const TaskRecord& task) {
    // The two parts are added, so either one reaching 1 gives flag 0.
    return task.Duration + task.DurationUnits < 1 ? int16_t{-1} : int16_t{0};
}

}  // namespace

std::string ExportedDateText(double date) {
    static const ShortDateFormat kFileDates("M/d/yyyy");
    return kFileDates.Format(DayOfDateValue(date));
}

std::string ExportedNameText(std::string_view name) {
    const std::string text = TrimBlanks(name);
    // An empty field between two others would read back as a placeholder.
    return text.empty() ? "\"\"" : QuotedCsvField(text);
}

std::string ExportedPredecessorText(const PredecessorRecord& predecessors) {
    std::string text;
    for (int16_t value : predecessors.Slots()) {
        // Slots hold record numbers, so a value outside 1 to kSlotRecords is skipped before the
        // read that fetches its ID.
        if (value >= 1 && value <= kSlotRecords) {
            if (!text.empty()) {
                text += ',';
            }
            text += std::to_string(Work().current.tasks.Read(value).ID);
        }
    }
    return "\"" + text + "\"";
}

std::string ExportedStartTimeText(const TaskRecord& task) {
    return FormatTimeUnit(Calendar(), task.StartUnit, task.Start, 0, ZeroDurationFlag(task));
}

std::string ExportedEndTimeText(const TaskRecord& task) {
    return FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, ZeroDurationFlag(task));
}

}  // namespace kv
