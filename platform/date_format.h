#pragma once
// "The system's short date form": dates written and read as the user's short date.
//
// The form is a pattern of d, dd (day), M, MM (month), yy, yyyy (year) and separators, such
// as "M/d/yyyy" (the headless default), "dd.MM.yyyy" or "yyyy-MM-dd". The program takes the
// system's pattern with the year widened to four digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

class ShortDateFormat {
  public:
    explicit ShortDateFormat(std::string pattern = "M/d/yyyy");

    const std::string& Pattern() const { return pattern_; }

    // The day number (days since 1899-12-30) as short date text.
    std::string Format(int32_t dayNumber) const;

    // Reads a date typed in the pattern's field order: blanks around it are ignored, the
    // fields are numbers separated by one of "/", "-", "." or the pattern's own separator,
    // and a year of one or two digits means 1930 to 2029. Nothing for a text that is no
    // date of the calendar (years 100 to 9999).
    std::optional<int32_t> Parse(std::string_view text) const;

  private:
    std::string pattern_;
};

}  // namespace kv
