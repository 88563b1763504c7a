/*
 * Looks up the picker openers installed for the current run.
 */
#include "ui/calendar/picker_openers.h"

namespace kv {

PickerOpeners& InstalledPickerOpeners() {
    return PickerOpenersScope::Installed("picker", "openers");
}

}  // namespace kv
