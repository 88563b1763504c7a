/*
 * Checks that the window menus of the main and the timeline window list the same subprojects.
 * Refresh fills the shared table and count and then rebuilds both menus; the tests compare the
 * visible captions with padded names. Each menu has five entries, so later subprojects are not
 * listed.
 */
#include "ui/main/subproject_menus.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "tests/support/ui_main_run.h"

namespace kv::test {
namespace {

class SubprojectMenusTest : public ::testing::Test {
  protected:
    // Shown entries as "caption" with "*" for the check mark, for both windows.
    std::vector<std::string> Shown(const std::array<MenuItem*, 5>& entries) {
        std::vector<std::string> shown;
        for (MenuItem* entry : entries) {
            if (entry->Visible()) {
                shown.push_back((entry->Checked() ? "*" : "") + entry->Caption());
            }
        }
        return shown;
    }
    // The table is filled from index 1, and slots above the count keep the names of an earlier
    // call. Entries therefore have to be hidden by the count, not by a missing name.
    void Refresh(int16_t count, int16_t current) {
        SharedState& shared = program.State();
        shared.SubprojectCount = count;
        shared.CurrentSubproject = current;
        for (int16_t n = 1; n <= count; ++n) {
            shared.SubprojectTable[static_cast<size_t>(n)].Name =
                FixedText("Job " + std::to_string(n), 20);
        }
        RefreshSubprojectMenus();
    }
    // The star is taken off before the name is padded to 20 and put back after, as it is no part
    // of the caption. Names must not be empty.
    std::vector<std::string> Expected(std::vector<std::string> names) {
        for (std::string& name : names) {
            const bool checked = name[0] == '*';
            name = (checked ? "*" : "") + FixedText(name.substr(checked ? 1 : 0), 20);
        }
        return names;
    }
    std::vector<std::string> MainEntries() {
        F_MAIN1Form& m = F_MAIN1();
        return Shown({&m.m1_Window1, &m.m1_Window2, &m.m1_Window3, &m.m1_Window4, &m.m1_Window5});
    }
    std::vector<std::string> TimelineEntries() {
        F_Timeline2Form& t = F_Timeline2();
        return Shown({&t.m3_Window1, &t.m3_Window2, &t.m3_Window3, &t.m3_Window4, &t.m3_Window5});
    }

    UiMainRun program;
};

TEST_F(SubprojectMenusTest, OneSubprojectShowsOneCheckedEntry) {
    Refresh(1, 1);
    EXPECT_EQ(MainEntries(), Expected({"*Job 1"}));
    EXPECT_EQ(TimelineEntries(), Expected({"*Job 1"}));
}

TEST_F(SubprojectMenusTest, FiveSubprojectsShowFiveAndCheckTheCurrent) {
    // Fills all five entries first, so the later calls have to move the check mark and hide what
    // is left over.
    Refresh(7, 7);
    Refresh(5, 3);
    EXPECT_EQ(MainEntries(), Expected({"Job 1", "Job 2", "*Job 3", "Job 4", "Job 5"}));
    EXPECT_EQ(TimelineEntries(), MainEntries());
    Refresh(2, 1);
    EXPECT_EQ(MainEntries(), Expected({"*Job 1", "Job 2"}));
    EXPECT_FALSE(F_MAIN1().m1_Window3.Enabled());
}

TEST_F(SubprojectMenusTest, BeyondTheFifthNoEntryIsChecked) {
    Refresh(7, 6);
    EXPECT_EQ(MainEntries(), Expected({"Job 1", "Job 2", "Job 3", "Job 4", "Job 5"}));
    EXPECT_EQ(TimelineEntries(), MainEntries());
}

}  // namespace
}  // namespace kv::test
