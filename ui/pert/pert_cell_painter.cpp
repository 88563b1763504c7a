/*
 * Paints one cell of the PERT map on a canvas: a task box with its texts or a link passing
 * through, and the pieces of link line in the cell. PaintPertCell is the way in and draws the
 * selection frame first, on the screen only, then the box, then the link segments. A CellPen holds
 * the cell's corner, so the drawing functions work in units of a hundredth of a cell. The style
 * sets insets, labels and screen-only steps, while menu options and the selected cell are read
 * from the main form and the shared state during painting.
 */
#include "ui/pert/pert_cell_painter.h"

#include <array>
#include <string_view>
#include <utility>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Layout values in thousandths of a cell; a position is rounded to whole units, halves to
// the even neighbour, before it is drawn.
constexpr int kBoxLeft = 50;
constexpr int kBoxWidth = 700;
constexpr int kBoxTop = 150;
constexpr int kBoxHeight = 750;
constexpr int kLinkLevel = kBoxTop + kBoxHeight / 2;
constexpr int kStub = 50;
// 50 + 700 + 50 = 800: the junction spans 800 to 900 with its centre at 850, and the last 100 lead
// to the next cell.
constexpr int kJunctionLeft = kBoxLeft + kBoxWidth + kStub;
constexpr int kJunctionWidth = 100;
constexpr int kJunctionCentre = kJunctionLeft + kJunctionWidth / 2;
constexpr int kJunctionRight = kJunctionLeft + kJunctionWidth;
constexpr int kSecondLineOffset = 150;
constexpr int kSmallPitch = 150;
constexpr int kLargePitch = 190;
constexpr size_t kLargeWrapLimit = 16;
constexpr size_t kOutlineCharacters = 10;
constexpr float kSmallestScaleForLargeTexts = 0.7F;

double Units(int thousandths) {
    return RoundHalfEven(thousandths / 10.0);
}

struct Step {
    double dx, dy;
};

// Keeps references to the canvas and the style, so both must outlive it; of the input it keeps
// only the corner. Column 3, row 2 start at (200, 100).
class CellPen {
  public:
    CellPen(Canvas& canvas, const PertCellStyle& style, const PertCellInput& input)
        : canvas_(canvas),
          style_(style),
          x0_((input.column - 1) * 100.0),
          y0_((input.row - 1) * 100.0) {}

    Canvas& canvas() { return canvas_; }
    const PertCellStyle& style() const { return style_; }
    double x0() const { return x0_; }
    double y0() const { return y0_; }

    // A line from a point of the cell by a step; without a colour in the style's line colour.
    void Line(double x, double y, Step step, std::optional<Color> colour) {
        canvas_.LineStep(x0_ + x, y0_ + y, step.dx, step.dy, colour);
    }
    void PlainLine(double x, double y, Step step) { Line(x, y, step, style_.lineColour); }
    // Segments one after the other from a point.
    template <size_t N>
    void Path(double x, double y, const std::array<Step, N>& steps, Color colour) {
        canvas_.LineStep(x0_ + x, y0_ + y, steps[0].dx, steps[0].dy, colour);
        // Each further segment starts at the canvas's current point, where the one before ended,
        // so nothing may move that point in between.
        for (size_t i = 1; i < N; ++i) {
            canvas_.LineTo(canvas_.CurrentX() + steps[i].dx, canvas_.CurrentY() + steps[i].dy,
                           colour);
        }
    }
    void Text(double x, double y, std::string_view text) {
        canvas_.SetCurrentX(x0_ + x);
        canvas_.SetCurrentY(y0_ + y);
        canvas_.Print(text);
    }

  private:
    Canvas& canvas_;
    const PertCellStyle& style_;
    double x0_;
    double y0_;
};

// The input counts cells within the window, the selection within the map: with map column 4
// leftmost, window column 3 is 4 + 3 - 1 = 6.
bool IsSelected(const PertCellInput& input) {
    const SharedState& shared = Shared();
    return shared.MapFirstColumn + input.column - 1 == shared.MapSelectedColumn &&
           shared.MapFirstRow + input.row - 1 == shared.MapSelectedRow;
}

bool IsMilestone(const TaskRecord& task) {
    return task.Duration + task.DurationUnits < 1;
}

Color BoxColour(const TaskRecord& task) {
    const int16_t flag = F_MAIN1().m1_IndicateImportant.Checked() ? task.Important : task.Critical;
    return QBColor(flag == -1 ? Palette::Red : Palette::Black);
}

void DrawOutline(CellPen& pen, const TaskRecord& task, Color colour) {
    const bool marked = colour == QBColor(Palette::Red);
    pen.canvas().SetDrawWidth(marked ? pen.style().markedOutlineWidth : 1);
    const double left = Units(kBoxLeft);
    const double top = Units(kBoxTop);
    // In both shapes the steps add up to zero, which closes the outline.
    if (IsMilestone(task)) {
        // The two right-hand corners cut off: 0.85 and 0.15 of the width, 0.2 and 0.6 of the
        // height.
        pen.Path<6>(left, top,
                    {{{59.5, 0}, {10.5, 15}, {0, 45}, {-10.5, 15}, {-59.5, 0}, {0, -75}}}, colour);
    } else {
        pen.Path<4>(left, top, {{{70, 0}, {0, 75}, {-70, 0}, {0, -75}}}, colour);
    }
    pen.canvas().SetDrawWidth(1);
}

void DrawCompletionMarks(CellPen& pen, const TaskRecord& task, Color colour) {
    // The percentage lies in the resources store under the task's slot, so the slot is looked up
    // by ID first; 0 means not found.
    const int16_t record = FindTaskById(task.ID);
    if (record == 0) {
        return;
    }
    const int16_t percent = Work().current.resources.Read(record).PercentComplete;
    if (percent <= 0) {
        return;
    }
    // A milestone's top and bottom edges end at 59.5, where the corners are cut, so its diagonals
    // end there too. Any percentage above 0 gives one diagonal, and exactly 100 adds the second to
    // make a cross.
    const double width = IsMilestone(task) ? 59.5 : 70;
    pen.Line(Units(kBoxLeft), Units(kBoxTop), {width, 75}, colour);
    if (percent == 100) {
        pen.Line(Units(kBoxLeft), Units(kBoxTop + kBoxHeight), {width, -75}, colour);
    }
    pen.canvas().SetDrawWidth(1);
}

// The duration in days whatever unit the calendar window shows; its choice is put back.
std::string DurationInDays(const TaskRecord& task) {
    ControlArray<OptionButton>& unit = F_Calendar().Option1;
    const bool days = unit(0).Value();
    unit(0).SetValue(true);
    std::string text = FormatDuration(task.Duration, task.DurationUnits);
    unit(0).SetValue(days);
    // The second option is written too, since choosing days may have cleared it; any choice other
    // than days comes back as the second.
    unit(1).SetValue(!days);
    return text;
}

std::string DateText(double date) {
    return FormatTimescaleLabel(date, "DD-MMM-YY");
}

std::string OutlineNumberOf(const TaskRecord& task) {
    return GetOutlineNumber(FindTaskById(task.ID)).substr(0, kOutlineCharacters);
}

// Lists IDs, not slot numbers: slots 3 and 7 holding IDs 12 and 15 give " 12, 15". Values above
// 200 are left to the >L mark and those below 1 are skipped. A blocked diagonal puts ** in front,
// even with no predecessor to list.
std::string PredecessorList(const PredecessorRecord& predecessors, const MapCell& cell) {
    std::string list = cell[kDiagonalBlocked] != 0 ? "**" : "";
    for (const int16_t value : predecessors.Slots()) {
        if (value >= 1 && value <= 200) {
            list += " " + std::to_string(Work().current.tasks.Read(value).ID) + ",";
        }
    }
    if (!list.empty() && list.back() == ',') {
        list.pop_back();
    }
    return list;
}

// Where the texts of the box stand for a row pitch.
struct TextRows {
    int inset;
    int pitch;

    double Left() const { return Units(kBoxLeft + inset); }
    double Right() const { return Units(kBoxLeft + inset + kBoxWidth / 2); }
    double FirstLine() const { return Units(kBoxTop + inset); }
    double SecondLine() const { return Units(kBoxTop + inset + kSecondLineOffset); }
    // Added up before rounding: with inset 10 and pitch 150, row 2 is 150 + 10 + 300 = 460, drawn
    // at 46.
    double Row(int k) const { return Units(kBoxTop + inset + k * pitch); }
};

// The dividers of the rows from box top + first × pitch, and the vertical one between halves.
void DrawDividers(CellPen& pen, int pitch, int first, int last) {
    for (int k = first; k <= last; ++k) {
        pen.PlainLine(Units(kBoxLeft), Units(kBoxTop + k * pitch), {70, 0});
    }
    // Two rows long: at pitch 150 from row 2 it runs from 450 to 750, which leaves row 4 whole for
    // the predecessor list.
    pen.PlainLine(Units(kBoxLeft + kBoxWidth / 2), Units(kBoxTop + first * pitch),
                  {0, Units(2 * pitch)});
}

void DrawDescription(CellPen& pen, const TextRows& rows, const std::string& text, size_t limit,
                     const TaskRecord& task) {
    const DescriptionLines lines = WrapDescription(text, limit, task.Description);
    pen.Text(rows.Left(), rows.FirstLine(), lines.first);
    pen.Text(rows.Left(), rows.SecondLine(), lines.second);
}

void DrawSmallTexts(CellPen& pen, const PertCellInput& input) {
    const PertCellStyle& style = pen.style();
    const TaskRecord& task = *input.task;
    const TextRows rows{style.textInset, kSmallPitch};
    DrawDividers(pen, kSmallPitch, 2, 4);
    DrawDescription(pen, rows, std::to_string(task.ID) + ") " + TrimBlanks(task.Description),
                    style.wrapLimit, task);
    pen.Text(rows.Left(), rows.Row(2), style.outlineLabel + OutlineNumberOf(task));
    pen.Text(rows.Right(), rows.Row(2), "Dur: " + DurationInDays(task) + "d");
    pen.Text(rows.Left(), rows.Row(3), "S:" + DateText(task.Start));
    pen.Text(rows.Right(), rows.Row(3), style.finishLabel + DateText(task.End));
    pen.Text(rows.Left(), rows.Row(4), "Pred: " + PredecessorList(*input.predecessors, input.cell));
}

void DrawLargeTexts(CellPen& pen, const PertCellInput& input) {
    Canvas& canvas = pen.canvas();
    const TaskRecord& task = *input.task;
    // Put back at the end, so the >L mark and the cells painted next do not take over the large
    // font.
    const Font font = canvas.GetFont();
    const std::string& pertFont = Shared().PertFontName;
    if (!pertFont.empty()) {
        canvas.SetFontName(pertFont);
        canvas.SetFontSize(kPertLargeFontSize);
    }
    if (input.scale >= kSmallestScaleForLargeTexts) {
        const TextRows rows{pen.style().textInset, kLargePitch};
        DrawDividers(pen, kLargePitch, 2, 3);
        DrawDescription(pen, rows, TrimBlanks(task.Description), kLargeWrapLimit, task);
        pen.Text(rows.Left(), rows.Row(2), "# " + OutlineNumberOf(task));
        pen.Text(rows.Right(), rows.Row(2), DurationInDays(task) + "d");
        pen.Text(rows.Left(), rows.Row(3), DateText(task.Start));
        pen.Text(rows.Right(), rows.Row(3), DateText(task.End));
    }
    canvas.SetFont(font);
}

bool HasInterprojectPredecessor(const PredecessorRecord& predecessors) {
    for (const int16_t value : predecessors.Slots()) {
        if (value > 200) {
            return true;
        }
    }
    return false;
}

void DrawTaskBox(CellPen& pen, const PertCellInput& input) {
    const TaskRecord& task = *input.task;
    const Color colour = BoxColour(task);
    DrawOutline(pen, task, colour);
    const bool screen = pen.style().screenSteps;
    if (screen && F_MAIN1().m1_MarkPertCompletion.Checked()) {
        DrawCompletionMarks(pen, task, colour);
    }
    const bool large = screen && F_MAIN1().m1_PertLargeFonts.Checked();
    if (large) {
        DrawLargeTexts(pen, input);
    } else {
        DrawSmallTexts(pen, input);
    }
    if (HasInterprojectPredecessor(*input.predecessors)) {
        const TextRows rows{pen.style().textInset, large ? kLargePitch : kSmallPitch};
        // Stands 100 left of the texts: inset 10 gives 50 + 10 - 100 = -40, outside the cell. Row
        // 4 is the predecessor row in the small layout; in the large one it starts at 910 plus the
        // inset, below the box's end at 900.
        pen.Text(Units(kBoxLeft + rows.inset - 100), rows.Row(4), ">L");
    }
}

// Each map word above 0 adds its own segment, so a cell can show several, such as one across the
// junction and one through it. The outer ones end at the cell's edges, where the neighbour's go
// on.
void DrawLinkSegments(CellPen& pen, const MapCell& cell) {
    const PertCellStyle& style = pen.style();
    const double level = Units(kLinkLevel);
    const double centre = Units(kJunctionCentre);
    const double top = Units(style.junctionTop);
    const double bottom = Units(style.junctionBottom);
    // Half the junction, 5 units, both across and up or down. With the level at 52, the diagonals
    // meet the upright lines when the style's junction top and bottom are drawn at 47 and 57.
    const double corner = Units(kJunctionWidth / 2);
    struct Segment {
        MapWord word;
        double x, y;
        Step step;
    };
    const std::array<Segment, 11> segments = {{
        {kLeftIn, 0, level, {Units(kStub), 0}},
        {kBoxOut, Units(kBoxLeft + kBoxWidth), level, {Units(kStub), 0}},
        {kAcrossJunction, Units(kJunctionLeft), level, {Units(kJunctionWidth), 0}},
        {kRightOut, Units(kJunctionRight), level, {Units(1000 - kJunctionRight), 0}},
        {kThroughJunction, centre, top, {0, Units(kJunctionWidth)}},
        {kTurnLeftUp, Units(kJunctionLeft), level, {corner, -corner}},
        {kTurnTopRight, centre, top, {corner, corner}},
        {kTurnLeftDown, Units(kJunctionLeft), level, {corner, corner}},
        {kTurnBottomRight, centre, bottom, {corner, -corner}},
        {kLaneBottom, centre, bottom, {0, Units(1000 - style.junctionBottom)}},
        {kLaneTop, centre, 0, {0, Units(style.junctionTop)}},
    }};
    for (const Segment& segment : segments) {
        if (cell[segment.word] > 0) {
            pen.PlainLine(segment.x, segment.y, segment.step);
        }
    }
}

}  // namespace

// Breaks after the last blank among the first limit characters. With limit 16, "Install the new
// heating system" breaks after the blank at index 15, which leaves "heating system" for the second
// line. What exceeds limit there is dropped.
DescriptionLines WrapDescription(const std::string& text, size_t limit,
                                 const std::string& storedDescription) {
    size_t taken = 0;
    std::optional<size_t> lastBlank;
    while (taken < text.size()) {
        if (text[taken] == ' ') {
            lastBlank = taken;
        }
        ++taken;
        if (taken == limit) {
            break;
        }
    }
    // A text of exactly limit characters still fits on one line. An empty text goes on to the
    // stored description below.
    if (!text.empty() && taken == text.size()) {
        return {text, ""};
    }
    if (!lastBlank) {
        // The added blanks let a short description be cut at 17 too, as substr throws when it
        // starts past the end. These lines are 17 long whatever the limit.
        const std::string stored = storedDescription + std::string(34, ' ');
        return {stored.substr(0, 17), stored.substr(17, 17)};
    }
    return {text.substr(0, *lastBlank + 1), text.substr(*lastBlank + 1, limit)};
}

void PaintPertCell(Canvas& canvas, const PertCellStyle& style, const PertCellInput& input) {
    CellPen pen(canvas, style, input);
    if (style.screenSteps) {
        canvas.SetDrawWidth(2);
        if (IsSelected(input)) {
            canvas.LineStep(pen.x0(), pen.y0(), 100, 100, QBColor(Palette::Blue), LineShape::Box);
        }
        canvas.SetDrawWidth(1);
    }
    // Above 0 is a task, below 0 a link running through, 0 neither. The task and predecessor
    // pointers are read only for a task, so they may be null otherwise.
    const int16_t kind = input.cell[kCellTask];
    if (kind > 0) {
        DrawTaskBox(pen, input);
    } else if (kind < 0) {
        // Bridges the place of a box, from 5 to 75 units, between the stub on the left and the one
        // on the right.
        pen.PlainLine(Units(kBoxLeft), Units(kLinkLevel), {Units(kBoxWidth), 0});
    }
    DrawLinkSegments(pen, input.cell);
}

void PaintTaskBoxes(int16_t column, int16_t row, const TaskRecord& task,
                    const PredecessorRecord& predecessors, const MapCell& cell, float scale) {
    PaintPertCell(F_MAIN1().Picture1, kScreenCells,
                  {column, row, &task, &predecessors, cell, scale});
}

}  // namespace kv
