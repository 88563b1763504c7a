#pragma once
// The window system's colours as Qt colours.

#include <QColor>
#include <QPalette>

#include "platform/color.h"

namespace kv {

// Button face and text, window background and text follow the application's palette, so a
// window in its design colours looks like the desktop's; other system colours and plain
// colours are drawn as they are.
QColor ToQColor(Color color);

// A text colour shown while the widget is enabled; disabled, it takes the desktop's greyed
// text, as the user expects of a control that takes no input.
void SetEnabledTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);

}  // namespace kv
