#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_timeline2.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"

namespace kv::test {
namespace {

using TimelineWindowButtons = OpenProjectTest<TestProgram>;

TEST_F(TimelineWindowButtons, TheNavigationButtonsStepTheShownPeriod) {
    MakeProject("buttons", {{"One", {Task("A")}, {}}});
    Shared().ViewKey = ViewKeys::TimeSheetMonth;
    const double start = Today();
    Shared().ViewStartDate = start;
    F_Timeline2Form& window = F_Timeline2();
    window.Command1(1).onClick();
    EXPECT_EQ(Shared().ViewStartDate, start + 31);
    window.Command1(2).onClick();
    EXPECT_EQ(Shared().ViewStartDate, start + 30);
    window.Command1(6).onClick();
    EXPECT_EQ(Shared().ViewStartDate, start + 23);
}

TEST_F(TimelineWindowButtons, TheZoomButtonsChangeTheScale) {
    MakeProject("buttons", {{"One", {Task("A")}, {}}});
    Shared().ViewKey = ViewKeys::TimeSheetMonth;
    F_Timeline2Form& window = F_Timeline2();
    window.Command1(11).onClick();
    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetQuarter);
    window.Command1(10).onClick();
    window.Command1(10).onClick();
    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetWeek);
    EXPECT_TRUE(window.Visible());
}

}  // namespace
}  // namespace kv::test
