// Menu items and pop-up menus: what the user can choose, and the queued choices of
// headless runs.

#include <gtest/gtest.h>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

class Menus : public ::testing::Test, public SampleWindow {
  protected:
    // The separator m_Sep gets no handler here, so the log can only hold the names of these four
    // items.
    Menus() {
        form.m_Open.onClick = Logs("Open");
        form.m_Save.onClick = Logs("Save");
        form.m_PopFirst.onClick = Logs("First");
        form.m_PopSecond.onClick = Logs("Second");
    }
    // The same queue that form.PopupMenu takes its answers from. Tests fill it first and then read
    // from it what was shown.
    QueuedPopupMenus& popups = services.windows.popupMenus;
};

TEST_F(Menus, ItemsAreInTheirMenuInOrder) {
    // This has to be an ASSERT: with fewer items the test must stop before Items()[1] is read.
    ASSERT_EQ(form.m_File.Items().size(), 3u);
    EXPECT_EQ(form.m_File.Items()[1], &form.m_Sep);
    EXPECT_EQ(form.m_Open.ParentMenu(), &form.m_File);
    EXPECT_TRUE(form.m_Sep.IsSeparator());
}

TEST_F(Menus, OnlyAnItemVisibleAndEnabledWithItsMenusRunsItsClick) {
    EXPECT_TRUE(form.m_Open.click());
    form.m_Open.SetEnabled(false);
    EXPECT_FALSE(form.m_Open.click());
    form.m_Open.SetEnabled(true);
    // Only the parent menu is disabled. m_Save is itself still enabled and visible, so its refusal
    // shows that click also checks the menu above the item.
    form.m_File.SetEnabled(false);
    EXPECT_FALSE(form.m_Save.click());
    form.m_File.SetEnabled(true);
    form.m_Save.SetVisible(false);
    EXPECT_FALSE(form.m_Save.click());
    // The result is not checked. The log at the end shows that clicking a separator ran none of
    // the handlers.
    form.m_Sep.click();
    EXPECT_EQ(log, Log{"Open"});
}

TEST_F(Menus, CheckMarksAreKeptAsSet) {
    form.m_Save.SetChecked(true);
    EXPECT_TRUE(form.m_Save.Checked());
    form.m_Save.SetChecked(false);
    EXPECT_FALSE(form.m_Save.Checked());
}

TEST_F(Menus, APopupMenuRunsTheQueuedChoiceAndRecordsWhatItShowed) {
    form.m_PopFirst.SetEnabled(false);
    // The choice must be queued before PopupMenu, which takes its answer during the call and runs
    // the chosen item's click before it returns.
    popups.choosePopupItem("m_PopSecond");
    form.PopupMenu(form.m_Popup);
    EXPECT_EQ(log, Log{"Second"});
    ASSERT_EQ(popups.Shown().size(), 1u);
    const ShownPopup& shown = popups.Shown()[0];
    EXPECT_EQ(shown.form, "F_Sample");
    EXPECT_EQ(shown.menu, "m_Popup");
    // Apart from name and caption the two entries differ only in the fifth value, the enabled
    // state: a disabled item is still listed.
    EXPECT_EQ(shown.items, (std::vector<PopupItemState>{
                               {"m_PopFirst", -1, "First", true, false, false},
                               {"m_PopSecond", -1, "Second", true, true, false},
                           }));
}

TEST_F(Menus, ADismissedPopupOrADisabledChoiceRunsNothing) {
    popups.dismissPopup();
    form.PopupMenu(form.m_Popup);
    form.m_PopFirst.SetEnabled(false);
    // Each PopupMenu call uses up one queued answer, even when the chosen item is disabled. After
    // one dismissal and one such choice, none is left.
    popups.choosePopupItem("m_PopFirst");
    form.PopupMenu(form.m_Popup);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(popups.QueuedAnswersLeft(), 0u);
}

TEST_F(Menus, APopupWithoutAQueuedChoiceFailsLoudly) {
    EXPECT_THROW(form.PopupMenu(form.m_Popup), UnansweredDialog);
    // The menu is recorded before the exception leaves PopupMenu, so a test can still see which
    // one had no answer.
    ASSERT_EQ(popups.Unanswered().size(), 1u);
    EXPECT_EQ(popups.Unanswered()[0].menu, "m_Popup");
    popups.choosePopupItem("m_Open");  // not an item of this menu
    EXPECT_THROW(form.PopupMenu(form.m_Popup), UnansweredDialog);
    EXPECT_TRUE(log.empty());
}

TEST_F(Menus, MenuArraysLoadItemsAtRunTime) {
    ControlArray<MenuItem> recent{form.m_File, "m_Recent"};
    recent.AddDesignElement(0).SetCaption("first.prm");
    // Wire runs while only element 0 exists, yet element 1 answers its click below, so the wiring
    // also reaches items loaded later. The inner lambda keeps a reference to the item, which must
    // therefore stay at its address.
    recent.Wire([&](MenuItem& item) {
        item.onClick = [&] { log.push_back("Recent " + std::to_string(item.Index())); };
    });
    ASSERT_TRUE(recent.Load(1));
    recent(1).SetCaption("second.prm");
    // A hidden item refuses its click, so the new element is made visible before it is clicked.
    recent(1).SetVisible(true);
    EXPECT_EQ(recent(1).ParentMenu(), &form.m_File);
    EXPECT_TRUE(recent(1).click());
    EXPECT_EQ(log, Log{"Recent 1"});
}

}  // namespace
}  // namespace kv::test
