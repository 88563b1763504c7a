/*
 * Moves the mouse over the planning board and checks the information box, Main().Label19: its
 * text, size, place and visibility. The fixture stores one task in the top left cell, a test
 * switches options in the shared state and may rewrite the stored task, and the next mouse move
 * builds the box from both. Changes therefore have to be made before HoverOverTask is called. The
 * parameterized suites cover the wording of the lines, and the single tests cover layout and
 * hiding.
 */
#include "ui/planning/task_info_box.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/option_state.h"
#include "base/day_number.h"
#include "model/calendar/default_time_unit.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "tests/ui/planning/board_fixture.h"
#include "ui/planning/board_input.h"
#include "ui/planning/board_painter.h"

namespace kv::test {
namespace {

class TaskInfoBox : public BoardTest {
  protected:
    TaskInfoBox() {
        Main().Show();
        Main().SetEnabled(true);
        // The reference is filled in first and Store(1) then writes the record; fields set after
        // that would not be in the file the tests read and rewrite.
        TaskRecord& pour = AddTask(1, 0, 0);
        // The blanks on both sides must not reach the box, where the text starts and ends with the
        // words.
        pour.Description = "  Pour concrete  ";
        pour.Start = DayNumberFromDate(2009, 8, 13);
        pour.End = DayNumberFromDate(2009, 8, 14);
        // Unit 0 is the first quarter hour of the day, from 08:00 to 08:15. An end is shown as the
        // close of its unit, hence 08:15 AM in the expected captions.
        pour.EndUnit = 0;
        pour.Duration = 2;
        Store(1);
        RedrawPlanningGrid();
        calls.clear();
    }
    // Every option off but the ones named.
    void ChooseOptions(int16_t start, int16_t startTime, int16_t end, int16_t endTime,
                       int16_t duration, int16_t percent) {
        // An option is on at -1 and off at 0. Every field is assigned, so nothing carries over
        // from an earlier choice in the same test.
        OptionState& options = State().Options;
        options.InfoBoxStartDate = start;
        options.InfoBoxStartDateTime = startTime;
        options.InfoBoxEndDate = end;
        options.InfoBoxEndDateTime = endTime;
        options.InfoBoxDuration = duration;
        options.InfoBoxPercentComplete = percent;
    }
    // x counts columns and y counts rows, so the default 0.5, 0.5 is the middle of the cell in row
    // 0 and column 0. The zeros before them mean no button and no shift key.
    void HoverOverTask(double x = 0.5, double y = 0.5) { Board().mouseMove(0, 0, x, y); }
    Label& Box() { return Main().Label19; }
};

// The six numbers stand in the order ChooseOptions takes them; swapping two would still compile
// and test the wrong option.
struct OptionCase {
    const char* name;
    int16_t start, startTime, end, endTime, duration, percent;
    const char* caption;
};

class InfoBoxOptions : public TaskInfoBox, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(InfoBoxOptions, AddOneLineEachAfterTheDescription) {
    const OptionCase& c = GetParam();
    ChooseOptions(c.start, c.startTime, c.end, c.endTime, c.duration, c.percent);
    TaskResourceRecord resources;
    resources.PercentComplete = 40;
    // The percentage lives in the resource record with the task's number, not in the task record,
    // so it is stored separately before the hover.
    Files().current.resources.Write(1, resources);
    HoverOverTask();
    EXPECT_TRUE(Box().Visible());
    EXPECT_EQ(Box().Caption(), c.caption);
}

// The option for date and time works without the one for the date alone. In "All" the start has
// just the former and the end just the latter, which shows that the two ends are chosen
// independently. The names become test names and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Board, InfoBoxOptions,
    ::testing::Values(
        OptionCase{"DescriptionAlone", 0, 0, 0, 0, 0, 0, "Pour concrete"},
        OptionCase{"StartAndEndDates", -1, 0, -1, 0, 0, 0,
                   "Pour concrete\r\nStart =  08/13/09\r\nEnd  =  08/14/09"},
        OptionCase{"DatesAndTimes", 0, -1, 0, -1, 0, 0,
                   "Pour concrete\r\nStart =  08/13/09, 08:00 AM\r\nEnd  =  08/14/09, 08:15 AM"},
        OptionCase{"Duration", 0, 0, 0, 0, -1, 0, "Pour concrete\r\nDuration = 2 days"},
        OptionCase{"PercentComplete", 0, 0, 0, 0, 0, -1, "Pour concrete\r\n40% Complete"},
        OptionCase{"All", 0, -1, -1, 0, -1, -1,
                   "Pour concrete\r\nStart =  08/13/09, 08:00 AM\r\nEnd  =  08/14/09\r\n"
                   "Duration = 2 days\r\n40% Complete"}),
    [](const auto& info) { return std::string(info.param.name); });

// The units are quarter hours, 32 to a day: 16 of them show as .5 and 8 as .25. In hours, 1 day
// and 2 units give 8 + 2 / 4 = 8.50.
struct DurationCase {
    int16_t days, units;
    bool hours;
    const char* line;
};

class InfoBoxDuration : public TaskInfoBox, public ::testing::WithParamInterface<DurationCase> {};

// The plural depends on the whole days alone, so 1 day and 16 units read "1.5 day" while 2 days
// read "2 days".
TEST_P(InfoBoxDuration, NamesTheUnitAndMakesDaysPluralByTheWholeDays) {
    const DurationCase& c = GetParam();
    ChooseOptions(0, 0, 0, 0, -1, 0);
    // Set for each case, because the unit decides both the number and the word after it.
    SelectDefaultTimeUnit(c.hours);
    TaskRecord task = Files().current.tasks.Read(1);
    task.Duration = c.days;
    task.DurationUnits = c.units;
    Files().current.tasks.Write(1, task);
    HoverOverTask();
    EXPECT_EQ(Box().Caption(), std::string("Pour concrete\r\n") + c.line);
}

INSTANTIATE_TEST_SUITE_P(Board, InfoBoxDuration,
                         ::testing::Values(DurationCase{2, 0, false, "Duration = 2 days"},
                                           DurationCase{1, 0, false, "Duration = 1 day"},
                                           DurationCase{1, 16, false, "Duration = 1.5 day"},
                                           DurationCase{0, 8, false, "Duration = .25 day"},
                                           DurationCase{1, 2, true, "Duration = 8.50 hours"}));

// The end unit is still 0, but a task without length has no quarter hour to close, so the time is
// 08:00 AM and not 08:15 AM.
TEST_F(TaskInfoBox, AZeroDurationTaskShowsItsEndAsTheStartOfItsUnit) {
    ChooseOptions(0, 0, 0, -1, 0, 0);
    TaskRecord task = Files().current.tasks.Read(1);
    task.Duration = 0;
    task.DurationUnits = 0;
    Files().current.tasks.Write(1, task);
    HoverOverTask();
    EXPECT_EQ(Box().Caption(), "Pour concrete\r\nEnd  =  08/14/09, 08:00 AM");
}

TEST_F(TaskInfoBox, GrowsByEachLineAndIsAsWideAsItsWidestLine) {
    ChooseOptions(0, 0, 0, 0, 0, 0);
    HoverOverTask();
    // Measured with every option off, as the base to which the added lines are compared.
    const double oneLineHeight = Box().Height();
    const double descriptionWidth = Box().Width();
    EXPECT_NEAR(descriptionWidth, 1.1 * Board().TextWidth("Pour concrete"), 1e-9);
    ChooseOptions(0, -1, 0, -1, 0, 0);
    HoverOverTask();
    const double lineHeight = Board().TextHeight("Start =  08/13/09, 08:00 AM");
    // Each extra line adds 1.1 times its text height. The width follows another rule for each kind
    // of line: the description counts 1.1 times its text width, a date line its text width plus
    // 0.5.
    EXPECT_NEAR(Box().Height(), oneLineHeight + 2 * 1.1 * lineHeight, 1e-9);
    EXPECT_NEAR(Box().Width(), Board().TextWidth("Start =  08/13/09, 08:00 AM") + 0.5, 1e-9)
        << "the date and time line is wider than the description";
}

TEST_F(TaskInfoBox, OpensTowardsTheBoardsMiddleNearTheRightAndBottomEdges) {
    State().VisibleColumns = 20;
    State().VisibleRows = 10;
    // The scale has to match the visible columns and rows set above, so that mouse positions and
    // cells agree.
    Board().Scale(0, 0, 20, 10);
    AddTask(2, 9, 19);
    HoverOverTask(19.5, 9.5);
    ASSERT_TRUE(Box().Visible());
    // Near the far edges the box ends one cell before the mouse: 19.5 - 1 = 18.5 across and 9.5 -
    // 1 = 8.5 down. Near the top left it starts one cell after it, at 0.5 + 1 = 1.5.
    EXPECT_DOUBLE_EQ(Box().Left() + Box().Width(), 18.5);
    EXPECT_DOUBLE_EQ(Box().Top() + Box().Height(), 8.5);
    HoverOverTask(0.5, 0.5);
    EXPECT_DOUBLE_EQ(Box().Left(), 1.5);
    EXPECT_DOUBLE_EQ(Box().Top(), 1.5);
}

TEST_F(TaskInfoBox, HiddenOverAnEmptyCellByAPressAndDuringADrag) {
    HoverOverTask(2.5, 1.5);
    EXPECT_FALSE(Box().Visible());
    HoverOverTask();
    // The box must be open here, or the check after the press would pass without the press hiding
    // anything.
    ASSERT_TRUE(Box().Visible());
    Board().mouseDown(MouseButton::Left, 0, 0.5, 0.5);
    EXPECT_FALSE(Box().Visible());
    Board().mouseMove(MouseButton::Left, 0, 0.5, 0.5);
    EXPECT_FALSE(Box().Visible()) << "a drag shows its label once it leaves the start cell";
    // Ends the drag that the press began.
    Board().mouseUp(MouseButton::Left, 0, 0.5, 0.5);
}

}  // namespace
}  // namespace kv::test
