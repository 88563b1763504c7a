/*
 * Small helpers that turn values into report text and boxes into flags. LineOf builds on
 * PlaceField, and ShownEndDate on ZeroDurationFlag, so both end date and duration follow one rule
 * for a task without duration.
 */
#include "ui/report_generator/report_fields.h"

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "model/calendar/time_text.h"
#include "platform/buttons.h"
#include "ui/report_generator/report_line_text.h"

namespace kv {

bool Ticked(const CheckBox& box) {
    return box.Value() == CheckState::Checked;
}

void SetTicked(CheckBox& box, bool ticked) {
    box.SetValue(ticked ? CheckState::Checked : CheckState::Unchecked);
}

std::string LineOf(std::initializer_list<Field> fields) {
    std::string line;
    for (const Field& field : fields) {
        PlaceField(line, field.column, field.text, field.width);
    }
    return line;
}

std::string Dashes(int count) {
    return std::string(static_cast<size_t>(count), '-');
}

std::string QuantityText(float value, int width) {
    return RightAlignText(NumberText(value), width);
}

int16_t ZeroDurationFlag(const TaskRecord& task) {
    return task.Duration + task.DurationUnits < 1 ? -1 : 0;
}

double ShownEndDate(const TaskRecord& task) {
    const int16_t zero = ZeroDurationFlag(task);
    // A task without duration keeps its own day even at midnight. Otherwise an End of 100 whose
    // last unit ends at "12:00 AM" is shown as 101.
    if (zero == 0 && FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, zero) == "12:00 AM") {
        return task.End + 1;
    }
    return task.End;
}

std::string SubprojectTag(int16_t subproject, std::string_view open, std::string_view close) {
    const SharedState& shared = Shared();
    if (shared.SubprojectCount <= 1) {
        return {};
    }
    // Trimming comes before the cut, so leading blanks don't use up the two characters.
    return std::string(open) + TrimBlanks(shared.SubprojectTable[subproject].Name).substr(0, 2) +
           std::string(close);
}

}  // namespace kv
