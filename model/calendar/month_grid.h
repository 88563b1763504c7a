#pragma once
// The month grid of the calendar window: which date each cell holds and how a cell looks.

#include <cstdint>
#include <string>

#include "model/calendar/calendar_state.h"

namespace kv {

// The weeks of the date's month, from the Sunday on or before its first day to the Saturday on
// or after its last (four to six weeks; later weeks stay 0).
MonthGridDates BuildMonthGrid(double date);

// Palette indexes of the 16-colour palette.
struct GridCellLook {
    std::string text;  // the day of the month, blank-signed (" 5"); empty for an empty cell
    int16_t fill = 15;
    int16_t textColour = 0;
    friend bool operator==(const GridCellLook&, const GridCellLook&) = default;
};

// The look of a day cell holding `date` (0 for an empty cell) in the weekday's column of the
// grid of `shownDate`'s month: white for a standard day, yellow for a custom day or a
// repetitive custom weekday, cyan for a holiday or a repetitive non-working weekday; days of
// the neighbouring months in grey.
GridCellLook LookOfGridCell(double date, int16_t weekday, double shownDate);

}  // namespace kv
