/*
 * Pins down how text from imported CSV and MPX files becomes columns, fields, days, working units,
 * predecessor slots and cost item names. The parsing tests run tables of cases, each naming its
 * input on failure, and many rows fix what odd or unreadable text gives. Two scales of quarter
 * hours occur: starts and ends count working quarters of the standard day from 0 at 8:00 AM, while
 * calendar hours count clock quarters from midnight. The tests of names and cost items fill the
 * shared lists by hand, counting items from 1.
 */
#include "files/import_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "platform/message_box.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

using ImportFieldsTest = OpenProjectTest<FilesRun>;

TEST(FindCsvColumn, FindsNamesAsTheImportsLookThemUp) {
    const std::string own =
        "Task No.,SubProj,Outline,Description,Start Date,Start Time,End Date,End Time,Duration,"
        "Resource Cost,Expenditure Cost,Pct,Earned Value,Predecessors";
    const struct {
        std::string header;
        std::string name;
        // Counted from 1, with 0 for a name not found. Case matters, and a name first met inside a
        // longer field is not found: b in a,bc,b gives 0.
        int16_t column;
    } cases[] = {
        {own, "Start Date", 5},
        {own, "Predecessors", 14},
        {own, "Task No.", 1},
        {"60,id,name,duration,predecessors,start,finish", "id", 2},
        {"60,id,name,duration,predecessors,start,finish", "finish", 7},
        {"a,description", "Description", 0},
        {"Description,Start Date,", "Start Date", 2},
        {"abc", "abd", 0},
        {"a,bc,b", "b", 0},
        {"", "a", 0},
        {"a,b", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindCsvColumn(c.header, c.name), c.column) << c.header << " / " << c.name;
    }
}

// Fields count from 1; number 0 or one past the last gives empty text. The scan runs over the
// untrimmed line but only for its trimmed length: "  1,abc" trims to 5 characters, and the first 5
// of the raw line are "  1,a", so field 2 is "a".
TEST(GetCsvField, CutsFieldsOutsideQuotes) {
    const struct {
        std::string line;
        int16_t n;
        std::string field;
    } cases[] = {
        {"1,a,b,c,\"3,5\"", 5, "3,5"},
        {"1,\"\",b", 2, ""},
        {"1,\"say \"\"hi\"\"\",b", 2, "say \"hi\""},
        // A quote inside a field that does not begin with one is a character of it.
        {"70,1,Pipe 3/4\" wide,1d", 3, "Pipe 3/4\" wide"},
        {"70,1,Pipe 3/4\" wide,1d", 4, "1d"},
        {"1,a,", 3, ""},
        {"1,a", 3, ""},
        {"1,a", 0, ""},
        {"  1,ab", 2, ""},  // the scan stops two characters short
        {"  1,abc", 2, "a"},
        {" x , y ", 2, " "},  // the scan stops at the trimmed length
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCsvField(c.line, c.n), c.field) << c.line << " #" << c.n;
    }
}

// The month comes first, and stray text before the date is passed over. Text without a valid date,
// 13/45/2006 included, gives today, so a caller cannot tell that from a real date of today.
TEST_F(ImportFieldsTest, ParseMpxDateGivesWholeDaysAndTodayForNoDate) {
    const double march5 = DayNumberFromDate(2006, 3, 5);
    const struct {
        std::string text;
        double date;
    } cases[] = {
        {"3/5/2006", march5},
        {"3/5/2006 08:00 AM", march5},
        {" Mon 3/5/2006 ", march5},
        {"3/5/2006 14:00", march5},  // a 24-hour time is no part of the day
        {"xx12/5/2006", static_cast<double>(DayNumberFromDate(2006, 12, 5))},
        {"", Today()},
        {"8:00 AM", Today()},
        {"soon", Today()},
        {"13/45/2006", Today()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseMpxDate(c.text), c.date) << c.text;
    }
}

// A unit is a working quarter hour, and the break from 12 to 1 has none: 10:30 is 10 quarters
// after 8:00, and 1:00 PM is 16, just as noon is.
TEST_F(ImportFieldsTest, AStartIsPlacedAtTheNextWorkingTimeOfTheStandardWeek) {
    const double friday = Today();
    const double monday = Today() + 3;
    const struct {
        std::string text;
        double day;
        double date;
        int16_t unit;
        // Tells whether the time given lay outside working time. The exact end of a working
        // stretch does not count as moved: 5:00 PM on Friday becomes Monday unit 0 with false,
        // 7:00 PM the same with true.
        bool moved;
    } cases[] = {
        {"08:00 AM", friday, friday, 0, false},
        {"01:00 PM", friday, friday, 16, false},
        {"3/15/2024 10:30 AM", friday, friday, 10, false},
        {"", friday, friday, 0, false},
        {"8:00 AM", friday, friday, 0, false},  // seven characters: no time
        // Where working time ends the next working quarter begins.
        {"12:00 PM", friday, friday, 16, false},
        {"05:00 PM", friday, monday, 0, false},
        {"12:30 PM", friday, friday, 16, true},
        {"07:00 AM", friday, friday, 0, true},
        {"12:00 AM", friday, friday, 0, true},
        {"07:00 PM", friday, monday, 0, true},
        {"08:00 AM", friday + 1, monday, 0, true},
        {"", friday + 2, monday, 0, true},
    };
    for (const auto& c : cases) {
        const std::optional<ImportedStart> placed = PlaceImportedStart(Calendar(), c.text, c.day);
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(placed.has_value()) << c.text;
        EXPECT_EQ(placed->date, c.date) << c.text;
        EXPECT_EQ(placed->unit, c.unit) << c.text;
        EXPECT_EQ(placed->moved, c.moved) << c.text;
    }
}

// An end is the last unit worked, one less than a start at the same time: 10:30 starts unit 10 but
// ends unit 9. At 8:00 AM the result stays at 0 instead of going to -1. Text with no readable time
// gives 31, the last of the day's 32 quarters, and a day without work gives 100.
TEST_F(ImportFieldsTest, EndTimesGiveWorkingUnitsOnTheStandardDay) {
    const double friday = Today();
    const double saturday = Today() + 1;
    const struct {
        std::string text;
        double date;
        int16_t end;
    } cases[] = {
        {"08:00 AM", friday, 0},
        {"01:00 PM", friday, 15},
        {"12:00 PM", friday, 15},
        {"05:00 PM", friday, 31},
        {"3/15/2024 10:30 AM", friday, 9},
        {"12:00 AM", friday, 31},  // the midnight that ends the day
        {"", friday, 31},
        {"8:00 AM", friday, 31},  // seven characters: no time
        {"Error", friday, 31},
        {"08:00 AM", saturday, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseMpxEndTime(Calendar(), c.text, c.date), c.end) << c.text;
    }
}

TEST(ParsePredecessorList, FillsFiveSlotsAndDropsOtherSubprojects) {
    const struct {
        std::string text;
        PredecessorSlots slots;
        // False when every number was taken or ignored as a sixth, true when one was dropped as
        // another subproject's, empty when the text cannot be read. A dropped number leaves its
        // slot 0 and reading goes on: 3,250,7 gives 3, 0, 7. A bad entry stops the reading but
        // keeps the slots already filled.
        std::optional<bool> result;
    } cases[] = {
        {"3,5", {3, 5, 0, 0, 0}, false},          {"3,250,7", {3, 0, 7, 0, 0}, true},
        {"1,2,3,4,5,6", {1, 2, 3, 4, 5}, false},  {"", {0, 0, 0, 0, 0}, false},
        {" 4 , 2.6 ", {4, 3, 0, 0, 0}, false},    {"3,5,", {3, 5, 0, 0, 0}, false},
        {"3,x,5", {3, 0, 0, 0, 0}, std::nullopt}, {"3,,5", {3, 0, 0, 0, 0}, std::nullopt},
        {"99999", {0, 0, 0, 0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Filled with 9 so that a slot the parser fails to clear shows, on the failing texts too.
        PredecessorSlots slots{9, 9, 9, 9, 9};
        EXPECT_EQ(ParsePredecessorList(c.text, slots), c.result) << c.text;
        EXPECT_EQ(slots, c.slots) << c.text;
    }
}

TEST_F(ImportFieldsTest, ImportedNamesInUseAreRenamed) {
    Shared().ResourceCount = 3;
    Shared().ProjectResources[2].Name = FixedText(" labor", 30);
    // Case and outer spaces are ignored in the comparison, so " labor" takes the name; the suffix
    // is the list's count, 3. A name not in use comes back as given, spaces included, and each
    // list is searched on its own.
    EXPECT_EQ(UniqueImportedName("Labor", ProjectCostItemLists().resources), "Labor_3");
    EXPECT_EQ(UniqueImportedName(" Crane ", ProjectCostItemLists().resources), " Crane ");
    EXPECT_EQ(UniqueImportedName("Labor", ProjectCostItemLists().expenditures), "Labor");
    // A name as long as a name holds gives way to the count, which is kept.
    Shared().ProjectResources[1].Name = std::string(30, 'L');
    // 28 letters and the 2 characters of _3 fill the 30 a name holds.
    EXPECT_EQ(UniqueImportedName(std::string(30, 'L'), ProjectCostItemLists().resources),
              std::string(28, 'L') + "_3");
    EXPECT_TRUE(Boxes().Shown().empty());
}

// A file of many items of one name tells of them in one text, not one box each.
TEST_F(ImportFieldsTest, RenamedImportsAreToldInOneText) {
    EXPECT_EQ(RenamedImportsText({}), "");
    // The flag picks the word Resource or Expenditure. One rename has a sentence of its own; from
    // two on they are listed, a line each.
    EXPECT_EQ(RenamedImportsText({{"Labor", "Labor_3", true}}),
              "Imported Resource Name Labor is already in use.\r\n\r\nTo avoid redundancy, the "
              "imported Resource has been renamed\r\n[ Labor_3 ]");
    EXPECT_EQ(RenamedImportsText({{"Labor", "Labor_3", true}, {"Fee", "Fee_1", false}}),
              "Imported names are already in use.\r\n\r\nTo avoid redundancy, these imported "
              "Resources and Expenditures have been renamed:\r\nResource Labor [ Labor_3 ]\r\n"
              "Expenditure Fee [ Fee_1 ]");
}

TEST_F(ImportFieldsTest, ImportedCostItemsAreFoundAmongThoseTheImportAppended) {
    Shared().ResourceCount = 2;
    Shared().ProjectResources[1].ImportNumber = 7;
    Shared().ProjectResources[2].ImportNumber = 8;
    Shared().CommonExpenditureCount = 2;
    Shared().CommonExpenditures[2].ImportNumber = 7;
    // The last two arguments are the resource and expenditure counts before the import, and only
    // later items are searched. With 1 and 0, resource 1 is passed over though its number is 7,
    // and expenditure 2 is found. Adding MaxResources tells an expenditure's result from a
    // resource's.
    EXPECT_EQ(FindImportedCostItem(ProjectCostItemLists(), 7, 1, 0), Shared().MaxResources + 2);
    EXPECT_EQ(FindImportedCostItem(ProjectCostItemLists(), 8, 1, 0), 2);
    EXPECT_EQ(FindImportedCostItem(ProjectCostItemLists(), 7, 0, 0), 1);
    EXPECT_EQ(FindImportedCostItem(ProjectCostItemLists(), 8, 2, 2), 0);
}

TEST_F(ImportFieldsTest, CalendarHoursRecordsGiveShiftsAsClockQuarters) {
    std::optional<MpxDayHours> hours = ParseCalendarHours("25,2,8:00 AM,12:00 PM,1:00 PM,5:00 PM");
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->Day, 2);
    // Quarters from midnight: 8:00 AM is 8 * 4 = 32 and 1:00 PM is 52. Ends are the last quarter
    // inside the shift, so noon gives 48 - 1 = 47, and a -1 follows the last shift.
    EXPECT_EQ(hours->FromUnit, (std::array<int16_t, 4>{32, 52, 0, 0}));
    EXPECT_EQ(hours->ToUnit, (std::array<int16_t, 4>{47, 67, -1, 0}));
    EXPECT_EQ(hours->ToText[1], "5:00 PM");

    // A day with no shifts is valid: the closing -1 then stands in the first place.
    hours = ParseCalendarHours("25,1");
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->Day, 1);
    EXPECT_EQ(hours->ToUnit[0], -1);
    // Midnight as an end is the end of the day, 96 - 1 = 95, so this shift covers all of it. Day 8
    // is stored as 0.
    hours = ParseCalendarHours("25,8,12:00 AM,12:00 AM");
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->Day, 0);
    EXPECT_EQ(hours->ToUnit[0], 95);
    EXPECT_FALSE(ParseCalendarHours("25,x"));
}

}  // namespace
}  // namespace kv::test
