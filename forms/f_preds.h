#pragma once
// The predecessor-list window: never shown, it anchors the notes window.

#include "forms/registry.h"
#include "platform/controls.h"

namespace kv {

class F_PREDSForm : public Form {
  public:
    F_PREDSForm() : Form("F_PREDS") {
        SetCaption("Predecessors");
        Move(0, 0, 5000, 3000);
    }
};

inline F_PREDSForm& F_PREDS() {
    return Forms().Loaded<F_PREDSForm>();
}

}  // namespace kv
