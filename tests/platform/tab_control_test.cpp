// The tab control: the user's clicks on tabs, the controls on each tab's page, and the
// ranges of its properties.

#include <gtest/gtest.h>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

// The handler reads the open tab itself, so a logged "Click 0 to 2" also proves that the new tab
// is open by the time Click fires.
class Tabs : public ::testing::Test, public SampleWindow {
  protected:
    Tabs() {
        form.SSTab1.onClick = [this](int previous) {
            log.push_back("Click " + std::to_string(previous) + " to " +
                          std::to_string(form.SSTab1.Tab()));
        };
    }
};

// A click on the tab already open is accepted but fires nothing; tab 4 is past the last, 3, and is
// refused. The click also takes the focus from Text1.
TEST_F(Tabs, AClickOnAnotherTabOpensItAndFiresClickOnce) {
    form.Text1.SetFocus();
    EXPECT_TRUE(form.SSTab1.clickTab(2));
    EXPECT_TRUE(form.SSTab1.clickTab(2));
    EXPECT_FALSE(form.SSTab1.clickTab(4));
    EXPECT_EQ(log, std::vector<std::string>{"Click 0 to 2"});
    EXPECT_TRUE(form.SSTab1.HasFocus());
}

TEST_F(Tabs, ADisabledTabControlTakesNoClick) {
    form.SSTab1.SetEnabled(false);
    EXPECT_FALSE(form.SSTab1.clickTab(1));
    EXPECT_EQ(form.SSTab1.Tab(), 0);
    EXPECT_TRUE(log.empty());
}

// Text3 is on tab 1 while tab 0 is open, so it refuses typing and focus until tab 1 opens, and
// again once tab 3 does.
TEST_F(Tabs, AControlOnATabsPageTakesInputOnlyWhileItsTabIsOpen) {
    EXPECT_EQ(form.Text3.Container(), &form.SSTab1);
    EXPECT_FALSE(form.Text3.Reachable());
    EXPECT_FALSE(form.Text3.typeText("x"));
    form.Text3.SetFocus();
    EXPECT_FALSE(form.Text3.HasFocus());
    form.SSTab1.clickTab(1);
    EXPECT_TRUE(form.Text3.Reachable());
    EXPECT_TRUE(form.Text3.typeText("x"));
    form.SSTab1.SetTab(3);
    EXPECT_FALSE(form.Text3.Reachable());
    EXPECT_TRUE(form.Text3.Visible()) << "its own Visible stays";
}

TEST_F(Tabs, CountsCaptionsAndHeightStayInRange) {
    form.SSTab1.SetTabs(0);
    EXPECT_EQ(form.SSTab1.Tabs(), 1);
    // Tab 1 went with the cut to one tab and its caption "Second" with it, so it returns with a
    // default caption.
    form.SSTab1.SetTabs(3);
    EXPECT_EQ(form.SSTab1.TabCaption(1), "Tab 1") << "a new tab, not the one dropped";
    EXPECT_EQ(form.SSTab1.TabCaption(3), "");
    // Three tabs end at index 2, so writing a caption for 3 is ignored and reading it gives an
    // empty text.
    form.SSTab1.SetTabCaption(3, "none");
    EXPECT_EQ(form.SSTab1.TabCaption(3), "");
    form.SSTab1.SetTabsPerRow(0);
    EXPECT_EQ(form.SSTab1.TabsPerRow(), 1);
    form.SSTab1.SetTabHeight(-5);
    EXPECT_EQ(form.SSTab1.TabHeight(), 0);
}

TEST_F(Tabs, UnloadPutsTheDesignBack) {
    form.SSTab1.SetTab(3);
    form.SSTab1.SetTabCaption(1, "Other");
    form.SSTab1.SetTabs(6);
    // Drops the Click fired by SetTab(3), so the check at the end covers only unloading and
    // showing again.
    log.clear();
    form.Unload();
    form.Show();
    EXPECT_EQ(form.SSTab1.Tab(), 0);
    EXPECT_EQ(form.SSTab1.Tabs(), 4);
    EXPECT_EQ(form.SSTab1.TabCaption(1), "Second");
    EXPECT_TRUE(log.empty()) << "the design comes back without a Click";
}

}  // namespace
}  // namespace kv::test
