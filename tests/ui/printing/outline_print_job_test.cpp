/*
 * Prints work outlines to a recording printer and compares the texts, lines and boxes of each page
 * at their exact places. On the page, x 0 to 20 and y 0 to 10 are the grid of columns and rows,
 * the headers and row labels stand left of it and above, and the task list follows from y = 11
 * down. Lists too long for their page run on over continuation sheets, whose number depends on the
 * chosen font size. A size text outside the known ones keeps the depth of the job before, so the
 * order of jobs within a test can matter.
 */
#include "ui/printing/outline_print_job.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/tasks/work_files.h"
#include "printing_fixture.h"
#include "tests/support/current_task_for_test.h"
#include "ui/printing/outline_page.h"

namespace kv::test {
namespace {

class OutlinePrintJob : public PrintingTest {
  protected:
    // Runs one job and insists that it gave exactly one document, however many pages it has. The
    // result refers to the newest document, so tests that print again copy the page they still
    // need.
    const std::vector<PrintedPage>& Print() {
        const size_t before = Printers().Documents().size();
        PrintOutlinePages();
        EXPECT_EQ(Printers().Documents().size(), before + 1);
        return Printers().Documents().back().pages;
    }

    // One subproject "one" of these tasks and label rows.
    void Make(std::vector<TaskPlan> tasks, std::vector<std::string> rows = {}) {
        MakeProject("plan", {{"one", std::move(tasks), std::move(rows)}});
    }

    // Compares whole strings, so an expected item must match in every number and blank. Tests ask
    // for a count of 1 where drawing a thing twice would also be wrong.
    static size_t Count(const std::vector<std::string>& items, const std::string& item) {
        return static_cast<size_t>(std::count(items.begin(), items.end(), item));
    }
};

// Names are always two characters here, with a blank before a single letter, since the page header
// prints the two on separate lines. Column 99 is 3 * 26 + 21, which gives C and V.
TEST(ColumnLetters, RunFromBlankAToCV) {
    struct Row {
        int16_t column;
        const char* letters;
    };
    for (const Row& row : {Row{0, " A"}, Row{25, " Z"}, Row{26, "AA"}, Row{51, "AZ"}, Row{52, "BA"},
                           Row{99, "CV"}}) {
        EXPECT_EQ(ColumnLetters(row.column), row.letters) << row.column;
    }
}

// Blanks at both ends go before the text is measured. A text of several characters is never cut to
// nothing: with no room at all "WWWWWW" still gives "W". A text of one character that does not fit
// comes back empty.
TEST_F(OutlinePrintJob, FittingCutsFromTheRightAndKeepsTheFirstCharacter) {
    Canvas& printer = ThePrinter();
    printer.Scale(0, 0, 100, 100);
    // Widths are counted in letters of the printer's own font, so the test does not depend on its
    // metrics. A width of zero would make every text fit and the checks below meaningless.
    const double letter = printer.TextWidth("W");
    ASSERT_GT(letter, 0);
    const auto fit = [&](const char* text, double letters) {
        return FitTextToPrinterWidth(text, static_cast<int32_t>(letter * letters));
    };
    EXPECT_EQ(FitTextToWidth(printer, "  WWW  ", static_cast<int32_t>(std::ceil(letter * 3) + 1)),
              "WWW");
    EXPECT_EQ(fit("", 5), "");
    EXPECT_EQ(fit("WWWWWW", 0), "W");
    EXPECT_EQ(fit("W", 0), "");
}

// The project line pads the subproject name to 20 characters. Column names stand on two lines, the
// first letter at -1.8 (a blank for A) and the second at -0.8. The twentieth column T is the last,
// so U must be missing.
TEST_F(OutlinePrintJob, AnEmptySubprojectPrintsOnePageOfHeadersAndGrid) {
    Make({});
    ChooseFontSize("8");
    const std::vector<PrintedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const PrintedPage& page = pages[0];
    EXPECT_EQ(page.orientation, kPortrait);
    EXPECT_TRUE(HasText(page, "-15 -4 Project = plan / " + FixedText("one", 20)));
    EXPECT_TRUE(HasText(page, "15 -4 Page  1"));
    EXPECT_TRUE(HasText(page, "-14.8 -0.8 Work Outline"));
    EXPECT_TRUE(HasText(page, "0.2 -1.8  "));
    EXPECT_TRUE(HasText(page, "0.2 -0.8 A"));
    EXPECT_TRUE(HasText(page, "19.2 -0.8 T"));
    EXPECT_FALSE(HasText(page, "20.2 -0.8 U"));
    EXPECT_TRUE(HasText(page, "-14.8 11.2 Tasks"));
    const std::vector<std::string> lines = Lines(page);
    // Grid: 21 vertical and 11 horizontal lines.
    EXPECT_EQ(Count(lines, "0 0 0 10"), 1u);
    EXPECT_EQ(Count(lines, "20 0 20 10"), 1u);
    EXPECT_EQ(Count(lines, "0 10 20 10"), 1u);
    // Headers and the ruled list down to the page's bottom edge (list bottom 50).
    EXPECT_EQ(Count(lines, "-15 -2 -15 10"), 1u);
    EXPECT_EQ(Count(lines, "19 -2 19 0"), 1u);
    // The bottom rule lies 16 below the depth of the task list: a depth of 35 at size 8 gives 51.
    EXPECT_EQ(Count(lines, "-15 51 20 51"), 1u);
    EXPECT_EQ(Count(lines, "15 11 15 50"), 1u);
}

// The 15 label rows need two blocks of 10, and the task in column 20 needs a second band of 20
// columns. Pages run through the row blocks of one band before the next band, so pages 1 and 2
// show columns A to T and pages 3 and 4 start with U. The project line appears on the first page
// only.
TEST_F(OutlinePrintJob, PagesComeInColumnBandsOfRowBlocksNumberedThroughout) {
    std::vector<std::string> rows(15, "Row");
    Make({Task("far", 2, 20)}, rows);
    const std::vector<PrintedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 4u);
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(HasText(pages[p], "15 -4 Page  " + std::to_string(p + 1))) << p;
        EXPECT_EQ(HasText(pages[p], "-15 -4 Project = plan / " + FixedText("one", 20)), p == 0);
    }
    // Rows 11 to 15 head the second block; the band of columns 21 to 40 starts with U.
    EXPECT_TRUE(HasText(pages[1], "-14.8 0.2 11"));
    EXPECT_FALSE(HasText(pages[1], "-14.8 5.2 16"));
    EXPECT_TRUE(HasText(pages[2], "0.2 -0.8 U"));
    // Column 26 is the seventh of the second band, 26 - 20 = 6, so both letters of AA stand at x =
    // 6.2.
    EXPECT_TRUE(HasText(pages[2], "6.2 -1.8 A"));
    EXPECT_TRUE(HasText(pages[2], "6.2 -0.8 A"));
    EXPECT_TRUE(HasText(pages[3], "-14.8 0.2 11"));
    // The far task is listed on its band's page only, its row on both bands' pages.
    EXPECT_TRUE(HasText(pages[2], "-12.8 15.2 far"));
    EXPECT_FALSE(HasText(pages[0], "-12.8 15.2 far"));
    EXPECT_TRUE(HasText(pages[0], "-9.8 14.2 Row"));
}

// The list starts at 12.2 and gives each used row one line, so Beta follows directly at 13.2,
// though in the grid it stays in its third row at 2.2.
TEST_F(OutlinePrintJob, LabelsShowDelAndNulAsBlanksAndRowsWithoutTextGetNoNumber) {
    Make({}, {"Alpha", "", "Beta"});
    LabelRecord first = Work().current.labels.Read(1);
    // The length of 6 is given because a plain string would end at the NUL.
    first.label = FixedText(std::string("Al\0ha\x7f", 6), 60);
    Work().current.labels.Write(1, first);
    const std::vector<PrintedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(HasText(pages[0], "-9.8 0.2 Al ha"));
    EXPECT_TRUE(HasText(pages[0], "-14.8 0.2 1"));
    // Row 2 has a level but neither text nor tasks.
    EXPECT_FALSE(HasText(pages[0], "-14.8 1.2 2"));
    // Numbers count the used rows only.
    EXPECT_TRUE(HasText(pages[0], "-14.8 2.2 2"));
    // The list: row lines only for used rows, from line 12.
    EXPECT_TRUE(HasText(pages[0], "-9.8 12.2 Al ha"));
    EXPECT_TRUE(HasText(pages[0], "-9.8 13.2 Beta"));
}

// The cut keeps the longest beginning that stays below the width of 10: what is shown measures
// less, and one more W reaches it. The job puts the printer back when it ends, so orientation and
// font size have to be set again before measuring.
TEST_F(OutlinePrintJob, ALabelWiderThanItsColumnIsCutFromTheRight) {
    const std::string wide(60, 'W');
    Make({}, {wide});
    const std::vector<std::string> texts = Texts(Print().at(0));
    const std::string prefix = "-9.8 0.2 ";
    const auto label = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.starts_with(prefix);
    });
    ASSERT_NE(label, texts.end());
    const std::string shown = label->substr(prefix.size());
    EXPECT_TRUE(wide.starts_with(shown));
    // Measured as the job measured: on its portrait page in its scale and font size, against
    // the room of 10.
    ASSERT_TRUE(ThePrinter().SetOrientation(kPortrait));
    ThePrinter().SetFontSize(8);
    EXPECT_LT(ThePrinter().TextWidth(shown), 10);
    EXPECT_GE(ThePrinter().TextWidth(shown + "W"), 10);
}

// With hours checked each task takes two lines, dates first and hours below, so Build stands at
// 13.2 and 14.2 and the milestone moves down to 15.2. Unit 0 prints as 08:00 AM at the start and
// unit 31 as 05:00 PM at the end.
TEST_F(OutlinePrintJob, TaskLinesGiveColumnNameAndDatesAndHoursWhenChecked) {
    TaskPlan milestone = Task("Go", 0, 1);
    milestone.days = 0;
    Make({Task("Build", 0, 0), milestone}, {"Work"});
    F_MAIN1().m1_OutlinePrintHours.SetChecked(true);
    TaskRecord built = Work().current.tasks.Read(1);
    built.StartUnit = 0;
    built.EndUnit = 31;
    Work().current.tasks.Write(1, built);
    const std::vector<PrintedPage>& pages = Print();
    const PrintedPage& page = pages.at(0);
    EXPECT_TRUE(HasText(page, "-14.8 13.2  A"));
    EXPECT_TRUE(HasText(page, "-12.8 13.2 Build"));
    EXPECT_TRUE(HasText(page, "10 13.2 3/15/2024"));
    EXPECT_TRUE(HasText(page, "10 14.2  08:00 AM"));
    EXPECT_TRUE(HasText(page, "15 14.2  05:00 PM"));
    EXPECT_TRUE(HasText(page, "-14.8 15.2  B"));
    EXPECT_TRUE(HasText(page, "-12.8 15.2 Go"));
}

TEST_F(OutlinePrintJob, ContinuationSheetsBeginOnlyForLinesLeftByFontSize) {
    // Two rows of 18 tasks and their row lines fill the 38 lines of a size 8 sheet exactly.
    std::vector<TaskPlan> tasks;
    for (int16_t row = 0; row < 2; ++row) {
        for (int16_t col = 0; col < 18; ++col) {
            tasks.push_back(Task("t", row, col));
        }
    }
    // The list needs 2 row lines and 36 task lines, 38 in all.
    Make(tasks, {"One", "Two"});
    ChooseFontSize("8");
    EXPECT_EQ(Print().size(), 1u) << "no empty sheet after a full one";

    // The third row adds one line to make 39, which is one too many for the sheet. Only that line
    // goes to the continuation sheet, under its own heading and rule near the top and without the
    // outline grid.
    Make(tasks, {"One", "Two", "Three"});
    const std::vector<PrintedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasText(pages[1], "15 -4 Page  2"));
    EXPECT_TRUE(HasText(pages[1], "-9.8 -1.8 Three"));
    EXPECT_TRUE(HasText(pages[1], "-14.8 -2.8 Tasks"));
    EXPECT_EQ(Count(Lines(pages[1]), "-15 -3 20 -3"), 1u);
    EXPECT_FALSE(HasText(pages[1], "-14.8 -0.8 Work Outline"));

    // Size 10 sheets hold 33 lines, size 6 sheets 43.
    ChooseFontSize("10");
    // The same 39 lines exceed the 33 of size 10 but fit the 43 of size 6.
    EXPECT_EQ(Print().size(), 2u);
    ChooseFontSize("6");
    EXPECT_EQ(Print().size(), 1u);
    // Any other size text keeps the sheets of the job before.
    ChooseFontSize("7");
    EXPECT_EQ(Print().size(), 1u);
    EXPECT_EQ(Printing().TaskListDepth, 40);
}

// The printer takes the size as a number, so "7" really prints in 7 points, but the list depth
// knows only the listed sizes. It therefore stays at 30 from the size 10 job, and the rule at 30 +
// 16 = 46; moving that row would change its expected value.
TEST_F(OutlinePrintJob, TheDialogsSizeSetsThePrintersFontAndThePagesDepth) {
    Make({Task("a", 0, 0)});
    struct Row {
        const char* size;
        double points;
        const char* bottomRule;
    };
    for (const Row& row : {Row{"6", 6, "-15 56 20 56"}, Row{"8", 8, "-15 51 20 51"},
                           Row{"10", 10, "-15 46 20 46"}, Row{"7", 7, "-15 46 20 46"}}) {
        ChooseFontSize(row.size);
        const PrintedPage page = Print().at(0);
        for (const DrawItem& item : page.items) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                EXPECT_EQ(text->font.size, row.points) << row.size << " " << text->text;
            }
        }
        EXPECT_EQ(Count(Lines(page), row.bottomRule), 1u) << row.size;
    }
    // The size chosen for the job must not stay on the printer for the next one.
    EXPECT_EQ(ThePrinter().FontSize(), 12) << "put back";
}

// The 39 lines need two sheets, and the box counts them like pages, ending at " 2". Unlike filing
// pictures, printing does not touch the second box, so its "9" stays.
TEST_F(OutlinePrintJob, TheNowPrintingPageBoxCountsPagesAndSheetsAndTheOfBoxIsLeft) {
    // One page whose list runs on over a continuation sheet.
    std::vector<TaskPlan> tasks;
    for (int16_t row = 0; row < 2; ++row) {
        for (int16_t col = 0; col < 18; ++col) {
            tasks.push_back(Task("t", row, col));
        }
    }
    Make(tasks, {"One", "Two", "Three"});
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    // Emptied first, so that a " 1" among the captions can only come from this job.
    dialog.Label5(0).SetCaption("");
    dialog.Label5(1).SetCaption("9");
    std::vector<std::string> shown;
    program_.Windows().events.EveryRun([&](int) { shown.push_back(dialog.Label5(0).Caption()); });
    ASSERT_EQ(Print().size(), 2u);
    EXPECT_NE(Count(shown, " 1"), 0u) << "while the page's grid is drawn";
    EXPECT_EQ(dialog.Label5(0).Caption(), " 2");
    EXPECT_EQ(dialog.Label5(1).Caption(), "9");
}

// Boxes are given as left, top, right and bottom, so a task at row r, column c covers c + 0.25 to
// c + 0.75 across and r + 0.25 to r + 0.75 down. Task numbers follow the plan from 1, which makes
// predecessor 5 the task "from". The page is printed twice, before and after two menu entries are
// checked, to show what each of them changes.
TEST_F(OutlinePrintJob, CellsShowTheirFrameBoxesMarksAndLinks) {
    TaskPlan milestone = Task("go", 0, 2);
    milestone.days = 0;
    TaskPlan linked = Task("after", 2, 3);
    linked.predecessors = {5};
    Make({Task("late", 0, 0), Task("key", 0, 1), milestone, Task("done", 1, 0), Task("from", 2, 0),
          linked});
    TaskRecord late = Work().current.tasks.Read(1);
    late.Critical = -1;
    Work().current.tasks.Write(1, late);
    TaskRecord key = Work().current.tasks.Read(2);
    key.Important = -1;
    Work().current.tasks.Write(2, key);
    TaskResourceRecord done = Work().current.resources.Read(4);
    done.PercentComplete = 100;
    Work().current.resources.Write(4, done);
    Shared().SelectedColumn = 5;
    Shared().SelectedRow = 1;

    // A copy, because the second print below adds another document.
    const PrintedPage plain = Print().at(0);
    const std::vector<std::string> boxes = DrawnBoxes(plain);
    EXPECT_EQ(Count(boxes, "5 1 6 2 frame 9 w2"), 1u) << "the selected cell's frame";
    EXPECT_EQ(Count(boxes, "0.25 0.25 0.75 0.75 filled 12"), 1u) << "critical";
    EXPECT_EQ(Count(boxes, "1.25 0.25 1.75 0.75 filled 9"), 1u) << "important only";
    EXPECT_EQ(Count(ColouredLines(plain), "2.25 0.5 2.5 0.25 15"), 1u) << "the diamond";
    const std::vector<std::string> plainLines = ColouredLines(plain);
    EXPECT_TRUE(std::none_of(plainLines.begin(), plainLines.end(), [](const std::string& line) {
        return line.ends_with(" 10");
    })) << "no completion marks unchecked";
    // The link from (2, 0) to (2, 3) crosses the empty cells between on their axis.
    EXPECT_EQ(Count(Lines(plain), "1.25 2.5 1.75 2.5"), 1u);
    EXPECT_EQ(Count(Lines(plain), "2.25 2.5 2.75 2.5"), 1u);

    // Checking this entry swaps the two colours: the important task now gets 12 and the critical
    // one 9. The second entry adds the completion marks, drawn in 10.
    F_MAIN1().m1_IndicateImportant.SetChecked(true);
    F_MAIN1().m1_MarkEntryCompletion.SetChecked(true);
    const PrintedPage marked = Print().at(0);
    EXPECT_EQ(Count(DrawnBoxes(marked), "0.25 0.25 0.75 0.75 filled 9"), 1u);
    EXPECT_EQ(Count(DrawnBoxes(marked), "1.25 0.25 1.75 0.75 filled 12"), 1u);
    const std::vector<std::string> lines = ColouredLines(marked);
    EXPECT_EQ(Count(lines, "0.25 0.25 0.75 0.75 10"), 1u) << "a quarter done: one diagonal";
    EXPECT_EQ(Count(lines, "0.25 0.75 0.75 0.25 10"), 0u);
    EXPECT_EQ(Count(lines, "0.25 1.25 0.75 1.75 10"), 1u) << "finished: a cross";
    EXPECT_EQ(Count(lines, "0.25 1.75 0.75 1.25 10"), 1u);
}

// Row 30 needs four blocks of 10 rows and column 45 three bands of 20 columns, so 12 pages. Each
// page moves the visible part of the outline, and listing the tasks goes through their records, so
// the view and the current task have to be put back along with the printer.
TEST_F(OutlinePrintJob, TheLayoutAndThePrinterArePutBack) {
    Make({Task("a", 0, 0), Task("b", 30, 45)});
    SharedState& shared = Shared();
    shared.VisibleRows = 7;
    shared.VisibleColumns = 9;
    shared.FirstVisibleRow = 3;
    shared.FirstVisibleColumn = 4;
    MakeTaskCurrentForTest(shared, 2);
    EXPECT_EQ(Print().size(), 12u);
    EXPECT_EQ(shared.VisibleRows, 7);
    EXPECT_EQ(shared.VisibleColumns, 9);
    EXPECT_EQ(shared.FirstVisibleRow, 3);
    EXPECT_EQ(shared.FirstVisibleColumn, 4);
    EXPECT_EQ(shared.CurrentTask, 2);
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
    EXPECT_EQ(ThePrinter().FontSize(), 12);
}

// Calls the job directly, because Print expects a document and there is none here. The refusal is
// shown once with the printer's own reason in it, and the printer still gets its orientation back.
TEST_F(OutlinePrintJob, ADocumentThePrinterRefusesIsReportedOnce) {
    Make({Task("a", 0, 0)});
    Printers().FailPrinting("out of paper");
    Boxes().QueueAnswer(1);
    PrintOutlinePages();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find("out of paper"), std::string::npos);
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
}

}  // namespace
}  // namespace kv::test
