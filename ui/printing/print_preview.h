#pragma once
// The print preview: the current view's chart filed as page images in preview mode, shown a
// page at a time, paged through the page grid, scrolled by its overlays and, for the PERT
// chart, zoomed between the fitting scale and full size.

#include <cstdint>
#include <filesystem>
#include <string>

namespace kv {

// Files the pages again and shows page 1.
void BuildPrintPreview();
// The scale of the PERT preview pages: 1 at full size, else the page fitted to the viewport.
float ComputePertPreviewScale(int16_t argument);

// "Row  r / R,  Column  c / C,  Sheet  s /  S" of the page shown.
std::string PreviewCaption();
// The file of the page shown, numbered as the current view's filer numbers it.
std::filesystem::path PreviewPageFile();
// Shows the active arrows of the moves possible from the page shown.
void SetPreviewArrows();

enum class PreviewMove { Left, Right, Up, Down };
// Moves to the next page that way, when there is one, and loads it with its caption.
void MovePreviewPage(PreviewMove move);

// The form's events.
void LoadPreview();
void ArrangePreview();
void UnloadPreview();

// The scroll overlays: an arrow click (towards the start -1, towards the end 1), and the
// thumb's drag; the page follows the thumb.
void ScrollPreviewVertically(int direction);
void ScrollPreviewHorizontally(int direction);
void BeginPreviewThumbDrag(bool vertical, double position);
void DragPreviewThumb(bool vertical, double position);
void EndPreviewThumbDrag(bool vertical);

}  // namespace kv
