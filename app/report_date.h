#pragma once
// Dates in the eight-character column of text reports and the board's information box.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace kv {

// The date's short date text shaped like "00/00/00": the user's field order and separators,
// one-digit fields padded with "0" and a two-digit year. A time of day is left out; a text that
// does not fit that shape gives "00/00/00".
std::string FormatReportDate(double date);

// FormatReportDate for one report run: a report repeats few days over many lines, so each day
// is shaped once.
class ReportDateTexts {
  public:
    const std::string& Format(double date);

  private:
    std::unordered_map<int32_t, std::string> texts_;
};

// The date as the system writes it by default: the short date, then the time when it has one.
std::string DefaultDateText(double date);

}  // namespace kv
