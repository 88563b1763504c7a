#include "ui/timeline/timeline_task_commands.h"

#include "base/pending.h"

namespace kv {

void ChangeTimelineOutlineLevel(int16_t /*direction*/) {
    pending("ChangeTimelineOutlineLevel");
}

}  // namespace kv
