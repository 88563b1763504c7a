#pragma once
// The load bars of the time-line's resource modes from the load file of the shown scale, on
// the screen (PictureGrid1), the printer or the page picture (Picture19): one routine a kind of
// scale, given the surface, with the members named for each. Rows from the top row on, as many
// as the rows per screen; the surface scaled in chart units. An error when the load file cannot
// be read; the caller then goes on without the bars.

#include <cstdint>

#include "base/result.h"
#include "platform/canvas.h"

namespace kv {

// Week and month, the days firstDay .. firstDay + days - 1 of the day file: each day's column
// shared by its working quarter-hours alone.
[[nodiscard]] Status PaintLoadByDays(Canvas& surface, double firstDay, int16_t days);
[[nodiscard]] Status PaintTimeSheetLoadByDays(double& firstDay, int16_t& days);
[[nodiscard]] Status PrintLoadByDays(double& firstDay, int16_t& days);
[[nodiscard]] Status DrawPictureLoadByDays(double& firstDay, int16_t& days);

// Day: the quarter-hours of the hours shown from firstHour (hour h is the clock hour h - 1), a
// column an hour. The other arguments are the callers' and unused.
[[nodiscard]] Status PaintLoadDay(Canvas& surface, int16_t firstHour);
[[nodiscard]] Status PaintTimeSheetLoadDay(double& date, int16_t& firstHour, int16_t& lastHour,
                                           int16_t& rawFirstHour, int16_t& rawLastHour);
[[nodiscard]] Status PrintLoadDay(double& date, int16_t& firstHour, int16_t& lastHour,
                                  int16_t& rawFirstHour, int16_t& rawLastHour);
[[nodiscard]] Status DrawPictureLoadDay(double& date, int16_t& firstHour, int16_t& lastHour,
                                        int16_t& rawFirstHour, int16_t& rawLastHour);

// Year: days 1 .. days of the year file, 30 days a column.
[[nodiscard]] Status PaintLoadYear(Canvas& surface, int16_t days);
[[nodiscard]] Status PaintTimeSheetLoadYear(double& firstDay, int16_t& days);
[[nodiscard]] Status PrintLoadYear(double& firstDay, int16_t& days);
[[nodiscard]] Status DrawPictureLoadYear(double& firstDay, int16_t& days);

// Quarter: the quarter's days over 12 columns; nothing for no days.
[[nodiscard]] Status PaintLoadQuarter(Canvas& surface, int16_t days);
[[nodiscard]] Status PaintTimeSheetLoadQuarter(double& firstDay, int16_t& days);
[[nodiscard]] Status PrintLoadQuarter(double& firstDay, int16_t& days);
[[nodiscard]] Status DrawPictureLoadQuarter(double& firstDay, int16_t& days);

}  // namespace kv
