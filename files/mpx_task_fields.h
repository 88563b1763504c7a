#pragma once
// The fields of an MPX task record that other planners write in forms of their own: durations
// with their units and predecessors with link types and lags.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/mpx_settings.h"

namespace kv {

// Days and quarter-hour units of a duration text: a number in the file's decimal form and a
// unit in one of the languages planners write (m, h, d, w, mo in English, t for days in German,
// j in French, ..., each also elapsed with "e"); a bare number is in the default time unit.
std::optional<std::pair<double, double>> ReadDuration(std::string_view input,
                                                      const MpxSettings& settings,
                                                      int16_t unitsPerStandardDay);

// The unit of a duration text whose number reads but whose unit is none of those; nothing
// otherwise.
std::optional<std::string> UnknownDurationUnit(std::string_view input, const MpxSettings& settings);

// The units read, for the user whose file has another: "m, min, mn (minutes), h, ...".
std::string DurationUnitsRead();

// A predecessor piece: the task ID, then what this program cannot hold, a link type other than
// finish-to-start (in English or German letters: 2SS, 2AA) or a lag, which is dropped.
struct LinkPiece {
    int32_t id = 0;
    bool dropped = false;
};

// Nothing when the piece is no link.
std::optional<LinkPiece> ReadLinkPiece(std::string_view input, const MpxSettings& settings,
                                       int16_t unitsPerStandardDay);

}  // namespace kv
