// Loading, showing and unloading a window: Unload may cancel, and a completed unload puts
// back the design values of the window and its controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// The first Show loads the unloaded window and fires Resize after Load. Hide leaves it loaded, so
// the explicit Load and the second Show find nothing to do, and the log keeps one entry of each.
TEST(Form, LoadRunsOnceAndShowingFiresResizeAfterIt) {
    HeadlessServices services;
    SampleForm form;
    Log log;
    form.onLoad = [&] { log.push_back("Load"); };
    form.onResize = [&] { log.push_back("Resize"); };
    EXPECT_FALSE(form.IsLoaded());
    form.Show();
    form.Load();
    form.Hide();
    form.Show();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(log, (Log{"Load", "Resize"}));
    EXPECT_TRUE(form.Visible());
}

TEST(Form, LoadingDoesNotShowTheWindow) {
    HeadlessServices services;
    SampleForm form;
    form.Load();
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_FALSE(form.Visible());
}

// What the window system is told of a window's showing: where it was at that moment.
class ShowingLog : public HeadlessBackend {
  public:
    // The text is built during the call, so a later move of the form cannot alter the entry. It
    // reads left, comma, width.
    void FormShown(Form& form) override {
        shown.push_back(std::to_string(form.Left()) + "," + std::to_string(form.Width()));
    }
    Log shown;
};

TEST(Form, AHeldShowingReachesTheWindowSystemOnceAtTheEndWithTheLastPlace) {
    HeadlessServices services;
    ShowingLog backend;
    // The backend is swapped in before the form exists. As locals are destroyed in reverse order,
    // the form is gone before the backend it reports to.
    services.windows.Services().backend = &backend;
    SampleForm form;
    {
        // Holds nest: the end of the inner one must not release the showing while the outer one
        // still stands, which the empty log after the inner block checks.
        const ShowingHold outer(form);
        {
            const ShowingHold inner(form);
            form.Show();
            // The form itself counts as visible at once; the hold delays just the report to the
            // backend.
            EXPECT_TRUE(form.Visible());
            form.Move(300, 0, 9000, 4500);
        }
        // Move left the window at 300 with width 9000. This changes the left edge alone, so the
        // one report at the end reads "150,9000".
        form.SetLeft(150);
        EXPECT_TRUE(backend.shown.empty());
    }
    EXPECT_EQ(backend.shown, (Log{"150,9000"}));
    // Hidden before the hold ends: nothing is shown.
    form.Hide();
    {
        // The form was hidden beforehand, so the Show under this hold is a real change that the
        // Hide then takes back. The final count of 1 is the entry from the first hold.
        const ShowingHold hold(form);
        form.Show();
        form.Hide();
    }
    EXPECT_EQ(backend.shown.size(), 1u);
}

// GoogleTest builds a new fixture object for each test, so changes to the form do not carry over.
// The tests rely on the form being loaded and shown from the start.
class Unloading : public ::testing::Test, public SampleWindow {};

TEST(Form, OnlyAShownEnabledWindowTakesTheFocusAndHidingGivesItUp) {
    HeadlessServices services;
    SampleForm first;
    SampleForm second;
    first.SetFocus();
    EXPECT_FALSE(first.HasFocus());
    first.Show();
    second.Show();
    // The second window is visible but disabled here, so the refusal below can come from nothing
    // but the disabling.
    second.SetEnabled(false);
    second.SetFocus();
    EXPECT_FALSE(second.HasFocus());
    // The first window takes the focus now so that the later checks can show it moving: when the
    // second gains it, the first must have lost it.
    first.SetFocus();
    second.SetEnabled(true);
    second.SetFocus();
    EXPECT_TRUE(second.HasFocus());
    EXPECT_FALSE(first.HasFocus());
    second.Hide();
    EXPECT_FALSE(second.HasFocus());
    first.SetFocus();
    // No Hide comes first, so this checks that unloading a window that holds the focus also gives
    // it up.
    EXPECT_TRUE(first.Unload());
    EXPECT_FALSE(first.HasFocus());
}

// A window shown from another stays above it: the window system is told the owner.
TEST(FormOwner, AWindowShownDuringAnEventOfAnotherIsOwnedByItTillItHides) {
    HeadlessServices services;
    SampleForm opener;
    SampleForm dialog;
    opener.Show();
    opener.Command1.onClick = [&] { dialog.Show(); };
    // A fatal assertion, because the owner checks below mean nothing unless the click went through
    // and its handler showed the dialog.
    ASSERT_TRUE(opener.Command1.click());
    EXPECT_EQ(dialog.Owner(), &opener);
    EXPECT_EQ(opener.Owner(), nullptr);
    // Hiding clears the owner, so a later Show can settle on a different one.
    dialog.Hide();
    EXPECT_EQ(dialog.Owner(), nullptr);
}

TEST(FormOwner, OutsideAnyEventTheActiveWindowOwnsAWindowShown) {
    HeadlessServices services;
    SampleForm main;
    SampleForm dialog;
    // No window has been shown or focused yet, so there is no active window to become the owner.
    dialog.Show();
    EXPECT_EQ(dialog.Owner(), nullptr);
    // The dialog must be hidden again, since the owner is chosen when a window goes from hidden to
    // shown.
    dialog.Hide();
    main.Show();
    main.SetFocus();
    dialog.Show();
    EXPECT_EQ(dialog.Owner(), &main);
}

TEST(FormOwner, AMainWindowStandsAlone) {
    HeadlessServices services;
    SampleForm opener;
    SampleForm other;
    // The click below is the same as the one that gives a dialog its owner, so this setting alone
    // accounts for the missing owner.
    other.SetMainWindow(true);
    opener.Show();
    opener.Command1.onClick = [&] { other.Show(); };
    ASSERT_TRUE(opener.Command1.click());
    EXPECT_EQ(other.Owner(), nullptr);
}

TEST(FormOwner, AWindowThatHidItselfOwnsNothingItShowsThen) {
    HeadlessServices services;
    SampleForm opener;
    SampleForm dialog;
    opener.Show();
    opener.Command1.onClick = [&] {
        // The order matters: when the dialog is shown, the window whose event is still running is
        // already hidden and so cannot be its owner.
        opener.Hide();
        dialog.Show();
    };
    ASSERT_TRUE(opener.Command1.click());
    EXPECT_EQ(dialog.Owner(), nullptr);
}

// A window shown again from a window it owns would own its own owner.
TEST(FormOwner, NoWindowComesToOwnItsOwner) {
    HeadlessServices services;
    SampleForm first;
    SampleForm second;
    first.Show();
    first.Command1.onClick = [&] { second.Show(); };
    second.Command1.onClick = [&] {
        // Showing the first window inside an event of the second would normally make the second
        // its owner. As the second already belongs to the first, that would close a loop, so the
        // first stays without an owner.
        first.Hide();
        first.Show();
    };
    ASSERT_TRUE(first.Command1.click());
    ASSERT_TRUE(second.Command1.click());
    // Hiding the owner for a moment does not cut the tie: the second window still belongs to the
    // first.
    EXPECT_EQ(second.Owner(), &first);
    EXPECT_EQ(first.Owner(), nullptr);
}

TEST_F(Unloading, ACancelledUnloadLeavesTheWindowAsItWas) {
    // The handler gets the cancel flag by reference; the -1 it leaves there makes Unload return
    // false.
    form.onUnload = [](int& cancel) { cancel = -1; };
    form.Text1.SetText("typed");
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Text1.Text(), "typed");
}

TEST_F(Unloading, UnloadHidesTheWindowAndPutsBackEveryDesignValue) {
    form.SetCaption("Changed");
    form.Move(100, 100, 9000, 7000);
    form.SetFontName("Arial");
    form.Text1.SetText("typed");
    form.Text1.Move(1, 2, 3, 4);
    form.Text1.SetVisible(false);
    form.Text1.SetAlignment(Alignment::Right);
    form.Label1.SetCaption("Changed");
    form.Label1.SetForeColor(Rgb(255, 0, 0));
    form.Label1.SetBorderStyle(BorderStyle::FixedSingle);
    form.Label1.SetBackStyle(BackStyle::Transparent);
    form.Command1.SetToolTipText("");
    form.Check1.SetValue(CheckState::Checked);
    // Choosing element 1 also switches element 0 off, so the unload has two values of the group to
    // put back.
    form.Option1(1).SetValue(true);
    form.List1.AddItem("delta");
    form.List1.SetListIndex(2);
    form.Combo1.SetText("typed");
    form.Combo1.SetSelStart(3);
    form.HScroll1.SetValue(70);
    form.Timer1.SetInterval(200);
    form.Line1.SetX2(500);
    form.Picture1.Scale(0, 0, 100, 100);
    form.Picture1.Line(0, 0, 50, 50);
    form.m_Save.SetChecked(true);
    form.m_Open.SetEnabled(false);
    // Gives the form an active control, so that the null check after the unload has something to
    // prove.
    form.Text2.SetFocus();

    EXPECT_TRUE(form.Unload());

    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(form.Caption(), "Sample");
    EXPECT_EQ(form.Width(), 6000);
    // Compared with a default-built Font rather than a literal, so the check holds whatever the
    // default name is.
    EXPECT_EQ(form.FontName(), Font{}.name);
    EXPECT_EQ(form.Text1.Text(), "design text");
    // The design gives this box no size, so the width of 3 set by Move goes back to 0.
    EXPECT_EQ(form.Text1.Width(), 0);
    EXPECT_TRUE(form.Text1.Visible());
    EXPECT_EQ(form.Text1.GetAlignment(), Alignment::Left);
    EXPECT_EQ(form.Label1.Caption(), "Name");
    EXPECT_EQ(form.Label1.ForeColor(), kButtonText);
    EXPECT_EQ(form.Label1.GetBorderStyle(), BorderStyle::None);
    EXPECT_EQ(form.Label1.GetBackStyle(), BackStyle::Opaque);
    EXPECT_EQ(form.Command1.ToolTipText(), "Close the window");
    EXPECT_EQ(form.Check1.Value(), CheckState::Unchecked);
    EXPECT_TRUE(form.Option1(0).Value());
    EXPECT_FALSE(form.Option1(1).Value());
    EXPECT_EQ(form.List1.ListCount(), 3);
    // An index of -1 means no entry is selected.
    EXPECT_EQ(form.List1.ListIndex(), -1);
    EXPECT_EQ(form.Combo1.Text(), "");
    EXPECT_EQ(form.Combo1.SelStart(), 0);
    EXPECT_EQ(form.HScroll1.Value(), 0);
    EXPECT_EQ(form.Timer1.Interval(), 0);
    EXPECT_EQ(form.Line1.X2(), 0);
    EXPECT_TRUE(form.Picture1.Items().empty());
    // The user scale of 100 units is dropped, and the width is again the inside in twips.
    EXPECT_EQ(form.Picture1.ScaleWidth(), 1500);
    EXPECT_FALSE(form.m_Save.Checked());
    EXPECT_TRUE(form.m_Open.Enabled());
}

TEST_F(Unloading, ALabelsBorderIsNoneOrFixedSingle) {
    // A label has no sizable border; it takes the value as FixedSingle instead of refusing it or
    // keeping it.
    form.Label1.SetBorderStyle(BorderStyle::Sizable);
    EXPECT_EQ(form.Label1.GetBorderStyle(), BorderStyle::FixedSingle);
    form.Label1.SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(form.Label1.GetBorderStyle(), BorderStyle::None);
}

TEST_F(Unloading, UnloadRemovesRunTimeElementsOnly) {
    // Element 0 belongs to the design, and 1 and 2 are added here. After the unload just element 0
    // is left, while both elements of Option1 stay because they come from the design.
    ASSERT_TRUE(form.Label11.Load(1));
    ASSERT_TRUE(form.Label11.Load(2));
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(form.Label11.Count(), 1);
    EXPECT_TRUE(form.Label11.Exists(0));
    EXPECT_EQ(form.Option1.Count(), 2);
}

TEST_F(Unloading, TheNextLoadStartsFromTheDesignAndRunsLoadAgain) {
    int loads = 0;
    // The fixture has already loaded the form, so the counter sees just the load that Show causes
    // after the unload.
    form.onLoad = [&] { ++loads; };
    form.Text1.SetText("typed");
    EXPECT_TRUE(form.Unload());
    EXPECT_TRUE(form.Unload()) << "unloading an unloaded window does nothing";
    form.Show();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(form.Text1.Text(), "design text");
    // Design values are those of the first load, not what a later load event set.
    form.onLoad = [&] { form.Text1.SetText("set in Load"); };
    EXPECT_TRUE(form.Unload());
    form.Load();
    EXPECT_EQ(form.Text1.Text(), "set in Load");
    EXPECT_TRUE(form.Unload());
    // With the handler gone, the box shows what the unload put back. Had the design values been
    // captured again at the previous load, it would read "set in Load".
    form.onLoad = nullptr;
    form.Load();
    EXPECT_EQ(form.Text1.Text(), "design text");
}

TEST_F(Unloading, TheCloseBoxGoesThroughUnloadAndIsMissingWithoutAControlBox) {
    int unloads = 0;
    form.onUnload = [&](int&) { ++unloads; };
    form.SetControlBox(false);
    // Refused before the unload handler runs: the count at the end is 1, from the second close
    // alone.
    EXPECT_FALSE(form.close());
    form.SetControlBox(true);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(form.IsLoaded());
}

TEST(FormGeometry, AMaximizedWindowHasTheScreensSize) {
    HeadlessServices services;
    SampleForm form;
    form.Show();
    form.SetWindowState(WindowState::Maximized);
    // Sizes are in twips, 15 to a pixel: the headless screen of 1024 x 768 pixels gives 15360 x
    // 11520.
    EXPECT_EQ(form.Width(), 1024 * 15);
    EXPECT_EQ(form.Height(), 768 * 15);
    // Going back to Normal restores the earlier size, so maximizing must not lose it.
    form.SetWindowState(WindowState::Normal);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.Height(), 4500);
}

TEST(FormGeometry, TheInsideIsTheOuterSizeLessBorderTitleBarAndMenuBar) {
    HeadlessServices services;
    SampleForm form;
    // The border takes 120 twips off each direction, and the title bar and the menu bar 300 each
    // off the height: 5880 x 3780.
    EXPECT_EQ(form.ScaleWidth(), 6000 - 120);
    EXPECT_EQ(form.ScaleHeight(), 4500 - 120 - 300 - 300);
    // Without a border the title bar goes as well, but the menu bar still takes its 300, which
    // leaves 4200.
    form.SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(form.ScaleWidth(), 6000);
    EXPECT_EQ(form.ScaleHeight(), 4500 - 300);
    // Hidden menus, or items under a menu, make no menu bar.
    form.m_File.SetVisible(false);
    form.m_Popup.SetVisible(false);
    EXPECT_EQ(form.ScaleHeight(), 4500);
}

TEST(FormGeometry, APictureBoxDrawsOnItsInsideUnderItsUserScale) {
    HeadlessServices services;
    SampleForm form;
    // 1560 x 1060 twips with a border of two 15-twip pixels a side.
    EXPECT_EQ(form.Picture1.ScaleWidth(), 1500);
    EXPECT_EQ(form.Picture1.ScaleHeight(), 1000);
    form.Picture1.Scale(0, 0, 100, 10);
    // In user units this box spans 10 to 20 across and 1 to 2 down, so the point read next lies in
    // its middle.
    form.Picture1.Line(10, 1, 20, 2, Rgb(255, 0, 0), LineShape::FilledBox);
    EXPECT_EQ(form.Picture1.Point(15, 1.5), Rgb(255, 0, 0));
    form.Picture1.SetWidth(3060);
    // The same 100 units now stretch over 3000 twips, which is 3060 less the border.
    EXPECT_EQ(form.Picture1.ScaleWidth(), 100) << "the user scale survives a resize";
    form.Picture1.SetHasBorder(false);
    form.Picture1.Scale(0, 0, 1, 1);
    form.Picture1.Line(0, 0, 1, 1, Rgb(0, 0, 255), LineShape::FilledBox);
    const auto& box = std::get<DrawnBox>(form.Picture1.Items().back());
    // Drawn items are kept in twips, not user units: with no border one unit spans the whole
    // control, so 1 becomes 3060 across and 1060 down.
    EXPECT_EQ(box.right, 3060);
    EXPECT_EQ(box.bottom, 1060);
}

}  // namespace
}  // namespace kv::test
