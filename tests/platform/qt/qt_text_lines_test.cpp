// A multi-line text box in a real window counts the lines it wraps.

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "platform/text_controls.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

class NoteForm : public Form {
  public:
    NoteForm() : Form("NoteForm") {
        Move(0, 0, 4000, 3000);
        Box.SetMultiLine(true);
        Box.Move(100, 100, 1500, 2000);
    }
    TextBox Box{*this, "Box"};
};

class QtTextLines : public QtWindow {
  protected:
    QtTextLines() {
        note.Show();
        Settle();
    }
    ~QtTextLines() override { note.Hide(); }
    NoteForm note;
};

TEST_F(QtTextLines, AWrappedLineCountsAsMoreThanOne) {
    note.Box.SetText("short\r\nthese words are far too many for a box this narrow to hold");
    Settle();
    EXPECT_GT(note.Box.DisplayedLineCount(), 2);
}

TEST_F(QtTextLines, AHiddenBoxCountsItsBreaks) {
    note.Box.SetText("these words are far too many for a box this narrow\r\nsecond");
    note.Hide();
    Settle();
    EXPECT_EQ(note.Box.DisplayedLineCount(), 2);
}

}  // namespace
}  // namespace kv::test
