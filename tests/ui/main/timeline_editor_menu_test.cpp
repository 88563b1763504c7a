/*
 * Checks that hooking the timeline window turns its editor's standard context menu off and
 * unhooking turns it on again.
 */
#include "ui/main/timeline_editor_menu.h"

#include <gtest/gtest.h>

#include "forms/f_timeline2.h"
#include "tests/support/ui_main_run.h"

namespace kv::test {
namespace {

TEST(TimelineEditorMenu, TheHookSwitchesTheEditorsStandardMenuWithoutLoadingTheWindow) {
    UiMainRun run;
    TextBox& editor = Forms().Instance<F_Timeline2Form>().Text1;
    HookTimelineWindow();
    EXPECT_FALSE(editor.StandardContextMenu());
    UnhookTimelineWindow();
    EXPECT_TRUE(editor.StandardContextMenu());
    // A second unhook without a hook changes nothing.
    UnhookTimelineWindow();
    EXPECT_TRUE(editor.StandardContextMenu());
    EXPECT_EQ(Forms().FindLoaded("F_Timeline2"), nullptr);
}

}  // namespace
}  // namespace kv::test
