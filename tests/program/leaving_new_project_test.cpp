// Leaving the new project the program started with: lost unasked only while it holds what the
// program put in it, whatever the changed mark says.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"
#include "forms/f_main1.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/program/startup_fixture.h"
#include "tests/support/ui_main_run.h"

namespace kv::test {
namespace {

// One row: edit acts on the started project, leave then tries to end the program, and asked says
// whether the save question must come in between.
struct LeavingCase {
    const char* name;
    std::function<void()> edit;
    std::function<void()> leave;
    bool asked;
};

void PrintTo(const LeavingCase& row, std::ostream* out) {
    *out << row.name;
}

class LeavingNewProject : public StartupTest, public ::testing::WithParamInterface<LeavingCase> {};

void RenameTheTask() {
    TextBox& description = F_MAIN1().Text4;
    description.SetFocus();
    // The letters arrive as single key presses in the focused box, so the edit runs through the
    // key handling and not through a plain text assignment.
    for (char key : std::string("Dig")) {
        description.typeKey(key);
    }
}

// Through the main window's Cost button.
void AssignTheResource() {
    F_MAIN1().Command4(2).click();
    F_TaskResourcesForm& costs = F_TaskResources();
    costs.Combo1.selectItem(0);
    costs.Text1.SetFocus();
    costs.Text1.SetText("2");
    costs.Text1.typeKey(Key::Return);
    costs.Command2(1).click();
}

void MarkChanged() {
    // Only the mark is set, with -1 as true; no task or resource is touched, so the save question
    // must not come.
    Shared().ProjectChanged = -1;
}

// The views redraw and select; none of that is an edit.
void LookAtTheTimelineWindow() {
    F_MAIN1().PB1(10).click();
    // Set after the click, so the row holds whatever the view itself does to the mark.
    MarkChanged();
}

void Exit() {
    F_MAIN1().m1_Exit2.click();
}

void ExitFromTheTimelineWindow() {
    F_Timeline2().m3_Exit.click();
}

void CloseTheWindow() {
    F_MAIN1().close();
}

TEST_P(LeavingNewProject, AsksOnlyWhenSomethingWouldBeLost) {
    const LeavingCase& row = GetParam();
    StartWithAResource();
    row.edit();
    if (row.asked) {
        // Queued before leaving, because the box is answered inside the leave call. Cancel is what
        // keeps the program running for the last check of this branch.
        program.Windows().messageBoxes.QueueAnswer(answer::kCancel);
    }
    row.leave();
    const std::vector<ShownMessage>& shown = program.Windows().messageBoxes.Shown();
    if (row.asked) {
        // Stops here when no box came, since the next line reads the first entry.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "Save Changes to new_proj ?");
        EXPECT_FALSE(ProgramEnded(program));
    } else {
        // The streamed prompt is read only when the check fails, and then the list has an entry.
        EXPECT_TRUE(shown.empty()) << shown[0].prompt;
        EXPECT_TRUE(ProgramEnded(program));
    }
}

// Exit and close each appear once with a renamed task and once with the mark alone, so neither
// route can pass by asking every time or not at all.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavingNewProject,
    ::testing::Values(LeavingCase{"RenamedTaskThenExit", RenameTheTask, Exit, true},
                      LeavingCase{"AssignedResourceThenExit", AssignTheResource, Exit, true},
                      LeavingCase{"RenamedTaskThenClose", RenameTheTask, CloseTheWindow, true},
                      LeavingCase{"OnlyMarkedChangedThenExit", MarkChanged, Exit, false},
                      LeavingCase{"TimelineWindowSeenThenExit", LookAtTheTimelineWindow,
                                  ExitFromTheTimelineWindow, false},
                      LeavingCase{"OnlyMarkedChangedThenClose", MarkChanged, CloseTheWindow,
                                  false}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kv::test
