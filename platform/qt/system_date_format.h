#pragma once
// The system's short date form, with the year widened to four digits.

#include <QString>
#include <string>

namespace kv {

// The pattern of the system's locale.
std::string SystemShortDatePattern();

// A Qt date format as a short date pattern of d, dd, M, MM and yyyy: a year of any width
// becomes four digits, a month or day written as a name becomes its number; text in quotes
// is left out. A format without day, month and year gives "M/d/yyyy".
std::string ShortDatePatternOf(const QString& qtFormat);

}  // namespace kv
