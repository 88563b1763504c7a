/*
 * Checks the small parts that reports are built from: the proposed file name, the list of names
 * shared by several assignments, the fixed-width line and the splitting of notes. The file name
 * and name list tests work through the shared program state that their fixtures set up. The line
 * and note tests need no project; they compare the production code with slow, simple reference
 * versions over thousands of random inputs, and add a few worked cases by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "tests/ui/reports/reports_fixture.h"
#include "ui/reports/report_file_name.h"
#include "ui/reports/report_names.h"
#include "ui/reports/report_text.h"

namespace kv::test {
namespace {

class ReportFileName : public ReportsTest {
  protected:
    // The project is called "house", which is where the proposed "house.txt" in the tests below
    // comes from.
    ReportFileName() { MakeProject("house", {{"Build", {Task("Dig")}, {"Ground"}}}); }
};

TEST_F(ReportFileName, ProposesTheProjectNameWhereSaveAsStartsFirst) {
    FileDialogs().QueueChoice("/home/user/house.txt");
    const FilePathParts parts = AskReportFileName("Week Report");
    ASSERT_EQ(FileDialogs().Requests().size(), 1u);
    const FileDialogRequest& request = FileDialogs().Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.fileName, "house.txt");
    EXPECT_EQ(request.filter, "Reports (.txt)|*.TXT");
    EXPECT_EQ(request.initialFolder, Shared().DocumentsFolder.string() + "/");
    EXPECT_TRUE(request.overwritePrompt);
    // The path comes back split into folder with its trailing slash, name, extension without the
    // dot, and a status padded with blanks to five characters.
    EXPECT_EQ(parts, (FilePathParts{"/home/user/", "house", "txt", "OK   "}));
}

// The last name is kept per report title. Saving the cost summary does not affect the project data
// report, which still proposes "house.txt"; the third call goes back to the cost summary and gets
// both its name and its folder.
TEST_F(ReportFileName, EachReportProposesTheFileItWasSavedAsLast) {
    FileDialogs().QueueChoice("/elsewhere/cost-summary.txt");
    (void)AskReportFileName("Cost Summary Report");
    FileDialogs().QueueChoice("/elsewhere/data.txt");
    (void)AskReportFileName("Project Data Report");
    // A cancelled dialog still records its request, which is all the third call is needed for.
    FileDialogs().QueueCancel();
    (void)AskReportFileName("Cost Summary Report");
    const std::vector<FileDialogRequest>& requests = FileDialogs().Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].fileName, "house.txt");
    EXPECT_EQ(requests[2].fileName, "cost-summary.txt");
    EXPECT_EQ(requests[2].initialFolder, "/elsewhere/");
}

TEST_F(ReportFileName, CutsADoubledExtensionEndingInTx) {
    FileDialogs().QueueChoice("/home/user/week.txt..TX");
    EXPECT_EQ(AskReportFileName("Week Report"),
              (FilePathParts{"/home/user/", "week", "txt", "OK   "}));
}

TEST_F(ReportFileName, CancelGivesEmptyParts) {
    FileDialogs().QueueCancel();
    EXPECT_EQ(AskReportFileName("Week Report"), FilePathParts{});
}

class RepeatedNames : public ReportsTest {
  protected:
    RepeatedNames() { MakeReportProject(); }
    // The list is used from index 1, so element 0 is skipped: a count of 2 gives elements 1 and 2.
    // The count must not be negative here, or the range would end before it begins.
    std::vector<std::string> Listed() {
        return {Shared().ReportNameList.begin() + 1,
                Shared().ReportNameList.begin() + 1 + Shared().ReportNameCount};
    }
};

// The first argument picks the kind of item, 0 for resources and kExpenditureItems for
// expenditures, and the function picks the subprojects in scope. " Mason " matches "Mason", so
// blanks around a name are dropped when collecting.
TEST_F(RepeatedNames, ListsTheNamesTwoAssignmentsShareInTheOrderFirstMet) {
    const auto everywhere = [](int16_t) { return true; };
    CollectRepeatedNames(kExpenditureItems, everywhere);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Pump"});
    SetAssignments(2, 1, {{"Fitter", 1, {25, 5}}, {" Mason ", 1, {1, 0}}}, {});
    CollectRepeatedNames(0, everywhere);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Crew", "Mason"}));
    // Only the current subproject in scope: Mason is used once there.
    CollectRepeatedNames(0, [](int16_t subproject) { return subproject == 1; });
    EXPECT_EQ(Listed(), std::vector<std::string>{"Crew"});
}

TEST_F(RepeatedNames, NamesDifferingInLetterCaseAreTwo) {
    // Gives a task of the second subproject the lower-case name. It must neither join "Crew" nor
    // be listed itself, since it is used once.
    SetAssignments(2, 1, {{"crew", 1, {25, 5}}}, {});
    CollectRepeatedNames(0, [](int16_t) { return true; });
    EXPECT_EQ(Listed(), std::vector<std::string>{"Crew"});
    EXPECT_TRUE(IsNameInList("Crew"));
    EXPECT_FALSE(IsNameInList("crew"));
    // The lookup compares exactly: unlike collecting, it does not trim the name it is given.
    EXPECT_FALSE(IsNameInList("Crew "));
}

TEST_F(RepeatedNames, AnEmptyListHoldsNothing) {
    // A stale entry is left in the first slot on purpose. The count alone decides what is in the
    // list, and a negative count behaves like zero.
    Shared().ReportNameList[1] = "Crew";
    Shared().ReportNameCount = 0;
    EXPECT_FALSE(IsNameInList("Crew"));
    Shared().ReportNameCount = -1;
    EXPECT_FALSE(IsNameInList("Crew"));
}

// Names 0 to 99 go to two tasks and are therefore repeated, while 100 to 119 occur once. Together
// with "Crew" that makes 101 candidates, so the list stops at "Name 98" and "Name 99" is dropped.
TEST_F(RepeatedNames, KeepsAtMostAHundredNames) {
    std::vector<Item> items;
    for (int i = 0; i < 120; ++i) {
        items.push_back({"Name " + std::to_string(i), 1, {1, 0}});
    }
    std::vector<Item> resources(items.begin(), items.begin() + 100);
    std::vector<Item> more(items.begin() + 20, items.end());
    SetAssignments(1, 3, resources, {});
    SetAssignments(1, 4, more, {});
    SetAssignments(2, 1, resources, {});
    CollectRepeatedNames(0, [](int16_t) { return true; });
    ASSERT_EQ(Shared().ReportNameCount, 100);
    // "Crew" and "Pump" of the fixture: Crew is met first, Pump is an expenditure.
    EXPECT_EQ(Listed().front(), "Crew");
    EXPECT_EQ(Listed()[1], "Name 0");
    EXPECT_EQ(Listed().back(), "Name 98");
}

TEST(ReportLineTest, PlacesValuesCutToTheirFieldAndTheLine) {
    ReportLine line(10);
    // Columns count from 1 and include both ends. "abcdef" is cut to columns 2 to 4, "xyz" loses
    // its last letter at the line's end in column 10, and "12" ends in column 7. A field starting
    // beyond the line writes nothing.
    line.Put(2, 4, "abcdef").Put(9, 12, "xyz").PutEndingAt(7, "12");
    EXPECT_EQ(line.Text(), " abc 12 xy");
    EXPECT_EQ(ReportLine(3).Put(5, 6, "q").Text(), "   ");
}

// The line laid out in a string as it was before lines were laid out in place.
std::string PutInString(std::string line, int first, int last, std::string_view value) {
    if (first < 1 || last < first || static_cast<size_t>(first) > line.size()) {
        return line;
    }
    // The smaller of the field's width and what is left of the line: field 9 to 12 on a line of 10
    // has room for 2.
    const size_t room = std::min<size_t>(static_cast<size_t>(last - first + 1),
                                         line.size() - static_cast<size_t>(first - 1));
    const std::string_view shown = value.substr(0, room);
    // Replaces as many characters as it inserts, so the line keeps its length and a short value
    // leaves the rest of its field untouched.
    return line.replace(static_cast<size_t>(first - 1), shown.size(), shown);
}

TEST(ReportLineTest, LaysOutAsTheStringDidAndRightAlignsAsRightAlignText) {
    // A fixed seed makes a failure repeat on the next run.
    std::mt19937 random(66);
    const auto pick = [&random](int below) { return static_cast<int>(random() % below); };
    for (int round = 0; round < 3000; ++round) {
        const int width = pick(ReportLine::kWidest + 1);
        ReportLine line(width);
        std::string expected(static_cast<size_t>(width), ' ');
        for (int field = 0; field < 4; ++field) {
            // The start runs from -1 to two columns past the line, and the end from two before the
            // start to 27 after it, so reversed fields and fields outside the line are covered.
            const int first = pick(width + 4) - 1;
            const int last = first + pick(30) - 2;
            std::string value;
            for (int n = pick(40); n > 0; --n) {
                value += "ab  c"[pick(5)];
            }
            if (pick(2) == 0) {
                line.Put(first, last, value);
                expected = PutInString(expected, first, last, value);
            } else {
                line.PutRight(first, last, value);
                expected =
                    PutInString(expected, first, last, RightAlignText(value, last - first + 1));
            }
            // Compared after each field, so later fields overwriting earlier ones are checked too.
            ASSERT_EQ(line.Text(), expected) << first << ".." << last << " [" << value << "]";
        }
    }
}

// The lines of a note split a character at a time, as before the reader took views.
std::vector<std::string> NoteLinesOneByOne(std::string_view note) {
    const std::string text = TrimTrailingBlanks(note);
    std::vector<std::string> lines;
    std::string line;
    int counted = 0;
    const auto end = [&] {
        lines.push_back(std::exchange(line, std::string()));
        counted = 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            end();
            continue;
        }
        // A carriage return is counted here although it is dropped just below, so it still uses up
        // one of the forty places. A line feed is not counted.
        ++counted;
        if (c == '\r') {
            continue;
        }
        line += c;
        // The blank stays at the end of the line it closes. A word that runs past the fortieth
        // character is not cut; the break waits for the next blank.
        if (c == ' ' && (counted >= 40 || i + 1 == text.size())) {
            end();
        }
    }
    // The count decides, not the line's length: leftover carriage returns alone give an empty
    // line, while text ending in a line feed adds nothing more.
    if (counted > 0) {
        end();
    }
    return lines;
}

TEST(NoteLinesTest, SplitsAsACharacterAtATime) {
    std::mt19937 random(60);
    for (int round = 0; round < 3000; ++round) {
        std::string note;
        const int length = static_cast<int>(random() % 240);
        for (int n = 0; n < length; ++n) {
            // Mostly letters, with blanks, line ends and stray carriage returns.
            note += "abcdefgh    \r\n\n"[random() % 15];
        }
        note += std::string(random() % 12, ' ');
        ASSERT_EQ(NoteLines(note), NoteLinesOneByOne(note)) << note;
    }
}

TEST(NoteLinesTest, BreaksAtLineFeedsAndAtBlanksFromTheFortiethCharacter) {
    struct Case {
        std::string note;
        std::vector<std::string> lines;
    };
    // Thirty-nine letters, so the blank added in the case below is the fortieth character and ends
    // the line.
    const std::string forty(39, 'a');
    const Case cases[] = {
        {"abc", {"abc"}},
        {"\nabc", {"", "abc"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\r\n\r\ntwo   ", {"one", "", "two"}},
        {forty + " next word", {forty + " ", "next word"}},
        {std::string(100, 'x'), {std::string(100, 'x')}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoteLines(c.note), c.lines) << c.note;
    }
}

}  // namespace
}  // namespace kv::test
