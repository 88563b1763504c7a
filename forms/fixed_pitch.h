#pragma once

#include "platform/look.h"

namespace kv {

// Lists, drop-downs and entry fields line their columns up in a fixed-pitch font.
inline void UseFixedPitch(Styled& control) {
    control.SetFontName("Courier");
    control.SetFontSize(9.75);
}

}  // namespace kv
