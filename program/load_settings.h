#pragma once
// Loading the settings at start-up: every option to its default, the settings file over the
// defaults, then the saved window placement.

namespace kv {

// A file that is missing, short or unreadable leaves the defaults of what it lacks; nothing
// is shown. The settings file is not written while its values are applied.
void LoadSettings();

}  // namespace kv
