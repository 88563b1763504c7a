// A column hidden in the timeline grid stays hidden when the program ends and starts again;
// the number and description columns, which cannot be hidden, never come back without width.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <ostream>
#include <string>

#include "app/settings_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/popup_menu.h"
#include "tests/program/startup_fixture.h"
#include "tests/support/test_program.h"
#include "tests/support/ui_main_run.h"

namespace kv::test {
namespace {

constexpr int kStartTimeColumn = 4;

// A program ended from the timeline window starts in it again.
void OpenTheTimelineView() {
    if (!F_Timeline2().Visible()) {
        ASSERT_TRUE(F_MAIN1().m1_TimeSheetTasks.click());
    }
    ASSERT_TRUE(F_Timeline2().Visible());
}

std::array<int32_t, 7> TaskGridWidths() {
    std::array<int32_t, 7> widths{};
    for (int col = 0; col < 7; ++col) {
        widths[static_cast<size_t>(col)] = F_Timeline2().MSFlexGrid1.ColWidth(col);
    }
    return widths;
}

// The next start of a program with these settings, its timeline view open.
void StartAgainWith(TestProgram& next, const std::string& settings) {
    std::ofstream(next.Folder() / kSettingsFileName, std::ios::binary) << settings;
    ASSERT_TRUE(next.RunMain());
    OpenTheTimelineView();
}

class HiddenColumnRestart : public StartupTest {};

TEST_F(HiddenColumnRestart, AColumnHiddenBeforeExitIsStillHiddenAtTheNextStart) {
    Start();
    OpenTheTimelineView();
    program.Windows().popupMenus.choosePopupItem("m3_HideColumn");
    ASSERT_TRUE(F_Timeline2().MSFlexGrid1.clickCell(0, kStartTimeColumn, MouseButton::Right));
    ASSERT_EQ(F_Timeline2().MSFlexGrid1.ColWidth(kStartTimeColumn), 0);
    ASSERT_TRUE(F_Timeline2().m3_Exit.click());
    ASSERT_TRUE(ProgramEnded(program));

    std::array<int32_t, 7> expected = SettingsValues{}.TimelineTaskColumnWidths;
    expected[kStartTimeColumn] = 0;
    TestProgram next;
    StartAgainWith(next, ReadProgramFile(kSettingsFileName));
    EXPECT_EQ(TaskGridWidths(), expected);
    // Restore All Columns gives it its default width back.
    next.Windows().popupMenus.choosePopupItem("m3_RestoreAllColumns");
    ASSERT_TRUE(F_Timeline2().MSFlexGrid1.clickCell(0, 2, MouseButton::Right));
    EXPECT_EQ(TaskGridWidths(), SettingsValues{}.TimelineTaskColumnWidths);
}

struct SavedWidthCase {
    const char* name;
    int column;
    int32_t saved;
    int32_t shown;
};

void PrintTo(const SavedWidthCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedWidthAtStart : public StartupTest,
                          public ::testing::WithParamInterface<SavedWidthCase> {};

TEST_P(SavedWidthAtStart, ShowsTheColumnAsTheRuleSays) {
    const SavedWidthCase& c = GetParam();
    SettingsValues saved;
    saved.TimelineTaskColumnWidths[static_cast<size_t>(c.column)] = c.saved;
    std::array<int32_t, 7> expected = SettingsValues{}.TimelineTaskColumnWidths;
    expected[static_cast<size_t>(c.column)] = c.shown;
    StartAgainWith(program, SettingsFileText(saved));
    EXPECT_EQ(TaskGridWidths(), expected);
}

// The headless screen is 1024 pixels of 15 twips wide.
constexpr int32_t kScreenTwips = 1024 * 15;

const SavedWidthCase kSavedWidths[] = {
    {"HiddenDuration", 2, 0, 0},
    {"HiddenEndTime", 6, 0, 0},
    {"NumberOfNoWidth", 0, 0, 700},
    {"DescriptionOfNoWidth", 1, 0, 1500},
    {"StartDateWiderThanTheScreen", 3, kScreenTwips + 1, 1000},
    {"EndDateAsWideAsTheScreen", 5, kScreenTwips, kScreenTwips},
};

INSTANTIATE_TEST_SUITE_P(Rows, SavedWidthAtStart, ::testing::ValuesIn(kSavedWidths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
