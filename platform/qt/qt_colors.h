#pragma once
// The window system's colours as Qt colours.

#include <QColor>

#include "platform/color.h"

namespace kv {

// Button face and text, window background and text follow the application's palette, so a
// window in its design colours looks like the desktop's; other system colours and plain
// colours are drawn as they are.
QColor ToQColor(Color color);

}  // namespace kv
