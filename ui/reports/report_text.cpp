/*
 * Lays out the lines and field texts of the fixed-width reports. A ReportLine starts as blanks,
 * and its placing methods all go through Put, which drops a field that starts outside the line and
 * cuts one that runs over its end. The money, rate and number functions return texts that the
 * report builders then place in columns. NoteLineReader hands out a note piece by piece as it is
 * asked, and DaysWhileReporting changes a calendar option for its own lifetime.
 */
#include "ui/reports/report_text.h"
#include "model/calendar/calendar_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_calendar.h"
#include "model/costs/money_text.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr std::string_view kBlanks(
    "                                                                                ");
// PutRight cuts its padding from this text, so it has to be as long as the widest line.
static_assert(kBlanks.size() == ReportLine::kWidest);

}  // namespace

// The clamp keeps Text() inside the array: a width of 100 becomes 80, and a negative one becomes
// 0, where Put changes nothing.
ReportLine::ReportLine(int width) : width_(static_cast<size_t>(std::clamp(width, 0, kWidest))) {
    // All of it: a fill of a known length is a few stores.
    text_.fill(' ');
}

ReportLine& ReportLine::Put(int first, int last, std::string_view value) {
    // The test against width_ has to come before the unsigned subtraction below, which would wrap
    // for a field starting past the line's end.
    if (first < 1 || last < first || static_cast<size_t>(first) > width_) {
        return *this;
    }
    const size_t at = static_cast<size_t>(first - 1);
    // On a line of 60, a field from 53 to 70 has room for min(18, 60 - 52) = 8 characters. A
    // shorter value leaves the rest of the field as it was.
    const size_t room = std::min(static_cast<size_t>(last - first + 1), width_ - at);
    std::memcpy(text_.data() + at, value.data(), std::min(room, value.size()));
    return *this;
}

ReportLine& ReportLine::PutEndingAt(int last, std::string_view value) {
    const int first = last - static_cast<int>(value.size()) + 1;
    return Put(first, last, value);
}

ReportLine& ReportLine::PutRight(int first, int last, std::string_view value) {
    if (first < 1 || last < first) {
        return *this;
    }
    const std::string_view shown =
        TrimmedBlanks(value).substr(0, static_cast<size_t>(last - first + 1));
    const int start = last - static_cast<int>(shown.size()) + 1;
    // Put alone would let earlier text show before the value. When the value fills the field this
    // range is empty and Put skips it.
    Put(first, start - 1, kBlanks.substr(0, static_cast<size_t>(start - first)));
    return Put(start, last, shown);
}

std::string WholeMoneyText(double amount, int width) {
    return RightAlignText(FormatCurrencyAmount(amount, 0, Shared().Options.Currency), width);
}

std::string CentsMoneyText(double amount, int width) {
    return RightAlignText(FormatCurrencyAmount(amount, -1, Shared().Options.Currency), width);
}

double RateAmount(const Money& rate) {
    return rate.Whole + rate.Cents / 100.0;
}

std::string RateText(const Money& rate, int width) {
    char cents[8];
    std::snprintf(cents, sizeof cents, "%02d", static_cast<int>(rate.Cents));
    return RightAlignText(std::to_string(rate.Whole) + "." + cents, width);
}

std::string RegionalNumberText(double value) {
    std::string text = NumberTextTrimmed(value, Precision::Double);
    if (text.starts_with(".")) {
        return "0" + text;
    }
    if (text.starts_with("-.")) {
        return "-0" + text.substr(1);
    }
    return text;
}

std::string TodayReportDate() {
    return FormatReportDate(Platform().clock->Today());
}

void WriteCostReportHeading(void (*write)(std::string_view), size_t titleIndent,
                            std::string_view title, std::string_view projectName,
                            int16_t subproject, int width) {
    write("");
    write(std::string(titleIndent, ' ') + TrimBlanks(title));
    write("");
    ReportLine project(width);
    project.Put(1, 9, "Project :");
    project.Put(
        11, 50,
        PlainTextOf(projectName) + "/" + TrimBlanks(Shared().SubprojectTable[subproject].Name));
    write(project.PutEndingAt(61, TodayReportDate()).Text());
    write("          ------------------------");
    write("");
    write("");
}

double TaskHours(int16_t durationDays, int16_t durationUnits) {
    // Units are quarter-hours: with 32 units to the day, 2 days and 3 units give 2 * 32 / 4 + 3 /
    // 4.0 = 16.75 hours. The cast keeps the first division from dropping a fraction.
    return durationDays * static_cast<double>(Calendar().UnitsPerStandardDay) / 4 +
           durationUnits / 4.0;
}

NoteLineReader::NoteLineReader(std::string_view note) : text_(TrimmedTrailingBlanks(note)) {}

std::optional<std::string_view> NoteLineReader::Next() {
    // After a last line without a line feed, at_ stands one past the end, hence >=. A line feed
    // that ends the note adds no empty line.
    if (at_ >= text_.size()) {
        return std::nullopt;
    }
    const size_t start = at_;
    const size_t feed = std::min(text_.find('\n', start), text_.size());
    // Every character but the line feed counts, a carriage return too: the blank that ends
    // the line is the first from the 40th character on.
    constexpr size_t kCountedBeforeABlankEnds = 39;
    // Counted from 0 at the line's start, a blank at 38 is passed over and one at 39 ends the
    // line, which then has 40 characters with the blank.
    const size_t blank = text_.substr(0, feed).find(' ', start + kCountedBeforeABlankEnds);
    const size_t end = blank == std::string_view::npos ? feed : blank + 1;
    at_ = blank == std::string_view::npos ? feed + 1 : end;
    const std::string_view line = text_.substr(start, end - start);
    if (line.find('\r') == std::string_view::npos) {
        return line;
    }
    withoutReturns_.clear();
    for (const char c : line) {
        if (c != '\r') {
            withoutReturns_ += c;
        }
    }
    // This is a view of the member, which the next call may overwrite; NoteLines copies each line
    // for that reason.
    return withoutReturns_;
}

std::vector<std::string> NoteLines(std::string_view note) {
    std::vector<std::string> lines;
    NoteLineReader reader(note);
    while (const std::optional<std::string_view> line = reader.Next()) {
        lines.emplace_back(*line);
    }
    return lines;
}

// The choice is read in the initialiser, before the body changes it.
DaysWhileReporting::DaysWhileReporting() : days_(F_Calendar().Option1(0).Value()) {
    F_Calendar().Option1(0).SetValue(true);
}

DaysWhileReporting::~DaysWhileReporting() {
    F_Calendar().Option1(days_ ? 0 : 1).SetValue(true);
}

}  // namespace kv
