#include "ui/main/timeline_editor_menu.h"

#include "forms/f_timeline2.h"

namespace kv {

// The window's Load and Unload and the shut-down call these: reaching the window must not load
// it again.
void HookTimelineWindow() {
    Forms().Instance<F_Timeline2Form>().Text1.SetStandardContextMenu(false);
}

void UnhookTimelineWindow() {
    Forms().Instance<F_Timeline2Form>().Text1.SetStandardContextMenu(true);
}

}  // namespace kv
