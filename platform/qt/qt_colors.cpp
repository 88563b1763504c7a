/*
 * Maps program colours to Qt ones, taking four system colours from the application's palette as it
 * stands at the call and unpacking the rest from a number.
 */
#include "platform/qt/qt_colors.h"

#include <QApplication>
#include <QPalette>

#include "platform/look.h"

namespace kv {

QColor ToQColor(Color color) {
    const QPalette palette = QApplication::palette();
    if (color == kButtonFace) {
        return palette.color(QPalette::Window);
    }
    if (color == kButtonText) {
        return palette.color(QPalette::WindowText);
    }
    if (color == kWindowBackground) {
        return palette.color(QPalette::Base);
    }
    if (color == kWindowText) {
        return palette.color(QPalette::Text);
    }
    // Red is the lowest byte and blue the third, so 0x0000FF gives QColor(255, 0, 0).
    const auto rgb = static_cast<uint32_t>(DrawnRgb(color));
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

void SetEnabledTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    // The other two groups leave this one alone, so a colour set earlier would stay without this.
    palette.setColor(QPalette::Disabled, role,
                     QApplication::palette().color(QPalette::Disabled, role));
}

}  // namespace kv
