#include <gtest/gtest.h>

#include "forms/f_timeline2.h"
#include "tests/support/test_program.h"

namespace kv::test {
namespace {

// Start-up loads the window before the settings are applied, with its layout off until the
// saved place is in.
TEST(TimelineWindowStartUp, StartUpLoadsTheWindowThroughItsHandler) {
    TestProgram program;
    ASSERT_TRUE(program.RunMain().ok());
    F_Timeline2Form& form = F_Timeline2();
    EXPECT_EQ(form.Combo2.ListCount(), 5);
    EXPECT_FALSE(form.Text1.StandardContextMenu());
    EXPECT_EQ(program.GetProgram().State().Options.TimelineLayoutEnabled, -1);
}

}  // namespace
}  // namespace kv::test
