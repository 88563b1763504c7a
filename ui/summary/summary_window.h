#pragma once
// The summary window itself: loading, the layout by window size, resizing and closing.

namespace kv {

// The window's first load: Tab reaches only the four values and the comments, and the texts
// are translated.
void LoadSummaryForm();

// Lays the window out for its size; a window smaller than the design is laid out as one of the
// design size, a larger one gives the extra width to the list and the extra height to both
// frames, the comments and the list.
void LayoutSummaryForm();

// Keeps the open-maximized preference in step with the window, then lays it out and refreshes
// it.
void ResizeSummaryForm();

}  // namespace kv
