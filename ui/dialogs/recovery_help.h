#pragma once
// The recovery help F_Recover: where the backup copies of every save lie, how they are named
// and how to get a project back from one. Each main window's Data Recovery item opens it.

#include <string>

namespace kv {

// Shows the help without waiting for it; the opener has disabled its own window.
void ShowRecoveryWindow();

// The help's fifteen lines, each ended by a line feed and a carriage return; the sixth names
// the backup folder of this program folder.
std::string RecoveryHelpText();

void InstallRecoveryHelpHandlers();

}  // namespace kv
