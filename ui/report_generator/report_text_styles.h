#pragma once
// The four report text styles on the report generator's boxes and the printer: the body
// (data-screen) style on the hidden Text1 and the preview, the title, header and footer
// styles on their boxes; the header and footer boxes cut into lines and filled back.

#include <array>
#include <string>

#include "app/settings_file.h"

namespace kv {

class Styled;

void ApplyStyleToText(const TextStyle& style, Styled& text);

// The edited style into the style that the target names, and that text restyled.
void ApplyTextStyle();
// The font of the target's box into the edited style.
void CaptureTextStyle();
// The four boxes get their styles and the margin up-downs the stored margins.
void ApplyStylesToReportWindow();
// The printer's font from the style.
void SetPrinterFont(const TextStyle& style);

// Header lines at indexes 0 to 9, footer lines at 10 to 19, as the options keep them.
using HeaderFooterLines = std::array<std::string, 20>;
// Empties all twenty and fills up to five header lines from Text3 and up to five footer
// lines from Text4, as many as each box shows (an empty box shows one).
void SplitHeaderFooterLines(HeaderFooterLines& lines, int32_t& headerCount, int32_t& footerCount);
// The header and footer boxes from the kept lines, blank ones left out.
void RestoreHeaderFooterText();

// The style the focus or the open tab gives the format dialog to edit.
void SelectTextStyleTarget(const char* target);

}  // namespace kv
