#pragma once
// The preview of the report generator: the report's three column heading lines fixed at the
// top of Picture4, the body lines under them from the scroll position on, in the data-screen
// style, each field at its column stop and each coded line cut to its room.

namespace kv {

// Draws anew from the store. It lets events run before each field; a pass begun meanwhile
// (a scroll, a new style) has drawn the box from the start, so this one ends there.
void RenderReportOnScreen();

}  // namespace kv
