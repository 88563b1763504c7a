#pragma once
// The project-changed mark kept through a step that only shows the project again: the planning
// view selects its cell anew when it is drawn, and a selection marks the project changed.

#include <cstdint>

#include "app/shared_state.h"
#include "base/scoped_value.h"

namespace kv {

class KeptChangeMark : ScopedValue<int16_t> {
  public:
    KeptChangeMark() : ScopedValue(Shared().ProjectChanged, Shared().ProjectChanged) {}
};

}  // namespace kv
