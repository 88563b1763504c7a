/*
 * Tests how one cell of the PERT chart is painted: the selection frame, the task box with its
 * outline, completion marks, dividers and texts, and the link segments around it. The fixture
 * writes task and predecessor records, fills a map cell and paints it at column 1, row 1, so that
 * expected coordinates are relative to 0, 0. What was drawn is compared as text lines in drawing
 * order, which makes the order itself part of the test. Most cases use the screen layout; some
 * paint with the printer's cells, whose places and widths differ.
 */
#include "ui/pert/pert_cell_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "forms/f_calendar.h"
#include "tests/ui/pert/pert_fixture.h"

namespace kv::test {
namespace {

// The fixed numbering style and the small fonts are a common start that a test changes before it
// paints, since the painter reads the options from the shared state and the main window's menu.
class PertCellPainter : public PertTest {
  protected:
    PertCellPainter() {
        Shared().Options.TaskNumberingStyle = 1;
        Open({Task("Dig", 0, 0), Task("Pour the concrete for the foundations", 0, 1),
              Task("Frame", 0, 2)});
        // Nothing selected unless a test says so.
        Shared().MapSelectedColumn = 9;
        // The cells are painted at column 1, so column 9 keeps the blue frame out of the expected
        // items.
        F_MAIN1().m1_PertLargeFonts.SetChecked(false);
    }

    // The task word decides what the cell shows: a positive number a task box, 0 no box, and -1 a
    // link line running through the place of the box.
    static MapCell CellOf(int16_t task) {
        MapCell cell = NewMapCell();
        cell[kCellTask] = task;
        return cell;
    }
    // The records are read at the time of the call, so changes through the setters must come
    // before it.
    void Paint(int16_t task, const MapCell& cell, float scale = 1) {
        PaintTaskBoxes(1, 1, ReadTask(task), work_.current.predecessors.Read(task), cell, scale);
    }
    void Paint(int16_t task) { Paint(task, CellOf(task)); }
    // Writes only the current subproject's records, the set that Paint reads from.
    void SetPredecessors(int16_t task, std::array<int16_t, 5> values) {
        PredecessorRecord record;
        std::ranges::copy(values, record.Slots().begin());
        work_.current.predecessors.Write(task, record);
    }
    void SetDuration(int16_t task, int16_t days, int16_t units) {
        TaskRecord record = ReadTask(task);
        record.Duration = days;
        record.DurationUnits = units;
        WriteTask(task, record);
    }
    // The pointer leads into the canvas's items, so it should be used before the canvas is cleared
    // or painted again. It is null when no text was drawn.
    static const DrawnText* FirstText() {
        for (const DrawItem& item : Canvas().Items()) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                return text;
            }
        }
        return nullptr;
    }
    // The lines drawn after the outline's `sides` and before the first divider: the marks.
    static std::vector<std::string> MarksAfterOutline(size_t sides) {
        std::vector<std::string> lines = Drawn("line");
        const auto divider = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("line 5 45 ");
        });
        return {lines.begin() + static_cast<std::ptrdiff_t>(sides), divider};
    }
};

TEST_F(PertCellPainter, ASelectedEmptyCellShowsItsFrameFirstAtWidthTwoThenItsSegments) {
    Shared().MapSelectedColumn = 1;
    MapCell cell = CellOf(0);
    cell[kLeftIn] = 2;
    Paint(1, cell);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"box 0 0 100 100 blue w2", "line 0 52 5 52 black"}));
    // The width must be back at 1 after the frame, or the following lines would come out thick.
    EXPECT_EQ(Canvas().DrawWidth(), 1);
}

TEST_F(PertCellPainter, ACrossedCellShowsTheLineThroughTheBoxPlace) {
    MapCell cell = CellOf(-1);
    // The box place from 5 to 75 is crossed first; the segment that leaves it at 75 follows as for
    // an ordinary box.
    cell[kBoxOut] = 2;
    Paint(1, cell);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"line 5 52 75 52 black", "line 75 52 80 52 black"}));
}

TEST_F(PertCellPainter, AMilestoneHasItsRightCornersCutAndOneUnitMakesARectangle) {
    // A milestone has neither days nor units. Its outline has six sides, the right corners cut by
    // 10.5 across and 15 down, so the first six lines are the whole outline.
    SetDuration(1, 0, 0);
    Paint(1);
    std::vector<std::string> lines = Drawn("line");
    lines.resize(6);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"line 5 15 64.5 15 black", "line 64.5 15 75 30 black",
                                        "line 75 30 75 75 black", "line 75 75 64.5 90 black",
                                        "line 64.5 90 5 90 black", "line 5 90 5 15 black"}));

    Canvas().Cls();
    // A single unit is enough for a rectangle. Five lines are kept to show that the divider
    // follows directly after the fourth side.
    SetDuration(1, 0, 1);
    Paint(1);
    lines = Drawn("line");
    lines.resize(5);
    EXPECT_EQ(lines, (std::vector<std::string>{"line 5 15 75 15 black", "line 75 15 75 90 black",
                                               "line 75 90 5 90 black", "line 5 90 5 15 black",
                                               "line 5 45 75 45 black"}));
}

// The option selects which of the two flags turns the outline red and thick, and the other flag
// then has no effect. Flags are stored as -1 for set.
struct OutlineCase {
    const char* name;
    int16_t critical;
    int16_t important;
    bool indicateImportant;
    const char* firstSide;
};

class MarkedOutline : public PertCellPainter, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(MarkedOutline, FollowsTheFlagTheOptionChooses) {
    const OutlineCase& c = GetParam();
    TaskRecord task = ReadTask(1);
    task.Critical = c.critical;
    task.Important = c.important;
    WriteTask(1, task);
    F_MAIN1().m1_IndicateImportant.SetChecked(c.indicateImportant);
    Paint(1);
    EXPECT_EQ(Drawn("line").front(), c.firstSide);
    // Index 4 is the first line after the four sides. It shows that the red colour and double
    // width end with the outline.
    EXPECT_EQ(Drawn("line")[4], "line 5 45 75 45 black") << "dividers at width 1";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, MarkedOutline,
    ::testing::Values(OutlineCase{"Critical", -1, 0, false, "line 5 15 75 15 red w2"},
                      OutlineCase{"ImportantOnly", 0, -1, false, "line 5 15 75 15 black"},
                      OutlineCase{"CriticalWhileImportantShown", -1, 0, true,
                                  "line 5 15 75 15 black"},
                      OutlineCase{"ImportantShown", 0, -1, true, "line 5 15 75 15 red w2"}),
    [](const auto& info) { return std::string(info.param.name); });

// From 1 to 99 percent there is one diagonal, at 100 a second one, and none at 0 or with the
// option off.
struct CompletionCase {
    const char* name;
    int16_t days;
    int16_t percent;
    bool marked;
    std::vector<std::string> marks;
};

class CompletionMarks : public PertCellPainter,
                        public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionMarks, FollowThePercentAndTheBoxShape) {
    const CompletionCase& c = GetParam();
    SetDuration(1, c.days, 0);
    TaskRecord task = ReadTask(1);
    // A critical task has a red outline of width 2. The expected marks take over its colour but
    // not its width.
    task.Critical = -1;
    WriteTask(1, task);
    SetPercentComplete(1, c.percent);
    F_MAIN1().m1_MarkPertCompletion.SetChecked(c.marked);
    Paint(1);
    // Zero days with zero units is a milestone with six sides. Its diagonals end at 64.5, where
    // the cut corners begin, instead of at 75.
    EXPECT_EQ(MarksAfterOutline(c.days == 0 ? 6 : 4), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Percents, CompletionMarks,
    ::testing::Values(
        CompletionCase{"NotStarted", 1, 0, true, {}},
        CompletionCase{"Started", 1, 1, true, {"line 5 15 75 90 red"}},
        CompletionCase{"Finished", 1, 100, true, {"line 5 15 75 90 red", "line 5 90 75 15 red"}},
        CompletionCase{"StartedMilestone", 0, 99, true, {"line 5 15 64.5 90 red"}},
        CompletionCase{
            "FinishedMilestone", 0, 100, true, {"line 5 15 64.5 90 red", "line 5 90 64.5 15 red"}},
        CompletionCase{"NotMarked", 1, 100, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PertCellPainter, SmallTextsStandInTheirRowsAndHalves) {
    // Predecessor 407 is not listed but brings the >L mark left of the box. The two stars come
    // from the blocked diagonal word of the cell, not from a predecessor.
    SetPredecessors(2, {1, 407, 3, 0, 0});
    MapCell cell = CellOf(2);
    cell[kDiagonalBlocked] = -1;
    Paint(2, cell);
    EXPECT_EQ(Drawn("text"), (std::vector<std::string>{
                                 "text 6 16 2) Pour the concrete for ",
                                 "text 6 30 the foundations",
                                 "text 6 46 ID: 2",
                                 "text 40 46 Dur:  1d",
                                 "text 6 60 S:15-Mar-24",
                                 "text 40 60 F:15-Mar-24",
                                 "text 6 76 Pred: ** 1, 3",
                                 "text -4 76 >L",
                             }));
    std::vector<std::string> dividers = Drawn("line");
    // Drops the four outline sides; with no completion marks the dividers follow directly.
    dividers.erase(dividers.begin(), dividers.begin() + 4);
    EXPECT_EQ(dividers,
              (std::vector<std::string>{"line 5 45 75 45 black", "line 5 60 75 60 black",
                                        "line 5 75 75 75 black", "line 40 45 40 75 black"}));
}

TEST_F(PertCellPainter, ThePredecessorLineListsOnlyTasksOfTheSubproject) {
    const std::pair<std::array<int16_t, 5>, const char*> cases[] = {
        {{0, 0, 0, 0, 0}, "Pred: "},
        {{3, 0, 0, 0, 0}, "Pred:  3"},
        {{201, 0, 0, 0, 0}, "Pred: "},
        {{-1, 3, 1, 0, 0}, "Pred:  3, 1"},
    };
    // Text 6 is the predecessor line, after two description lines, the number, the duration and
    // the two dates. The eighth text, the >L mark, appears for 201 but not for -1, which is
    // skipped silently.
    for (const auto& [values, line] : cases) {
        Canvas().Cls();
        SetPredecessors(2, values);
        Paint(2);
        EXPECT_EQ(Texts()[6], line);
        EXPECT_EQ(Texts().size() == 8, values[0] == 201) << line << ": the >L mark";
    }
}

TEST_F(PertCellPainter, TheDurationShowsInDaysAndTheCalendarKeepsItsUnit) {
    F_Calendar().Option1(1).SetValue(true);
    SetDuration(1, 2, 16);
    Paint(1);
    // Two days and 16 units read as 2.5 days, so 32 units make a day. The duration is text 3 even
    // though "Dig" fits on one line, because the second description line is counted when it is
    // blank.
    EXPECT_EQ(Texts()[3], "Dur:  2.5d");
    EXPECT_FALSE(F_Calendar().Option1(0).Value());
    // The painter needs days whatever unit the calendar form shows, and must leave the form's
    // chosen option as it found it.
    EXPECT_TRUE(F_Calendar().Option1(1).Value());
}

TEST_F(PertCellPainter, LargeTextsLeaveOutTheLabelsInTheViewFont) {
    F_MAIN1().m1_PertLargeFonts.SetChecked(true);
    Shared().PertFontName = "Arial";
    SetPredecessors(2, {1, 407, 0, 0, 0});
    Paint(2);
    // The large layout drops the task number and the labels and has no predecessor line. The
    // description is wrapped at 16 characters instead of 25, so the cut falls after "Pour the ",
    // and the >L mark moves down from 76 to 92.
    EXPECT_EQ(Drawn("text"), (std::vector<std::string>{
                                 "text 6 16 Pour the ",
                                 "text 6 30 concrete for the",
                                 "text 6 54 # 2",
                                 "text 40 54  1d",
                                 "text 6 72 15-Mar-24",
                                 "text 40 72 15-Mar-24",
                                 "text -4 92 >L",
                             }));
    const DrawnText* description = FirstText();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->font.name, "Arial");
    EXPECT_EQ(description->font.size, 8);
    // The mark is the last item, drawn after the box texts, so its font shows whether the painter
    // restored the canvas font.
    const auto* mark = std::get_if<DrawnText>(&Canvas().Items().back());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->font.name, "Small Fonts") << "the mark in the canvas font again";
    EXPECT_EQ(Canvas().FontSize(), 6);
    std::vector<std::string> dividers = Drawn("line");
    dividers.erase(dividers.begin(), dividers.begin() + 4);
    EXPECT_EQ(dividers, (std::vector<std::string>{"line 5 53 75 53 black", "line 5 72 75 72 black",
                                                  "line 40 53 40 91 black"}));
}

TEST_F(PertCellPainter, LargeFontsWithoutARecordedFontKeepTheCanvasFont) {
    F_MAIN1().m1_PertLargeFonts.SetChecked(true);
    Shared().PertFontName = "";
    Paint(1);
    const DrawnText* description = FirstText();
    ASSERT_NE(description, nullptr);
    // The description without its "1) " shows that the large layout is still in use, although name
    // and size of the font stay those of the canvas.
    EXPECT_EQ(description->text, "Dig");
    EXPECT_EQ(description->font.name, "Small Fonts");
    EXPECT_EQ(description->font.size, 6);
}

TEST_F(PertCellPainter, BelowAScaleOf0_7LargeFontsDrawNoDividersAndNoBoxTexts) {
    F_MAIN1().m1_PertLargeFonts.SetChecked(true);
    F_MAIN1().m1_MarkPertCompletion.SetChecked(true);
    SetPredecessors(2, {407, 0, 0, 0, 0});
    MapCell cell = CellOf(2);
    cell[kBoxOut] = 2;
    Paint(2, cell, 0.5F);
    // The coordinates are not scaled; the scale only decides what is left out. Outline, completion
    // mark, >L and link segments remain, in this order.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"line 5 15 75 15 black", "line 75 15 75 90 black",
                                                 "line 75 90 5 90 black", "line 5 90 5 15 black",
                                                 "line 5 15 75 90 black", "text -4 92 >L",
                                                 "line 75 52 80 52 black"}));

    Canvas().Cls();
    F_MAIN1().m1_PertLargeFonts.SetChecked(false);
    Paint(2, cell, 0.5F);
    EXPECT_EQ(Texts().size(), 8U) << "the small layout ignores the scale";
}

TEST(DescriptionWrap, CutsAfterTheLastBlankOrTakesTheStoredCharacters) {
    // 36 different characters and 39 blanks, so a result taken from the stored text can be told
    // from one taken from the displayed text.
    const std::string stored = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" + std::string(39, ' ');
    struct Case {
        std::string text;
        size_t limit;
        std::string first;
        std::string second;
    };
    // A text within the limit stays on one line. Otherwise the cut comes after the last blank
    // within the limit, and the rest is shortened to the limit: "Install roof " leaves "tiles on
    // the nor", 16 characters. With no blank to cut at, both lines come from the stored text and
    // are one character longer, 17 at a limit of 16: A to Q, then R to 7.
    const Case cases[] = {
        {"12) Pour the concrete for the foundations", 25, "12) Pour the concrete ",
         "for the foundations"},
        {"Install roof tiles on the north and south sides", 16, "Install roof ",
         "tiles on the nor"},
        {"12) Short", 25, "12) Short", ""},
        {"Exactly sixteen!", 16, "Exactly sixteen!", ""},
        {"ABCDEFGHIJKLMNOPQRST", 16, "ABCDEFGHIJKLMNOPQ", "RSTUVWXYZ01234567"},
        {"", 16, "ABCDEFGHIJKLMNOPQ", "RSTUVWXYZ01234567"},
        {"ab cdefghijklmnopqrstuvwxyz", 16, "ab ", "cdefghijklmnopqr"},
    };
    for (const Case& c : cases) {
        const DescriptionLines lines = WrapDescription(c.text, c.limit, stored);
        EXPECT_EQ(lines.first, c.first) << c.text;
        EXPECT_EQ(lines.second, c.second) << c.text;
    }
}

// A link word of the map cell and the line it must produce in each layout. Where the two differ,
// the printer's ends at the junction lie one unit higher, such as 47 and 57 against 48 and 58.
struct SegmentCase {
    const char* name;
    MapWord word;
    const char* screen;
    const char* printer;
};

class LinkSegments : public PertCellPainter, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(LinkSegments, StandWhereTheLayoutPutsThemOnScreenAndPaper) {
    const SegmentCase& c = GetParam();
    MapCell cell = CellOf(0);
    cell[c.word] = 1;
    Paint(1, cell);
    EXPECT_EQ(Drawn(), std::vector<std::string>{c.screen});

    Canvas().Cls();
    // A cell without a task has no box to fill, so no task or predecessor record is handed over.
    PaintPertCell(Canvas(), kPrinterCells, {1, 1, nullptr, nullptr, cell, 1});
    EXPECT_EQ(Drawn(), std::vector<std::string>{c.printer});
}

INSTANTIATE_TEST_SUITE_P(
    Words, LinkSegments,
    ::testing::Values(
        SegmentCase{"LeftIn", kLeftIn, "line 0 52 5 52 black", "line 0 52 5 52 black"},
        SegmentCase{"BoxOut", kBoxOut, "line 75 52 80 52 black", "line 75 52 80 52 black"},
        SegmentCase{"AcrossJunction", kAcrossJunction, "line 80 52 90 52 black",
                    "line 80 52 90 52 black"},
        SegmentCase{"RightOut", kRightOut, "line 90 52 100 52 black", "line 90 52 100 52 black"},
        SegmentCase{"ThroughJunction", kThroughJunction, "line 85 48 85 58 black",
                    "line 85 47 85 57 black"},
        SegmentCase{"TurnLeftUp", kTurnLeftUp, "line 80 52 85 47 black", "line 80 52 85 47 black"},
        SegmentCase{"TurnTopRight", kTurnTopRight, "line 85 48 90 53 black",
                    "line 85 47 90 52 black"},
        SegmentCase{"TurnLeftDown", kTurnLeftDown, "line 80 52 85 57 black",
                    "line 80 52 85 57 black"},
        SegmentCase{"TurnBottomRight", kTurnBottomRight, "line 85 58 90 53 black",
                    "line 85 57 90 52 black"},
        SegmentCase{"LaneBottom", kLaneBottom, "line 85 58 85 100 black",
                    "line 85 57 85 100 black"},
        SegmentCase{"LaneTop", kLaneTop, "line 85 0 85 48 black", "line 85 0 85 47 black"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PertCellPainter, ThePrinterCellsUseTheirOwnTextPlacesAndWidths) {
    // A colour other than black is set first, so that the check on the plain lines below can tell
    // black from the canvas's own colour.
    Canvas().SetForeColor(QBColor(12));
    TaskRecord task = ReadTask(2);
    task.Critical = -1;
    WriteTask(2, task);
    // Large fonts, completion marks and a selection are switched on to show that the printer cells
    // keep their labels and draw neither marks nor frame.
    F_MAIN1().m1_PertLargeFonts.SetChecked(true);
    F_MAIN1().m1_MarkPertCompletion.SetChecked(true);
    Shared().MapSelectedColumn = 1;
    // The cell takes pointers to the records, so they are held in locals that outlive the call.
    const TaskRecord record = ReadTask(2);
    const PredecessorRecord predecessors = work_.current.predecessors.Read(2);
    PaintPertCell(Canvas(), kPrinterCells, {1, 1, &record, &predecessors, CellOf(2), 1});
    EXPECT_EQ(Drawn("text"), (std::vector<std::string>{
                                 "text 6 16 2) Pour the ",
                                 "text 6 31 concrete for the",
                                 "text 6 46 # 2",
                                 "text 41 46 Dur:  1d",
                                 "text 6 61 S:15-Mar-24",
                                 "text 41 61 F: 15-Mar-24",
                                 "text 6 76 Pred: ",
                             }));
    const std::vector<std::string> lines = Drawn("line");
    // The critical outline is red as on screen, but 10 wide instead of 2.
    EXPECT_EQ(lines.front(), "line 5 15 75 15 red w10") << "no frame, no completion marks";
    EXPECT_EQ(lines[4], "line 5 45 75 45 black") << "plain lines in black, not the fore colour";
}

}  // namespace
}  // namespace kv::test
