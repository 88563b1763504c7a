#include "ui/reports/report_text.h"

#include <algorithm>
#include <cstdio>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "base/numbers.h"
#include "forms/f_calendar.h"
#include "model/costs/money_text.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

ReportLine& ReportLine::Put(int first, int last, std::string_view value) {
    if (first < 1 || last < first || static_cast<size_t>(first) > text_.size()) {
        return *this;
    }
    const size_t room = std::min<size_t>(static_cast<size_t>(last - first + 1),
                                         text_.size() - static_cast<size_t>(first - 1));
    const std::string_view shown = value.substr(0, room);
    text_.replace(static_cast<size_t>(first - 1), shown.size(), shown);
    return *this;
}

ReportLine& ReportLine::PutEndingAt(int last, std::string_view value) {
    const int first = last - static_cast<int>(value.size()) + 1;
    return Put(first, last, value);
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
    return durationDays * static_cast<double>(Shared().UnitsPerStandardDay) / 4 +
           durationUnits / 4.0;
}

std::vector<std::string> NoteLines(std::string_view note) {
    const std::string text = TrimTrailingSpaces(note);
    std::vector<std::string> lines;
    std::string line;
    int counted = 0;
    const auto end = [&] {
        lines.push_back(std::exchange(line, std::string()));
        counted = 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            end();
            continue;
        }
        ++counted;
        if (c == '\r') {
            continue;
        }
        line += c;
        if (c == ' ' && (counted >= 40 || i + 1 == text.size())) {
            end();
        }
    }
    if (counted > 0) {
        end();
    }
    return lines;
}

DaysWhileReporting::DaysWhileReporting() : days_(F_Calendar().Option1(0).Value()) {
    F_Calendar().Option1(0).SetValue(true);
}

DaysWhileReporting::~DaysWhileReporting() {
    F_Calendar().Option1(days_ ? 0 : 1).SetValue(true);
}

}  // namespace kv
