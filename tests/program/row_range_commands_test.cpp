/*
 * Moves a row together with the deeper and blank rows below it and checks where titles, levels and
 * tasks end up. SelectRowsToMove turns Shared().MoveSourceRow into a range kept in Planning() and
 * shown in bold; MoveSelectedRows takes source and target from Shared() and also works without a
 * selection made first. The range lands just above the target row, and its levels shift to fit the
 * row it lands under. A refused move changes nothing and shows a note, whose answer has to be
 * queued before the call.
 */
#include "ui/planning/row_range_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/planning/planning_state.h"
#include "tests/program/planning_edit_test.h"

namespace kv::test {
namespace {

class RowRanges : public PlanningEditTest {
  protected:
    // Rows: 1 Plan, 2 Alpha, 3 Sub (level 2), 4 blank, 5 Beta, 6 Gamma, 7 Delta, 8 Omega; each
    // row 2 to 7 holds one task named after it ("Blank" in row 4).
    RowRanges() {
        // Task counts rows and columns from 0, while titles and PlaceOf count from 1: Task("Sub",
        // 2, 1) lies in row 3, column 2.
        Open({Task("One", 0, 0), Task("Alpha", 1, 0), Task("Sub", 2, 1), Task("Blank", 3, 1),
              Task("Beta", 4, 0), Task("Gamma", 5, 2), Task("Delta", 6, 0)},
             {"Plan", "Alpha", "Sub", "", "Beta", "Gamma", "Delta", "Omega"});
        // Open is given titles without levels, so the depth that makes Sub part of Alpha's range
        // is set afterwards.
        SetRow(3, "Sub", 2);
        SetRow(4, "", 0);
    }
    // Sets the source and target but does not select, so a test that calls this alone also checks
    // that the move finds the range by itself.
    void Move(int16_t source, int16_t target) {
        Shared().MoveSourceRow = source;
        Shared().MoveTargetRow = target;
        MoveSelectedRows();
    }
    int Row(const std::string& task) { return PlaceOf(task).first; }
    QueuedPopupMenus& Popups() { return program_.Windows().popupMenus; }
};

// Alpha is at level 1. Sub is deeper and row 4 is blank, so both belong to it; Beta, again at
// level 1, ends the range at row 4.
TEST_F(RowRanges, TheRangeOfARowEndsBeforeTheNextTitleAtItsLevelAndShowsInBold) {
    Shared().MoveSourceRow = 2;
    SelectRowsToMove();
    EXPECT_EQ(Planning().MoveRangeStart, 2);
    EXPECT_EQ(Planning().MoveRangeEnd, 4);
    // Label11 counts from 0, so indexes 1 to 3 are rows 2 to 4. The labels on both sides are
    // checked to be plain.
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(Main().Label11(index).FontBold(), index >= 1 && index <= 3) << index;
    }
}

TEST_F(RowRanges, ADownwardMoveSwapsTheRangeWithTheRowsBelowIt) {
    Shared().MoveSourceRow = 2;
    SelectRowsToMove();
    // Rows 5 to 7 go up by three and the range 2 to 4 takes their places at 5 to 7; Omega, the
    // target, stays in row 8.
    Move(2, 8);
    EXPECT_EQ(Title(2), "Beta");
    EXPECT_EQ(Title(4), "Delta");
    EXPECT_EQ(Title(5), "Alpha");
    EXPECT_EQ(Title(6), "Sub");
    EXPECT_EQ(Title(7), "");
    EXPECT_EQ(Title(8), "Omega");
    EXPECT_EQ(Row("Alpha"), 5);
    EXPECT_EQ(Row("Sub"), 6);
    EXPECT_EQ(Row("Blank"), 7);
    EXPECT_EQ(Row("Beta"), 2);
    EXPECT_EQ(Row("Delta"), 4);
    EXPECT_EQ(Row("One"), 1);
    // Under Delta (level 1) the range starts at level 2 and keeps its inner depths.
    EXPECT_EQ(Level(5), 2);
    EXPECT_EQ(Level(6), 3);
    // A blank level of 0 shifted by 1 would also give 1; the test with a shift of -1 tells the two
    // rules apart.
    EXPECT_EQ(Level(7), 1);
    EXPECT_EQ(Planning().MoveRangeStart, 0);
    EXPECT_EQ(Planning().MoveRangeEnd, 0);
    EXPECT_EQ(Shared().MoveSourceRow, 2);
    EXPECT_EQ(Shared().LabelRowCount, 8);
    EXPECT_EQ(Main().Text2(4).Text(), "Alpha");
    // The IDs follow the new row order and the subproject is stored.
    EXPECT_EQ(work_.current.tasks.Read(5).ID, 2);
    EXPECT_EQ(TrimBlanks(work_.all.labels.Read(5).label), "Alpha");
    EXPECT_EQ(std::filesystem::file_size(Folder() / "labelmv.dat"), 3u * 72u);
}

TEST_F(RowRanges, AnUpwardMoveTakesTheRangeAboveTheTargetRow) {
    // Beta's range is row 5 alone, since Gamma has the same level. Rows 2 to 4 go down by one, and
    // Beta gets level 2 under Plan.
    Move(5, 2);
    EXPECT_EQ(Title(2), "Beta");
    EXPECT_EQ(Title(3), "Alpha");
    EXPECT_EQ(Title(4), "Sub");
    EXPECT_EQ(Title(6), "Gamma");
    EXPECT_EQ(Row("Beta"), 2);
    EXPECT_EQ(Row("Alpha"), 3);
    EXPECT_EQ(Row("Blank"), 5);
    EXPECT_EQ(Row("Gamma"), 6);
    EXPECT_EQ(Level(2), 2);
}

TEST_F(RowRanges, ALevelShiftStopsAtFive) {
    SetRow(7, "Delta", 3);
    SetRow(3, "Sub", 3);
    // Alpha goes from level 1 to 4 under Delta at 3, a shift of 3, which would take Sub from 3 to
    // 6.
    Move(2, 8);
    EXPECT_EQ(Level(5), 4);
    EXPECT_EQ(Level(6), 5) << "6 kept at 5";
}

TEST_F(RowRanges, ABlankRowOfTheRangeWithATaskKeepsLevelOne) {
    SetRow(2, "Alpha", 3);
    SetRow(3, "Sub", 4);
    Move(2, 8);  // under Delta, level 1: the shift is -1
    EXPECT_EQ(Level(5), 2);
    EXPECT_EQ(Level(6), 3);
    EXPECT_EQ(Level(7), 1) << "the row of the task Blank";
}

TEST_F(RowRanges, AMoveBeyondTheLastRowRaisesTheRowCount) {
    // Row 12 lies past the eight label rows. The range still ends just above it, in rows 9 to 11,
    // while Omega goes up from 8 to 5 and leaves rows 6 to 8 blank.
    Move(2, 12);
    EXPECT_EQ(Shared().LabelRowCount, 11);
    EXPECT_EQ(Title(9), "Alpha");
    EXPECT_EQ(Title(10), "Sub");
    EXPECT_EQ(Title(5), "Omega");
    EXPECT_EQ(Title(6), "");
    EXPECT_EQ(Row("Alpha"), 9);
    EXPECT_EQ(Row("Blank"), 11);
    EXPECT_EQ(Row("Delta"), 4);
    EXPECT_EQ(Level(9), 1) << "under a blank row";
    EXPECT_EQ(Shared().SubprojectTable[1].NRows, 11);
    EXPECT_EQ(TrimBlanks(work_.all.labels.Read(10).label), "Sub");
}

struct MoveNote {
    const char* name;
    int16_t source, target;
    const char* note;
};

class MoveNotes : public RowRanges, public ::testing::WithParamInterface<MoveNote> {};

TEST_P(MoveNotes, LeaveEverythingAsItWas) {
    const MoveNote& c = GetParam();
    const std::string before = Snapshot();
    // One answer for the one note expected; the size check below fails if a second box appears.
    Boxes().QueueAnswer(answer::kCancel);
    Move(c.source, c.target);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], (ShownMessage{c.note, 1, "Note"}));
}

// A source of 0 stands for no selection. Row 2 carries the range 2 to 4, so targets 4 and 2 test
// its last and first rows.
INSTANTIATE_TEST_SUITE_P(
    Refused, MoveNotes,
    ::testing::Values(
        MoveNote{"NoRange", 0, 5, "No Range Selected"},
        MoveNote{"FirstRow", 1, 5, "Cannot move first row in project"},
        MoveNote{"ToFirstRow", 2, 1, "Cannot move to first row in project"},
        MoveNote{"BlankStart", 4, 7, "Start Row must have a label."},
        MoveNote{"IntoTheRange", 2, 4,
                 "The destination cannot lie within the range to be moved.\r\nThe range "
                 "consists of the selected row plus any subservient rows."},
        MoveNote{"ToItsOwnFirstRow", 2, 2,
                 "The destination cannot lie within the range to be moved.\r\nThe range "
                 "consists of the selected row plus any subservient rows."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowRanges, NothingToMoveWithASingleRow) {
    // The row count is tested before the rows themselves: source row 2 no longer exists, yet the
    // note is about having nothing to move.
    Shared().LabelRowCount = 1;
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    Move(2, 5);
    Shared().MoveSourceRow = 2;
    SelectRowsToMove();
    EXPECT_EQ(Shown()[0], (ShownMessage{"Nothing to move.", 1, "Note"}));
    EXPECT_EQ(Shown()[1], (ShownMessage{"Nothing to move.", 1, "Note"}));
    EXPECT_EQ(Planning().MoveRangeStart, 0);
}

TEST_F(RowRanges, SelectingABlankRowClearsTheRangeButKeepsTheSourceRow) {
    // A range is planted first, since zeros found afterwards would otherwise prove nothing.
    Planning().MoveRangeStart = 2;
    Planning().MoveRangeEnd = 4;
    Shared().MoveSourceRow = 4;
    Boxes().QueueAnswer(answer::kOk);
    SelectRowsToMove();
    EXPECT_EQ(Shown().back().prompt, "Start Row must have a label.");
    EXPECT_EQ(Planning().MoveRangeStart, 0);
    EXPECT_EQ(Planning().MoveRangeEnd, 0);
    EXPECT_EQ(Shared().MoveSourceRow, 4);
}

TEST_F(RowRanges, TheOutlineNumbersOpenThePopupMenuOnTheirRow) {
    // The choice is queued before the press because the menu opens, and is answered, while
    // mouseDown runs.
    Popups().choosePopupItem("m1_PopUp1Select");
    ASSERT_TRUE(Main().Label11(2).mouseDown(2, 0, 1, 0.5));
    EXPECT_EQ(Shared().ClickedLabelRow, 3);
    EXPECT_EQ(Planning().MoveRangeStart, 3);
    EXPECT_EQ(Planning().MoveRangeEnd, 4);
    EXPECT_TRUE(Main().Label11(3).FontBold());

    Popups().choosePopupItem("m1_Popup1MoveSelectedToHere");
    // Index 6 is row 7, so Beta and Gamma go up by two and the range 3 to 4 lands in rows 5 and 6.
    ASSERT_TRUE(Main().Label11(6).mouseDown(2, 0, 1, 0.5));
    EXPECT_EQ(Title(5), "Sub");
    EXPECT_EQ(Row("Blank"), 6);
    // Index 4 is the row where Sub landed: the bold does not travel with the moved rows.
    EXPECT_FALSE(Main().Label11(4).FontBold());

    ASSERT_EQ(Popups().Shown().size(), 2u);
    EXPECT_EQ(Popups().Shown()[0].menu, "m1_Popup1");
    ASSERT_TRUE(Main().Label11(1).mouseDown(1, 0, 1, 0.5)) << "the left button opens nothing";
}

TEST_F(RowRanges, DeselectDropsTheBoldRange) {
    Shared().MoveSourceRow = 2;
    SelectRowsToMove();
    Main().m1_Popup1Deselect.onClick();
    EXPECT_FALSE(Main().Label11(1).FontBold());
}

TEST_F(RowRanges, OutlineNumbersHintAndPassTheFocusToTheirTitle) {
    Main().m1_ShowHintBar.SetChecked(true);
    // Shown first, so that the check below proves that the mouse move hides it.
    Main().Text1.SetVisible(true);
    ASSERT_TRUE(Main().Label11(4).mouseMove(0, 0, 1, 0.5));
    EXPECT_FALSE(Main().Text1.Visible());
    EXPECT_EQ(Main().StatusBar1.PanelText(1), "Outline Number for all the activities in this row");
    ASSERT_TRUE(Main().Label11(4).mouseUp(1, 0, 1, 0.5));
    EXPECT_TRUE(Main().Text2(4).HasFocus());
}

}  // namespace
}  // namespace kv::test
