// Control arrays: design elements, elements loaded and unloaded at run time, and handlers
// wired once for every element.

#include <gtest/gtest.h>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

// The form, the log and the Logs helper used by the tests come from SampleWindow.
class ControlArrays : public ::testing::Test, public SampleWindow {};

TEST_F(ControlArrays, ALoadedElementIsAHiddenCopyOfTheLowestElement) {
    Label& first = form.Label11(0);
    first.SetCaption("1.2");
    first.SetFontSize(12);
    first.SetForeColor(Rgb(0, 0, 255));
    // The copy takes the values the first element has now, so the caption, font size and colour
    // set above must show up in it.
    ASSERT_TRUE(form.Label11.Load(3));
    Label& loaded = form.Label11(3);
    EXPECT_EQ(loaded.Index(), 3);
    EXPECT_EQ(loaded.Name(), "Label11");
    EXPECT_FALSE(loaded.Visible());
    EXPECT_EQ(loaded.Width(), 825);
    EXPECT_EQ(loaded.Caption(), "1.2");
    EXPECT_EQ(loaded.FontSize(), 12);
    EXPECT_EQ(loaded.ForeColor(), Rgb(0, 0, 255));
    // Indexes may have gaps: with elements 0 and 3 the bounds are 0 and 3 but the count is 2. A
    // loop from LBound to UBound has to ask Exists for each index.
    EXPECT_EQ(form.Label11.LBound(), 0);
    EXPECT_EQ(form.Label11.UBound(), 3);
    EXPECT_EQ(form.Label11.Count(), 2);
    // The window lists it after its declared controls.
    EXPECT_EQ(form.Controls().back(), &loaded);
}

TEST_F(ControlArrays, LoadingATakenIndexOrUnloadingADesignElementIsRefused) {
    EXPECT_FALSE(form.Label11.Load(0));
    EXPECT_FALSE(form.Label11.Unload(0));
    EXPECT_FALSE(form.Label11.Unload(7)) << "a missing element";
    ASSERT_TRUE(form.Label11.Load(1));
    EXPECT_TRUE(form.Label11.Unload(1));
    EXPECT_FALSE(form.Label11.Exists(1));
}

TEST_F(ControlArrays, AMissingElementIsAnError) {
    EXPECT_THROW(form.Label11(5), std::out_of_range);
}

TEST_F(ControlArrays, WiredHandlersReachEveryElementWithItsIndex) {
    std::vector<int> clicked;
    // Wired before element 1 exists, so the function has to be run again for elements loaded
    // later. Each handler refers to its own label and asks it for its index.
    form.Label11.Wire([&](Label& label) {
        label.onClick = [&clicked, &label] { clicked.push_back(label.Index()); };
    });
    ASSERT_TRUE(form.Label11.Load(1));
    // A loaded element starts hidden and has to be shown before the user can click it.
    form.Label11(1).SetVisible(true);
    form.Label11(0).click();
    form.Label11(1).click();
    EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
}

TEST_F(ControlArrays, UnloadingTheFocusedElementLeavesNoFocus) {
    ControlArray<TextBox> boxes{form, "Text2"};
    boxes.AddDesignElement(0);
    ASSERT_TRUE(boxes.Load(1));
    boxes(1).SetVisible(true);
    boxes(1).SetFocus();
    ASSERT_TRUE(boxes(1).HasFocus());
    boxes.Unload(1);
    // The window must forget the element along with it, or it would go on pointing at a control
    // that is gone.
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

// The row header rebuilds its run-time elements from a key handler of one of them.
TEST_F(ControlArrays, AnElementMayUnloadTheRunTimeElementsInItsOwnEvent) {
    ControlArray<TextBox> boxes{form, "Text2"};
    boxes.AddDesignElement(0);
    ASSERT_TRUE(boxes.Load(1));
    boxes(1).SetVisible(true);
    boxes.Wire([&](TextBox& box) {
        // The box's index is read before the unload, because after it the handler runs on behalf
        // of an element that is no longer in the array.
        box.onKeyDown = [&](int&, int) {
            log.push_back("KeyDown " + std::to_string(box.Index()));
            form.SetKeyPreview(false);
            boxes.UnloadRunTimeElements();
            // Index 1 is free again right away, although the old element's event is still running.
            ASSERT_TRUE(boxes.Load(1));
        };
        box.onKeyPress = Logs("KeyPress");
        box.onChange = Logs("Change");
        box.onKeyUp = Logs("KeyUp");
    });
    // The key goes to the old element. The rest of its sequence, KeyPress, Change and KeyUp, must
    // neither reach it nor pass to the new element that now has its index.
    ASSERT_TRUE(boxes(1).typeKey('A'));
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 1"}))
        << "an unloaded element fires nothing more";
    EXPECT_FALSE(boxes(1).Visible()) << "the new element is a fresh hidden copy";
}

TEST_F(ControlArrays, AnElementMayUnloadItsWindowInItsOwnEvent) {
    ControlArray<TextBox> boxes{form, "Text2"};
    boxes.AddDesignElement(0);
    ASSERT_TRUE(boxes.Load(1));
    boxes(1).SetVisible(true);
    boxes(1).onKeyDown = [&](int&, int) {
        log.push_back("KeyDown");
        // Unloading the window takes the run-time elements with it, including the one whose
        // handler is running.
        form.Unload();
    };
    boxes(1).onKeyPress = Logs("KeyPress");
    boxes(1).onKeyUp = Logs("KeyUp");
    ASSERT_TRUE(boxes(1).typeKey('A'));
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown"}));
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(boxes.Exists(1));
}

TEST_F(ControlArrays, AnElementMayUnloadItselfInItsOwnClick) {
    ASSERT_TRUE(form.Label11.Load(1));
    Label& loaded = form.Label11(1);
    loaded.SetVisible(true);
    loaded.onClick = [&] { form.Label11.Unload(1); };
    loaded.onMouseUp = Logs("MouseUp");
    // The click counts as made even though the label went during it. Afterwards the test asks the
    // array by index and leaves the old reference alone.
    EXPECT_TRUE(loaded.click());
    EXPECT_FALSE(form.Label11.Exists(1));
}

TEST_F(ControlArrays, LoadedOptionButtonsJoinTheGroupSwitchedOff) {
    ASSERT_TRUE(form.Option1.Load(2));
    // A plain copy of element 0 would be switched on as well, and the group would then have two
    // buttons on.
    EXPECT_FALSE(form.Option1(2).Value());
    EXPECT_TRUE(form.Option1(0).Value());
    form.Option1(2).SetValue(true);
    EXPECT_FALSE(form.Option1(0).Value());
}

}  // namespace
}  // namespace kv::test
