/*
 * Compares whole report texts with stored ones, both as shown in the dialog and as saved to a
 * file. The fixture builds one deliberately awkward project and sets the options first; each test
 * then opens a report, picks its scope where needed and hands the text box and save button to a
 * shared check. That check reports the first differing line instead of two complete texts.
 * Changing the project data here changes the expected texts of several reports at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "base/whole_file.h"
#include "forms/f_calendar.h"
#include "forms/f_earned_value.h"
#include "forms/f_expenditures.h"
#include "forms/f_project_cost.h"
#include "forms/f_report_generator.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "tests/ui/reports/reports_fixture.h"
#include "ui/reports/reports_handlers.h"

namespace kv::test {
namespace {

// Every byte of each text report, on the screen and in a file, as kept in
// tests/fixtures/reports: names longer than their columns, amounts wider than theirs, notes with
// long words, blank and carriage-return lines, links into another subproject and tasks measured
// in hours. A change to how a report is laid out shows here as the first line that differs.
class PinnedReportTexts : public ReportsTest {
  protected:
    PinnedReportTexts() { MakeLongNamesProject(); }

    // The steps build on each other: assignments need the project's tasks, the record edit needs
    // the stored task, and the subproject is loaded after that edit so that it is read with the
    // changes in place.
    void MakeLongNamesProject() {
        TaskPlan trench =
            Task("Excavate the north trench and shore up its walls with timber", 0, 0);
        trench.days = 250;
        trench.predecessors = {3, 401, 0, 0, 4};
        trench.note =
            "A first line of the note that runs well past forty characters before a blank "
            "ends it\r\n\r\n" +
            std::string(72, 'x') + " tail\r\nmid\rline with a carriage return\n" +
            "ends in a blank at forty characters here \r\nlast   ";
        TaskPlan pour = Task("Pour", 0, 1);
        pour.predecessors = {1, 0, 0, 0, 0};
        pour.note = "   starts with blanks";
        TaskPlan milestone = Task("A milestone whose name fills every one of its columns", 1, 0);
        milestone.days = 0;
        TaskPlan indented = Task("   Indented name", 2, 0);
        indented.days = 12;
        // Thirty-nine letters and a blank put the blank exactly on the fortieth character, where
        // note lines start to break.
        indented.note = std::string(39, 'w') + " ";
        TaskPlan far = Task("A task in the second subproject with a long name", 0, 0);
        far.predecessors = {202, 1, 203, 0, 0};
        far.note = "\n\nafter two empty lines";
        MakeProject("A project name well past twenty letters",
                    {{"Foundations & Frames",
                      {trench, pour, milestone, indented},
                      {"A stage label much longer than twenty characters", "Walls", "Top"}},
                     {"Q", {far}, {"Inside"}}});
        // "Crew" and "Nails" recur across tasks and the long resource name across subprojects, so
        // reports that gather repeated names have something to list.
        SetAssignments(
            1, 1, {{"A resource name of thirty chr", 0.25F, {1234, 99}}, {"Crew", 12.5F, {0, 5}}},
            {{"Very long expenditure name 1234", 12345, {99999, 99}}, {"Nails", 0.5F, {0, 1}}});
        SetAssignments(1, 4, {{"Crew", 3, {20, 0}}}, {{"Nails", 1000, {0, 1}}});
        SetAssignments(2, 1, {{"A resource name of thirty chr", 1, {7, 50}}},
                       {{"Nails", 2, {0, 1}}});
        // Reads the stored record of subproject 1, task 4, changes four fields and writes it back,
        // leaving the others as MakeProject stored them.
        TaskRecord hours = Work().all.tasks.Read(SlotRecordNumber(1, 4));
        hours.DurationUnits = 3;
        hours.StartUnit = 5;
        hours.EndUnit = 17;
        hours.Critical = -1;
        Work().all.tasks.Write(SlotRecordNumber(1, 4), hours);
        LoadSubproject(1);
        // Both boxes are ticked before a test opens its report, so the text is built with them on
        // from the start.
        F_Reports1().Check3.SetValue(CheckState::Checked);
        F_ReportGenerator().Check6.SetValue(CheckState::Checked);
    }

    static std::string Pinned(const std::string& name) {
        Result<std::string> read =
            ReadWholeFile(std::string(KV_FIXTURE_DIR) + "/reports/" + name + ".txt");
        // A missing stored text becomes a placeholder that names it, so the test fails with a
        // readable difference instead of stopping on an empty result.
        return read ? read.value() : "<missing " + name + ">";
    }

    // The first line that differs, with its number, or nothing.
    static std::string FirstDifference(const std::string& shown, const std::string& pinned) {
        const std::vector<std::string> shownLines = SplitLines(shown);
        const std::vector<std::string> pinnedLines = SplitLines(pinned);
        for (size_t i = 0; i < std::max(shownLines.size(), pinnedLines.size()); ++i) {
            const std::string a = i < shownLines.size() ? shownLines[i] : "<none>";
            const std::string b = i < pinnedLines.size() ? pinnedLines[i] : "<none>";
            if (a != b) {
                return "line " + std::to_string(i + 1) + ":\n  shown  [" + a + "]\n  pinned [" + b +
                       "]";
            }
        }
        // Splitting drops the line ends, so texts that differ just in those, or in a missing last
        // one, get past the loop and are caught here.
        return shown == pinned ? "" : "the line ends differ";
    }

    // The report on the screen, then saved to a file, each against its pinned text.
    void ExpectPinned(const std::string& name, TextBox& box, CommandButton& save) {
        // The screen and file texts are stored separately, under the endings ".screen" and
        // ".file", so the two may differ.
        EXPECT_EQ(FirstDifference(box.Text(), Pinned(name + ".screen")), "") << name;
        // The same file name serves each call, so a second call in one test has to replace the
        // first call's file.
        FileDialogs().QueueChoice((Folder() / "report.txt").string());
        Boxes().QueueAnswer(answer::kOk);
        ASSERT_TRUE(save.click());
        EXPECT_EQ(FirstDifference(FileText("report.txt"), Pinned(name + ".file")), "") << name;
    }
};

TEST_F(PinnedReportTexts, ProjectDataOfEverySubproject) {
    OpenProjectDataReport();
    // The scope is changed after opening and the text box is read straight away, so choosing the
    // option has to rebuild the report at once.
    F_Reports1().Option1(1).SetValue(true);
    ExpectPinned("project_data", F_Reports1().Text1, F_Reports1().Command1(0));
}

// Durations are written in days whatever unit the user chose, and the choice stays.
TEST_F(PinnedReportTexts, ProjectDataWhileHoursAreChosen) {
    // Chosen before the report opens. The expected text is the same "project_data" as in the test
    // above, which is what proves that the unit has no effect.
    F_Calendar().Option1(1).SetValue(true);
    OpenProjectDataReport();
    F_Reports1().Option1(1).SetValue(true);
    ExpectPinned("project_data", F_Reports1().Text1, F_Reports1().Command1(0));
    EXPECT_TRUE(F_Calendar().Option1(1).Value());
}

TEST_F(PinnedReportTexts, TaskCosts) {
    OpenExpenseReport();
    // Here the save button belongs to Command2, unlike in the other dialogs.
    ExpectPinned("task_costs", F_Reports2().Text1, F_Reports2().Command2(2));
}

TEST_F(PinnedReportTexts, CostSummaryOfEverySubproject) {
    OpenCostSummary();
    F_ProjectCost().Option1(1).SetValue(true);
    ExpectPinned("cost_summary", F_ProjectCost().Text1, F_ProjectCost().Command1(2));
}

TEST_F(PinnedReportTexts, EarnedValueOfEverySubproject) {
    OpenEarnedValueReport();
    F_EarnedValue().Option1(1).SetValue(true);
    ExpectPinned("earned_value", F_EarnedValue().Text1, F_EarnedValue().Command1(2));
}

TEST_F(PinnedReportTexts, ExpendituresAndHeadcount) {
    OpenExpendituresSummary();
    ExpectPinned("expenditures", F_Expenditures().Text1, F_Expenditures().Command1(2));
    // One dialog yields two reports: this option swaps the expenditures for the headcount, and
    // both the screen text and the next save must follow it.
    F_Expenditures().Option1(1).SetValue(true);
    ExpectPinned("headcount", F_Expenditures().Text1, F_Expenditures().Command1(2));
}

}  // namespace
}  // namespace kv::test
