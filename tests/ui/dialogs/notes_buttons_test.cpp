/*
 * Checks that one call sets the notes buttons of both the main window and the timeline window. The
 * first argument switches them, -1 on and 1 off, and the second chooses their picture.
 */
#include "ui/dialogs/notes_buttons.h"

#include <gtest/gtest.h>

#include <utility>

#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "forms/note_pictures.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_dialogs_run.h"

namespace kv::test {
namespace {

class NotesButtons : public PanelTest<UiDialogsRun> {
  protected:
    static PictureBox& Icon() { return F_MAIN1().Picture10(7); }
    static CommandButton& TimelineButton() { return F_Timeline2().PB1(5); }
};

TEST_F(NotesButtons, TheStateSetsBothWindowsButtons) {
    SetNotesButtonState(-1, 0);
    EXPECT_TRUE(Icon().Enabled() && Icon().Visible());
    EXPECT_TRUE(TimelineButton().Enabled());
    SetNotesButtonState(1, 0);
    EXPECT_FALSE(Icon().Enabled() || Icon().Visible());
    EXPECT_FALSE(TimelineButton().Enabled());
}

TEST_F(NotesButtons, TheButtonsTakeThePictureOfTheKind) {
    const Picture blank = NotePicture(false);
    const Picture written = NotePicture(true);
    // With equal pictures the checks below would prove nothing.
    ASSERT_NE(blank, written);
    EXPECT_EQ(Icon().GetPicture(), blank);
    // Kind 2 a task with a note, kind 1 one without, any other kind keeps the pictures.
    for (auto [kind, shown] :
         {std::pair<int16_t, Picture>{2, written}, {0, written}, {1, blank}, {3, blank}}) {
        // The order of the rows matters, since kinds 0 and 3 keep what was there: 0 follows 2 and
        // still shows the written picture, 3 follows 1 and still shows the blank one.
        SetNotesButtonState(0, kind);
        EXPECT_EQ(Icon().GetPicture(), shown) << kind;
        EXPECT_EQ(TimelineButton().GetPicture(), shown) << kind;
    }
}

}  // namespace
}  // namespace kv::test
