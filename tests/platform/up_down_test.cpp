// The up-down control on its buddy box, and the lines a multi-line text box shows.

#include "platform/up_down.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/text_controls.h"
#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

// The buddy starts with the text of the starting value, 100, and is hidden: its text follows the
// value all the same. The range is set before the value, so 100 is judged against 50 to 200.
class MarginForm : public Form {
  public:
    MarginForm() : Form("MarginForm") {
        Buddy.SetVisible(false);
        Buddy.SetText("100");
        Margin.SetRange(50, 200);
        Margin.SetIncrement(5);
        Margin.SetValue(100);
        Margin.SetBuddy(Buddy);
    }
    TextBox Buddy{*this, "Buddy"};
    UpDown Margin{*this, "Margin"};
};

class UpDowns : public ::testing::Test {
  protected:
    UpDowns() {
        form.Show();
        // Attached once the form is set up, so the list holds only the changes a test makes.
        form.Buddy.onChange = [this] { changes.push_back(form.Buddy.Text()); };
    }
    HeadlessServices services;
    MarginForm form;
    std::vector<std::string> changes;
};

TEST_F(UpDowns, TheArrowsStepTheValueAndTheBuddyFollows) {
    // The sign gives the direction and the increment of 5 the size: 100 goes to 105, back to 100,
    // then to 95.
    EXPECT_TRUE(form.Margin.clickArrow(1));
    EXPECT_EQ(form.Margin.Value(), 105);
    EXPECT_TRUE(form.Margin.clickArrow(-1));
    EXPECT_TRUE(form.Margin.clickArrow(-1));
    EXPECT_EQ(form.Buddy.Text(), "95");
    // Each step changes the buddy's text once, so its change event fires once a click.
    EXPECT_EQ(changes, (std::vector<std::string>{"105", "100", "95"}));
}

TEST_F(UpDowns, TheEndsHoldAndAValueFromCodeComesInsideThem) {
    form.Margin.SetValue(200);
    form.Margin.clickArrow(1);
    EXPECT_EQ(form.Margin.Value(), 200);
    // Below the range, so the value becomes the lower end, 50, and the buddy shows that, not 10.
    form.Margin.SetValue(10);
    EXPECT_EQ(form.Buddy.Text(), "50");
    // No second "200": a click that cannot move the value leaves the buddy's text alone and fires
    // no change.
    EXPECT_EQ(changes, (std::vector<std::string>{"200", "50"}));
}

TEST_F(UpDowns, AHiddenUpDownTakesNoClick) {
    form.Margin.SetVisible(false);
    EXPECT_FALSE(form.Margin.clickArrow(1));
    EXPECT_EQ(form.Margin.Value(), 100);
}

// In a multi-line box the count is the CR LF pairs plus one, so an empty text has one line and
// "a\r\n" has two, the last one empty. A lone LF breaks no line, and a single-line box counts one
// whatever it holds.
TEST(TextBoxLines, AMultiLineBoxCountsItsLinesAndASingleLineBoxOne) {
    HeadlessServices services;
    MarginForm form;
    TextBox& box = form.Buddy;
    const struct {
        bool multiLine;
        std::string text;
        int lines;
    } rows[] = {{true, "", 1},      {true, "one", 1},  {true, "a\r\nb\r\nc", 3},
                {true, "a\r\n", 2}, {true, "a\nb", 1}, {false, "a\r\nb", 1}};
    for (const auto& row : rows) {
        // One box serves all rows, so each row sets both the mode and the text and takes nothing
        // over from the row before.
        box.SetMultiLine(row.multiLine);
        box.SetText(row.text);
        EXPECT_EQ(box.DisplayedLineCount(), row.lines) << row.text;
    }
}

}  // namespace
}  // namespace kv::test
