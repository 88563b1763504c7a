#pragma once
// Writing the settings file from the options as they stand.

#include "app/settings_file.h"

namespace kv {

// The options as the windows' check marks and the subsystems' state hold them.
SettingsValues CurrentSettings();

// Replaces kesvan.prf with the current options; nothing while the settings are being loaded.
// A failure leaves the old file whole and is told.
void SaveSettings();

}  // namespace kv
