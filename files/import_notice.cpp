/*
 * Remarks gather in two lists, whole paragraphs and sentences tied to file lines, until Show joins
 * both into a single message box. Line remarks, including those the name checks raise, end up in
 * AddLines, which stores each with a line number to sort by. Adding a remark displays nothing, and
 * Show leaves the lists filled, so a second call would tell the same again. The free functions at
 * the end only build wording from dates, the calendar and field names, and touch no notice.
 */
#include "files/import_notice.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/message_box.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "files/exported_task_fields.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/time_text.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time_ahead.h"
#include "platform/message_box.h"

namespace kv {

void ImportNotice::AddPart(std::string text) {
    parts_.push_back(std::move(text));
}

void ImportNotice::AddLine(size_t line, std::string_view record, std::string_view what) {
    AddLines({line}, record, what);
}

void ImportNotice::AddLines(const std::vector<size_t>& lines, std::string_view record,
                            std::string_view what) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    }
    if (!record.empty()) {
        text += ", ";
        text += record;
    }
    text += ": ";
    text += what;
    // The sort key is the first number given, not the lowest, so the numbers must ascend for the
    // note to follow the file. An empty list takes key 0 and sorts ahead of real lines.
    lines_.emplace_back(lines.empty() ? 0 : lines.front(), std::move(text));
}

std::string ImportNotice::LineName(std::string_view name, size_t width, size_t line,
                                   std::string_view record) {
    // The checks need the name as it was read, since the fixed text has already lost what they
    // look for.
    NoteLineName(name, width, line, record);
    return FixedLineText(name, width);
}

void ImportNotice::NoteLineName(std::string_view name, size_t width, size_t line,
                                std::string_view record) {
    // Without the cast, bytes from 128 up are negative where char is signed, and accented letters
    // would count as control characters.
    const auto shown = [](char c) { return static_cast<unsigned char>(c) >= 32; };
    // Names are read by the thousand and seldom hold a control character: no copy without one.
    std::string dropped;
    std::string_view whole = name;
    if (!std::ranges::all_of(name, shown)) {
        std::ranges::copy_if(name, std::back_inserter(dropped), shown);
        whole = dropped;
        AddLine(line, record,
                "control characters were dropped from the name '" +
                    TrimBlanks(FixedLineText(name, width)) + "'");
    }
    // The search starts at index `width`, so trailing blanks beyond it count as no loss: at width
    // 3, "Dig  " passes and "Digs" is noted. Control characters are gone by now and take up no
    // width. One name can raise both notes.
    if (whole.find_first_not_of(' ', width) != std::string::npos) {
        AddLine(line, record,
                "the name '" + TrimBlanks(whole) + "' was cut to the " + std::to_string(width) +
                    " characters a name holds here");
    }
}

void ImportNotice::Show() {
    std::string text;
    for (const std::string& part : parts_) {
        text += (text.empty() ? "" : "\r\n\r\n") + part;
    }
    if (!lines_.empty()) {
        // The stable sort keeps remarks on the same line in the order they were added, so dropped
        // characters are told before the cut.
        std::ranges::stable_sort(lines_, {}, &std::pair<size_t, std::string>::first);
        text += (text.empty() ? "" : "\r\n\r\n") +
                std::string("These lines were taken in part or in a changed form:");
        for (const auto& line : lines_) {
            text += "\r\n" + line.second;
        }
    }
    if (!text.empty()) {
        ShowMessage(text, buttons::kOkOnly, "Note");
    }
}

std::string WeekdayName(int weekday) {
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

namespace {

std::string WeekdayNameOf(double date) {
    return WeekdayName(WeekdayOfDayNumber(DayOfDateValue(date)));
}

}  // namespace

std::string WorkingTimeText(const WorkingCalendar& calendar, double date, int16_t unit, bool end) {
    return WeekdayNameOf(date) + " " + ExportedDateText(date) + " " +
           FormatTimeUnit(calendar, unit, date, end ? int16_t{-1} : int16_t{0}, 0);
}

std::string OffWorkingTimeText(const WorkingCalendar& calendar, std::string_view what, double day,
                               std::string_view given, std::string_view placed) {
    // A day that has working units means only the time missed them; otherwise the whole day is
    // off.
    return "it " + std::string(what) + " on " + WeekdayNameOf(day) + " " + std::string(given) +
           (GetDayWorkUnits(calendar, day) > 0 ? ", a time" : ", a day") +
           " without working hours in the calendar in use; " + std::string(placed);
}

// Call this only after a search within the limit has failed: the wording depends solely on whether
// a working date lies ahead, not on how far away it is.
std::string NoWorkingTimeFollowsText(const WorkingCalendar& calendar, double date) {
    const std::optional<double> day = WorkingDateAhead(calendar, date);
    if (!day) {
        return " in the calendar in use";
    }
    return " within the " + std::to_string(kWorkingDateSearchDays) +
           " days the import searches; the calendar in use has working time again from " +
           WorkingTimeText(calendar, *day, 0, false);
}

std::string FieldsPastTheEndText(const std::vector<std::string>& names) {
    std::string text = "it ends before its ";
    for (size_t i = 0; i < names.size(); ++i) {
        // The first name is tested before the last, so a single name gets no "and"; three give
        // "name, start and finish". At least one name is expected.
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return text + (names.size() == 1 ? " field, which was read as empty"
                                     : " fields, which were read as empty");
}

}  // namespace kv
