#pragma once
// The commands of the main window's tool strip: the buttons PB1, the icons Picture10 and the
// task field bar's Notes, Links and Cost buttons.

namespace kv {

void InstallToolStripCommands();

}  // namespace kv
