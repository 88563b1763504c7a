// The first click on a tool strip's button after an edit, made by the X server as a hand on the
// mouse makes it: the press and the release both wait in the program's queue before the press is
// handled, and the press's move of the focus stores the editor, which lets events run.

#include <gtest/gtest.h>

#include <QTimer>
#include <ostream>
#include <string>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/project_file_parser.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"
#include "platform/platform.h"
#include "tests/program/wm/x_server_clicks.h"
#include "tests/support/open_project.h"
#include "ui/main/view_switching.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

class FirstClickQt : public XServerClickTest {
  protected:
    // The user's project in the planning view.
    void SetUp() override { ShowAOneTaskPlan(); }

    // A new task typed on the grid's empty row, left with neither Enter nor Tab.
    void TypeANewTask(const QString& name) {
        OpenTheTimelineWindow();
        F_Timeline2Form& timeline = F_Timeline2();
        ClickCell(timeline.MSFlexGrid1, Timeline().TimelineRowCount + 1, 1);
        ASSERT_EQ(timeline.ActiveControl(), &timeline.Text1);
        TypeAtKeyboard(name);
    }

    std::string SavedProject() { return Saved("plan.prm"); }
    std::string SavedLists() { return Saved("plan.rsc"); }
};

// The grid's cell editor: a task typed on the empty row, then a duration typed without Enter.
TEST_F(FirstClickQt, TheTaskGridsEditorIsStoredByTheToolStripsSave) {
    TypeANewTask("Mur");
    Click(F_Timeline2().PB1(2));
    EXPECT_TRUE(RunEventsUntil([this] { return SavedProject().find("Mur") != std::string::npos; }));
    EXPECT_EQ(Shared().TaskCount, 2);
    EXPECT_EQ(Shared().ProjectChanged, 0);

    ClickCell(F_Timeline2().MSFlexGrid1, 1, 2);
    ASSERT_EQ(F_Timeline2().ActiveControl(), &F_Timeline2().Text1);
    TypeAtKeyboard("4");
    Click(F_Timeline2().PB1(2));
    EXPECT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
    EXPECT_EQ(Work().current.tasks.Read(1).Duration, 4);
}

TEST_F(FirstClickQt, TheTimelineStripsPlanningButtonShowsTheMainWindowAfterANewTask) {
    TypeANewTask("Mur");
    Click(F_Timeline2().PB1(8));
    EXPECT_TRUE(RunEventsUntil([this] { return WindowOf(F_MAIN1()).isVisible(); }));
    EXPECT_FALSE(F_Timeline2().Visible());
    EXPECT_EQ(Shared().TaskCount, 2);
}

// The cost panel's editor on a new line of the resource list, which its store adds.
TEST_F(FirstClickQt, ANewResourceIsSavedByTheFirstClickOnTheToolStripsSave) {
    OpenTheTimelineWindow();
    F_Timeline2Form& timeline = F_Timeline2();
    Click(timeline.PB1(7));
    ClickCell(timeline.MSFlexGrid3, 1, 1);
    ASSERT_EQ(timeline.ActiveControl(), &timeline.Text2);
    TypeAtKeyboard("Welder");
    Click(timeline.PB1(2));
    EXPECT_TRUE(
        RunEventsUntil([this] { return SavedLists().find("Welder") != std::string::npos; }));
    EXPECT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

// The cost panel's own button after the same edit.
TEST_F(FirstClickQt, ANewResourceIsExportedByTheFirstClickOnTheCostPanelsExport) {
    OpenTheTimelineWindow();
    F_Timeline2Form& timeline = F_Timeline2();
    Click(timeline.PB1(7));
    ClickCell(timeline.MSFlexGrid3, 1, 1);
    ASSERT_EQ(timeline.ActiveControl(), &timeline.Text2);
    TypeAtKeyboard("Welder");
    // The file dialog comes up once the click is in; it takes the name then.
    QTimer chooser;
    ChooseWhenAsked(chooser, folder_.path() / "crew.rsc");
    Click(timeline.Command8(0));
    EXPECT_TRUE(
        RunEventsUntil([this] { return Saved("crew.rsc").find("Welder") != std::string::npos; }));
    EXPECT_EQ(Shared().ResourceCount, 1);
}

// The planning view's start date, typed with the date picker off: leaving the box reschedules
// and redraws the window before the main window's Save writes.
TEST_F(FirstClickQt, AStartDateTypedInThePlanningViewIsSavedByTheFirstClickOnTheMainStripsSave) {
    F_MAIN1Form& main = F_MAIN1();
    main.m1_DatePicker.SetChecked(false);
    Click(main.Text6);
    ASSERT_EQ(main.ActiveControl(), &main.Text6);
    PressAtKeyboard(Qt::Key_End);
    for (size_t letters = main.Text6.Text().size(); letters > 0; --letters) {
        PressAtKeyboard(Qt::Key_Backspace);
    }
    ASSERT_EQ(main.Text6.Text(), "");
    const double later = Work().current.tasks.Read(1).Start + 7;
    TypeAtKeyboard(
        QString::fromStdString(Platform().dateFormat->Format(static_cast<int32_t>(later))));
    Click(main.Picture10(1));
    const auto savedStart = [this] {
        Result<ProjectFileReading> read = ParseProjectFile(SavedProject(), {});
        return read && !read->content.Subprojects.empty() &&
                       !read->content.Subprojects[0].Tasks.empty()
                   ? read->content.Subprojects[0].Tasks[0].Task.Start
                   : 0.0;
    };
    EXPECT_TRUE(RunEventsUntil([&] { return savedStart() == later; })) << savedStart();
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

}  // namespace
}  // namespace kv::test
