/*
 * Checks when the report window builds its report, which boxes it offers for each kind of report,
 * and how the preview and its scroll bar follow the result. Tests make a project, open the
 * generator, change a control and read back box states, stored lines or scroll position. The
 * window that opens the generator is known by the calling form name, which must be set before
 * opening because it decides the list and captions. Shared flags can hold a build back, and tests
 * that raise them lower them again.
 */
#include "ui/report_generator/report_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/costs/usage_units.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/report_generator/report_fixture.h"
#include "ui/report_generator/report_window.h"

namespace kv::test {
namespace {

class ReportUpdateTest : public ReportTest {
  protected:
    // One letter per data box in index order, so a single comparison covers all nine and a failure
    // shows which box differs.
    std::string EnabledBoxes() {
        std::string enabled;
        for (int index = 0; index < 9; ++index) {
            enabled += Window().Check1(index).Enabled() ? 'Y' : 'N';
        }
        return enabled;
    }
    std::string TickedBoxes() {
        std::string ticked;
        for (int index = 0; index < 9; ++index) {
            ticked += Window().Check1(index).Value() == CheckState::Checked ? '1' : '0';
        }
        return ticked;
    }
};

TEST_F(ReportUpdateTest, EachReportEnablesItsDataBoxesAndLeavesTheirTicks) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}});
    ListInOrder({1});
    OpenReportGenerator();
    const std::string ticks = TickedBoxes();
    // One row per entry of the report list, in list order, with Y for a data box that can be used.
    const char* outline[] = {"YYYYYYNNN", "NNNNNNNNN", "NNNNNNNNN", "NNNNNYNNN",
                             "NNNNNNNNN", "NNNNNNNNN", "YNNYNNNNN", "NNNNNYNNN"};
    // The order jumps about so that the boxes must follow the report chosen now, not the one
    // before it.
    for (int index : {3, 0, 7, 1}) {
        Window().Combo1.SetListIndex(index);
        EXPECT_EQ(EnabledBoxes(), outline[index]) << index;
        // Choosing a report may disable a box but must not clear its tick, or the choice would be
        // lost on the way back.
        EXPECT_EQ(TickedBoxes(), ticks) << index;
    }
}

TEST_F(ReportUpdateTest, TheSummarysFlavourShowsItsFilterFrameAndTheOutlinesTheirs) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}});
    ListInOrder({1});
    Shared().CallingFormName = "F_Summary";
    OpenReportGenerator();
    F_ReportGeneratorForm& window = Window();
    EXPECT_EQ(window.Combo1.ListCount(), 6);
    EXPECT_EQ(window.Combo1.List(3), "Staffing");
    EXPECT_EQ(window.Check5(0).Caption(), "Only Project 'Alpha title'");
    EXPECT_EQ(window.Label8.Caption(), "Show;");
    EXPECT_EQ(window.Check4(0).Caption(), "All Projects");
    EXPECT_EQ(EnabledBoxes(), "NYNNNYYNN");
    for (int hidden : {0, 2, 8}) {
        EXPECT_FALSE(window.Check2(hidden).Visible()) << hidden;
    }
    EXPECT_FALSE(window.Label12.Visible());
    // Closes the window, so that the next opening sets up its list and captions for the other
    // caller.
    window.Command6(3).click();

    Shared().CallingFormName = "F_Main1";
    OpenReportGenerator();
    // The list goes from six entries to eight and the captions change back, so nothing of the
    // summary's setup may remain.
    EXPECT_EQ(Window().Combo1.ListCount(), 8);
    EXPECT_EQ(Window().Label8.Caption(), "Tasks To Report On;");
    EXPECT_EQ(Window().Check4(0).Caption(), "All Tasks");
    EXPECT_EQ(Window().Check5(0).Caption(), "One Project Only");
    EXPECT_TRUE(Window().Check2(8).Visible());
}

TEST_F(ReportUpdateTest, AfterABuildTheBarCoversTheReportAndThePreviewStartsAtTheTop) {
    std::vector<TaskPlan> tasks;
    for (int n = 0; n < 12; ++n) {
        tasks.push_back(Task("T" + std::to_string(n), 0, static_cast<int16_t>(n)));
    }
    MakeProject("Plan", {{"Alpha", tasks, {"Row"}}});
    ListInOrder({1});
    OpenReportGenerator();
    const int32_t count = ReportGenerator().Store.LineCount();
    const ScrollBar& bar = Window().VScroll1;
    EXPECT_EQ(bar.Min(), 1);
    EXPECT_EQ(bar.Max(), count);
    EXPECT_EQ(bar.Value(), 1);
    // The page step is a fifth of the report, rounded to the nearest: 13 lines give 2.6 and so 3.
    // A fifth of a whole number is never exactly a half, so ties do not arise.
    EXPECT_EQ(bar.LargeChange(), static_cast<int>(std::nearbyint(count / 5.0)));
    // The scale is 25 lines for a text box 5325 high.
    EXPECT_EQ(ReportGenerator().ReportLinesPerScreen,
              static_cast<int16_t>(Window().Text1.Height() / 5325 * 25));
    Window().VScroll1.scrollTo(count);
    // At the end of the bar the last line is at the bottom of the screen, not the top. With 30
    // lines and 25 per screen the top line would be 6.
    EXPECT_EQ(ReportGenerator().FirstVisibleReportLine,
              count - ReportGenerator().ReportLinesPerScreen + 1);
    // Unticking a data box builds the report anew, which takes the preview back to its first line.
    Window().Check1(0).SetValue(CheckState::Unchecked);
    EXPECT_EQ(ReportGenerator().FirstVisibleReportLine, 1);
}

TEST_F(ReportUpdateTest, ScrollingKeepsTheLastScreenFull) {
    OpenReportGenerator();
    ReportLineStore& store = ReportGenerator().Store;
    // The store is filled by hand to get exactly 100 lines, whatever a project would produce.
    store.BeginReport();
    for (int n = 0; n < 100; ++n) {
        store.WriteLine(".");
    }
    store.FinishReport();
    // The flag is up only while the range is set by hand. It is down again before the loop, where
    // scrolling has to take effect.
    Shared().ControlUpdateFlag = -1;
    Window().VScroll1.SetMax(100);
    Shared().ControlUpdateFlag = 0;
    // With 100 lines and 13 per screen the last full screen starts at 100 - 13 + 1 = 88, so 95 is
    // held there and 40 stays as it is. With 200 per screen the same sum is -99, and the top is
    // held at 1.
    const struct {
        int16_t perScreen;
        int value;
        int32_t top;
    } rows[] = {{13, 95, 88}, {13, 40, 40}, {200, 60, 1}};
    for (const auto& row : rows) {
        ReportGenerator().ReportLinesPerScreen = row.perScreen;
        Window().VScroll1.SetValue(row.value);
        EXPECT_EQ(ReportGenerator().FirstVisibleReportLine, row.top) << row.value;
        // Back to the first line, so that each row starts from the same position.
        Window().VScroll1.SetValue(1);
    }
}

TEST_F(ReportUpdateTest, AReportOfItsHeadingAloneGetsAPageStepOfOne) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}});
    Shared().CallingFormName = "F_Summary";
    OpenReportGenerator();
    // The one subproject has no headcount: the heading's five lines alone.
    Window().Check4(0).SetValue(CheckState::Unchecked);
    Window().Check2(3).SetValue(CheckState::Checked);
    Window().Combo1.SetListIndex(0);
    EXPECT_EQ(ReportGenerator().Store.LineCount(), 5);
    // A fifth of five lines is exactly 1, the smallest step that still moves the preview.
    EXPECT_EQ(Window().VScroll1.LargeChange(), 1);
}

TEST_F(ReportUpdateTest, NothingIsBuiltWhileBoxesArePutBackOrTheListFills) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}}});
    ListInOrder({1});
    OpenReportGenerator();
    // An emptied store makes any build visible, since a build would leave lines in it.
    ReportGenerator().Store.BeginReport();
    ReportGenerator().Store.FinishReport();
    Shared().ReportUpdateHold = -1;
    UpdateReport();
    Shared().ReportUpdateHold = 0;
    // The hold is already down here, so this call is stopped by the list flag alone.
    ReportGenerator().ReportListReady = 0;
    UpdateReport();
    ReportGenerator().ReportListReady = -1;
    EXPECT_EQ(ReportGenerator().Store.LineCount(), 0);
    // With both flags back to normal the same call builds, which shows that the flags were what
    // stopped it.
    UpdateReport();
    EXPECT_GT(ReportGenerator().Store.LineCount(), 0);
}

// With no task current, a factor stored for the task's old duration is not printed: 8 hours of the
// crew over the task's 2 days of 8 hours is half the crew.
TEST_F(ReportUpdateTest, TheScheduleShowsEachFactorOfTheDurationAsItStandsWithNoTaskCurrent) {
    TaskPlan dig = Task("Dig");
    dig.days = 2;
    MakeProject("Plan", {{"Alpha", {dig}, {"Row"}}});
    ListInOrder({1});
    SetTaskAssignments(1, 1, {{"Crew", 1, {20, 0}}}, {});
    // Reads the record, changes the unit and value of its first assignment and writes it back, so
    // the rest of the record stays as it was set up.
    TaskResourceRecord hours = Work().all.resources.Read(1);
    hours.UsageUnit[1] = kUsageHours;
    hours.UsageValue[1] = 8;
    Work().all.resources.Write(1, hours);
    // The change went to the files of all subprojects, so the subproject is loaded only
    // afterwards.
    LoadSubproject(1);
    MakeTaskCurrentForTest(Shared(), 0);
    OpenReportGenerator();
    Window().Combo1.SetListIndex(0);
    Tick(Window().Check1(0), true);
    const std::vector<std::string> lines = StoredLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "           0.50  Crew"), lines.end());
}

// Dig's duration went from one day to two after its factor was stored, in a subproject not
// shown: 8 hours of the crew over its 16 is half time, 8 hours at $ 20.00.
TEST_F(ReportUpdateTest, TheCostByTaskShowsEachCostOfTheDurationAsItStandsWithNoTaskCurrent) {
    TaskPlan dig = Task("Dig");
    dig.days = 2;
    // Beta holds the task under test while Alpha is listed first, so the report must work out the
    // factor for a subproject other than the shown one.
    MakeProject("Plan", {{"Alpha", {Task("Survey")}, {"Row"}}, {"Beta", {dig}, {"Row"}}});
    ListInOrder({1, 2});
    SetTaskAssignments(2, 1, {{"Crew", 1, {20, 0}}}, {});
    SetUsageOverAnEarlierDuration(2, 1, 1, kUsageHours, 8, 1);
    MakeTaskCurrentForTest(Shared(), 0);
    OpenReportGenerator();
    Window().Combo1.SetListIndex(6);
    // Widens the report beyond the current project, without which Beta would be missing.
    Tick(Window().Check5(1), true);
    Tick(Window().Check1(0), true);
    const std::vector<std::string> lines = StoredLines();
    // 8 of 16 hours give 0.50, and 8 hours at 20.00 give 160.00. A factor taken over the earlier
    // single day would be 8 of 8, printed as 1.00.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "     0.50 Crew                    $ 20.00     8      $ 160.00"),
              lines.end());
}

TEST_F(ReportUpdateTest, AReportBeyondThePreviewsLimitIsAnnouncedAndCutForTheScreen) {
    const std::string note = [] {
        std::string text;
        for (int n = 0; n < 40; ++n) {
            text += "line\n";
        }
        return text;
    }();
    std::vector<TaskPlan> tasks;
    for (int n = 0; n < 200; ++n) {
        // Ten groups of twenty give each of the 200 tasks its own pair of numbers.
        TaskPlan task = Task("T", static_cast<int16_t>(n / 20), static_cast<int16_t>(n % 20));
        task.note = note;
        tasks.push_back(task);
    }
    MakeProject("Big", {{"One", tasks, {}}, {"Two", tasks, {}}});
    ListInOrder({1, 2});
    OpenReportGenerator();
    // Queued before the tick, because ticking the box builds the report at once and the message
    // appears during that build.
    Boxes().QueueAnswer(1);
    Window().Check5(1).SetValue(CheckState::Checked);
    ASSERT_GT(ReportGenerator().Store.LineCount(), 30000);
    // Counts the messages since the start of the test, so the first build, made on opening, must
    // have stayed quiet.
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "Report is larger tha screen display can accomodate.\r\nFull Report can be filed "
              "or printed.");
    EXPECT_EQ(Window().VScroll1.Max(), 30000);
    // A fifth of the 30000 lines that can be shown, not of the longer stored report.
    EXPECT_EQ(Window().VScroll1.LargeChange(), 6000);
}

}  // namespace
}  // namespace kv::test
