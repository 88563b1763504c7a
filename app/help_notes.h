#pragma once
// The help commands of the main windows: the note that names the PDF help files, the help
// contents (which show nothing), and the help menus trimmed for the summary window's road.

#include <string_view>

namespace kv {

// "Help", "FAQ" or "QUICK_START" in any case and with blanks around them; any other topic
// gives a note of the location line alone. Goes to the system message box untranslated.
void ShowHelpFileNote(std::string_view topic);
// The program carries no help viewer: says in one line that no help file is installed and
// where the program looks for it, so a help command is never silent.
void ShowHelpContents();
// A help topic's command: the note naming its PDF file when the help file is installed, else
// the line of ShowHelpContents.
void ShowHelpTopic(std::string_view topic);
// Hides Quick Start and FAQ on the main and timeline windows and renames their Help item.
void SimplifyHelpMenus();

}  // namespace kv
