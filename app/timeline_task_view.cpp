/*
 * Joins three conditions; the view and row mode are examined only when the window is visible.
 */
#include "app/timeline_task_view.h"

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_timeline2.h"

namespace kv {

bool IsTimelineTaskViewActive() {
    return Forms().Instance<F_Timeline2Form>().Visible() && IsTimeSheetView() &&
           Shared().Rows == RowMode::Tasks;
}

}  // namespace kv
