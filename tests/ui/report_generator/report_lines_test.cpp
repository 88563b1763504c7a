/*
 * Checks how an 80-character report line is taken apart, without a window or a store. Column one
 * gives the kind of line. ReadColumnStops turns a line of dots into stops, and those stops are
 * what PlainLineFields and ReadCodedLine need to place the lines that follow. CutToRoom then
 * shortens a text that measures wider than its room.
 */
#include "ui/report_generator/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

std::string Line(const std::string& text) {
    std::string line = text;
    line.resize(80, ' ');
    return line;
}

// Columns count from 1 and must lie within 1 to 80, since each is used as an index less one.
std::string DotsAt(std::initializer_list<int> columns) {
    std::string line(80, ' ');
    for (int column : columns) {
        line[column - 1] = '.';
    }
    return line;
}

// The stops are numbered from 1 up to and including count, so the loop leaves out column[0].
std::vector<int> Stops(const ColumnStops& stops) {
    std::vector<int> columns;
    for (int n = 1; n <= stops.count; ++n) {
        columns.push_back(stops.column[n]);
    }
    return columns;
}

// A wholly blank line is plain too.
TEST(ReportLineKinds, ColumnOneTellsTheKind) {
    EXPECT_EQ(KindOfReportLine(Line(".   .")), ReportLineKind::ColumnStops);
    EXPECT_EQ(KindOfReportLine(Line(";2text")), ReportLineKind::Coded);
    EXPECT_EQ(KindOfReportLine(Line(" plain")), ReportLineKind::Plain);
    EXPECT_EQ(KindOfReportLine(Line("")), ReportLineKind::Plain);
}

// Dots in neighbouring columns, such as 1 and 2, are two separate stops.
TEST(ReportColumnStops, EachFurtherDotIsAStop) {
    EXPECT_EQ(Stops(ReadColumnStops(DotsAt({1, 2, 11}))), (std::vector<int>{1, 2, 11}));
}

// The line has 26 dots. Column 1 is stop 1, so stop 20 is the nineteenth further dot, n = 18, at
// column 3 + 3 * 18 = 57. The six dots after it are ignored.
TEST(ReportColumnStops, TwentyStopsAtMostTheLastAtTheNineteenthFurtherDot) {
    std::string line(80, ' ');
    line[0] = '.';
    for (int n = 0; n < 25; ++n) {
        line[2 + 3 * n] = '.';
    }
    const ColumnStops stops = ReadColumnStops(line);
    EXPECT_EQ(stops.count, 20);
    EXPECT_EQ(stops.column[20], 3 + 3 * 18);
}

// With no second dot, a stop is added at column 80. The first field then covers columns 1 to 79
// and the second is the single character in column 80.
TEST(ReportColumnStops, ALoneDotMakesTheLineOneFieldAndColumnEighty) {
    const ColumnStops stops = ReadColumnStops(Line("."));
    EXPECT_EQ(Stops(stops), (std::vector<int>{1, 80}));
    const std::vector<ReportField> fields = PlainLineFields(Line("whole line"), stops);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].text, Line("whole line").substr(0, 79));
    EXPECT_EQ(fields[1].column, 80);
    EXPECT_EQ(fields[1].text, " ");
}

// A field ends just before the next stop: the second runs from column 11 to 34, which is 24
// characters from index 10. Trailing blanks stay in the field.
TEST(ReportPlainLines, FieldsRunFromStopToStopAndTheLastToColumnEighty) {
    const ColumnStops stops = ReadColumnStops(DotsAt({1, 11, 35, 42}));
    const std::string line = Line("Level     Description             Dur    Start");
    const std::vector<ReportField> fields = PlainLineFields(line, stops);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].column, 1);
    EXPECT_EQ(fields[0].text, "Level     ");
    EXPECT_EQ(fields[1].text, line.substr(10, 24));
    EXPECT_EQ(fields[3].column, 42);
    EXPECT_EQ(fields[3].text, line.substr(41));
}

TEST(ReportPlainLines, NoStopsShowNothing) {
    EXPECT_TRUE(PlainLineFields(Line("before any stops"), ColumnStops{}).empty());
}

// The digit is the number of a stop, not a column: stop 2 is at column 11 and the next at 35, so
// the room is 24. Blanks are trimmed from both ends of the text.
TEST(ReportCodedLines, TheRoomRunsToTheNextStop) {
    const ColumnStops stops = ReadColumnStops(DotsAt({1, 11, 35}));
    const std::optional<CodedLineText> coded = ReadCodedLine(Line(";2  a description  "), stops);
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->column, 11);
    EXPECT_EQ(coded->text, "a description");
    EXPECT_EQ(coded->room, 24);
}

// With no stop after it, the room is the text's length, 50, even though only 46 columns are left
// from column 35 to 80.
TEST(ReportCodedLines, TheLastStopGivesTheTextItsOwnLength) {
    const ColumnStops stops = ReadColumnStops(DotsAt({1, 11, 35}));
    const std::optional<CodedLineText> coded =
        ReadCodedLine(Line(";3" + std::string(50, 'w')), stops);
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->room, 50);
}

// The digit is valid, so the line still counts as coded, but a room of 0 leaves CutToRoom nothing
// to keep.
TEST(ReportCodedLines, AStopBeyondTheLastHasNoRoom) {
    const ColumnStops stops = ReadColumnStops(DotsAt({1, 11}));
    const std::optional<CodedLineText> coded = ReadCodedLine(Line(";5text"), stops);
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->room, 0);
}

// A blank, a 0 or a letter after the mark gives an empty result, which a caller must tell apart
// from a coded line with no room.
TEST(ReportCodedLines, ALineWithoutAStopDigitIsNoCodedLine) {
    const ColumnStops stops = ReadColumnStops(DotsAt({1, 11}));
    for (const char* bad : {"; text", ";0text", ";xtext"}) {
        EXPECT_FALSE(ReadCodedLine(Line(bad), stops)) << bad;
    }
}

// The arguments are the text, its room and its measured width. The number of characters kept is
// length * room / width, here 40 * 24 / 40 = 24.
TEST(ReportCodedLines, AWideTextIsCutInProportionToItsWidth) {
    const std::string text(40, 'x');
    EXPECT_EQ(CutToRoom(text, 24, 40), std::string(24, 'x'));
    // 10 characters 16 columns wide in 8 columns of room: 5 characters.
    EXPECT_EQ(CutToRoom(std::string(10, 'x'), 8, 16), std::string(5, 'x'));
    // 3 x 5 / 6 = 2.5 keeps 2 (half to even).
    EXPECT_EQ(CutToRoom("abc", 5, 6), "ab");
    // Scaling applies only to a text wider than its room; here the formula would give 4 * 10 / 4 =
    // 10 characters for a text of four.
    EXPECT_EQ(CutToRoom("fits", 10, 4), "fits");
    EXPECT_EQ(CutToRoom("none", 0, 4), "");
}

}  // namespace
}  // namespace kv::test
