#pragma once
// The pieces the fixed-width report builders share: a blank line filled field by field, the
// money, number and note texts of their columns, and the heading date.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/cost_records.h"

namespace kv {

// A line of blanks of a fixed width (at most kWidest); a value placed in columns first to last
// (from 1) replaces at most that many characters and never runs past the line's end. The line
// is laid out in place: a report writes hundreds of thousands of them.
class ReportLine {
  public:
    static constexpr int kWidest = 80;

    explicit ReportLine(int width);
    ReportLine& Put(int first, int last, std::string_view value);
    // The value ends in column last, however long it is.
    ReportLine& PutEndingAt(int last, std::string_view value);
    // The value without its outer blanks, right-aligned in columns first to last with blanks
    // before it; a value longer than the field keeps its start.
    ReportLine& PutRight(int first, int last, std::string_view value);
    std::string_view Text() const { return {text_.data(), width_}; }

  private:
    std::array<char, kWidest> text_;
    size_t width_;
};

// The amount rounded to whole units with the currency symbol, right-aligned in the width.
std::string WholeMoneyText(double amount, int width);
// The amount with its cents and the currency symbol, right-aligned in the width.
std::string CentsMoneyText(double amount, int width);
double RateAmount(const Money& rate);
// A rate as whole units, a point and two cents digits ("25.05"), right-aligned in the width.
std::string RateText(const Money& rate, int width);
// A number as the user's number form writes it: a zero before the point ("0.5").
std::string RegionalNumberText(double value);

// Today in the reports' date form.
std::string TodayReportDate();

// The heading of a cost report on paper and in a file: the title behind titleIndent blanks,
// "Project :" with the project's and the subproject's names and today's date ending in
// column 61 on a line of width characters, and a rule under the names.
void WriteCostReportHeading(void (*write)(std::string_view), size_t titleIndent,
                            std::string_view title, std::string_view projectName,
                            int16_t subproject, int width);

// A task's working hours: its whole days of the standard day and its quarter-hours.
double TaskHours(int16_t durationDays, int16_t durationUnits);

// The lines of a note as the reports print it: a line feed ends a line (an empty one too), a
// carriage return counts as a character without showing, and a blank ends a line once the
// line counts 40 characters or the blank is the note's last character. Trailing blanks of the
// note are dropped first; lines are not cut.
class NoteLineReader {
  public:
    // The note must outlive the reader.
    explicit NoteLineReader(std::string_view note);
    // The next line, nothing after the last; valid until the next call. A line is a view of
    // the note itself unless a carriage return inside it has to be left out.
    std::optional<std::string_view> Next();

  private:
    std::string_view text_;
    size_t at_ = 0;
    std::string withoutReturns_;
};
std::vector<std::string> NoteLines(std::string_view note);

// Selects the calendar's Days option while the reports write durations in days, and puts the
// user's choice back when it ends.
class DaysWhileReporting {
  public:
    DaysWhileReporting();
    ~DaysWhileReporting();
    DaysWhileReporting(const DaysWhileReporting&) = delete;
    DaysWhileReporting& operator=(const DaysWhileReporting&) = delete;

  private:
    bool days_;
};

}  // namespace kv
