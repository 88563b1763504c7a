#pragma once
// The drawn scroll bars (overlays) that lie over the places of the main window's native
// scroll bars, and the application of a scroll value to the planning or PERT view. The
// native bars keep the views' ranges; the user works only the overlays.

#include <cstdint>

namespace kv {

// Put the overlay over the native bar's place, arrows at both ends and the thumb at the
// start of the track; the native bar is hidden and disabled.
void LayoutVerticalScrollOverlay();
void LayoutHorizontalScrollOverlay();
void ShowScrollOverlays();
void HideScrollOverlays();

// The scroll value of a thumb at `thumbStart` on a track `trackLength` long with buttons of
// side `side`: the share of the track between the arrows, times max, floored, at least 1.
int16_t ScrollValueOfThumb(double thumbStart, double side, double trackLength, int max);

// After the overlays' mouse handlers moved a thumb. The horizontal one does nothing while a
// programmatic change is running; the vertical one applies regardless. Both end the quiet
// change.
void ApplyVerticalScrollThumb();
void ApplyHorizontalScrollThumb();

// Move the current view (planning or PERT) to the scroll value; other views ignore it.
void ApplyHorizontalScrollValue(int16_t value);
void ApplyVerticalScrollValue(int16_t value);

// The Change events of the native bars; the Scroll events have no effect.
void InstallScrollBarHandlers();

}  // namespace kv
