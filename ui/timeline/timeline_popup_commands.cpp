/*
 * Each row command passes its own name to pending and does nothing else here.
 */
#include "ui/timeline/timeline_popup_commands.h"

#include "base/pending.h"

namespace kv {

void InsertTaskFromGrid() {
    pending("InsertTaskAtRow");
}

void DeleteTaskFromGrid() {
    pending("DeleteTaskAtRow");
}

void InsertOutlineItemFromGrid() {
    pending("InsertOutlineItemAtRow");
}

void DeleteOutlineItemFromGrid() {
    pending("DeleteOutlineItemAtRow");
}

}  // namespace kv
