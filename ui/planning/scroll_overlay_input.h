#pragma once
// The mouse on the drawn scroll overlays: the thumb is dragged and applied on release, a
// release on the track pages towards it, a release on an arrow steps one scroll value. No
// busy guard: a thumb can move while another change runs.

namespace kv {

void InstallScrollOverlayHandlers();

}  // namespace kv
