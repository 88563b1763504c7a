/*
 * Checks the text of five project reports on screen, in a saved file and on paper against lines
 * written out in full. A table of ReportCase rows gives the parameterised tests a common way to
 * open a report, read its text box and press its print and save buttons. Opening builds the screen
 * text; saving and printing put a header before the same lines. A second fixture covers what
 * differs by report, such as the option for every subproject, the headcount list and page breaks.
 * The project is made in the fixtures' constructors, so changes to shared state belong before a
 * report is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/text_file.h"
#include "forms/f_calendar.h"
#include "forms/f_earned_value.h"
#include "forms/f_expenditures.h"
#include "forms/f_project_cost.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "tests/ui/reports/reports_fixture.h"
#include "ui/reports/reports_handlers.h"

namespace kv::test {
namespace {

using Lines = std::vector<std::string>;

// The reports of the fixture project as the screen shows them, current subproject first.
const Lines kProjectData = {
    "           Activity /                                       ",
    " Level     Description             Dur(d) Start   End       ",
    " ---------------------------------------------------------",
    "           Ground                                           ",
    " 1         Dig                         2  03/15/24 03/16/24 ",
    "                                          08:00 AM    Error ",
    "           Predecessors : None                              ",
    "           Personnel :                                      ",
    "           .5    Crew                                       ",
    "           Expenditures :                                   ",
    "            2    Pump                 @   $ 15.50 each      ",
    "           Notes/Comments :                                           ",
    "           Wet ground                                                 ",
    "           Bring pumps                                                ",
    "        --------------------------------------------------",
    "*2         Pour concrete               1  03/15/24 03/15/24 ",
    "                                          08:00 AM 05:00 PM ",
    "           Predecessors :                                   ",
    "  .1       Dig                      2    03/15/24 03/16/24  ",
    "           Personnel :                                      ",
    "           1     Crew                                       ",
    "           1     Mason                                      ",
    "           Expenditures :                                   ",
    "            1    Pump                 @   $ 15.50 each      ",
    "            10   Cement               @    $ 8.00 each      ",
    " ---------------------------------------------------------",
    "           Walls                                            ",
    " 3         Ready                       0  03/15/24 03/14/24 ",
    "                                          08:00 AM 04:45 PM ",
    "           Predecessors : None                              ",
};
// The Build part repeats the single-subproject lines under a heading. Fit shows one more case: a
// predecessor from another subproject gets an extra line naming it, here "[subproject Build]",
// while Dig, in the same subproject as Pour concrete, gets none. An end date is the start plus the
// duration less one day: from 03/15, two days end on 03/16, one day on 03/15 and none on 03/14.
const Lines kProjectDataAll = {
    " Subproject: Build                                          ",
    "             --------------------                           ",
    " ",
    "           Activity /                                       ",
    " Level     Description             Dur(d) Start   End       ",
    " ---------------------------------------------------------",
    "           Ground                                           ",
    " 1         Dig                         2  03/15/24 03/16/24 ",
    "                                          08:00 AM    Error ",
    "           Predecessors : None                              ",
    "           Personnel :                                      ",
    "           .5    Crew                                       ",
    "           Expenditures :                                   ",
    "            2    Pump                 @   $ 15.50 each      ",
    "           Notes/Comments :                                           ",
    "           Wet ground                                                 ",
    "           Bring pumps                                                ",
    "        --------------------------------------------------",
    "*2         Pour concrete               1  03/15/24 03/15/24 ",
    "                                          08:00 AM 05:00 PM ",
    "           Predecessors :                                   ",
    "  .1       Dig                      2    03/15/24 03/16/24  ",
    "           Personnel :                                      ",
    "           1     Crew                                       ",
    "           1     Mason                                      ",
    "           Expenditures :                                   ",
    "            1    Pump                 @   $ 15.50 each      ",
    "            10   Cement               @    $ 8.00 each      ",
    " ---------------------------------------------------------",
    "           Walls                                            ",
    " 3         Ready                       0  03/15/24 03/14/24 ",
    "                                          08:00 AM 04:45 PM ",
    "           Predecessors : None                              ",
    " Subproject: Fit                                            ",
    "             --------------------                           ",
    " ",
    "           Activity /                                       ",
    " Level     Description             Dur(d) Start   End       ",
    " ---------------------------------------------------------",
    "           Inside                                           ",
    " 1         Fit out                     1  03/15/24 03/15/24 ",
    "                                          08:00 AM 05:00 PM ",
    "           Predecessors :                                   ",
    "  .2       Pour concrete            1    03/15/24 03/15/24  ",
    "              [subproject Build]                            ",
    "           Personnel :                                      ",
    "           1     Fitter                                     ",
};
// Labor is quantity times rate times hours times days: for Dig, .5 x 20.00 x 8 x 2 = 160, and two
// pumps at 15.50 add 31, which makes 191. For Pour concrete, 160 + 242 = 402 for labor and 15.50 +
// 80 = 95.50 for expenses. Whole dollars are printed and a half goes down, so 15.50 shows as 15,
// 95.50 as 95 and the task's 497.50 as 497. Ready has nothing assigned, so it gets neither tables
// nor totals.
const Lines kExpenses = {
    " Outline Description              Dur(d)   Start        End    ",
    " ------- ------------------------ ------ ---------- ---------- ",
    " 1       Dig                          2  03/15/24   03/16/24",
    "                                         08:00 AM      Error",
    "     Notes/Comments",
    "     --------------",
    "    Wet ground                                              ",
    "    Bring pumps                                             ",
    "    Qty   Headcount Resource   Cost/Hr Hours   Cost       ",
    "    ----- -------------------- ------- ----- ----------   ",
    "       .5 Crew                   20.00     8      $ 160     ",
    "                                             ----------     ",
    "                   Total Headcount Cost =         $ 160     ",
    "    Qty   Description          Cost Ea         Cost          ",
    "    ----- -------------------- ----------    ----------      ",
    "        2 Pump                   15.50             $ 31     ",
    "                                             ----------     ",
    "                   Total Expenses Cost =           $ 31     ",
    "                   Total Task Costs =             $ 191     ",
    "    ---------------------------------------------------",
    " 2       Pour concrete                1  03/15/24   03/15/24",
    "                                         08:00 AM   05:00 PM",
    "    Qty   Headcount Resource   Cost/Hr Hours   Cost       ",
    "    ----- -------------------- ------- ----- ----------   ",
    "        1 Crew                   20.00     8      $ 160     ",
    "        1 Mason                  30.25     8      $ 242     ",
    "                                             ----------     ",
    "                   Total Headcount Cost =         $ 402     ",
    "    Qty   Description          Cost Ea         Cost          ",
    "    ----- -------------------- ----------    ----------      ",
    "        1 Pump                   15.50             $ 15     ",
    "       10 Cement                  8.00             $ 80     ",
    "                                             ----------     ",
    "                   Total Expenses Cost =           $ 95     ",
    "                   Total Task Costs =             $ 497     ",
    "    ---------------------------------------------------",
    " 3       Ready                        0  03/15/24   03/14/24",
    "                                         08:00 AM   04:45 PM",
};
// The totals add up the tasks: 160 + 402 = 562 for labor, 31 + 95.50 = 126.50 for expenses and 191
// + 497.50 = 688.50 for both, the halves again printed downward. The final empty string is a blank
// line that closes the block.
const Lines kCostSummary = {
    "1        Dig                        $ 160      $ 31     $ 191 ",
    "2        Pour concrete              $ 402      $ 95     $ 497 ",
    "3        Ready                        $ 0       $ 0       $ 0 ",
    "                                 --------- --------- ---------",
    "           Totals =                 $ 562     $ 126     $ 688 ",
    "",
};
// Each subproject gets its own heading and totals before the project totals. The printed totals
// 688 and 200 would make 888, yet the project line expects 889: the totals come from the amounts
// before rounding, so this figure must not be worked out from the lines above it.
const Lines kCostSummaryAll = {
    "SubProject : Build               ",
    "",
    "1        Dig                        $ 160      $ 31     $ 191 ",
    "2        Pour concrete              $ 402      $ 95     $ 497 ",
    "3        Ready                        $ 0       $ 0       $ 0 ",
    "                                 --------- --------- ---------",
    "           Totals =                 $ 562     $ 126     $ 688 ",
    "",
    "SubProject : Fit                 ",
    "",
    "1        Fit out                    $ 200       $ 0     $ 200 ",
    "                                 --------- --------- ---------",
    "           Totals =                 $ 200       $ 0     $ 200 ",
    "",
    "                                 --------- --------- ---------",
    "           Project Totals =         $ 762     $ 126     $ 889 ",
    "",
};
// Earned value is the task's cost times its percent complete. A quarter of 191 is 47.75 and prints
// as 48; a quarter of 497.50 is 124.375 and prints as 124. The total line takes a quarter of
// 688.50, which is 172.125, and prints 172.
const Lines kEarnedValue = {
    " 1         Dig                      $ 191     25         $ 48 ",
    " 2         Pour concrete            $ 497     25        $ 124 ",
    " 3         Ready                      $ 0     25          $ 0 ",
    "                                 --------- --------- ---------",
    "           Totals =                 $ 688     25        $ 172 ",
};
// Unlike the cost summary, this report puts no blank line after a subproject's totals, so the next
// heading follows directly.
const Lines kEarnedValueAll = {
    "SubProject : Build               ",
    "",
    " 1         Dig                      $ 191     25         $ 48 ",
    " 2         Pour concrete            $ 497     25        $ 124 ",
    " 3         Ready                      $ 0     25          $ 0 ",
    "                                 --------- --------- ---------",
    "           Totals =                 $ 688     25        $ 172 ",
    "SubProject : Fit                 ",
    "",
    " 1         Fit out                  $ 200     25         $ 50 ",
    "                                 --------- --------- ---------",
    "           Totals =                 $ 200     25         $ 50 ",
    "                                 --------- --------- ---------",
    "           Project Totals =         $ 889     25        $ 222 ",
};
// Items are grouped by name, and each line names the task and its subproject. A group with two or
// more lines gets its own total: 2 + 1 = 3 pumps for 46.50, printed as 46. Cement has a single
// line and so no total. The grand total is 46.50 + 80 = 126.50, printed as 126.
const Lines kExpenditures = {
    " Pump",
    " 1          Dig            |Build        2     $ 15.50      $ 31  ",
    " 2          Pour concrete  |Build        1     $ 15.50      $ 15  ",
    "                                      ----              --------  ",
    "                           Total =       3                  $ 46  ",
    "",
    " Cement",
    " 2          Pour concrete  |Build       10      $ 8.00      $ 80  ",
    "",
    "                                                      ----------  ",
    "                     Grand Total =                         $ 126  ",
    "",
};
// The same layout, filled from the resources. Crew adds up to .5 + 1 = 1.5 and 160 + 160 = 320,
// and Mason's single line of 242 brings the grand total to 562. These figures agree with the labor
// total of the cost summary for Build. Fitter belongs to Fit and does not appear.
const Lines kHeadcount = {
    " Crew",
    " 1          Dig            |Build       .5     $ 20.00     $ 160  ",
    " 2          Pour concrete  |Build        1     $ 20.00     $ 160  ",
    "                                      ----              --------  ",
    "                           Total =     1.5                 $ 320  ",
    "",
    " Mason",
    " 2          Pour concrete  |Build        1     $ 30.25     $ 242  ",
    "",
    "                                                      ----------  ",
    "                     Grand Total =                         $ 562  ",
    "",
};

// What a file and paper carry before the screen's lines, for the current subproject.
const Lines kProjectDataHeader = {
    " ",
    " Project Data Report",
    " Project: house                     Date: 03/15/24          ",
    "          --------------------            ----------------  ",
    " ",
    "----------------------------------------------------------",
    " ",
};
// The project line joins project and subproject with a slash, so a file or page shows which
// subproject it covers.
const Lines kExpensesHeader = {
    "",
    "                         Expenses Report",
    "",
    "Project : house/Build                                03/15/24 ",
    "          ------------------------",
    "",
    "",
};
// The column headings belong to the header, so they appear in the file and on paper but not among
// the lines of the text box.
const Lines kCostSummaryHeader = {
    "",
    "                           Cost Summary Report",
    "",
    "Project : house/Build                                03/15/24 ",
    "          ------------------------",
    "",
    "",
    "                                                       Total  ",
    "Outline  Description             Labor     Expenses    Cost   ",
    "-------- ----------------------- --------- --------- ---------",
};
const Lines kEarnedValueHeader = {
    "",
    "                         Earned Value Report",
    "",
    "Project : house/Build                                03/15/24 ",
    "          ------------------------",
    "",
    "",
    "                                                    Earned    ",
    " Outline   Description          Value     %Complete Value     ",
    " --------  -------------------- --------- --------- --------- ",
};
// This header names the project alone, as the report's own lines carry the subproject after a bar.
const Lines kExpendituresHeader = {
    "",
    "                         Expenditures/Headcount Summary",
    "",
    "Project :       house                                    03/15/24 ",
    "          ------------------------",
    "",
    "",
    "                                                 Cost       Net   ",
    " Outline    Description               Qty        Each       Cost  ",
    " --------   ------------------------- ----      ------     ------ ",
};

// A report as the tests drive it: how it opens, what chooses all subprojects, its boxes.
struct ReportCase {
    // Becomes the last part of the test name, so it must be unique and hold only letters and
    // digits or underscores.
    const char* name;
    void (*open)();
    // The boxes and buttons are reached through functions, so a form is first asked for when a
    // test runs and not while this table is being set up.
    TextBox& (*text)();
    CommandButton& (*print)();
    CommandButton& (*save)();
    // Header and screen lines are kept apart because the text box shows only the second, while
    // file and paper carry both.
    const Lines* header;
    const Lines* screen;
};

// Button numbers differ between forms: the project data report prints with 1 and saves with 0, the
// others print with 0 and save with 2. A new row runs through every parameterised test below, so
// it needs both its header and its screen lines.
const ReportCase kReports[] = {
    {"ProjectData", OpenProjectDataReport, []() -> TextBox& { return F_Reports1().Text1; },
     []() -> CommandButton& { return F_Reports1().Command1(1); },
     []() -> CommandButton& { return F_Reports1().Command1(0); }, &kProjectDataHeader,
     &kProjectData},
    {"Expenses", OpenExpenseReport, []() -> TextBox& { return F_Reports2().Text1; },
     []() -> CommandButton& { return F_Reports2().Command2(0); },
     []() -> CommandButton& { return F_Reports2().Command2(2); }, &kExpensesHeader, &kExpenses},
    {"CostSummary", OpenCostSummary, []() -> TextBox& { return F_ProjectCost().Text1; },
     []() -> CommandButton& { return F_ProjectCost().Command1(0); },
     []() -> CommandButton& { return F_ProjectCost().Command1(2); }, &kCostSummaryHeader,
     &kCostSummary},
    {"EarnedValue", OpenEarnedValueReport, []() -> TextBox& { return F_EarnedValue().Text1; },
     []() -> CommandButton& { return F_EarnedValue().Command1(0); },
     []() -> CommandButton& { return F_EarnedValue().Command1(2); }, &kEarnedValueHeader,
     &kEarnedValue},
    {"Expenditures", OpenExpendituresSummary, []() -> TextBox& { return F_Expenditures().Text1; },
     []() -> CommandButton& { return F_Expenditures().Command1(0); },
     []() -> CommandButton& { return F_Expenditures().Command1(2); }, &kExpendituresHeader,
     &kExpenditures},
};

// Runs each test once for every row of kReports. The constructor makes the project before the test
// body starts, so open() finds it ready, and a test may still change the shared state before that
// call.
class ReportContents : public ReportsTest, public ::testing::WithParamInterface<ReportCase> {
  protected:
    ReportContents() { MakeReportProject(); }

    // Works on a copy of the first list, so the expected lines shared by the tests stay unchanged.
    static Lines Joined(const Lines& first, const Lines& second) {
        Lines lines = first;
        lines.insert(lines.end(), second.begin(), second.end());
        return lines;
    }
};

TEST_P(ReportContents, TheScreenShowsTheReportLineByLine) {
    GetParam().open();
    const std::string& shown = GetParam().text().Text();
    EXPECT_EQ(SplitLines(shown), *GetParam().screen);
    // Comparing split lines does not show how the last one ends, so the closing line break is
    // checked by itself.
    EXPECT_TRUE(shown.ends_with("\r\n"));
}

TEST_P(ReportContents, TheScreenTakesTheFactorsOfTheDurationsAsTheyStand) {
    // The factors are changed before opening, because opening builds the text. The expected lines
    // are those of the plain run, so the change must not alter a single figure.
    GiveFactorsByUnitsOverEarlierDurations();
    GetParam().open();
    EXPECT_EQ(SplitLines(GetParam().text().Text()), *GetParam().screen);
}

TEST_P(ReportContents, AFileHoldsTheHeaderThenTheScreensLines) {
    GetParam().open();
    // The path and the answer to the message box are queued before the click, since saving asks
    // for both while the click is being handled.
    FileDialogs().QueueChoice((Folder() / "report.txt").string());
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(GetParam().save().click());
    const std::string bytes = FileText("report.txt");
    EXPECT_EQ(SplitLines(bytes), Joined(*GetParam().header, *GetParam().screen));
    // The first line feed must be the second half of the first CR LF pair. For a header that
    // starts with an empty line the pair is at 0 and the line feed at 1.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
}

// A report file is Windows-1252 text for any reader: a project name's letters that it lacks
// are "?", never the marks that keep them in a path.
TEST_P(ReportContents, AProjectNameInAnyScriptHeadsTheFileInWindows1252) {
    // Four letters of two UTF-8 bytes each, none of them in Windows-1252. The name is set before
    // opening, so screen and header both work from it.
    Shared().ProjectName = PathTextFromUtf8("\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD");
    GetParam().open();
    FileDialogs().QueueChoice((Folder() / "report.txt").string());
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(GetParam().save().click());
    const std::string bytes = FileText("report.txt");
    // One question mark stands for each letter, not for each byte, hence four in a row.
    EXPECT_NE(bytes.find("????"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find('\x81'), std::string::npos) << bytes;
}

TEST_P(ReportContents, PaperHoldsTheFilesLinesBehindEightBlanks) {
    GetParam().open();
    // One click must give one print job. Its pages are then joined into a single list, so the
    // comparison does not depend on where the pages break.
    ASSERT_TRUE(GetParam().print().click());
    ASSERT_EQ(Printed().size(), 1u);
    Lines printed;
    for (const PrintedPage& page : Printed()[0].pages) {
        for (const std::string& text : PageTexts(page)) {
            printed.push_back(text);
        }
    }
    Lines expected;
    // Empty lines get the eight blanks too, so an empty header line is expected as eight blanks
    // and not as "".
    for (const std::string& line : Joined(*GetParam().header, *GetParam().screen)) {
        expected.push_back("        " + line);
    }
    EXPECT_EQ(printed, expected);
}

TEST_P(ReportContents, TheCurrentSubprojectAndTheDaysOrHoursChoiceStayAsTheyWere) {
    // The second option and the second subproject are chosen before opening, so a report that
    // resets either to the first is caught. Without this step the check could pass by chance.
    F_Calendar().Option1(1).SetValue(true);
    Shared().CurrentSubproject = 2;
    // Changing the current number does not by itself load that subproject's tasks, so both steps
    // are needed for number and loaded tasks to agree.
    LoadSubproject(2);
    GetParam().open();
    // The number, the task count and the loaded record are checked separately, because the number
    // could be put back while another subproject's tasks stay loaded. Fit has one task, Build
    // three.
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(Shared().TaskCount, 1);
    // Only the first seven letters are compared, so whatever follows the name in the record does
    // not matter.
    EXPECT_EQ(Work().current.tasks.Read(1).Description.substr(0, 7), "Fit out");
    EXPECT_TRUE(F_Calendar().Option1(1).Value());
    EXPECT_FALSE(F_Calendar().Option1(0).Value());
}

// The name function gives readable tests, such as one ending in /CostSummary, where the default
// would be a row number.
INSTANTIATE_TEST_SUITE_P(Reports, ReportContents, ::testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the tests that need the options of one particular form and so do not fit the common table.
class ReportVariants : public ReportsTest {
  protected:
    ReportVariants() { MakeReportProject(); }
};

TEST_F(ReportVariants, EachReportCoversEverySubproject) {
    OpenProjectDataReport();
    // Setting the option after opening is enough to rebuild the text; no further call is made
    // before it is read. The same holds for the two forms below.
    F_Reports1().Option1(1).SetValue(true);
    EXPECT_EQ(SplitLines(F_Reports1().Text1.Text()), kProjectDataAll);
    OpenCostSummary();
    F_ProjectCost().Option1(1).SetValue(true);
    EXPECT_EQ(SplitLines(F_ProjectCost().Text1.Text()), kCostSummaryAll);
    OpenEarnedValueReport();
    F_EarnedValue().Option1(1).SetValue(true);
    EXPECT_EQ(SplitLines(F_EarnedValue().Text1.Text()), kEarnedValueAll);
}

TEST_F(ReportVariants, TheHeadcountOptionListsTheResourceAssignments) {
    OpenExpendituresSummary();
    // The second option of this form switches from expenditures to resources. It does not widen
    // the report to more subprojects, unlike the second option of the three forms above.
    F_Expenditures().Option1(1).SetValue(true);
    EXPECT_EQ(SplitLines(F_Expenditures().Text1.Text()), kHeadcount);
}

TEST_F(ReportVariants, TheHeadcountTakesTheFactorsOfTheDurationsAsTheyStand) {
    // As in the parameterised test, the factors are set before opening. The headcount needs its
    // own run, since the table covers this form only with its first option, and its labor costs
    // depend on durations.
    GiveFactorsByUnitsOverEarlierDurations();
    OpenExpendituresSummary();
    F_Expenditures().Option1(1).SetValue(true);
    EXPECT_EQ(SplitLines(F_Expenditures().Text1.Text()), kHeadcount);
}

// A run leaves its target in ReportOutputTarget, so an option click has to choose the screen
// itself. If it kept "printer", the text box would miss the new lines and a second job would be
// printed.
TEST_F(ReportVariants, AnOptionClickBuildsForTheScreenWhateverTargetTheLastRunLeft) {
    OpenCostSummary();
    ASSERT_TRUE(F_ProjectCost().Command1(0).click());
    EXPECT_EQ(Shared().ReportOutputTarget, "printer");
    ASSERT_TRUE(F_ProjectCost().Option1(1).click());
    EXPECT_EQ(SplitLines(F_ProjectCost().Text1.Text()), kCostSummaryAll);
    OpenExpendituresSummary();
    // Here the target is set by hand, so this form is tested with the same leftover value without
    // printing anything. The job count at the end therefore stays at 1, from the cost summary.
    Shared().ReportOutputTarget = "printer";
    ASSERT_TRUE(F_Expenditures().Option1(1).click());
    EXPECT_EQ(SplitLines(F_Expenditures().Text1.Text()), kHeadcount);
    EXPECT_EQ(Printed().size(), 1u);
}

TEST_F(ReportVariants, TheExpenseReportBreaksPagesOnPaperOnly) {
    // The box is checked before opening, so both the screen run and the paper run see it. On
    // screen the lines must be the usual ones, with nothing added where a page would break.
    F_Reports2().Check3.SetValue(CheckState::Checked);
    OpenExpenseReport();
    EXPECT_EQ(SplitLines(F_Reports2().Text1.Text()), kExpenses);
    ASSERT_TRUE(F_Reports2().Command2(0).click());
    ASSERT_EQ(Printed().size(), 1u);
    // A page for each of the three tasks.
    EXPECT_EQ(Printed()[0].pages.size(), 3u);
    // The line counter must be back at 0 after printing, so the next report does not start partway
    // down a page.
    EXPECT_EQ(Shared().PageLineCount, 0);
}

}  // namespace
}  // namespace kv::test
