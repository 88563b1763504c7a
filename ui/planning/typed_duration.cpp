/*
 * Parses a typed duration and saves the settings only when the parse switched the default time
 * unit.
 */
#include "ui/planning/typed_duration.h"

#include "files/save_settings.h"
#include "model/calendar/duration_text.h"

namespace kv {

std::string ReadTypedDuration(std::string_view text, int16_t& days, int16_t& units,
                              int16_t defaultDaysFlag) {
    TypedDuration read = ParseDurationText(text, days, units, defaultDaysFlag);
    if (read.unitSwitched) {
        SaveSettings();
    }
    // A member of a local object would be copied on return without the explicit move.
    return std::move(read.text);
}

}  // namespace kv
