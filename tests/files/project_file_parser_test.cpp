/*
 * Feeds project files to ParseProjectFile and checks what it makes of damaged, out-of-range, old
 * and cut input. The text comes from fixtures, used as they are or altered in memory by finding a
 * known piece and replacing it. A reading either fails with one error that names a line, or
 * succeeds with content and lists of corrections and link cycles, and the tests compare those
 * messages word for word. The randomized tests hold the parser against a plainer rule, such as
 * NoteJoinedLineByLine, FixedLineText, ApplyCriticalPathCode or LeadingNumber. Adding or removing
 * lines in a fixture shifts the line numbers expected here.
 */
#include "files/project_file_parser.h"

#include <gtest/gtest.h>

#include <cmath>

#include <random>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "model/tasks/critical_path_code.h"
#include "platform/date_format.h"

namespace kv {
namespace {

// KV_FIXTURE_DIR comes from the build. EXPECT is used because gtest's ASSERT macros return without
// a value and cannot stand in a function that returns a string. A file that cannot be read marks
// the test as failed and gives an empty text, so the caller runs on.
std::string Fixture(const std::string& name) {
    Result<std::string> text = ReadWholeFile(std::string(KV_FIXTURE_DIR) + "/project/" + name);
    EXPECT_TRUE(text.ok()) << name;
    return text.ok() ? *text : std::string();
}

// One refusal: the fixture, the offset passed in the limits, and the exact error text.
struct RefusedFile {
    const char* fixture;
    int16_t offset;
    const char* reason;
};

TEST(ParseProjectFile, RefusesDamagedFilesNamingTheLine) {
    // Counts outside their range refuse the whole file, while a single field outside its range is
    // usually corrected. The offset lowers the number of subprojects that fit: 100 - 99 leaves
    // room for 1. The same fixture reads without error at offset 0, so its refusal here comes from
    // the limit alone.
    const RefusedFile cases[] = {
        {"truncated.prm", 0, "Line 45: the file ends too early."},
        {"too_many_tasks.prm", 0, "Line 21: the task count 201 is outside 0 to 200."},
        {"too_many_subprojects.prm", 0,
         "Line 3: the file holds 101 subprojects; between 1 and "
         "100 fit."},
        {"impossible_predecessors.prm", 99,
         "Line 3: the file holds 2 subprojects; between 1 "
         "and 1 fit."},
        {"too_many_resources.prm", 0, "Line 70: the resource count 101 is outside 0 to 100."},
        {"missing_section.prm", 0, "Line 55: \"-- Label Data --\" was expected here."},
        {"number_too_large.prm", 0, "Line 41: the row value is out of range."},
        {"unreadable_date.prm", 0, "Line 43: the start date \"soon\" cannot be read."},
    };
    for (const RefusedFile& c : cases) {
        ProjectFileLimits limits;
        limits.offset = c.offset;
        Result<ProjectFileReading> read = ParseProjectFile(Fixture(c.fixture), limits);
        ASSERT_FALSE(read.ok()) << c.fixture;
        EXPECT_EQ(read.error(), c.reason) << c.fixture;
    }
}

// A value goes to the nearest end of its range: row 250 becomes 199 and col -3 becomes 0. The file
// is still accepted.
TEST(ParseProjectFile, BringsValuesIntoRangeAndListsEachCorrection) {
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("out_of_range_fields.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    const ProjectFileTask& task = read->content.Subprojects[0].Tasks[0];
    EXPECT_EQ(task.Task.Row, 199);
    EXPECT_EQ(task.Task.Col, 0);
    EXPECT_EQ(task.Task.StartUnit, 95);
    EXPECT_EQ(read->content.Subprojects[0].Labels[0].level, 5);
    EXPECT_EQ(task.Resources.PercentComplete, 100);
    EXPECT_EQ(task.Resources.Assignments[0].UsageUnit, 7);
    EXPECT_EQ(task.Resources.Assignments[0].Item.Rate.Cents, 99);
    // Corrections come in the order of the file's lines, and each names the value as it stood in
    // the file. That order is part of what is compared.
    const std::vector<std::string> expected = {
        "Line 25: row 250 corrected to 199.",
        "Line 26: col -3 corrected to 0.",
        "Line 28: start hrs 120 corrected to 95.",
        "Line 57: level 9 corrected to 5.",
        "Line 72: percent complete 150 corrected to 100.",
        "Line 75: usage unit 12 corrected to 7.",
        "Line 79: cents 250 corrected to 99.",
    };
    EXPECT_EQ(read->corrections, expected);
}

// A link is dropped if its number is negative or its subproject is not in the file. This file
// holds two subprojects, so 601, which is 3 * 200 + 1, names nothing. 401, task 1 of subproject 2,
// stays.
TEST(ParseProjectFile, DropsPredecessorsThatCanNameNoTaskAndKeepsTheSlotsFilled) {
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("impossible_predecessors.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    const ProjectFileSubproject& first = read->content.Subprojects[0];
    // 250 names task 50 of a subproject of two tasks: the schedule pass removes and logs it.
    EXPECT_EQ(first.Tasks[0].Predecessors, (PredecessorRecord{{0, 2, 250, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(first.Tasks[1].Predecessors, (PredecessorRecord{{0, 401, 0, 0, 0, 0, 0, 0}}));
    const std::vector<std::string> expected = {"Line 33: predecessor -5 removed.",
                                               "Line 34: predecessor 30000 removed.",
                                               "Line 35: predecessor 601 removed."};
    EXPECT_EQ(read->corrections, expected);
}

// A task can name itself in two ways: by its plain number, 1, or with its subproject, 1 * 200 + 1
// = 201. Both are removed as corrections. A longer cycle is reported in its own list, and the file
// is still accepted.
TEST(ParseProjectFile, DropsLinksOfATaskToItselfAndNamesACycleAcrossSubprojects) {
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("link_cycle.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->content.Subprojects[0].Tasks[0].Predecessors, PredecessorRecord{});
    const std::vector<std::string> removed = {"Line 33: predecessor 1 removed.",
                                              "Line 34: predecessor 201 removed."};
    EXPECT_EQ(read->corrections, removed);
    const std::vector<std::string> cycles = {
        "Tasks linked in a cycle: subproject 1 ID 2, subproject 2 ID 7, subproject 1 ID 3."};
    EXPECT_EQ(read->cycles, cycles);
}

TEST(ParseProjectFile, ReadsDatesThroughTheCenturyWindowAndTheShortDateForm) {
    // The limits hold a pointer to the date form, so it has to outlive the call.
    ShortDateFormat dateForm;
    ProjectFileLimits limits;
    limits.dateFormat = &dateForm;
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("dates.prm"), limits);
    ASSERT_TRUE(read.ok()) << read.error();
    const ProjectFileSubproject& subproject = read->content.Subprojects[0];
    EXPECT_EQ(subproject.Start, DayNumberFromDate(1999, 12, 30));
    EXPECT_EQ(subproject.Tasks[0].Task.Start, DayNumberFromDate(2040, 2, 29));
    EXPECT_EQ(subproject.Tasks[1].Task.Start, DayNumberFromDate(2053, 1, 1));
    EXPECT_EQ(subproject.Tasks[1].Task.End, DayNumberFromDate(2053, 1, 3));
    EXPECT_EQ(subproject.Tasks[2].Task.Start, DayNumberFromDate(2009, 3, 16));
    // An end before the start: the task collapses onto its end.
    const ProjectFileTaskRecord& backwards = subproject.Tasks[3].Task;
    // Start and end are now the same day, so both durations are zero and no negative length
    // remains.
    EXPECT_EQ(backwards.Start, DayNumberFromDate(2028, 9, 9));
    EXPECT_EQ(backwards.StartUnit, 20);
    EXPECT_EQ(backwards.End, DayNumberFromDate(2028, 9, 9));
    EXPECT_EQ(backwards.Duration, 0);
    EXPECT_EQ(backwards.DurationUnits, 0);
    // The earliest start counts the moved task's start as it was read.
    EXPECT_EQ(read->earliestTaskStart, DayNumberFromDate(2009, 3, 16));

    // The same file without a date form is refused: it holds at least one date that is text in the
    // short form and not a day number.
    Result<ProjectFileReading> withoutDateForm = ParseProjectFile(Fixture("dates.prm"), {});
    ASSERT_FALSE(withoutDateForm.ok());
}

// Positions are replaced by their rank, counted from 1 without gaps. The third subproject has 2 in
// the file and comes first, so it gets 1.
TEST(ParseProjectFile, NumbersListPositionsAgainInTheirOrder) {
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("list_positions.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    const std::vector<ProjectFileSubproject>& subprojects = read->content.Subprojects;
    EXPECT_EQ(subprojects[0].ListPosition, 2);
    EXPECT_EQ(subprojects[1].ListPosition, 3);
    EXPECT_EQ(subprojects[2].ListPosition, 1);
}

TEST(ParseProjectFile, DropsControlCharactersThatEarlierVersionsStoredInNames) {
    std::string text = Fixture("older_revision.prm");
    // The first element spells out its pair type because the type of a braced list cannot be
    // deduced from plain braces; the other elements follow it.
    for (auto [from, to] : {std::pair<std::string, std::string>{"Name  =Old", "Name  =O\x1bld"},
                            {"Descr    =Older",
                             "Descr    =Old\x1b"
                             "er"},
                            {"label    =One", "label    =O\x07ne"}}) {
        // If the fixture no longer holds the piece, the test stops here with its text, before
        // replace could throw.
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    Result<ProjectFileReading> read = ParseProjectFile(text, {});
    ASSERT_TRUE(read.ok()) << read.error();
    // The name field is padded to its width, so the blanks are trimmed before comparing. The
    // character is removed without leaving a blank in its place.
    EXPECT_EQ(TrimBlanks(read->content.Header[0].Name), "Old");
    EXPECT_EQ(TrimBlanks(read->content.Subprojects[0].Tasks[1].Task.Description), "Older");
    EXPECT_EQ(TrimBlanks(read->content.Subprojects[0].Labels[0].label), "One");
}

// The content records which kinds of lines the file had. Where a kind is missing, its fields take
// fixed values: the start unit becomes 0, the usage value and the usage unit 1. Durations in days
// are still filled in.
TEST(ParseProjectFile, ReadsFilesOfOlderWriters) {
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("older_revision.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    const ProjectFileContent& content = read->content;
    EXPECT_FALSE(content.HasUnitLines);
    EXPECT_FALSE(content.DaysUnit.has_value());
    EXPECT_FALSE(content.HasUsageLines);
    EXPECT_FALSE(content.HasMaxLines);
    const ProjectFileSubproject& subproject = content.Subprojects[0];
    EXPECT_EQ(subproject.Tasks[0].Task.StartUnit, 0);
    EXPECT_EQ(subproject.Tasks[0].Task.Duration, 2);
    const ProjectFileAssignment& crew = subproject.Tasks[0].Resources.Assignments[0];
    EXPECT_EQ(crew.UsageFactor, 0.5f);
    EXPECT_EQ(crew.UsageValue, 1.0f);
    EXPECT_EQ(crew.UsageUnit, 1);
    EXPECT_EQ(crew.Item.Amount, 0.5f);  // the Max of files without its line: the line before
    EXPECT_EQ(crew.Item.Name, "Crew");
    EXPECT_EQ(crew.Item.Rate, (Money{30, 5}));
    EXPECT_EQ(subproject.Tasks[1].Resources.Expenditures[0].Name, "Bricks");
    EXPECT_EQ(subproject.Tasks[1].Resources.Expenditures[0].Amount, 3.0f);
}

// A file that stops right after the data blocks is complete in the old form. Its summaries stay
// blank, and its list positions follow the order of the subprojects, 1 and 2.
TEST(ParseProjectFile, FileEndingAfterItsDataBlocksReadsWithBlankDescriptions) {
    Result<ProjectFileReading> read = ParseProjectFile(Fixture("no_descriptions.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    for (int16_t k = 1; k <= 2; ++k) {
        const ProjectFileSubproject& subproject = read->content.Subprojects[k - 1];
        EXPECT_EQ(subproject.Summary, SummaryRecord{});
        EXPECT_EQ(subproject.ListPosition, k);
    }
    // Older files end after their data blocks: nothing to tell.
    for (const std::string& correction : read->corrections) {
        EXPECT_EQ(correction.find("description"), std::string::npos) << correction;
    }
}

// A description that lacks its closing line counts as missing, so its texts are dropped even where
// they could be read. The important flag is the exception and is kept as -1.
TEST(ParseProjectFile, DescriptionBlockCutShortIsBlankedButKeepsItsImportantFlag) {
    std::string text = Fixture("impossible_predecessors.prm");
    // Cuts at the first closing line, inside the description of subproject 1. Had the search found
    // nothing, resize would throw for the huge length.
    text.resize(text.find("enddesc  = more_data"));
    size_t flags = text.find("PS_IMPORTANT_F");
    // Both markers are 14 characters long, so the rest of the text keeps its place.
    text.replace(flags, 14, "PS_IMPORTANT_T");
    Result<ProjectFileReading> read = ParseProjectFile(text, {});
    ASSERT_TRUE(read.ok()) << read.error();
    SummaryRecord expected;
    expected.Important = -1;
    EXPECT_EQ(read->content.Subprojects[0].Summary, expected);
    EXPECT_EQ(read->content.Subprojects[1].Summary, SummaryRecord{});
    // This fixture also gives the corrections for its impossible predecessors, so the message
    // about the cut is looked for at the end of the list.
    EXPECT_EQ(read->corrections.back(),
              "Line 96: the file ends too early. The description of subproject 1 (House) and "
              "those after it are missing and left blank.");
}

// The first description is whole and stays. One message covers the rest: it names the first
// missing subproject, and the third gets none of its own.
TEST(ParseProjectFile, FileCutBetweenDescriptionBlocksNamesTheFirstMissingOne) {
    Result<ProjectFileReading> read =
        ParseProjectFile(Fixture("cut_after_first_description.prm"), {});
    ASSERT_TRUE(read.ok()) << read.error();
    const std::vector<ProjectFileSubproject>& subprojects = read->content.Subprojects;
    EXPECT_EQ(subprojects[0].Summary.Title, FixedText("A", 75));
    EXPECT_EQ(subprojects[1].Summary, SummaryRecord{});
    EXPECT_EQ(subprojects[2].Summary, SummaryRecord{});
    const std::vector<std::string> expected = {
        "Line 57: the file ends too early. The description of subproject 2 (B) and those "
        "after it are missing and left blank."};
    EXPECT_EQ(read->corrections, expected);
}

// The note as it was read line by line: each line trimmed, joined by CR LF while the text is
// within the columns, then cut or padded to them.
std::string NoteJoinedLineByLine(const std::vector<std::string>& lines) {
    // The width the note is cut or padded to. Needs at least one line, because the first is taken
    // without a check.
    constexpr size_t kColumns = 1000;
    std::string note(TrimmedTrailingBlanks(std::string_view(lines[0]).substr(0, kColumns)));
    for (size_t i = 1; i < lines.size(); ++i) {
        // A line may run past the width here, as the final resize cuts it. With 990 letters and
        // then 20, the text grows to 990 + 2 + 20 = 1012 and keeps 8 letters of the second line.
        if (note.size() <= kColumns) {
            note += "\r\n";
            note += TrimmedTrailingBlanks(std::string_view(lines[i]).substr(0, kColumns));
        }
    }
    note.resize(kColumns, ' ');
    return note;
}

TEST(ParseProjectFile, ReadsNotesAsTheyAreJoinedLineByLine) {
    const std::string fixture = Fixture("older_revision.prm");
    const std::string noteKey = "note     =";
    const size_t noteStart = fixture.find(noteKey);
    const size_t noteEnd = fixture.find("\r\nendnote", noteStart);
    // Also catches a missing note key: a search that starts at npos finds nothing.
    ASSERT_NE(noteEnd, std::string::npos);
    std::mt19937 random(23);
    std::uniform_int_distribution<size_t> lineCount(1, 5);
    std::uniform_int_distribution<size_t> runCount(0, 4);
    // Four runs of up to 600 characters make lines of up to 2400, so a single line can already
    // pass the 1000 columns.
    std::uniform_int_distribution<size_t> runLength(0, 600);
    std::uniform_int_distribution<int> blankRun(0, 1);
    for (int i = 0; i < 300; ++i) {
        // Runs of blanks and of letters, so that lines end in blanks of every length and the
        // text reaches past its columns.
        std::vector<std::string> lines(lineCount(random));
        for (std::string& line : lines) {
            for (size_t run = runCount(random); run > 0; --run) {
                line.append(runLength(random), blankRun(random) == 1 ? ' ' : 'a');
            }
        }
        std::string text = fixture;
        std::string block = noteKey + lines[0];
        for (size_t k = 1; k < lines.size(); ++k) {
            block += "\r\n" + lines[k];
        }
        // Replaces the first note in the file and leaves its closing line. Added lines shift the
        // ones below, which does no harm as no line number is checked here.
        text.replace(noteStart, noteEnd - noteStart, block);
        Result<ProjectFileReading> read = ParseProjectFile(text, {});
        ASSERT_TRUE(read.ok()) << read.error();
        const std::string_view note = read->content.Subprojects[0].Tasks[0].Note;
        ASSERT_EQ(FixedText(note, 1000), NoteJoinedLineByLine(lines)) << i;
        // The comparison above pads the note first and would not notice trailing blanks left in
        // it, so this checks that they are gone.
        ASSERT_EQ(note, TrimmedTrailingBlanks(note)) << i;
    }
}

// Item names, task descriptions and row titles are held without their padding: padded, each
// is the field the line gave before they were held apart, blanks, control characters and
// overlong lines included.
TEST(ParseProjectFile, NamesAndTitlesPaddedAreTheFieldsOfTheirLines) {
    const std::string fixture = Fixture("older_revision.prm");
    std::mt19937 random(29);
    std::uniform_int_distribution<size_t> length(0, 120);
    // Lines full of control characters, and long lines with few or none.
    const std::string alphabets[] = {"   ab\x1b\t\x07\r", "  abcdefghijklmnopqrstuvwxyz\x07"};
    auto randomLine = [&] {
        const std::string& alphabet = alphabets[random() % 2];
        std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
        std::string line;
        for (size_t n = length(random); n > 0; --n) {
            line += alphabet[pick(random)];
        }
        return line;
    };
    for (int i = 0; i < 2000; ++i) {
        const std::string crew = randomLine();
        const std::string bricks = randomLine();
        const std::string title = randomLine();
        const std::string description = randomLine();
        std::string text = fixture;
        // The 2 skips the line break in front, and 4 is the length of Crew. The random lines
        // contain no capitals, equals signs or LF, so the later searches cannot hit text put in
        // earlier.
        text.replace(text.find("\r\nCrew\r\n") + 2, 4, crew);
        text.replace(text.find("\r\nBricks\r\n") + 2, 6, bricks);
        // The key takes 10 characters, and the value runs to the next line break. Its old length
        // is measured before the replacement.
        const size_t titleAt = text.find("label    =One") + 10;
        text.replace(titleAt, text.find("\r\n", titleAt) - titleAt, title);
        const size_t descriptionAt = text.find("Descr    =") + 10;
        text.replace(descriptionAt, text.find("\r\n", descriptionAt) - descriptionAt, description);
        Result<ProjectFileReading> read = ParseProjectFile(text, {});
        ASSERT_TRUE(read.ok()) << read.error();
        const ProjectFileSubproject& subproject = read->content.Subprojects[0];
        const std::string_view assigned = subproject.Tasks[0].Resources.Assignments[0].Item.Name;
        const std::string_view spent = subproject.Tasks[1].Resources.Expenditures[0].Name;
        // The assignment's name is trimmed on both sides, while the expenditure's below keeps its
        // leading blanks.
        ASSERT_EQ(FixedText(assigned, 30), FixedLineText(TrimmedBlanks(crew), 30)) << i;
        ASSERT_EQ(FixedText(spent, 30), FixedLineText(bricks, 30)) << i;
        const std::string_view row = subproject.Labels[0].label;
        // The cut to 100 comes first and counts control characters too. If 45 of the first 100 are
        // \x07, 55 remain and are padded to 60; nothing moves up from beyond column 100.
        ASSERT_EQ(FixedText(row, 60), FixedLineText(std::string_view(title).substr(0, 100), 60));
        const std::string_view described = subproject.Tasks[0].Task.Description;
        ASSERT_EQ(FixedText(described, 75),
                  FixedLineText(std::string_view(description).substr(0, 100), 75));
        // Padding hides trailing blanks in the comparisons above, so each held text is checked for
        // them here.
        for (const std::string_view held : {assigned, spent, row, described}) {
            ASSERT_EQ(held, TrimmedTrailingBlanks(held)) << i;
        }
    }
}

// The flags of a "critpath =" line are those the code reader gives for its value, also for
// values that are no code, not whole, signed, padded or long.
TEST(ParseProjectFile, CriticalPathFlagsAreThoseTheCodeReaderGives) {
    const std::string fixture = Fixture("older_revision.prm");
    std::vector<std::string> values = {"-1",
                                       "0",
                                       "1",
                                       "2",
                                       "-11",
                                       "10",
                                       "11",
                                       "12",
                                       "-0",
                                       "+11",
                                       " 12 ",
                                       "3",
                                       "11.0",
                                       "1e1",
                                       "x",
                                       "",
                                       "-12",
                                       std::string(85, ' ') + "11",
                                       std::string(89, ' ') + "12",
                                       std::string(30, ' ') + "-11"};
    std::mt19937 random(37);
    // Few characters and at most six of them, so that real codes such as 11 and -12 turn up often
    // among the malformed ones.
    const std::string alphabet = " +-0112.e";
    std::uniform_int_distribution<size_t> length(0, 6);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string value;
        for (size_t n = length(random); n > 0; --n) {
            value += alphabet[pick(random)];
        }
        values.push_back(value);
    }
    for (const std::string& value : values) {
        std::string text = fixture;
        // Replaces the single 0 after the key on the first critpath line of that value, which
        // belongs to the first task.
        text.replace(text.find("critpath =0") + 10, 1, value);
        Result<ProjectFileReading> read = ParseProjectFile(text, {});
        ASSERT_TRUE(read.ok()) << read.error();
        const ProjectFileTaskRecord& task = read->content.Subprojects[0].Tasks[0].Task;
        // Starts from a fresh record, so if a value leaves a flag alone, the parsed task must show
        // the same default for it.
        TaskRecord expected;
        ApplyCriticalPathCode(value, expected);
        ASSERT_EQ(task.Critical, expected.Critical) << '"' << value << '"';
        ASSERT_EQ(task.Important, expected.Important) << '"' << value << '"';
        ASSERT_EQ(task.Asap, expected.Asap) << '"' << value << '"';
    }
}

TEST(ParseProjectFile, LastLineWithoutItsLineEndIsACutLine) {
    // The last number of the data blocks, cents 10, cut to 1.
    std::string data = Fixture("older_revision.prm");
    // The cut leaves a 1 that still reads as a valid number. Only the missing line end shows that
    // the amount is wrong, and inside the data blocks that refuses the file.
    data.resize(data.rfind("0 \r\n"));
    Result<ProjectFileReading> refused = ParseProjectFile(data, {});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "Line 84: the file ends too early, inside this line.");

    // The last list position, 002, cut to 00.
    std::string descriptions = Fixture("list_positions.prm");
    // The same kind of cut within the descriptions does not refuse the file. The cut block is
    // dropped as a whole, so the third summary is blank although just its last line was damaged.
    descriptions.resize(descriptions.rfind("2\r\n"));
    Result<ProjectFileReading> noticed = ParseProjectFile(descriptions, {});
    ASSERT_TRUE(noticed.ok()) << noticed.error();
    EXPECT_EQ(noticed->content.Subprojects[1].Summary.Title, FixedText("B", 75));
    EXPECT_EQ(noticed->content.Subprojects[2].Summary, SummaryRecord{});
    const std::vector<std::string> expected = {
        "Line 84: the file ends too early, inside this line. The description of subproject 3 "
        "(C) and those after it are missing and left blank."};
    EXPECT_EQ(noticed->corrections, expected);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Random texts mix signs, points, exponents, blanks and tabs in all orders, so most are not
// well-formed numbers and the two readers must agree on where a number ends.
TEST(ProjectFileNumber, ReadsEveryTextAsTheLeadingNumberReaderDoes) {
    // The same double, a minus zero included: it goes into records as it is read.
    auto expectSame = [](const std::string& text) {
        const double read = ProjectFileNumber(text);
        const double expected = LeadingNumber(text);
        EXPECT_EQ(read, expected) << '"' << text << '"';
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << '"' << text << '"';
    };
    std::mt19937 random(3);
    const std::string alphabet = "  +-0123456789.eE\tx";
    std::uniform_int_distribution<size_t> length(0, 20);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        expectSame(text);
    }
    // Cases that chance rarely builds: 123456789012345678 is past 2^53, where a double no longer
    // holds every whole number and rounding shows, while fifteen nines still fit exactly. The
    // others cover a sign without digits, signed zeros, trailing blanks and empty text.
    for (const char* text : {" 12", "-3", "+7", "123456789012345678", " -0", "", "-", "-0  ",
                             " 42   ", "7 x", "999999999999999 ", "+0 "}) {
        expectSame(text);
    }
}

}  // namespace
}  // namespace kv
