#pragma once
// Places the report generator's strip, tabs and the controls of the open tab for the
// window's size and the chosen report.

namespace kv {

// Lets events run between groups of moves; the style the format dialog edits stays as it
// was, whichever box a move gives the focus meanwhile.
void LayoutReportWindow();

}  // namespace kv
