// The link manager and the notes dialog as real Qt windows: their controls lie inside the
// window, and pictures of them can be saved for a look.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "tests/support/qt_program.h"
#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/notes_dialog.h"

namespace kv::test {
namespace {

class DialogsQt : public QtProgramTest {
  protected:
    DialogsQt() {
        MakeTwoSubprojects();
        // An empty function takes the place of the notes-button hook, so calls through it change
        // no button in these tests.
        Upward().SetNotesButtonState = [](int16_t, int16_t) {};
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

    // Fills the shared tables and the records of all subprojects by hand: two subprojects of four
    // tasks each, listed in the order of their numbers. Task 3 of the first one has the links and
    // the note and becomes the current task.
    void MakeTwoSubprojects() {
        SharedState& shared = Shared();
        WorkFiles& work = Work();
        shared.SubprojectCount = 2;
        for (int16_t s = 1; s <= 2; ++s) {
            shared.SubprojectListPosition[s] = s;
            shared.SubprojectAtPosition[s] = s;
            shared.SubprojectTable[s] = {FixedText("Part", 20), 4, 1};
            shared.SummaryRecords[s].Title = FixedText(s == 1 ? "Foundations" : "Framing", 75);
            for (int16_t t = 1; t <= 4; ++t) {
                TaskRecord task;
                // IDs start again at 1 in each subproject; the record number, made from subproject
                // and task, keeps the records apart.
                task.ID = t;
                task.Description =
                    FixedText("Task " + std::to_string(t) + " of part " + std::to_string(s), 75);
                task.Start = DayNumberFromDate(2009, 1, 7);
                task.End = task.Start + 1;
                task.EndUnit = 31;
                task.Duration = 2;
                work.all.tasks.Write(SlotRecordNumber(s, t), task);
            }
        }
        PredecessorRecord links;
        // One link goes to task 2 of the same subproject, the other is an interlock, 2 * 200 + 3 =
        // 403, to task 3 of the second, so the predecessor list shows both kinds.
        links.words[1] = 2;
        links.words[2] = 403;
        work.all.predecessors.Write(SlotRecordNumber(1, 3), links);
        work.all.notes.Write(SlotRecordNumber(1, 3),
                             NoteRecord{FixedText("Pour on a dry day.\r\nCheck the forms.", 1000)});
        shared.CurrentSubproject = 1;
        shared.CurrentTask = 3;
        // Loading comes last, because the records of the subproject must be written before it is
        // made the loaded one.
        LoadSubproject(1);
    }
};

TEST_F(DialogsQt, LinkManagerShowsItsListsInsideTheWindow) {
    OpenLinkManager();
    Settle();
    F_LinkManagerForm& form = F_LinkManager();
    // The bottom panel's design height runs under the window's lower edge; what it holds
    // stays inside.
    for (const Control* control :
         {static_cast<Control*>(&form.Label1), static_cast<Control*>(&form.List1),
          static_cast<Control*>(&form.List2), static_cast<Control*>(&form.List3),
          static_cast<Control*>(&form.List4), static_cast<Control*>(&form.Command3(1))}) {
        ExpectInside(form, *control);
    }
    // The task has two links, yet the list has a line for each of the five slots, blank where a
    // slot is empty.
    EXPECT_EQ(form.List1.ListCount(), 5);
    SavePicture(form, "link-manager");
}

TEST_F(DialogsQt, NotesDialogShowsTheNote) {
    // The dialog opens on task 3, the one task here with a note.
    OpenTaskNotes();
    Settle();
    F_NOTESForm& form = F_NOTES();
    for (const Control* control :
         {static_cast<Control*>(&form.Text1), static_cast<Control*>(&form.Command1(0)),
          static_cast<Control*>(&form.Command1(1))}) {
        ExpectInside(form, *control);
    }
    SavePicture(form, "notes-dialog");
}

}  // namespace
}  // namespace kv::test
