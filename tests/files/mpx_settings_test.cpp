#include "files/mpx_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kv::test {
namespace {

MpxSettings DayFirst() {
    MpxSettings settings;
    settings.separator = ';';
    ReadCurrencySettings("10,EUR,1,2,.,\",\"", settings);
    ReadDateSettings("12,1,1,480,.,:,,,0", settings);
    return settings;
}

TEST(MpxSettingsTest, TheFirstLineNamesTheSeparatorAndQuotedFieldsKeepTheirs) {
    EXPECT_EQ(MpxSeparatorOf("MPX;Planner;4.0"), ';');
    EXPECT_EQ(MpxSeparatorOf("MPX,Planner"), ',');
    EXPECT_EQ(MpxSeparatorOf("Something else"), ',');
    EXPECT_EQ(CommaSeparatedLine("70;1;A, b;\"2;3\";1,5d", ';'), "70,1,\"A, b\",2;3,\"1,5d\"");
    EXPECT_EQ(CommaSeparatedLine("70,1,\"x\"", ','), "70,1,\"x\"");
}

TEST(MpxSettingsTest, DatesAndTimesReadInTheFilesOrderAndClock) {
    const MpxSettings monthFirst;
    const MpxSettings dayFirst = DayFirst();
    const struct {
        const MpxSettings* settings;
        const char* text;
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
        {&dayFirst, "10/11/2014", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanonicalMpxDateTime(c.text, *c.settings), c.canonical) << c.text;
    }
}

TEST(MpxSettingsTest, NumbersReadInTheFilesSeparatorsWithoutSymbolsOrUnits) {
    const MpxSettings point;
    const MpxSettings comma = DayFirst();
    const struct {
        const MpxSettings* settings;
        const char* text;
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
