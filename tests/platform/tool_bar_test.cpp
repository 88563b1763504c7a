// The tool bar: which buttons a press reaches, and the buttons' states put back at unload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

// Presses count buttons from 1 and the separator takes a number too: Open is 1, the entry with
// empty caption and key is 2, Save is 3. Toolbar1 has its initializer in the class, so it is built
// before the constructor's body adds to it.
class ToolForm : public Form {
  public:
    ToolForm() : Form("F_Tools") {
        Toolbar1.AddButton("Open", "open", "Open a file");
        Toolbar1.AddButton("", "");
        Toolbar1.AddButton("Save", "save");
    }
    ToolBar Toolbar1{*this, "Toolbar1"};
};

class Tools : public ::testing::Test {
  protected:
    Tools() {
        form.Show();
        form.Toolbar1.onButtonClick = [this](const std::string& key) { pressed.push_back(key); };
    }

    // Declared ahead of the form, so the services are built first and destroyed after it.
    HeadlessServices services;
    ToolForm form;
    std::vector<std::string> pressed;
};

TEST_F(Tools, OnlyShownAndEnabledButtonsFireAndSeparatorsNever) {
    ToolBar& bar = form.Toolbar1;
    EXPECT_TRUE(bar.pressButton(1));
    EXPECT_FALSE(bar.pressButton(2));
    bar.SetButtonEnabled("save", false);
    EXPECT_FALSE(bar.pressButton(3));
    // Enabled again, so that the refusal below comes from the hidden state alone.
    bar.SetButtonEnabled("save", true);
    bar.SetButtonVisible("save", false);
    EXPECT_FALSE(bar.pressButton(3));
    // One past the last button: a number out of range is refused, not an error.
    EXPECT_FALSE(bar.pressButton(4));
    // Of the five presses only the first reached the handler.
    EXPECT_EQ(pressed, std::vector<std::string>{"open"});
    EXPECT_EQ(bar.Buttons()[0].toolTip, "Open a file");
}

TEST_F(Tools, AnUnknownKeyIsIgnoredAndReadsHiddenAndDisabled) {
    ToolBar& bar = form.Toolbar1;
    bar.SetButtonVisible("print", false);
    EXPECT_FALSE(bar.ButtonVisible("print"));
    // The separator was added with an empty key, yet asking for that key finds no enabled button.
    EXPECT_FALSE(bar.ButtonEnabled(""));
    EXPECT_TRUE(bar.ButtonVisible("open"));
}

TEST_F(Tools, UnloadPutsTheButtonsStatesBack) {
    form.Toolbar1.SetButtonEnabled("open", false);
    form.Toolbar1.SetButtonVisible("save", false);
    ASSERT_TRUE(form.Unload());
    EXPECT_TRUE(form.Toolbar1.ButtonEnabled("open"));
    EXPECT_TRUE(form.Toolbar1.ButtonVisible("save"));
}

}  // namespace
}  // namespace kv::test
