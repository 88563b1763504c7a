#pragma once
// The time-line's metrics for the scale word: columns, legend, button and bar widths, the rows
// the display size level shows; and their set-up with the cursor, the scroll position and the
// drag state put back and the row list rebuilt.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

struct TimeSheetScaleMetrics {
    float timeColumns = 31;
    float legendBaseWidth = 10;
    double navButtonWidth = 2;
    float scrollBarWidth = 1;
    float zoomBarWidth = 10;
    friend bool operator==(const TimeSheetScaleMetrics&, const TimeSheetScaleMetrics&) = default;
};

// By the scale word compared exactly; another word, in other letter case too, gets the month's.
// The day scale's columns are the hours shown on the view start date.
TimeSheetScaleMetrics ScaleMetricsOf(std::string_view scaleWord, int16_t yearsShown,
                                     double viewStartDate);

// The body rows of a display size level; none for a level outside 1 to 7.
std::optional<float> RowsPerScreenOfLevel(int16_t level);

void SetTimeSheetMetrics();

}  // namespace kv
