#pragma once
// The surfaces the printing jobs draw on: the printer, and the main window's hidden picture a
// page is drawn into before it is filed or previewed.

#include <string_view>

#include "forms/f_main1.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace kv {

inline Printer& ThePrinter() {
    return *Platform().printer;
}

inline PictureBox& PagePicture() {
    return F_MAIN1().Picture19;
}

// Text at a point of either surface.
inline void PrintAt(Canvas& surface, double x, double y, std::string_view text) {
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

}  // namespace kv
