// The main window's Data Recovery item, which the program binds, opens the recovery help.
#include <gtest/gtest.h>

#include "forms/f_main1.h"
#include "forms/f_recover.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/dialogs/recovery_help.h"

namespace kv::test {
namespace {

using RecoveryHelp = PanelTest<TestProgram>;

TEST_F(RecoveryHelp, TheMainWindowsItemOpensItAndDoneGivesTheFocusBack) {
    EXPECT_TRUE(F_MAIN1().m1_DataRecovery.click());
    EXPECT_FALSE(F_MAIN1().Enabled());
    F_RecoverForm& help = F_Recover();
    EXPECT_TRUE(help.Visible());
    EXPECT_EQ(help.Label1.Caption(), RecoveryHelpText());

    EXPECT_TRUE(help.Command1.click());
    EXPECT_FALSE(help.Visible());
    EXPECT_TRUE(help.IsLoaded());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_MAIN1().HasFocus());
}

}  // namespace
}  // namespace kv::test
