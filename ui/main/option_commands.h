#pragma once
// The Options menu of the main window: each command sets its option's check marks on the
// main window and their copies on the summary and timeline windows, writes the settings file
// and reschedules or redraws as the option needs.

namespace kv {

void InstallOptionCommands();

}  // namespace kv
