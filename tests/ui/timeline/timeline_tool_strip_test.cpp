/*
 * Drives the timeline's tool strip: the percent box, the important marker and the numbered
 * buttons. The fixture keeps the grid cursor and the shared current task both on task 2, and the
 * tests then read the result from the work files, the window's controls and the shared state.
 * Changes to a task take the busy flag and the update guard and must give them back, so many tests
 * end by checking that both are free.
 */
#include "ui/timeline/timeline_tool_strip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/busy.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_window_fixture.h"
#include "ui/planning/percent_box.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

using CallList = std::vector<std::string>;

// The timeline window on its second task row (task 2, "Pour", 25 % done) in the task mode.
class TimelineToolStrip : public TimelineWindowTest {
  protected:
    TimelineToolStrip() {
        Shared().Rows = RowMode::Tasks;
        Window().Show();
        NormalizeCellPositions();
        RefreshTimeline();
        Grid().SetRow(2);
        Grid().SetCol(4);
        // Grid row and current task are set separately; a test that moves one has to move the
        // other as well.
        MakeTaskCurrentForTest(Shared(), 2);
        Window().Combo2.SetEnabled(true);
        // Through this handler a change of the list index in a test reaches ChooseTimelinePercent.
        Window().Combo2.onClick = ChooseTimelinePercent;
    }

    int16_t Percent(int16_t task) { return work_.current.resources.Read(task).PercentComplete; }
    int16_t Important(int16_t task) { return work_.current.tasks.Read(task).Important; }

    // Setting the text stores nothing by itself; the key passed on decides whether it is applied,
    // Enter by default.
    void Type(const std::string& text, int keyCode = Key::Return, int shift = 0) {
        Window().Combo2.SetText(text);
        TypeTimelinePercent(keyCode, shift);
    }
};

TEST_F(TimelineToolStrip, ATypedPercentIsReadAsANumberOrRefusedWithAWord) {
    struct Case {
        const char* typed;
        int16_t stored;
        const char* shown;
        bool refused = false;
    };
    // Values are clamped to 0 to 100, and halves go to the even number: 5.5 gives 6 but 4.5 gives
    // 4. Empty text counts as 0 without a message. The order matters: a refused text puts back the
    // percent stored by the case before it, so "1e1x" shows the 30 of the previous entry, without
    // the leading blank of an accepted value.
    const Case cases[] = {
        {"55", 55, " 55"}, {"150", 100, " 100"},     {"5.5", 6, " 6"}, {"4.5", 4, " 4"},
        {"-5", 0, " 0"},   {" 75 ", 75, " 75"},      {"", 0, " 0"},    {"abc", 0, "0", true},
        {"30", 30, " 30"}, {"1e1x", 30, "30", true},
    };
    for (const Case& c : cases) {
        const std::vector<ShownMessage> saidBefore = Boxes().Shown();
        if (c.refused) {
            // The answer has to be waiting before the text is typed, as the message box comes up
            // within that call.
            Boxes().QueueAnswer(answer::kOk);
        }
        Type(c.typed);
        // Shown messages pile up over the cases, so the expectation is the earlier list plus at
        // most one.
        std::vector<ShownMessage> said = saidBefore;
        if (c.refused) {
            said.push_back({std::string(kNoPercentMessage), buttons::kOkOnly, "Error"});
        }
        EXPECT_EQ(Boxes().Shown(), said) << c.typed;
        EXPECT_EQ(Percent(2), c.stored) << c.typed;
        EXPECT_EQ(Window().Combo2.Text(), c.shown) << c.typed;
        EXPECT_EQ(Grid().Col(), 4) << c.typed;
        EXPECT_FALSE(IsBusy()) << c.typed;
        EXPECT_EQ(Timeline().TimelineUpdateFlag, 0) << c.typed;
    }
    // Other keys leave the text for later.
    Type("80", 'A');
    EXPECT_EQ(Percent(2), 30);
    EXPECT_EQ(Window().Combo2.Text(), "80");
}

// List entry 2 is 50 percent; the cursor must still be in column 4 after the store.
TEST_F(TimelineToolStrip, AChosenPercentIsStoredAndTheGridKeepsItsColumn) {
    Window().Combo2.SetListIndex(2);
    EXPECT_EQ(Percent(2), 50);
    EXPECT_EQ(Window().Combo2.Text(), " 50");
    EXPECT_EQ(Grid().Col(), 4);
    EXPECT_EQ(Shared().TaskDetailsEnabled, -1);
    // The editor that took the duration to apply it again is placed for the column kept, which
    // takes no typing.
    EXPECT_FALSE(Window().Text1.Visible());
}

// The user's pick from the list gives the keyboard back to the cursor's cell, its editor shown on
// it; a percent typed with Enter keeps it in the box.
TEST_F(TimelineToolStrip, APickGivesTheKeyboardToTheCursorsCellAndATypedPercentKeepsIt) {
    // Column 1 takes typing, unlike the fixture's column 4, so the cell editor can be shown and
    // given the keyboard.
    Grid().SetCol(1);
    ASSERT_TRUE(Window().Combo2.selectItem(2));
    EXPECT_EQ(Percent(2), 50);
    EXPECT_EQ(Window().ActiveControl(), &Window().Text1);
    EXPECT_TRUE(Window().Text1.Visible());
    EXPECT_EQ(Window().Text1.Text(), Grid().TextMatrix(2, 1));
    // The pick moved the keyboard to the cell editor, so it is put back in the box before the
    // typed percent is tried.
    Window().Combo2.SetFocus();
    Type("40");
    EXPECT_EQ(Percent(2), 40);
    EXPECT_EQ(Window().ActiveControl(), &Window().Combo2);
}

// Typing and choosing are both ignored while the busy flag is set, so the fixture's 25 stays.
TEST_F(TimelineToolStrip, APercentChangeWaitsForARunningOne) {
    SetBusy();
    Type("40");
    Window().Combo2.SetListIndex(0);
    EXPECT_EQ(Percent(2), 25);
    ClearBusy();
}

TEST_F(TimelineToolStrip, CtrlSInThePercentBoxStoresWhatItShowsSavesAndLeavesTheNextChangeFree) {
    // Another caller name is set first, so that finding F_Main1 afterwards shows the command wrote
    // it.
    Shared().CallingFormName = "F_Summary";
    Type("40", 'S', ShiftFlag::Ctrl);
    EXPECT_EQ(Shared().CallingFormName, "F_Main1");
    EXPECT_TRUE(std::filesystem::exists(ProjectPath()));
    // A flag left set would make the next percent change be ignored.
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(Percent(2), 40);
    EXPECT_EQ(Shared().ProjectChanged, 0) << "saved after the store";
}

TEST_F(TimelineToolStrip, TheImportantMarkerTurnsTheFlagAndItsColour) {
    // The expected colours are read from the main window's pattern boxes, so the test holds for
    // whatever colours those have.
    const Color important = F_MAIN1().PicturePattern1(4).BackColor();
    const Color plain = F_MAIN1().PicturePattern1(1).BackColor();
    EXPECT_EQ(ToggleTimelineImportant(), ScheduleOutcome::Computed);
    EXPECT_EQ(Important(2), -1);
    EXPECT_EQ(Window().Label2.BackColor(), important);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    ToggleTimelineImportant();
    EXPECT_EQ(Important(2), 0);
    EXPECT_EQ(Window().Label2.BackColor(), plain);
    EXPECT_FALSE(IsBusy());

    // Without a task (the cursor on the empty row) only the project is marked changed.
    Grid().SetRow(Timeline().TimelineRowCount + 1);
    // With no current task the toggle returns no outcome instead of a schedule result.
    MakeTaskCurrentForTest(Shared(), 0);
    Shared().ProjectChanged = 0;
    const std::string before = Snapshot();
    EXPECT_EQ(ToggleTimelineImportant(), std::nullopt);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // Back to its value when the snapshot was taken, so the comparison looks for changes other
    // than this flag.
    Shared().ProjectChanged = 0;
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TimelineToolStrip, AFailedRescheduleUndoesTheImportantFlagWithTheSchedule) {
    // Tasks 1 and 2 wait for each other: no run can compute them.
    for (const auto& [task, predecessor] : {std::pair{1, 2}, std::pair{2, 1}}) {
        PredecessorRecord links;
        links.Slots()[0] = static_cast<int16_t>(predecessor);
        work_.current.predecessors.Write(task, links);
    }
    // Whole records are kept, so the comparison covers the dates as well as the important flag,
    // for task 3 outside the loop too.
    std::vector<TaskRecord> before;
    for (int16_t t = 1; t <= 3; ++t) {
        before.push_back(work_.current.tasks.Read(t));
    }
    ToggleTimelineImportant();
    for (int16_t t = 1; t <= 3; ++t) {
        EXPECT_EQ(work_.current.tasks.Read(t), before[static_cast<size_t>(t - 1)]) << t;
    }
    EXPECT_EQ(Window().Label2.BackColor(), F_MAIN1().PicturePattern1(1).BackColor());
    EXPECT_FALSE(IsBusy());
}

TEST_F(TimelineToolStrip, TheCostButtonsOpenThePanelOnTheirTab) {
    PressTimelineToolButton(6);
    EXPECT_EQ(Window().SSTab1.Tab(), 0);
    PressTimelineToolButton(7);
    EXPECT_EQ(Window().SSTab1.Tab(), 2);
    EXPECT_TRUE(Window().Picture7.Visible());
    EXPECT_EQ(Shared().ResourceDialogCaller, "F_Main1");
}

TEST_F(TimelineToolStrip, TheTimelineButtonActsOnlyWhenItMayAct) {
    Shared().Rows = RowMode::Resources;
    Window().Picture7.SetVisible(false);
    // Emptied so that a call found below can only come from the press.
    calls.clear();
    PressTimelineToolButton(10);
    EXPECT_EQ(Shared().Rows, RowMode::Resources);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Boxes().Shown().empty());

    // In the resource mode the visible cost panel is what lets button 10 act: it returns to the
    // task rows and closes the panel.
    Window().Picture7.SetVisible(true);
    PressTimelineToolButton(10);
    EXPECT_EQ(Shared().Rows, RowMode::Tasks);
    EXPECT_FALSE(Window().Picture7.Visible());
}

TEST_F(TimelineToolStrip, TheCalendarButtonHoldsBothWindowsUnderTheGuard) {
    PressTimelineToolButton(9);
    // The guard is still held when the press returns, unlike after a percent change, and both
    // windows stay disabled while the calendar is shown.
    EXPECT_EQ(Timeline().TimelineUpdateFlag, -1);
    EXPECT_FALSE(Window().Enabled());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(Shared().CallingFormName, "F_Main1");
}

TEST_F(TimelineToolStrip, ThePlanningViewButtonPutsTheMainWindowAtItsSavedPlace) {
    Window().Move(1500, 1200, 8000, 6000);
    // The saved place differs from the 700, 900 set below, so the move can be seen. The timeline's
    // own left 1500 and top 1200 go to the options as it is hidden.
    Shared().MainWindowTop = 0;
    Shared().MainWindowLeft = 0;
    F_MAIN1().Move(700, 900, 6000, 4000);
    PressTimelineToolButton(8);
    EXPECT_EQ(F_MAIN1().Top(), 0);
    EXPECT_EQ(F_MAIN1().Left(), 0);
    EXPECT_EQ(Shared().Options.TimelineWindowTop, 1200);
    EXPECT_EQ(Shared().Options.TimelineWindowLeft, 1500);
    EXPECT_FALSE(Window().Visible());
}

TEST_F(TimelineToolStrip, TheOutlineButtonsAboveOneAndWhileBusyDoNothing) {
    SetBusy();
    PressTimelineOutlineButton(0);
    // A refused press must not clear a busy flag that it did not set.
    EXPECT_TRUE(IsBusy());
    ClearBusy();
    PressTimelineOutlineButton(2);
    EXPECT_FALSE(IsBusy());
}

}  // namespace
}  // namespace kv::test
