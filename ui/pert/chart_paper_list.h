#pragma once
// The chart print dialog's lists: the printers, with the graphics entry last in the PERT view,
// and the paper sizes the chosen printer takes, or the page size classes of page pictures.

#include <cstdint>

#include "platform/list_controls.h"

namespace kv {

inline constexpr const char* kGraphicsEntry = "Graphics File .BMP Format";

// Fills the printer list with the installed printers in the system's order and, when asked,
// the graphics entry; no click fires. Gives the entry of the current printer (the last of its
// name), 0 when no entry is.
int ListChartPrinters(bool withGraphicsEntry);
// True while the graphics entry is the chosen one.
bool GraphicsEntryChosen();

// Adds the three page size classes of page pictures and selects the page set-up's (none for
// another letter).
void ListPictureClasses(ComboBox& papers);
// Adds the sizes the current printer takes, tried in order, and selects the loaded one, else
// entry `fallback`; the printer keeps its paper. Gives the last entry's index, -1 for none.
int16_t ListPrinterPapers(ComboBox& papers, int fallback);

// Fills the paper list for the chosen printer entry with the sizes the printer takes, tried in
// order, and selects the loaded one (else entry 1, when there is one); the printer keeps its
// paper. Gives the last entry's index, -1 when the printer took none or no printer is chosen.
// For the graphics entry: the three page size classes, the page set-up's selected, and 0.
int16_t FillPaperSizeList();

}  // namespace kv
