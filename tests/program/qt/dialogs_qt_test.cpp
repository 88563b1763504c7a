// The link manager, the notes dialog, the link repair and the recovery help as real Qt
// windows: their controls lie inside the window, and pictures of them can be saved for a look.
// QT_QPA_PLATFORM chooses the screen (off screen when unset), so the pictures can also come
// from an X server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_about.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_recover.h"
#include "forms/f_repair.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/qt_program.h"
#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/link_repair.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/dialogs/recovery_help.h"

namespace kv::test {
namespace {

// Builds a small project of two subprojects with four tasks each, shows the main window, and opens
// dialogs over it to check their placement and behaviour. The records go into the work files
// first, then task 3 of subproject 1 becomes current, so the tests that open a dialog have links
// and a note to show. Most of the checks go through the Qt widgets and windows behind the forms,
// after the pending events have been settled.
class DialogsQt : public QtProgramTest {
  protected:
    DialogsQt() {
        MakeTwoSubprojects();
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
    }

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
                // A new record for each pass, so fields not set here keep their defaults and
                // nothing carries over from the task before.
                TaskRecord task;
                task.ID = t;
                task.Description =
                    FixedText("Task " + std::to_string(t) + " of part " + std::to_string(s), 75);
                task.Start = DayNumberFromDate(2009, 1, 7);
                task.End = task.Start + 1;
                task.EndUnit = 31;
                // Both days count: the end is the start plus one, which makes a duration of 2.
                task.Duration = 2;
                work.all.tasks.Write(SlotRecordNumber(s, t), task);
            }
        }
        PredecessorRecord links;
        links.words[1] = 2;
        // 403 stands for task 3 of subproject 2. The repair test writes the matching 203, task 3
        // of subproject 1, into that task's record to close the loop.
        links.words[2] = 403;
        work.all.predecessors.Write(SlotRecordNumber(1, 3), links);
        // The note belongs to the task made current below, the one whose notes the dialog test
        // opens.
        work.all.notes.Write(SlotRecordNumber(1, 3),
                             NoteRecord{FixedText("Pour on a dry day.\r\nCheck the forms.", 1000)});
        shared.CurrentSubproject = 1;
        MakeTaskCurrentForTest(shared, 3);
        // Comes last, when the records of both subprojects are written and the current subproject
        // and task are set.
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
    EXPECT_EQ(form.List1.ListCount(), 5);
    SavePicture(form, "link-manager");
}

TEST_F(DialogsQt, NotesDialogShowsTheNote) {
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

TEST_F(DialogsQt, LinkRepairShowsItsProgressDuringAScan) {
    // 1.3 and 2.3 follow each other: the search tries three tasks of eight.
    PredecessorRecord links;
    // Replaces nothing in subproject 1: the loop needs this link as well as the one the fixture
    // gave task 1.3.
    links.words[1] = 203;
    Work().all.predecessors.Write(SlotRecordNumber(2, 3), links);
    OpenLinkRepair();
    F_RepairForm& form = F_Repair();
    ASSERT_EQ(form.RepairStep, 2);
    // Looks at the window at each run of events until the bar has passed a third.
    std::string seen;
    // A std::function rather than auto, because the lambda has to name itself to queue its next
    // look.
    std::function<void()> look = [&] {
        if (form.Label2.Visible() && form.Picture2.Width() >= 30) {
            seen = form.Label2.Caption();
            for (const Control* control :
                 {static_cast<Control*>(&form.Label1), static_cast<Control*>(&form.Picture1),
                  static_cast<Control*>(&form.Label2), static_cast<Control*>(&form.Command1(2))}) {
                ExpectInside(form, *control);
            }
            // While the scan runs, every button of the array must be disabled, so that no other
            // step can be started in the middle of it.
            for (CommandButton* button : form.Command1.Elements()) {
                EXPECT_FALSE(WidgetOf(*button)->isEnabled());
            }
            SavePicture(form, "link-repair-scan");
            // Returning without queuing another look ends the watch, so the caption and the
            // picture come from the first moment that fits.
            return;
        }
        QTimer::singleShot(0, look);
    };
    // Queued before the scan because RepairProjectLinks returns when its work is over; the look
    // gets its turn when the scan lets events run.
    QTimer::singleShot(0, look);
    RepairProjectLinks(0);
    // Three of eight tasks are 37.5 percent, shown cut to 37 with a leading space; two would be
    // 25. If the scan never let events run, the text would still be empty and this would fail.
    EXPECT_EQ(seen, " 37%");
    EXPECT_EQ(form.RepairStep, 3);
}

TEST_F(DialogsQt, RecoveryHelpShowsItsTextInsideTheWindow) {
    F_MAIN1().m1_DataRecovery.click();
    Settle();
    F_RecoverForm& form = F_Recover();
    ExpectInside(form, form.Label1);
    ExpectInside(form, form.Command1);
    SavePicture(form, "recovery-help");
    form.Command1.click();
    // Checked without settling first, so the click itself must have enabled the main window again
    // by the time it returns.
    EXPECT_TRUE(F_MAIN1().Enabled());
}

// Sends a press and a release straight to the widget, near its top left corner. The buttons
// argument is the state after the event, so it is the left button for the press and none for the
// release.
void ClickOn(QWidget& widget) {
    const QPointF at(5, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

// The main window is disabled while they show: a click on it must not hide them behind it.
TEST_F(DialogsQt, DialogsOpenedFromTheMenusStayAboveTheMainWindowAfterAClickOnIt) {
    // A widget has a QWindow once its native window exists; the fixture has already shown the main
    // window.
    QWindow* main = WindowOf(F_MAIN1()).windowHandle();
    const struct {
        MenuItem& item;
        Form& dialog;
        CommandButton& close;
    } rows[] = {
        {F_MAIN1().M1_About, Forms().Instance<F_AboutForm>(),
         Forms().Instance<F_AboutForm>().Command1},
        {F_MAIN1().m1_DataRecovery, F_Recover(), F_Recover().Command1},
    };
    for (const auto& row : rows) {
        // Triggers the real Qt action, so the dialog opens by the same path as a choice from the
        // menu.
        Backend().ActionOf(row.item)->trigger();
        Settle();
        ASSERT_TRUE(row.dialog.Visible()) << row.dialog.Name();
        ClickOn(*WindowOf(F_MAIN1()).centralWidget());
        Settle();
        QWindow* dialog = WindowOf(row.dialog).windowHandle();
        EXPECT_TRUE(dialog->isVisible()) << row.dialog.Name();
        // Being visible does not tell which window is in front. The transient parent is what asks
        // the window system to keep the dialog above the main window.
        EXPECT_EQ(dialog->transientParent(), main) << row.dialog.Name();
        // Closes the dialog before the next row, which then starts without it in the way.
        row.close.click();
        Settle();
    }
}

}  // namespace
}  // namespace kv::test
