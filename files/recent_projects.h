#pragma once
// The recent-project list: the last four project files opened or saved under a new name,
// newest first, kept in kesvan.hst in the program folder.

#include "app/file_names.h"
#include "base/result.h"

namespace kv {

// Reads the list file at start-up. A missing or damaged file gives an empty or partial list;
// a count above four reads four entries. Something at its place that is no list file (a
// folder, a pipe, a file far too large) leaves the list as it was and is the error.
[[nodiscard]] Status ReadHistoryFile();

// Writes the counted entries, replacing the list file.
[[nodiscard]] Status WriteHistoryFile();

// Shows the counted entries as the History items of the main window's File menu (the file
// name alone for a project in the program folder, else folder and name) and hides the others.
void RefreshHistoryMenus();

// Puts the project at the top of the list, unless it is the top entry already (same folder
// and file name), refreshes the History menus and writes the list file. The folder is listed
// named from the root (see WholePathText), so a file has one entry that opens it from any
// working folder. A project whose path the list file would not give back as it is (a folder
// longer than its 100 characters, say) is refused, naming it and the reason, and the list
// stays as it was.
[[nodiscard]] Status AddHistoryEntry(FilePathParts project);

}  // namespace kv
