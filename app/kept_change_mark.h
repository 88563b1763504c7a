#pragma once
// The project-changed mark kept through a step that only shows the project again: the planning
// view selects its cell anew when it is drawn, and a selection marks the project changed.

#include <cstdint>

#include "app/shared_state.h"

namespace kv {

class KeptChangeMark {
  public:
    KeptChangeMark() : mark_(Shared().ProjectChanged) {}
    ~KeptChangeMark() { Shared().ProjectChanged = mark_; }
    KeptChangeMark(const KeptChangeMark&) = delete;
    KeptChangeMark& operator=(const KeptChangeMark&) = delete;

  private:
    int16_t mark_;
};

}  // namespace kv
