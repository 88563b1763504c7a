// Exit, then Cancel in the save question: the program goes on as it was before the Exit, and
// the timeline window keeps its grid in this run and the next, also after a settings file that
// lost its column widths.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/program/startup_fixture.h"
#include "tests/program/timeline_chart_days.h"
#include "tests/support/test_program.h"
#include "tests/support/ui_main_run.h"

namespace kv {
namespace {

using test::StartupTest;

// The timeline window, where it is shown, stands in front of the planning window.
Form& WindowInFront() {
    F_Timeline2Form& timeline = F_Timeline2();
    if (timeline.Visible()) {
        return timeline;
    }
    return F_MAIN1();
}

// The settings text with the value of the line under the key replaced.
std::string WithValue(std::string text, std::string_view key, std::string_view value) {
    const size_t from = text.find(key) + key.size();
    text.replace(from, text.find("\r\n", from) - from, value);
    return text;
}

// The grid of the tasks mode shows its columns at these widths (by default every column at its
// default width), in a pane that holds them.
void ExpectTimelineGridWhole(
    const std::array<int32_t, 7>& widths = SettingsValues{}.TimelineTaskColumnWidths) {
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    int32_t columns = 0;
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(grid.ColWidth(col), widths[static_cast<size_t>(col)]) << "column " << col;
        columns += widths[static_cast<size_t>(col)];
    }
    EXPECT_GE(F_Timeline2().Picture5.Width(), columns);
}

class ExitCancel : public StartupTest {
  protected:
    QueuedMessageBoxes& Boxes() { return program.Windows().messageBoxes; }

    // A letter added to the first task's name in the planning window's description box.
    static void EditTheFirstTask() {
        TextBox& description = F_MAIN1().Text4;
        ASSERT_TRUE(description.click());
        ASSERT_TRUE(description.typeText("s"));
        ASSERT_TRUE(description.typeKey(Key::Return));
        ASSERT_EQ(Shared().ProjectChanged, -1);
    }

    void ExitAndCancel() {
        Boxes().QueueAnswer(answer::kCancel);
        ASSERT_TRUE(F_MAIN1().m1_Exit2.click());
        ASSERT_EQ(Boxes().Shown().size(), 1u);
    }

    static void OpenTheTimelineView() { ASSERT_TRUE(F_MAIN1().m1_TimeSheetTasks.click()); }
};

TEST_F(ExitCancel, InThePlanningWindowLeavesTheWindowsAndTheSettingsAsTheyWere) {
    Start();
    OpenTheTimelineView();
    ASSERT_TRUE(F_Timeline2().m3_Planning.click());
    EditTheFirstTask();
    const std::string settings = ReadProgramFile("kesvan.prf");
    ExitAndCancel();
    EXPECT_TRUE(F_MAIN1().Visible());
    EXPECT_FALSE(F_Timeline2().Visible());
    EXPECT_FALSE(test::ProgramEnded(program));
    EXPECT_EQ(ReadProgramFile("kesvan.prf"), settings);
    // The chart the timeline window keeps for its next showing.
    test::ExpectDaysOffShadedUnderTheirDates();
}

TEST_F(ExitCancel, ThenTheNextStartOpensTheTimelineWindowWithItsGridWhole) {
    Start();
    EditTheFirstTask();
    ExitAndCancel();
    Boxes().QueueAnswer(answer::kNo);
    ASSERT_TRUE(WindowInFront().close());
    ASSERT_TRUE(test::ProgramEnded(program));
    const std::string written = ReadProgramFile("kesvan.prf");

    test::TestProgram next;
    std::ofstream(next.Folder() / "kesvan.prf", std::ios::binary) << written;
    ASSERT_TRUE(next.RunMain());
    OpenTheTimelineView();
    ExpectTimelineGridWhole();
}

// The file a cancelled exit used to leave: a grid pane of 300 and columns of no width. The
// number and description columns, which cannot be hidden, come back; the others stay hidden.
TEST_F(ExitCancel, ASettingsFileWithColumnsOfNoWidthOpensTheTimelineWindowWithItsGridWhole) {
    std::string damaged = WithValue(SettingsFileText(DefaultSettings({})), "tl_div   =", "300");
    for (const char* key : {"tskcol0  =", "tskcol1  =", "tskcol2  =", "tskcol3  =", "tskcol4  =",
                            "tskcol5  =", "tskcol6  ="}) {
        damaged = WithValue(damaged, key, "0");
    }
    WriteProgramFile("kesvan.prf", damaged);
    Start();
    OpenTheTimelineView();
    ExpectTimelineGridWhole({700, 1500, 0, 0, 0, 0, 0});
}

}  // namespace
}  // namespace kv
