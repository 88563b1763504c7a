/*
 * Checks that FormatReportDate turns a day number into an eight-character date in the field order
 * and separators of the locale's short date pattern. Each case installs its own pattern as the
 * platform's date format, builds the date and compares the text.
 */
#include "app/report_date.h"

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "platform/date_format.h"
#include "platform/platform.h"

namespace kv::test {
namespace {

struct ReportDateCase {
    const char* pattern;
    int year, month, day;
    // Part of a day added to the date; 0.25 is six in the morning.
    double timeFraction;
    const char* shown;
};

class ReportDate : public ::testing::TestWithParam<ReportDateCase> {};

TEST_P(ReportDate, KeepsTheFieldOrderAndPadsToEightCharacters) {
    const ReportDateCase& c = GetParam();
    ShortDateFormat form(c.pattern);
    PlatformServices services;
    services.dateFormat = &form;
    // Declared last, so it ends first, while the services and the format it refers to still exist.
    PlatformScope platform(services);
    // Even 0.999 must not round up: 3 August 2009 plus 0.999 still gives "09/08/03".
    const double date = DayNumberFromDate(c.year, c.month, c.day) + c.timeFraction;
    EXPECT_EQ(FormatReportDate(date), c.shown) << c.pattern;
}

// Days and months are padded to two digits and the year is cut to two, so 8/3/2009 becomes
// "08/03/09". With the trailing dot of "dd.MM.yyyy." the text would have nine characters, and the
// result is "00/00/00".
INSTANTIATE_TEST_SUITE_P(
    Locales, ReportDate,
    ::testing::Values(ReportDateCase{"M/d/yyyy", 2009, 8, 13, 0, "08/13/09"},
                      ReportDateCase{"M/d/yyyy", 2009, 8, 3, 0, "08/03/09"},
                      ReportDateCase{"M/d/yyyy", 2009, 12, 25, 0, "12/25/09"},
                      ReportDateCase{"d.M.yyyy", 2009, 8, 3, 0, "03.08.09"},
                      ReportDateCase{"dd.MM.yyyy", 2010, 11, 21, 0, "21.11.10"},
                      ReportDateCase{"yyyy/M/d", 2009, 8, 3, 0, "09/08/03"},
                      ReportDateCase{"yyyy-MM-dd", 2009, 8, 13, 0, "09-08-13"},
                      ReportDateCase{"yyyy/M/d", 2009, 11, 3, 0, "09/11/03"},
                      // A time of day leaves the date as it is.
                      ReportDateCase{"M/d/yyyy", 2009, 8, 13, 0.25, "08/13/09"},
                      ReportDateCase{"yyyy-MM-dd", 2009, 8, 13, 0.75, "09-08-13"},
                      ReportDateCase{"yyyy/M/d", 2009, 8, 3, 0.999, "09/08/03"},
                      // A form whose text cannot come to eight characters.
                      ReportDateCase{"dd.MM.yyyy.", 2009, 8, 3, 0, "00/00/00"},
                      // The year is found inside the day and month too: 2020 in "20/2/2020".
                      ReportDateCase{"d/M/yyyy", 2020, 2, 20, 0, "20/02/20"}));

}  // namespace
}  // namespace kv::test
