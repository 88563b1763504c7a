#pragma once
// The About box. Its caller names itself in the calling-form name first ("F_Main1",
// "F_Summary" or "F_Timeline2", in any letter case); the caller is disabled while the box is
// up, and OK enables and shows it again.

namespace kv {

// Installs the load step and the OK button on the box; once per run.
void InstallAboutBox();

void ShowAbout();

}  // namespace kv
