#pragma once
// The saved sizes and places of the timeline and main windows.

namespace kv {

// Applies the saved values one after the other while each passes its test; when one fails,
// both windows take 9600 x 7200 twips in the middle of the screen instead.
void RestoreWindowPlacement();

// The summary window at its saved size (9600 x 7200 when either is 100 or less), centred.
void PlaceSummaryWindow();

}  // namespace kv
