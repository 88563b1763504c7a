#pragma once
// Rebuilding the chosen report: the filter frame of the window's flavour, the builder, the
// data boxes the report uses enabled, the scroll range of the preview and the preview.

namespace kv {

// Does nothing while the window fills its report list or puts saved boxes back.
void UpdateReport();

// The preview follows the scroll bar, kept within the report's last screen.
void ScrollReportPreview();

}  // namespace kv
