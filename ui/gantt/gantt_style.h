#pragma once
// What sets the Gantt chart on paper apart from the one on the screen, as data: each painter
// runs the same steps on either surface and reads its differences here.

#include <optional>

#include "platform/canvas.h"
#include "platform/color.h"

namespace kv {

// A text's top in the header: a share of the header's height plus a fixed number of units.
struct HeaderRow {
    double ofHeight;
    double units;
    double Top(double headerTop, double headerHeight) const {
        return headerTop + ofHeight * headerHeight + units;
    }
};

struct GanttStyle {
    // The view's recorded font at 8 points for the list, the month labels, the week header and
    // the title, put back afterwards; otherwise the surface's font throughout.
    bool viewFonts;
    // The colour of every frame and line; none draws in the surface's fore colour.
    std::optional<Color> lineColour;
    int criticalBarWidth;
    HeaderRow dayNumber;
    bool dayNumberTrailingBlank;
    HeaderRow weekdayLetter;
    HeaderRow weekNumber;
    double monthLabelTop;
    // In the day scale, a month's label also in the last three columns.
    bool dayLabelsToTheEnd;
    // On a later band of rows the month lines start at the header and reach down the rows.
    bool laterBandMonthLines;
    // "Page n" in the top margin.
    bool pageLabel;
};

inline constexpr GanttStyle kGanttScreen{
    true, std::nullopt, 2, {0.55, 0}, false, {0.75, 0}, {0.55, 0}, 1, false, false, false};
inline constexpr GanttStyle kGanttPaper{false,   Rgb(0, 0, 0), 10,   {0, 11.5}, true, {0, 15},
                                        {0, 11}, 1.5,          true, true,      true};

// The surface's font name and size as a painter found them, put back when it ends; with view
// fonts and a recorded name, the recorded font at 8 points meanwhile.
class GanttFontScope {
  public:
    GanttFontScope(Canvas& canvas, const GanttStyle& style);
    ~GanttFontScope();
    GanttFontScope(const GanttFontScope&) = delete;
    GanttFontScope& operator=(const GanttFontScope&) = delete;

  private:
    Canvas& canvas_;
    std::string name_;
    double size_;
};

}  // namespace kv
