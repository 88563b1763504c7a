#include "ui/timeline/current_task_display.h"

#include "base/pending.h"

namespace kv {

void ShowCurrentTask() {
    pending("ShowCurrentTask");
}

}  // namespace kv
