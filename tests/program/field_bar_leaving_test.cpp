// The main window's task field boxes left by a road that takes no focus from them (Ctrl+S, a
// menu item): what leaving the box by a click would do comes first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/shared_state.h"
#include "files/project_file_parser.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

// One task lasting a day, in the planning view.
class FieldBarLeaving : public OpenProjectTest<TestProgram> {
  protected:
    FieldBarLeaving() {
        MakeProject("plan", {{"Walls", {Task("Frame")}, {"Walls"}}});
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        ShowEntryView(-1);
        Shared().ProjectChanged = 0;
        F_MAIN1().m1_DatePicker.SetChecked(false);
    }

    // The box emptied and the text typed, as keys.
    static void TypeInto(TextBox& box, const std::string& text) {
        box.click();
        box.typeKey(Key::End);
        for (size_t letters = box.Text().size(); letters > 0; --letters) {
            box.typeKey(Key::Back);
        }
        box.typeText(text);
    }

    // The percent box's field pressed and the text typed there.
    static void TypePercent(const std::string& text) {
        ComboBox& box = F_MAIN1().Combo2;
        box.mouseDown(MouseButton::Left, 0, 0, 0);
        box.mouseUp(MouseButton::Left, 0, 0, 0);
        box.editText(text, static_cast<int>(text.size()));
    }

    struct SavedDates {
        double start = 0;
        int16_t duration = 0;
        int16_t percent = 0;
    };
    // The first task's start, duration and percent as the saved project file holds them.
    SavedDates SavedTask() {
        std::ifstream in(ProjectPath(), std::ios::binary);
        const std::string project{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        Result<ProjectFileReading> read = ParseProjectFile(project, {});
        if (!read || read->content.Subprojects.empty() ||
            read->content.Subprojects[0].Tasks.empty()) {
            ADD_FAILURE() << "no task saved";
            return {};
        }
        const ProjectFileTask& task = read->content.Subprojects[0].Tasks[0];
        return {task.Task.Start, task.Task.Duration, task.Resources.PercentComplete};
    }
};

TEST_F(FieldBarLeaving, CtrlSSavesTheStartDateTypedInItsBox) {
    const double start = Work().current.tasks.Read(1).Start;
    TypeInto(F_MAIN1().Text6, Platform().dateFormat->Format(static_cast<int32_t>(start + 7)));
    ASSERT_TRUE(F_MAIN1().Text6.typeKey('S', ShiftFlag::Ctrl));
    EXPECT_EQ(SavedTask().start, start + 7);
}

// The percent shown is saved by Ctrl+S, whose key stays with the box, and by the tool strip's
// Save, which takes the keyboard from it.
TEST_F(FieldBarLeaving, EverySaveWritesThePercentTypedInItsBox) {
    TypePercent("40");
    ASSERT_TRUE(F_MAIN1().Combo2.typeKey('S', ShiftFlag::Ctrl));
    EXPECT_EQ(SavedTask().percent, 40);
    EXPECT_TRUE(F_MAIN1().Combo2.HasFocus());
    TypePercent("60");
    ASSERT_TRUE(F_MAIN1().Picture10(1).click());
    EXPECT_EQ(SavedTask().percent, 60);
    EXPECT_TRUE(Boxes().Shown().empty());
}

// A click elsewhere warns that a duration typed without Enter is not applied; a menu item warns
// the same before its command, and the box's later leaving warns no more.
TEST_F(FieldBarLeaving, AMenuItemWarnsOfADurationTypedWithoutEnterFirst) {
    TypeInto(F_MAIN1().Text5, "5");
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(F_MAIN1().M1_Save.click());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt.substr(0, 44),
              "Enter key must be pressed to change duration");
    EXPECT_EQ(SavedTask().duration, 1);
    F_MAIN1().Picture3.click();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
}

}  // namespace
}  // namespace kv::test
