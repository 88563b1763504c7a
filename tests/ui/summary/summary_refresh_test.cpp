/*
 * Builds small projects through the summary fixture, calls RefreshSummaryView and reads back what
 * the window shows. A test makes the subprojects first, then changes the shared records, the
 * selection or the stored tasks, and refreshes last, since the controls take up such changes at
 * the refresh. The argument decides how much is redone: 0 and 1 fill the field boxes, while 2
 * rebuilds the list and leaves those boxes as they are.
 */
#include "ui/summary/summary_refresh.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/calendar/default_time_unit.h"
#include "model/tasks/subproject_slots.h"
#include "tests/ui/summary/summary_fixture.h"

namespace kv::test {
namespace {

class SummaryRefreshTest : public SummaryTest {
  protected:
    // Sets the current number and loads the same subproject, so the shared state and the loaded
    // tasks agree when the view is refreshed.
    void Select(int16_t subproject) {
        Shared().CurrentSubproject = subproject;
        LoadSubproject(subproject);
    }
    static std::vector<std::string> ComboItems() {
        std::vector<std::string> items;
        for (int i = 0; i < Window().Combo1.ListCount(); ++i) {
            items.push_back(Window().Combo1.List(i));
        }
        return items;
    }
};

TEST_F(SummaryRefreshTest, AOneTaskSubprojectOffersThePercentChoicesAndShowsItsFields) {
    // The numbers are tasks per subproject: the first has one task, the second two. Subproject 1
    // is the one shown until Select picks another.
    MakeSubprojects({1, 2});
    Shared().SummaryRecords[1].FieldValue1 = FixedText("Acct 7", 50);
    RefreshSummaryView(0);
    F_SummaryForm& form = Window();
    EXPECT_EQ(form.Caption(), "Summary  /  " + Shared().ProductTitle + " Version " +
                                  Shared().VersionText + Shared().VersionSuffix);
    EXPECT_EQ(form.Text1.Text(), "P1 title");
    EXPECT_EQ(form.Text3(0).Text(), "Acct 7");
    // Text2 is compared with the fixed-width form of the text, whereas Text3(0) must show the bare
    // "Acct 7" of a record that was filled through FixedText.
    EXPECT_EQ(form.Text2.Text(), FixedText("About P1", 2000));
    EXPECT_TRUE(form.Combo1.Enabled());
    EXPECT_EQ(ComboItems(), (std::vector<std::string>{"100", "75", "50", "25", "0"}));
    EXPECT_EQ(form.Combo1.Text(), "25");
    EXPECT_EQ(form.Text6.Text(), "3/15/2024");
    EXPECT_EQ(form.Text9.Text(), "08:00 AM");
    EXPECT_EQ(form.Text8.Text(), "3/15/2024");
    EXPECT_EQ(form.Text10.Text(), "05:00 PM");
    EXPECT_EQ(form.Text7.Text(), "1.00");
    EXPECT_EQ(form.Label12.Caption(), "Days");
    EXPECT_FALSE(form.Text5.FontItalic());
    EXPECT_FALSE(List().CellItalic(1, 1));
}

TEST_F(SummaryRefreshTest, ADetailedScheduleIsItalicWithTheWeightedPercentOnly) {
    MakeSubprojects({1, 2});
    Select(2);
    RefreshSummaryView(0);
    F_SummaryForm& form = Window();
    EXPECT_FALSE(form.Combo1.Enabled());
    // With two tasks the percent is computed, so the choices are gone, yet the box must still show
    // 25 as its text.
    EXPECT_EQ(form.Combo1.ListCount(), 0);
    EXPECT_EQ(form.Combo1.Text(), "25");
    EXPECT_TRUE(List().CellItalic(2, 0));
    EXPECT_TRUE(List().CellItalic(2, 1));
    EXPECT_TRUE(List().CellBold(2, 0));
    EXPECT_FALSE(List().CellBold(1, 0));
    EXPECT_TRUE(form.Text5.FontItalic());
    EXPECT_EQ(form.Text5.Text(), "P2 title");
}

TEST_F(SummaryRefreshTest, TheImportantMarkTakesTheMainWindowsSwatchColours) {
    MakeSubprojects({1});
    // Runs both values in one window: -1 must take swatch 4, and 0 must then bring the colour back
    // to swatch 1.
    for (int16_t important : {-1, 0}) {
        Shared().SummaryRecords[1].Important = important;
        RefreshSummaryView(3);
        EXPECT_EQ(Window().Label3.BackColor(),
                  F_MAIN1().PicturePattern1(important == -1 ? 4 : 1).BackColor());
    }
}

TEST_F(SummaryRefreshTest, TheCommandsAndMoveButtonsFollowTheSelectedPosition) {
    MakeSubprojects({1, 1, 1});
    struct Case {
        int16_t subproject;
        bool up;
        bool down;
    };
    // The list is in its first order, so number and position agree: position 1 of 3 cannot move
    // up, position 3 cannot move down, and 2 can do both.
    for (const Case& row : {Case{1, false, true}, Case{2, true, true}, Case{3, true, false}}) {
        Select(row.subproject);
        RefreshSummaryView(0);
        EXPECT_EQ(Window().Command2(4).Enabled(), row.up) << row.subproject;
        EXPECT_EQ(Window().Command2(5).Enabled(), row.down) << row.subproject;
    }
    const ToolBar& bar = Window().Toolbar1;
    for (const char* key : {"open", "save", "print", "cost", "calendar", "timeline"}) {
        EXPECT_TRUE(bar.ButtonEnabled(key) && bar.ButtonVisible(key)) << key;
    }
    EXPECT_FALSE(bar.ButtonEnabled("summary"));
    EXPECT_FALSE(bar.ButtonVisible("outline"));
    EXPECT_FALSE(bar.ButtonVisible("pert") || bar.ButtonEnabled("pert"));
    EXPECT_FALSE(Window().m2_outline.Visible());
}

TEST_F(SummaryRefreshTest, TheTitleEditorLiesOverTheSelectedTitleCellBesideAScrollBar) {
    // Three rows fit the list; twelve bring the scroll bar, and the editor then gives up 310 of
    // the column's width to stay clear of it.
    for (int count : {3, 12}) {
        MakeSubprojects(std::vector<int>(static_cast<size_t>(count), 1));
        Select(2);
        RefreshSummaryView(0);
        const FlexGrid& list = List();
        const TextBox& editor = Window().Text5;
        EXPECT_EQ(editor.Left(), list.Left() + list.ColWidth(0)) << count;
        // Row 0 holds the headings, so subproject 2 lies two row heights below the top of the
        // list.
        EXPECT_EQ(editor.Top(), list.Top() + 2 * list.RowHeight(0)) << count;
        EXPECT_EQ(editor.Width(), list.ColWidth(1) - (count == 12 ? 310 : 0)) << count;
        EXPECT_TRUE(editor.Visible());
    }
}

TEST_F(SummaryRefreshTest, KindTwoRebuildsTheListAndLeavesTheFieldBoxes) {
    MakeSubprojects({1, 1});
    RefreshSummaryView(0);
    // The typed texts act as markers: a refresh that filled these boxes again would overwrite
    // them. The changed title shows that the list itself was rebuilt.
    Window().Text6.SetText("typed");
    Window().Text3(0).SetText("typed too");
    Shared().SummaryRecords[2].Title = FixedText("Renamed", 75);
    RefreshSummaryView(2);
    EXPECT_EQ(Window().Text6.Text(), "typed");
    EXPECT_EQ(Window().Text3(0).Text(), "typed too");
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"P1 title", "Renamed"}));
}

TEST_F(SummaryRefreshTest, ClearedLabelsShowAsColonsAndHoursModeNamesHours) {
    MakeSubprojects({1});
    Shared().SummaryRecords[1].FieldLabel2 = std::string(50, ' ');
    // The unit is chosen before the refresh, which turns the one-day task's 1.00 into 8.00 hours.
    SelectDefaultTimeUnit(true);
    RefreshSummaryView(1);
    EXPECT_EQ(Window().Label9(1).Caption(), ":");
    EXPECT_EQ(Window().Text4(1).Text(), ":");
    EXPECT_EQ(Window().Label12.Caption(), "Hours");
    EXPECT_EQ(Window().Text7.Text(), "8.00");
}

TEST_F(SummaryRefreshTest, ZeroLengthTasksShowNoDurationAndTheStartOfTheEndUnit) {
    MakeSubprojects({2});
    // Both tasks become zero-length, so no longer task can supply the end or the duration. Read
    // fills a local record, which has to be written back.
    for (int16_t task : {1, 2}) {
        TaskRecord record = work_.current.tasks.Read(task);
        record.StartUnit = record.EndUnit = 4;
        record.End = record.Start;
        record.Duration = record.DurationUnits = 0;
        work_.current.tasks.Write(task, record);
    }
    RefreshSummaryView(1);
    EXPECT_EQ(TrimBlanks(Window().Text7.Text()), "0.00");
    // Unit 4 starts at 09:00 AM, an hour after unit 0 at 08:00 AM, so a unit is a quarter of an
    // hour. A zero-length task shows the start of its end unit.
    EXPECT_EQ(Window().Text10.Text(), "09:00 AM");
}

TEST_F(SummaryRefreshTest, ALatestEndAtUnitZeroOfAZeroLengthTaskShowsThatUnitsStart) {
    MakeSubprojects({2});
    TaskRecord point = work_.current.tasks.Read(2);
    // The sum is taken before either assignment, so both dates move from 3/15 to 3/18 and task 2
    // supplies the latest end.
    point.Start = point.End = point.Start + 3;
    point.StartUnit = point.EndUnit = 0;
    point.Duration = point.DurationUnits = 0;
    work_.current.tasks.Write(2, point);
    RefreshSummaryView(1);
    EXPECT_EQ(Window().Text8.Text(), "3/18/2024");
    EXPECT_EQ(Window().Text10.Text(), "08:00 AM");
}

}  // namespace
}  // namespace kv::test
