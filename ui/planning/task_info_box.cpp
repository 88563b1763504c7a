/*
 * Builds the caption of the task information box line by line and sizes the label to fit. The
 * description comes first, then each line the options in Shared ask for, measured with the
 * planning board's font while it is added. The box is shown last, once caption and size are set.
 */
#include "ui/planning/task_info_box.h"

#include <algorithm>
#include <string>

#include "app/option_state.h"
#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

constexpr int16_t kStartFlag = 0;
constexpr int16_t kEndFlag = -1;

// The date is padded to 9 characters, and so is the time when one is wanted, to line up the start
// and end lines.
std::string DateLine(const char* title, double date, int16_t unit, bool withTime, int16_t endFlag,
                     int16_t zeroDuration) {
    std::string line = title + RightAlignText(FormatReportDate(date), 9);
    if (withTime) {
        line +=
            "," + RightAlignText(FormatTimeUnit(Calendar(), unit, date, endFlag, zeroDuration), 9);
    }
    return line;
}

std::string DurationLine(const TaskRecord& task) {
    std::string line =
        "Duration = " + TrimBlanks(FormatDuration(task.Duration, task.DurationUnits));
    if (DefaultTimeUnitIsHours()) {
        return line + " hours";
    }
    // Goes by whole days: 2 gives "days", 1 or 0 gives "day".
    return line + (task.Duration > 1 ? " days" : " day");
}

}  // namespace

void ShowTaskInfoBox(int16_t task) {
    F_MAIN1Form& form = F_MAIN1();
    Label& box = form.Label19;
    if (task == 0) {
        box.SetVisible(false);
        return;
    }
    const PictureBox& board = form.Picture3;
    const OptionState& options = Shared().Options;
    const TaskRecord record = Work().current.tasks.Read(task);
    // -1 marks a task with neither days nor units, and is passed on to the time text of both
    // lines.
    const int16_t zeroDuration = record.Duration + record.DurationUnits < 1 ? -1 : 0;

    const std::string description = TrimBlanks(record.Description);
    std::string caption = description;
    double width = 1.1 * board.TextWidth(description);
    double height = 1.1 * board.TextHeight(description);
    // Each line adds 1.1 times its height, so three equal lines make 3.3 line heights. The width
    // follows the widest line plus a margin of 0.5.
    const auto addLine = [&](const std::string& line) {
        caption += "\r\n" + line;
        height += 1.1 * board.TextHeight(line);
        width = std::max(width, board.TextWidth(line) + 0.5);
    };
    // Either option brings the line; the date-and-time option alone is enough and adds the time.
    if (options.InfoBoxStartDate != 0 || options.InfoBoxStartDateTime != 0) {
        addLine(DateLine("Start = ", record.Start, record.StartUnit,
                         options.InfoBoxStartDateTime != 0, kStartFlag, zeroDuration));
    }
    if (options.InfoBoxEndDate != 0 || options.InfoBoxEndDateTime != 0) {
        addLine(DateLine("End  = ", record.End, record.EndUnit, options.InfoBoxEndDateTime != 0,
                         kEndFlag, zeroDuration));
    }
    if (options.InfoBoxDuration != 0) {
        addLine(DurationLine(record));
    }
    if (options.InfoBoxPercentComplete != 0) {
        const int16_t percent = Work().current.resources.file().Word(task, kPercentCompleteOffset);
        addLine(NumberTextTrimmed(percent) + "% Complete");
    }
    box.SetCaption(caption);
    box.SetWidth(width);
    box.SetHeight(height);
    box.SetVisible(true);
}

}  // namespace kv
