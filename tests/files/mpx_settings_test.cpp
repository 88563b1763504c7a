/*
 * Checks how an MPX file's own declarations steer the reading of its text. The separator is taken
 * from the first line, lines are rewritten to comma-separated form, and the currency and date
 * records fill an MpxSettings that the date and number readers then consult. Default settings
 * stand for a month-first file with a decimal point, and records 10 and 12 change them. Text that
 * cannot be read must give nullopt rather than a guess.
 */
#include "files/mpx_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kv::test {
namespace {

MpxSettings DayFirst() {
    MpxSettings settings;
    // The records below are still comma-separated, the form CommaSeparatedLine gives, whatever the
    // file's separator.
    settings.separator = ';';
    // The decimal comma is quoted because a bare one would split the field; the point before it
    // groups thousands.
    ReadCurrencySettings("10,EUR,1,2,.,\",\"", settings);
    ReadDateSettings("12,1,1,480,.,:,,,0", settings);
    return settings;
}

TEST(MpxSettingsTest, TheFirstLineNamesTheSeparatorAndQuotedFieldsKeepTheirs) {
    EXPECT_EQ(MpxSeparatorOf("MPX;Planner;4.0"), ';');
    EXPECT_EQ(MpxSeparatorOf("MPX,Planner"), ',');
    EXPECT_EQ(MpxSeparatorOf("Something else"), ',');
    // Quotes follow the new separator: "2;3" no longer needs them, while A, b and 1,5d now do.
    EXPECT_EQ(CommaSeparatedLine("70;1;A, b;\"2;3\";1,5d", ';'), "70,1,\"A, b\",2;3,\"1,5d\"");
    EXPECT_EQ(CommaSeparatedLine("70,1,\"x\"", ','), "70,1,\"x\"");
    // An empty first field survives, and a quote inside an unquoted field is doubled once that
    // field is quoted.
    EXPECT_EQ(CommaSeparatedLine(";1;\"Pipe 3/4\"\" wide\";2\" tall", ';'),
              ",1,\"Pipe 3/4\"\" wide\",\"2\"\" tall\"");
}

TEST(MpxSettingsTest, DatesAndTimesReadInTheFilesOrderAndClock) {
    const MpxSettings monthFirst;
    const MpxSettings dayFirst = DayFirst();
    const struct {
        const MpxSettings* settings;
        const char* text;
        // Month first on a 12-hour clock, whatever the file's order; 24:00 becomes 12:00 AM of the
        // same date, and 25:00 is refused.
        std::optional<std::string> canonical;
    } cases[] = {
        {&monthFirst, "10/11/2014 08:00 AM", "10/11/2014 08:00 AM"},
        {&monthFirst, "Mon 3/5/06 1:30 pm", "3/5/2006 01:30 PM"},
        {&monthFirst, "3/5/2006", "3/5/2006"},
        {&monthFirst, "2/30/2024", std::nullopt},
        {&monthFirst, "13/1/2024", std::nullopt},
        {&monthFirst, "soon", std::nullopt},
        {&dayFirst, "10.11.2014 14:30", "11/10/2014 02:30 PM"},
        {&dayFirst, "10.11.2014 00:00", "11/10/2014 12:00 AM"},
        {&dayFirst, "10.11.2014 24:00", "11/10/2014 12:00 AM"},
        {&dayFirst, "10.11.2014 25:00", std::nullopt},
        {&dayFirst, "10/11/2014", "11/10/2014"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanonicalMpxDateTime(c.text, *c.settings, 2026), c.canonical) << c.text;
    }
}

// Record 12 declares the order, the separators and the clock; the date format it names may
// carry the weekday, the month's name, a two-digit year, no year or no time.
TEST(MpxSettingsTest, EveryDateFormOfTheDateSettingsReads) {
    MpxSettings slashDayFirst;
    ReadDateSettings("12,1,1,480,/,:,,,8", slashDayFirst);
    MpxSettings yearFirst;
    // Year first on a 12-hour clock, yet 17:00:00 still reads, as 05:00 PM without its seconds.
    ReadDateSettings("12,2,0,480,-,:,am,pm,20", yearFirst);
    const MpxSettings monthFirst;
    const struct {
        const MpxSettings* settings;
        const char* text;
        // A time with no day and month is nullopt, even after a weekday.
        std::optional<std::string> canonical;
    } cases[] = {
        {&slashDayFirst, "14/11/05 17:00", "11/14/2005 05:00 PM"},
        {&slashDayFirst, "14/11/05", "11/14/2005"},
        {&slashDayFirst, "Fri 14/11/05", "11/14/2005"},
        {&slashDayFirst, "Fri 14/11/05 08:30", "11/14/2005 08:30 AM"},
        {&slashDayFirst, "14 November 2005 17:00", "11/14/2005 05:00 PM"},
        {&slashDayFirst, "14 November 2005", "11/14/2005"},
        {&slashDayFirst, "14 Nov 17:00", "11/14/2026 05:00 PM"},
        {&slashDayFirst, "14 Nov '05", "11/14/2005"},
        {&slashDayFirst, "Fri 14 Nov '05", "11/14/2005"},
        {&slashDayFirst, "14/11", "11/14/2026"},
        {&slashDayFirst, "Fri 17:00", std::nullopt},
        {&monthFirst, "Nov 14", "11/14/2026"},
        {&monthFirst, "Friday, November 14, 2005 5:00 PM", "11/14/2005 05:00 PM"},
        {&monthFirst, "11/14/05 5 PM", "11/14/2005 05:00 PM"},
        {&monthFirst, "Fri 11/14", "11/14/2026"},
        {&yearFirst, "2005-11-14 5:00 pm", "11/14/2005 05:00 PM"},
        {&yearFirst, "2005-11-14 17:00:00", "11/14/2005 05:00 PM"},
        {&yearFirst, "2005-14-11", std::nullopt},
        {&monthFirst, "Smarch 14, 2005", std::nullopt},
        {&monthFirst, "17:00", std::nullopt},
    };
    for (const auto& c : cases) {
        // 2026 fills in a missing year, so 14/11 becomes 11/14/2026.
        EXPECT_EQ(CanonicalMpxDateTime(c.text, *c.settings, 2026), c.canonical) << c.text;
    }
}

TEST(MpxSettingsTest, NumbersReadInTheFilesSeparatorsWithoutSymbolsOrUnits) {
    const MpxSettings point;
    const MpxSettings comma = DayFirst();
    const struct {
        const MpxSettings* settings;
        const char* text;
        // Empty text is 0 but text without a number is nullopt; a percent sign divides by 100, so
        // 50% is 0.5.
        std::optional<double> value;
    } cases[] = {
        {&point, "$1,200.50", 1200.5},
        {&point, "20.00/h", 20},
        {&point, "", 0},
        {&point, "50%", 0.5},
        {&point, "-3", -3},
        {&point, "abc", std::nullopt},
        {&comma, "1.200,50 EUR", 1200.5},
        {&comma, "0,25", 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadMpxNumber(c.text, *c.settings), c.value) << c.text;
    }
}

}  // namespace
}  // namespace kv::test
