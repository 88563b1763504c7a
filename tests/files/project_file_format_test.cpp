/*
 * Checks the text that FormatProjectFile writes, both by reading it back through ParseProjectFile
 * and by looking at single lines of it. Most tests start from SampleProject, many change a few of
 * its fields, and they compare either the split lines by index or the content that comes back. The
 * line indexes follow from the sample's numbers of header entries, tasks, assignments and
 * expenditures, so changing the sample moves them. The last tests leave the writer and check
 * NormalizeDateCentury, which moves a date before 1980 on by one century and drops its time of
 * day.
 */
#include "files/project_file_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/project_file_parser.h"
#include "model/tasks/critical_path_code.h"

namespace kv {
namespace {

// Names and notes are literals here: they outlive the content that views them.
ProjectFileItem Item(std::string_view name, float amount, int32_t whole, int16_t cents) {
    ProjectFileItem item;
    item.Name = name;
    item.Amount = amount;
    item.Rate = {whole, cents};
    return item;
}

ProjectFileTask Task(int16_t id, std::string_view description, int16_t row, int16_t col) {
    ProjectFileTask task;
    task.Task.ID = id;
    task.Task.Description = description;
    task.Task.Row = row;
    task.Task.Col = col;
    task.Task.Start = DayNumberFromDate(2031, 3, 3);
    task.Task.StartUnit = 4;
    task.Task.End = DayNumberFromDate(2031, 3, 5);
    task.Task.EndUnit = 31;
    // The durations agree with the dates and units above: 3 to 5 March is 2 days, and units 4 to
    // 31 are 28 with both ends counted.
    task.Task.Duration = 2;
    task.Task.DurationUnits = 28;
    return task;
}

// Two subprojects with every kind of field, as the writer produces them.
ProjectFileContent SampleProject() {
    ProjectFileContent content;
    content.Revision = "7.4";
    ProjectFileSubproject first;
    first.Start = DayNumberFromDate(2031, 3, 3);
    first.Tasks.push_back(Task(1, "Survey the site", 0, 0));
    first.Tasks.push_back(Task(2, "Pour the foundations", 1, 1));
    // Links start at word 1; word 0 stays zero. A number up to 200 names a task of the same
    // subproject, so 1 is the task before this one. Higher numbers are subproject * 200 + task, as
    // in 2 * 200 + 2 = 402. Subproject 2 has no tasks here, yet the link survives the round trip,
    // because the parser does not compare it with the task count.
    first.Tasks[1].Predecessors.words[1] = 1;
    first.Tasks[1].Predecessors.words[2] = 402;  // task 2 of subproject 2
    first.Tasks[1].Task.Critical = -1;
    first.Tasks[1].Task.Important = -1;
    first.Tasks[1].Task.Asap = 0;
    // The empty line in the middle shows that a note keeps its blank lines.
    first.Tasks[0].Note = "Ask the surveyor\r\n\r\nlast line";
    ProjectFileAssignment crew;
    // 0.3125 and 2.5 are exact in binary and short in decimal, so the values read back equal.
    crew.UsageFactor = 0.3125f;
    crew.UsageValue = 2.5f;
    crew.UsageUnit = 3;
    crew.Item = Item("Crew", 1000, 25, 50);
    first.Tasks[1].Resources.PercentComplete = 40;
    first.Tasks[1].Resources.Assignments = {crew, crew};
    first.Tasks[1].Resources.Expenditures = {Item("Concrete", 12.5f, 9, 99)};
    ProjectFileLabel label;
    label.level = 1;
    label.d1 = 1;
    label.label = "Groundwork";
    first.Labels = {label, ProjectFileLabel{}};
    // Summary fields are held padded to their widths, unlike names and notes. A width that differs
    // from the parser's would make the round trip compare unequal.
    first.Summary.Title = FixedText("House", 75);
    first.Summary.FieldLabel1 = FixedText("Owner", 50);
    first.Summary.FieldValue1 = FixedText("Smith", 50);
    first.Summary.Comments = FixedText("Two floors\r\nno cellar", 2000);
    first.Summary.Important = -1;
    // Positions 2 and 1 leave no gap, so the parser's renumbering keeps them. Positions 5 and 3
    // would come back as 2 and 1.
    first.ListPosition = 2;

    ProjectFileSubproject second;
    second.Start = first.Start;
    second.Summary.Title = FixedText("Garden", 75);
    second.ListPosition = 1;
    content.Subprojects.push_back(std::move(first));
    content.Subprojects.push_back(std::move(second));
    // The header has five entries although there are two subprojects. They are written as three
    // runs of five lines: names, task counts and row counts.
    content.Header.resize(5);
    content.Header[0] = {FixedText("House", 20), 2, 2};
    content.Header[1] = {FixedText("Garden", 20), 0, 0};
    content.Header[2] = {FixedText("Project 3", 20), 0, 0};
    return content;
}

// The formatted text is a temporary that is gone before the comparison, so the reading has to keep
// alive the text its names and notes view. No correction may appear, since the sample's values are
// all within range.
TEST(ProjectFileFormat, ReadsBackEveryWrittenField) {
    ProjectFileContent written = SampleProject();
    Result<ProjectFileReading> read = ParseProjectFile(FormatProjectFile(written), {});
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->content, written);
    EXPECT_TRUE(read->corrections.empty());
    EXPECT_TRUE(read->alapSeen);
}

TEST(ProjectFileFormat, WritesTheHeaderAndTaskLinesByPosition) {
    std::vector<std::string> lines = SplitLines(FormatProjectFile(SampleProject()));
    EXPECT_EQ(lines[0], "-- Project Environment Data ----V2D--MXR--RMU");
    EXPECT_EQ(lines[1], "Revision =7.4");
    EXPECT_EQ(lines[2], "#Windows = 2");
    EXPECT_EQ(lines[3], "W1 Name  =House               ");
    EXPECT_EQ(lines[8], "W1 Ntasks= 2");
    EXPECT_EQ(lines[13], "W1 NRows = 2");
    // Three opening lines and 3 * 5 header lines come first, which puts the section heading at
    // index 18.
    EXPECT_EQ(lines[18], "===== Subproject # 1 =====");
    EXPECT_EQ(lines[19], "Start    = " + std::to_string(DayNumberFromDate(2031, 3, 3)));
    EXPECT_EQ(lines[21], "-- Task Data --");
    EXPECT_EQ(lines[22], "ID       = 1");
    // A key of 10 characters and a description padded to 75 columns.
    EXPECT_EQ(lines[23].size(), 85u);
    EXPECT_EQ(lines[26], "start    = " + std::to_string(DayNumberFromDate(2031, 3, 3)));
    EXPECT_EQ(lines[27], "start hrs= 4");
    EXPECT_EQ(lines[37], "critpath =0");
    // A task takes 16 lines, here 22 to 37. The second task therefore starts at 38 and ends with
    // its own critpath line at 38 + 15.
    EXPECT_EQ(lines[38 + 15], "critpath =11");
    // The first task's note has text, so the first all-blank note found belongs to the second
    // task. An empty note is still padded to 1000 columns.
    auto blankNote = std::find(lines.begin(), lines.end(), "note     =" + std::string(1000, ' '));
    ASSERT_NE(blankNote, lines.end());
    EXPECT_EQ(blankNote[1], "endnote  =");
    // Task 1 has 3 count lines; task 2 as many, 7 lines for each of its two assignments and
    // 4 for its expenditure. A single is written with the digits it needs to read back.
    auto resources = std::find(lines.begin(), lines.end(), "Resource Data");
    ASSERT_NE(resources, lines.end());
    // Offset 4 steps over the heading and the first task's three counts. Positive numbers have a
    // blank in front, and a fraction has no zero before its point.
    EXPECT_EQ(std::vector<std::string>(resources + 4, resources + 8),
              (std::vector<std::string>{" 2", " 1", " 40", " .3125"}));
    EXPECT_EQ(resources[1 + 3 + 3 + 7 + 7 + 4], "===== Subproject # 2 =====");
}

TEST(ProjectFileFormat, DatesWithATimeOfDayAreWrittenAsTheNearestDay) {
    ProjectFileContent content = SampleProject();
    const int32_t day = DayNumberFromDate(2031, 3, 3);
    // The half day goes to the day itself, 0.75 to the next day, and 2.25 back to day + 2.
    content.Subprojects[0].Start = day + 0.5;
    content.Subprojects[0].Tasks[0].Task.Start = day + 0.75;
    content.Subprojects[0].Tasks[0].Task.End = day + 2.25;
    std::vector<std::string> lines = SplitLines(FormatProjectFile(content));
    EXPECT_EQ(lines[19], "Start    = " + std::to_string(day));
    EXPECT_EQ(lines[26], "start    = " + std::to_string(day + 1));
    EXPECT_EQ(lines[28], "end      = " + std::to_string(day + 2));
}

TEST(ProjectFileFormat, KeysOfTheTenthSubprojectOnAreElevenCharacters) {
    ProjectFileContent content;
    content.Revision = "7.4";
    content.Subprojects.resize(12);
    content.Header.resize(12);
    content.Header[11].Name = FixedText("Twelfth", 20);
    std::vector<std::string> lines = SplitLines(FormatProjectFile(content));
    // From W10 on, the key is one character longer than "W9 Name  =". Taking the value at column
    // 10 would put the equals sign into the name, which the read at the end of this test would
    // show.
    EXPECT_EQ(lines[3 + 9].substr(0, 11), "W10 Name  =");
    EXPECT_EQ(lines[3 + 11], "W12 Name  =Twelfth             ");
    Result<ProjectFileReading> read = ParseProjectFile(FormatProjectFile(content), {});
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->content.Header[11].Name, FixedText("Twelfth", 20));
}

// Section headings stay even when there is nothing under them. The parser expects them in their
// places and refuses a file that lacks one.
TEST(ProjectFileFormat, EmptySubprojectHasOnlyItsSectionLines) {
    std::vector<std::string> lines = SplitLines(FormatProjectFile(SampleProject()));
    auto second = std::find(lines.begin(), lines.end(), "===== Subproject # 2 =====");
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(second[2], "NTasks   = 0");
    EXPECT_EQ(second[3], "-- Task Data --");
    EXPECT_EQ(second[4], "-- Label Data --");
    EXPECT_EQ(second[5], "NRows    = 0");
    EXPECT_EQ(second[6], "-- Notes Data --");
    EXPECT_EQ(second[7], "Resource Data");
    EXPECT_EQ(second[8], "-- Project Description --");
}

// Every CR and every LF becomes one blank, so CR LF leaves two. A break written as it is would
// push the rest of the field onto a line of its own and shift everything after it; the title of
// the second subproject shows that this did not happen.
TEST(ProjectFileFormat, LineBreaksOfSingleLineFieldsBecomeBlanks) {
    ProjectFileContent content = SampleProject();
    content.Subprojects[0].Tasks[0].Task.Description = "Two\r\nlines";
    content.Subprojects[0].Labels[0].label = "Row\ntitle";
    content.Subprojects[0].Tasks[1].Resources.Expenditures[0].Name = "A\rB";
    content.Subprojects[0].Summary.FieldValue2 = FixedText("x\r\ny", 50);
    Result<ProjectFileReading> read = ParseProjectFile(FormatProjectFile(content), {});
    ASSERT_TRUE(read.ok()) << read.error();
    const ProjectFileSubproject& first = read->content.Subprojects[0];
    EXPECT_EQ(first.Tasks[0].Task.Description, "Two  lines");
    EXPECT_EQ(first.Labels[0].label, "Row title");
    EXPECT_EQ(first.Tasks[1].Resources.Expenditures[0].Name, "A B");
    EXPECT_EQ(first.Summary.FieldValue2, FixedText("x  y", 50));
    EXPECT_EQ(read->content.Subprojects[1].Summary.Title, FixedText("Garden", 75));
}

// The writer puts a blank in front of such a line, so the parser no longer takes it for the end of
// the block. The blank is not removed on reading, and the text comes back one character longer.
TEST(ProjectFileFormat, NoteLinesThatLookLikeTheClosingLineCannotEndTheNote) {
    ProjectFileContent content = SampleProject();
    content.Subprojects[0].Tasks[0].Note = "Ask\r\nendnote  = is no end\r\nlast";
    content.Subprojects[0].Summary.Comments = FixedText("Two\r\nenddesc  = still text", 2000);
    std::string text = FormatProjectFile(content);
    EXPECT_NE(text.find("\r\n endnote  = is no end\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n enddesc  = still text"), std::string::npos);
    Result<ProjectFileReading> read = ParseProjectFile(text, {});
    ASSERT_TRUE(read.ok()) << read.error();
    const ProjectFileSubproject& first = read->content.Subprojects[0];
    EXPECT_EQ(first.Tasks[0].Note, "Ask\r\n endnote  = is no end\r\nlast");
    EXPECT_EQ(first.Summary.Comments, FixedText("Two\r\n enddesc  = still text", 2000));
    // The next task and the next subproject still read correctly, so the block ended at its real
    // closing line.
    EXPECT_EQ(first.Tasks[1].Task.Description, content.Subprojects[0].Tasks[1].Task.Description);
    EXPECT_EQ(read->content.Subprojects[1].Summary.Title, FixedText("Garden", 75));
}

// A note is written the same whether it comes padded to its width (from a record) or without
// its padding (from a read), also where it is longer than the width or a line looks like the
// closing line.
TEST(ProjectFileFormat, NotesWithAndWithoutTheirPaddingAreWrittenAlike) {
    // The fixed seed repeats the same notes on every run with the same standard library; the turn
    // number in the message then finds the failing one.
    std::mt19937 random(31);
    // Twelve pieces of up to 300 characters reach well past the 1000 columns, and a closing key
    // can land across the cut or directly after a line break.
    const std::vector<std::string> pieces = {
        "a", "  ", "\r\n", "\n", "endnote  =", "x y", std::string(300, ' '), std::string(200, 'b')};
    std::uniform_int_distribution<size_t> pieceCount(0, 12);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    for (int i = 0; i < 500; ++i) {
        std::string note;
        for (size_t n = pieceCount(random); n > 0; --n) {
            note += pieces[pick(random)];
        }
        ProjectFileContent bare = SampleProject();
        bare.Subprojects[0].Tasks[0].Note = note;
        ProjectFileContent padded = SampleProject();
        // Note is a view, so the padded text needs a named string that lives until both contents
        // are formatted.
        const std::string field = FixedText(note, 1000);
        padded.Subprojects[0].Tasks[0].Note = field;
        ASSERT_EQ(FormatProjectFile(bare), FormatProjectFile(padded)) << i;
    }
}

// The critical path line carries the code that CriticalPathCode gives for the task's flags,
// whatever values they hold.
TEST(ProjectFileFormat, CriticalPathLinesCarryTheCodeOfTheFlags) {
    // Flags are normally 0 or -1. The other values, out to both ends of int16_t, show that the
    // writer and CriticalPathCode agree on what counts as set.
    const int16_t values[] = {0, -1, 1, 2, -32768, 32767};
    for (const int16_t critical : values) {
        for (const int16_t important : values) {
            for (const int16_t asap : values) {
                ProjectFileContent content = SampleProject();
                ProjectFileTaskRecord& task = content.Subprojects[0].Tasks[0].Task;
                task.Critical = critical;
                task.Important = important;
                task.Asap = asap;
                TaskRecord flags;
                flags.Critical = critical;
                flags.Important = important;
                flags.Asap = asap;
                // The first task's line.
                EXPECT_EQ(SplitLines(FormatProjectFile(content))[37],
                          "critpath =" + CriticalPathCode(flags))
                    << critical << " " << important << " " << asap;
            }
        }
    }
}

// The first argument chooses between V2D and V2H, and the second appends the in-use marker.
TEST(ProjectFileFormat, FirstLineCarriesTheUnitAndInUseMarkers) {
    EXPECT_EQ(ProjectFileFirstLine(true, false), "-- Project Environment Data ----V2D--MXR--RMU");
    EXPECT_EQ(ProjectFileFirstLine(false, true),
              "-- Project Environment Data ----V2H--MXR--RMU--FILE_IN_USE");
}

// Singles carry seven significant digits at most, even where the value then reads back as a
// neighbouring single.
TEST(ProjectFileFormat, WritesSinglesWithSevenSignificantDigits) {
    ProjectFileContent content = SampleProject();
    ProjectFileAssignment& crew = content.Subprojects[0].Tasks[1].Resources.Assignments[0];
    crew.UsageFactor = 1.0f / 3.0f;
    crew.UsageValue = 1.2345678f;
    // 16777216 has eight digits, one more than is written, so it takes the exponent form and
    // stands for 16777220.
    crew.Item.Amount = 16777216.0f;
    content.Subprojects[0].Tasks[1].Resources.Expenditures[0].Amount = 1e-5f;
    const std::string text = FormatProjectFile(content);
    // The line breaks on both sides make each search match a whole line, not the start of a longer
    // number.
    for (const char* line :
         {"\r\n .3333333\r\n", "\r\n 1.234568\r\n", "\r\n 1.677722E+07\r\n", "\r\n 1E-05\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(NormalizeDateCentury, MovesEarlyYearsOnACenturyAndKeepsLateOnes) {
    // One century is added at most: 1850 becomes 1950, although that is still before 1980. 31
    // December 1979 and 1 January 1980 lie on either side of the limit.
    const std::pair<CivilDate, CivilDate> cases[] = {
        {{1935, 3, 15}, {2035, 3, 15}},   {{1940, 2, 29}, {2040, 2, 29}},
        {{1850, 2, 2}, {1950, 2, 2}},     {{1899, 12, 30}, {1999, 12, 30}},
        {{1979, 12, 31}, {2079, 12, 31}}, {{1980, 1, 1}, {1980, 1, 1}},
        {{2050, 12, 31}, {2050, 12, 31}}, {{2051, 6, 1}, {2051, 6, 1}},
        {{2060, 6, 1}, {2060, 6, 1}},     {{2080, 1, 1}, {2080, 1, 1}},
    };
    for (const auto& [stored, read] : cases) {
        // The time of day of 0.75 must be gone from the result, which is a whole day.
        double date = DateValue(DayNumberFromDate(stored), 0.75);
        EXPECT_EQ(NormalizeDateCentury(date), DayNumberFromDate(read)) << stored.year;
    }
}

TEST(NormalizeDateCentury, GivesTheDayOfTheCalendarWalkForEveryDate) {
    // The plain way through the calendar, as a reference. No fixed number of days would do: from 2
    // February 1850 a century is 36524 days, but from 15 March 1935 it is 36525, because 2000 was
    // a leap year and 1900 was not.
    const auto walked = [](double date) {
        CivilDate civil = CivilDateOfDateValue(date);
        if (civil.year < 1980) {
            civil.year += 100;
        }
        return static_cast<double>(DayNumberFromDate(civil));
    };
    std::mt19937 random(17);
    std::uniform_real_distribution<double> anyDate(-657434, 2958466);
    const double firstDayHeld = DayNumberFromDate(1980, 1, 1);
    for (int i = 0; i < 200000; ++i) {
        // Even turns keep the time of day and odd turns use whole days. The upper bound is
        // excluded, so the last day drawn is 2958465.
        const double date = i % 2 == 0 ? anyDate(random) : std::floor(anyDate(random));
        ASSERT_EQ(NormalizeDateCentury(date), walked(date)) << date;
    }
    // firstDayHeld - 0.5 is noon on 31 December 1979 and still moves; firstDayHeld + 0.75 is
    // already kept.
    for (double date : {firstDayHeld - 1, firstDayHeld - 0.5, firstDayHeld, firstDayHeld + 0.75,
                        2958465.0, 2958465.99, -1.25, 0.0, -0.0}) {
        EXPECT_EQ(NormalizeDateCentury(date), walked(date)) << date;
        // The comparison above treats 0.0 and -0.0 as equal, so the sign is compared separately.
        EXPECT_EQ(std::signbit(NormalizeDateCentury(date)), std::signbit(walked(date))) << date;
    }
}

}  // namespace
}  // namespace kv
