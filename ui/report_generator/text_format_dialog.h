#pragma once
// The "Format" dialog: the installed fonts sorted by name, four styles and four sizes; it
// shows the style of the text the report generator last gave the focus, and "OK" gives that
// text the choice, "Set As Default" makes the choice the default style.

#include <string>
#include <vector>

namespace kv {

// Shows the dialog beside the report generator, without holding that window up.
void ShowTextFormatDialog();

// The three lists filled: fonts sorted, sizes with the edited size chosen, styles.
void FillTextFormatFontList();
// The lists and labels show the edited style; a font not installed shows as arial, or the
// first font without arial.
void LoadTextStyleIntoDialog();
// The sample in the font, size and style the three labels show.
void UpdateFontSample();

// Ascending by the codes of the lower-cased characters, a name that begins another first,
// names equal over 1000 characters in their given order.
void SortFontNames(std::vector<std::string>& names);

void InstallTextFormatHandlers();

}  // namespace kv
