#pragma once
// One cell of the PERT chart: the selection frame, the task box with its texts, completion
// marks and interproject mark, the line of a link crossing the cell, and the link segments the
// map grid routes through it. A cell is 100 x 100 units; the caller scales the canvas.

#include <cstdint>
#include <optional>
#include <string>

#include "model/planning/map_grid.h"
#include "platform/canvas.h"
#include "records/task_records.h"

namespace kv {

// The margin in units around the visible cells when the canvas or the page is scaled to them.
inline constexpr double kPertChartMargin = 10;
// The point size of the PERT font under Large Fonts.
inline constexpr double kPertLargeFontSize = 8;

// What sets the screen's cells apart from the printer's: the screen-only steps, the outline
// width of a marked box, the colour of the plain lines and the layout values the printer moves.
// Layout values are thousandths of a cell.
struct PertCellStyle {
    // The selection frame, the completion marks and the large-font layout.
    bool screenSteps;
    // Of the crossing line, dividers and link segments; none draws in the canvas's fore colour.
    std::optional<Color> lineColour;
    int markedOutlineWidth;
    int textInset;
    int junctionTop;
    int junctionBottom;
    size_t wrapLimit;
    const char* outlineLabel;
    const char* finishLabel;
};

inline constexpr PertCellStyle kScreenCells{true, std::nullopt, 2, 5, 475, 575, 25, "ID: ", "F:"};
inline constexpr PertCellStyle kPrinterCells{false, Rgb(0, 0, 0), 10,   10,   470,
                                             570,   16,           "# ", "F: "};

// What one call draws: the cell's place among the visible cells (from 1), the task and its
// predecessors (read only when a task sits in the cell), the map cell and the drawing's scale.
struct PertCellInput {
    int16_t column = 1;
    int16_t row = 1;
    const TaskRecord* task = nullptr;
    const PredecessorRecord* predecessors = nullptr;
    MapCell cell{};
    float scale = 1;
};

// Draws the cell on the canvas; gives back the canvas's font and line width as it found them
// and the calendar's unit choice, which the duration text borrows.
void PaintPertCell(Canvas& canvas, const PertCellStyle& style, const PertCellInput& input);

// The screen's cell on the PERT canvas.
void PaintTaskBoxes(int16_t column, int16_t row, const TaskRecord& task,
                    const PredecessorRecord& predecessors, const MapCell& cell, float scale);

// The two description lines of a box: cut after the last blank within `limit` characters; a
// text without a blank there takes characters 1-17 and 18-34 of the stored description.
struct DescriptionLines {
    std::string first;
    std::string second;
};
DescriptionLines WrapDescription(const std::string& text, size_t limit,
                                 const std::string& storedDescription);

}  // namespace kv
