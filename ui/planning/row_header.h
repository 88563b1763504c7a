#pragma once
// The planning view's row header: outline numbers (Label11) and row titles (Text2) of the
// visible rows in the pane Picture4, and the promote and demote buttons beside it.

#include <cstdint>

namespace kv {

// Removes the run-time items and places one number and one title for each visible row.
void BuildLabelRowControls();

// Renumbers the rows and fills the row header; a visible row that is not used loses its level.
void DrawLabelRows();

// 0 promotes, 1 demotes the selected row with the rows that go with it, then redraws the
// view that shows the outline.
void PromoteDemoteRow(int16_t direction);

// The clicks and hints of the promote and demote buttons.
void InstallRowHeaderHandlers();

}  // namespace kv
