#pragma once
// Ctrl+S in the summary window saves the project.

namespace kv {

// The window's key-up, which sees every key first: Ctrl+S (S with Ctrl alone) saves the
// project once, and the focus goes back to the control that had it, the title editor when
// none had. The controls' own key-ups leave the save to it, so one press saves once.
void SaveOnSummaryKey(int keyCode, int shift);

}  // namespace kv
