/*
 * Checks a short date pattern in both directions. Format writes a day number as text in the
 * pattern's form, and Parse reads such text back into an optional day number that is empty when
 * the text is no date. Tables of patterns and texts pin down single cases, and a sweep over many
 * days checks that the two directions agree.
 */
#include "platform/date_format.h"

#include <gtest/gtest.h>

#include "base/day_number.h"

namespace kv {
namespace {

TEST(ShortDateFormat, WritesThePatternsFields) {
    struct Row {
        const char* pattern;
        CivilDate date;
        const char* text;
    };
    // A single letter writes no leading zero and a doubled one pads to two digits. The four-letter
    // year pads to four, so 999 becomes 0999, and yy keeps the last two digits.
    const Row rows[] = {
        {"M/d/yyyy", {2009, 3, 16}, "3/16/2009"},     {"M/d/yyyy", {2009, 12, 5}, "12/5/2009"},
        {"MM/dd/yyyy", {2009, 3, 6}, "03/06/2009"},   {"dd.MM.yyyy", {2009, 8, 3}, "03.08.2009"},
        {"yyyy-MM-dd", {1899, 12, 30}, "1899-12-30"}, {"d/M/yy", {2005, 1, 9}, "9/1/05"},
        {"M/d/yyyy", {999, 1, 2}, "1/2/0999"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ShortDateFormat(r.pattern).Format(DayNumberFromDate(r.date)), r.text)
            << r.pattern;
    }
    EXPECT_EQ(ShortDateFormat().Pattern(), "M/d/yyyy");
}

TEST(ShortDateFormat, ReadsDatesInThePatternsOrder) {
    struct Row {
        const char* pattern;
        const char* text;
        CivilDate date;
    };
    // Short years below 30 belong to the 2000s and those from 30 on to the 1900s: 29 is 2029, 30
    // is 1930. Other separators, leading zeros and outer blanks are accepted.
    const Row rows[] = {
        {"M/d/yyyy", "3/16/2009", {2009, 3, 16}},       {"M/d/yyyy", "  03/06/2009 ", {2009, 3, 6}},
        {"M/d/yyyy", "3-16-2009", {2009, 3, 16}},       {"M/d/yyyy", "2/29/2000", {2000, 2, 29}},
        {"M/d/yyyy", "3/16/09", {2009, 3, 16}},         {"M/d/yyyy", "3/16/29", {2029, 3, 16}},
        {"M/d/yyyy", "3/16/30", {1930, 3, 16}},         {"M/d/yyyy", "3/16/0", {2000, 3, 16}},
        {"M/d/yyyy", "12/31/9999", {9999, 12, 31}},     {"dd.MM.yyyy", "3.8.2009", {2009, 8, 3}},
        {"dd. MM. yyyy", "03. 08. 2009", {2009, 8, 3}}, {"yyyy-MM-dd", "2009-08-03", {2009, 8, 3}},
    };
    for (const Row& r : rows) {
        const std::optional<int32_t> day = ShortDateFormat(r.pattern).Parse(r.text);
        // Must stop the test when empty, since the next line dereferences the day.
        ASSERT_TRUE(day.has_value()) << r.pattern << " " << r.text;
        EXPECT_EQ(DateFromDayNumber(*day), r.date) << r.pattern << " " << r.text;
    }
}

TEST(ShortDateFormat, RefusesWhatIsNoDate) {
    const ShortDateFormat format;
    // Days are checked against the month and year, so 2/29/2001 fails where 2/29/2000 above is
    // read. A year written with four digits is not taken for a short one: 0099 is refused.
    for (const char* text :
         {"", "   ", "3/16", "3/16/2009/1", "13/1/2009", "0/1/2009", "2/29/2001", "4/31/2009",
          "3/0/2009", "3/16/99999", "3/16/0099", "123/1/2009", "3//16/2009", "3 16 2009",
          "3/16/2009x", "x3/16/2009", "March 16, 2009", "-3/16/2009", "3/16/2009 10:00"}) {
        EXPECT_FALSE(format.Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(ShortDateFormat, ReadsBackWhatItWrites) {
    // The patterns here have four-digit years. With yy the days from 2030 on would come back a
    // century early.
    for (const char* pattern : {"M/d/yyyy", "dd.MM.yyyy", "yyyy-MM-dd", "d/M/yyyy"}) {
        const ShortDateFormat format(pattern);
        for (int32_t day = DayNumberFromDate(1980, 1, 1); day <= DayNumberFromDate(2040, 12, 31);
             day += 7) {
            EXPECT_EQ(format.Parse(format.Format(day)), day) << pattern << " " << day;
        }
    }
}

}  // namespace
}  // namespace kv
