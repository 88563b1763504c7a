// The registry of windows: one object per window made on first use, loaded windows in load
// order, and their controls as translation walks them.

#include <gtest/gtest.h>

#include "forms/registry.h"
#include "platform/controls.h"
#include "platform/window_system.h"

namespace kv {
namespace {

// Two windows declared the way the program declares its own.
class F_FirstForm : public Form {
  public:
    // The controls are members with initialisers, so they all exist before this body runs and can
    // be given their texts here.
    F_FirstForm() : Form("F_First") {
        m_File.SetCaption("&File");
        m_Exit.SetCaption("E&xit");
        Label1.SetCaption("Start");
        Picture1.SetToolTipText("Drawing");
        // Elements 0 and 1 belong to the design. A test later loads element 2 at run time to
        // compare it with these.
        Command1.AddDesignElement(0).SetCaption("OK");
        Command1.AddDesignElement(1).SetCaption("Cancel");
        Command1(1).SetToolTipText("Leave");
        Text1.SetText("not a caption");
    }
    MenuItem m_File{*this, "m_File"};
    // The parent is the menu above, not the form, so m_File has to be declared first.
    MenuItem m_Exit{m_File, "m_Exit"};
    Label Label1{*this, "Label1"};
    PictureBox Picture1{*this, "Picture1"};
    ControlArray<CommandButton> Command1{*this, "Command1"};
    TextBox Text1{*this, "Text1"};
};
// Goes through Forms(), which the fixture's scope points at its own registry, so each call loads
// the window if it is not loaded at that moment.
F_FirstForm& F_First() {
    return Forms().Loaded<F_FirstForm>();
}

class F_SecondForm : public Form {
  public:
    F_SecondForm() : Form("F_Second") {}
    Label Label1{*this, "Label1"};
};
F_SecondForm& F_Second() {
    return Forms().Loaded<F_SecondForm>();
}

// The order of the members matters: each one uses those above it, and destruction runs the other
// way, so the scope ends before its registry and the registry before the platform and the clock.
class Registry : public ::testing::Test {
  protected:
    FakeClock clock{45000};
    HeadlessWindowSystem windows{clock};
    PlatformScope platform{windows.Services()};
    FormsRegistry registry;
    FormsScope scope{registry};
};

TEST_F(Registry, InstanceMakesTheWindowOnceWithoutLoadingIt) {
    F_FirstForm& first = registry.Instance<F_FirstForm>();
    EXPECT_EQ(&registry.Instance<F_FirstForm>(), &first);
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_TRUE(registry.LoadedForms().empty());
}

TEST_F(Registry, TheAccessorLoadsOnFirstUseWithHandlersInstalledBefore) {
    int loads = 0;
    // Instance gives access to the window without loading it, which leaves time to install the
    // handler. The accessor is then called twice, yet the count stays at 1.
    registry.Instance<F_FirstForm>().onLoad = [&] { ++loads; };
    F_FirstForm& first = F_First();
    F_First().Label1.SetCaption("again");
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_EQ(loads, 1);
}

TEST_F(Registry, LoadedWindowsAreListedInLoadOrder) {
    F_First();
    F_Second();
    EXPECT_EQ(registry.LoadedForms(), (std::vector<Form*>{&F_First(), &F_Second()}));
    ASSERT_TRUE(F_First().Unload());
    // Instance is used for the comparison because, unlike the accessor, it cannot load a window
    // and so change the list being checked.
    EXPECT_EQ(registry.LoadedForms(), std::vector<Form*>{&registry.Instance<F_SecondForm>()});
    EXPECT_EQ(registry.FindLoaded("F_First"), nullptr);
    // Loading again puts the window at the end of the list, now behind F_Second, instead of back
    // in its old place.
    F_First();
    EXPECT_EQ(registry.LoadedForms().back(), &registry.Instance<F_FirstForm>());
    EXPECT_EQ(registry.FindLoaded("F_First"), &registry.Instance<F_FirstForm>());
    EXPECT_EQ(registry.FindLoaded("f_first"), nullptr) << "letter case counts";
}

TEST_F(Registry, EntriesNameEveryControlWithKindIndexCaptionAndToolTip) {
    // The element added at run time appears below with the caption OK, the same as element 0.
    F_First().Command1.Load(2);
    F_Second();
    std::vector<std::string> seen;
    for (const ControlEntry& entry : registry.Entries()) {
        seen.push_back(entry.form->Name() + " " + std::string(entry.kind) + " " + entry.name + "(" +
                       std::to_string(entry.index) + ") [" + entry.caption + "] [" + entry.toolTip +
                       "]");
    }
    // Index -1 marks a control outside an array. Array elements follow the form's single controls,
    // so Command1 comes after Text1 although it is declared before it. The text box has an empty
    // caption because its text is not one.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "F_First Menu m_File(-1) [&File] []",
                        "F_First Menu m_Exit(-1) [E&xit] []",
                        "F_First Label Label1(-1) [Start] []",
                        "F_First PictureBox Picture1(-1) [] [Drawing]",
                        "F_First TextBox Text1(-1) [] []",
                        "F_First CommandButton Command1(0) [OK] []",
                        "F_First CommandButton Command1(1) [Cancel] [Leave]",
                        "F_First CommandButton Command1(2) [OK] []",
                        "F_Second Label Label1(-1) [] []",
                    }));
}

TEST_F(Registry, EntriesLetTranslationSetTheTexts) {
    F_First();
    for (const ControlEntry& entry : registry.Entries()) {
        // The entry holds a general control, so the cast finds out whether it has a caption that
        // can be set. A null result skips the others.
        if (auto* captioned = dynamic_cast<CaptionedControl*>(entry.control);
            captioned != nullptr && entry.caption == "Cancel") {
            captioned->SetCaption("Abbrechen");
        }
    }
    // Reading the caption from the form itself shows that the entry pointed to the live control
    // and not to a copy.
    EXPECT_EQ(F_First().Command1(1).Caption(), "Abbrechen");
}

}  // namespace
}  // namespace kv
