/*
 * Tests the notes dialog from its opening to each way out: save, cancel and the close box. The
 * fixture builds three tasks, the first with a note, and opens the dialog on that task, so each
 * test begins with it showing. Opening records the task in NotesTask, and saving writes to the
 * task shown even if the current task has moved on. Saving also refreshes the preview and the icon
 * in the main window.
 */
#include "ui/dialogs/notes_dialog.h"

#include <gtest/gtest.h>

#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "forms/note_pictures.h"
#include "platform/typed_text.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_dialogs_run.h"

namespace kv::test {
namespace {

class NotesDialog : public PanelTest<UiDialogsRun> {
  protected:
    NotesDialog() {
        TaskPlan noted = Task("Order steel");
        noted.note = "Ask for a discount";
        MakeProject("site", {{"Site", {noted, Task("Weld"), Task("Paint")}, {"Works"}}});
        OpenTaskNotes();
        // The icon is switched off and its picture emptied after the opening, so "off" later means
        // that nothing has enabled it since, and "note" or "blank" comes from the save.
        PictureBox& icon = F_MAIN1().Picture10(7);
        icon.SetEnabled(false);
        icon.SetPicture(Picture{});
    }
    // Index 0 cancels, index 1 saves and closes.
    void Press(int index) { F_NOTES().Command1(index).click(); }
    // The main window's notes icon: "off", or enabled with the picture of a task with or
    // without a note.
    static std::string NotesIcon() {
        const PictureBox& icon = F_MAIN1().Picture10(7);
        if (!icon.Enabled()) {
            return "off";
        }
        return icon.GetPicture() == NotePicture(true)    ? "note"
               : icon.GetPicture() == NotePicture(false) ? "blank"
                                                         : "other";
    }
};

TEST_F(NotesDialog, OpeningShowsTheNoteOfTheCurrentTask) {
    EXPECT_TRUE(F_NOTES().Visible());
    EXPECT_EQ(F_NOTES().Caption(), "Task: Order steel");
    EXPECT_EQ(F_NOTES().Text1.Text(), "Ask for a discount");
    EXPECT_EQ(Shared().NotesTask, 1);
    // The project counts as changed as soon as the dialog opens, before anything is saved.
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

// The stored text is compared after padding to 1000 characters, the preview with the caption of
// Label13, and the icon with the result of NotesIcon.
struct SavedCase {
    const char* name;
    std::string typed;
    std::string stored;  // before the padding
    const char* preview;
    const char* icon;
};

class SaveClose : public NotesDialog, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SaveClose, StoresTheTextAndShowsWhetherTheTaskHasANote) {
    const SavedCase& row = GetParam();
    F_NOTES().Text1.SetText(row.typed);
    Press(1);
    EXPECT_EQ(StoredNote(1), FixedText(row.stored, 1000));
    EXPECT_EQ(F_MAIN1().Label13.Caption(), row.preview);
    EXPECT_EQ(NotesIcon(), row.icon);
    EXPECT_FALSE(F_NOTES().Visible());
    EXPECT_TRUE(F_MAIN1().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

// The limit is 1000 characters. The final b shows that a text of exactly that length loses
// nothing, and of the longer text no y may be stored. The preview drops line breaks and shows only
// the start of a long note.
INSTANTIATE_TEST_SUITE_P(
    NotesDialog, SaveClose,
    ::testing::Values(
        SavedCase{"TrailingBlanksDropped", "Bring gloves   ", "Bring gloves", "Bring gloves",
                  "note"},
        SavedCase{"LineBreaksKept", "Line one\r\nLine two", "Line one\r\nLine two",
                  "Line oneLine two", "note"},
        SavedCase{"ExactlyAThousandWhole", std::string(999, 'a') + "b", std::string(999, 'a') + "b",
                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "note"},
        SavedCase{"LongCutAtAThousand", std::string(1000, 'x') + std::string(200, 'y'),
                  std::string(1000, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "note"},
        SavedCase{"EmptyNote", "", "", "", "blank"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cyrillic, Greek and CJK typed or pasted into the note are refused with the word naming them;
// what Windows-1252 holds is stored as typed.
TEST_F(NotesDialog, ALetterNoStoredNoteCanHoldIsRefusedWithAWord) {
    TextBox& note = F_NOTES().Text1;
    // The note is 18 characters long, so the caret goes to its end.
    note.SetSelStart(18);
    for (const char* typed : {"\xD0\xB6", "\xCE\xA9", "\xE5\xAD\x97"}) {
        note.typeLetters(typed);
        note.paste(typed);
    }
    EXPECT_EQ(note.Text(), "Ask for a discount");
    const std::vector<std::string>& refusals = program_.Windows().backend.RefusalsShown();
    // Three letters, each typed and then pasted, make six refusals. Index 2 is the typed omega,
    // U+03A9.
    ASSERT_EQ(refusals.size(), 6u);
    EXPECT_EQ(refusals[2], "Text1: " + RefusedLetterWord(0x03A9));
    // The literal is split before the e because e is a hex digit and would be read as part of the
    // escape in front of it.
    note.paste(
        " Gr\xC3\xB6\xC3\x9F"
        "e");
    note.typeLetters(" caf\xC3\xA9 \xE2\x82\xAC");
    Press(1);
    // The stored note has one Windows-1252 byte per character, so the three UTF-8 bytes of the
    // euro sign become \x80.
    EXPECT_EQ(TrimBlanks(StoredNote(1)),
              "Ask for a discount Gr\xF6\xDF"
              "e caf\xE9 \x80");
    EXPECT_EQ(refusals.size(), 6u);
}

TEST_F(NotesDialog, CancelStoresNothing) {
    // The caption is set by hand, so that any change made by cancelling would show.
    F_MAIN1().Label13.SetCaption("Ask for a discount");
    F_NOTES().Text1.SetText("Changed my mind");
    Press(0);
    EXPECT_EQ(TrimBlanks(StoredNote(1)), "Ask for a discount");
    EXPECT_EQ(F_MAIN1().Label13.Caption(), "Ask for a discount");
    EXPECT_EQ(NotesIcon(), "off");
    EXPECT_FALSE(F_NOTES().Visible());
}

// The panel may be held while the selection moves: the text belongs to the task it shows.
TEST_F(NotesDialog, SaveCloseStoresTheNoteOfTheTaskTheDialogShows) {
    // Task 2 becomes current while the dialog still shows task 1.
    MakeTaskCurrentForTest(Shared(), 2);
    F_NOTES().Text1.SetText("For the order");
    Press(1);
    EXPECT_EQ(TrimBlanks(StoredNote(1)), "For the order");
    EXPECT_EQ(TrimBlanks(StoredNote(2)), "");
}

TEST_F(NotesDialog, TheCloseBoxStoresTheNote) {
    // The main window starts disabled, so the close box has to enable it again as well as store
    // the note.
    F_MAIN1().SetEnabled(false);
    F_NOTES().SetFocus();
    F_NOTES().Text1.SetText("Closed with the box");
    EXPECT_TRUE(F_NOTES().close());
    EXPECT_EQ(TrimBlanks(StoredNote(1)), "Closed with the box");
    EXPECT_FALSE(F_NOTES().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_MAIN1().HasFocus());
}

// Each way out hands the focus back to the window the user goes on in.
TEST_F(NotesDialog, BothButtonsGiveTheMainWindowTheFocus) {
    for (int index : {0, 1}) {
        // Either button hides the dialog, so it is opened anew for each round.
        OpenTaskNotes();
        F_NOTES().SetFocus();
        Press(index);
        EXPECT_TRUE(F_MAIN1().HasFocus()) << index;
    }
}

TEST_F(NotesDialog, WithTheTimelineTaskViewTheMainWindowStaysHidden) {
    // With this view and task rows the timeline is the window to go back to. It is disabled below
    // so that its return to the enabled state can be seen.
    Shared().ViewKey = ViewKeys::TimeSheetWeek;
    Shared().Rows = RowMode::Tasks;
    F_Timeline2().Show();
    F_Timeline2().SetEnabled(false);
    F_NOTES().SetFocus();
    Press(1);
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_TRUE(F_Timeline2().Visible());
    EXPECT_TRUE(F_Timeline2().Enabled());
    EXPECT_TRUE(F_Timeline2().HasFocus());
}

TEST_F(NotesDialog, NothingOpensWithoutACurrentTask) {
    // The fixture has already opened the dialog, so it must be closed before the last check can
    // mean anything.
    Press(0);
    MakeTaskCurrentForTest(Shared(), 0);
    OpenTaskNotes();
    EXPECT_FALSE(F_NOTES().Visible());
}

}  // namespace
}  // namespace kv::test
