/*
 * Matches the whole shared view key against the scale keys, lower-casing both sides because the
 * scale keys are mixed-case.
 */
#include "app/view_keys.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"

namespace kv {

bool IsTimeSheetView() {
    const std::string key = ToLowerCp1252(Shared().ViewKey);
    for (std::string_view scale : ViewKeys::TimeSheetScales) {
        if (key == ToLowerCp1252(scale)) {
            return true;
        }
    }
    return false;
}

}  // namespace kv
