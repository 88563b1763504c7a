/*
 * Checks the main window's commands, mostly by calling their click handlers directly, and reads
 * what they leave behind: shared and planning state, visible or disabled forms, recorded message
 * boxes and file dialogs, and files in the program folder. CallsOf runs a handler and returns a
 * list of calls, which is expected to be empty throughout. Answers for boxes and dialogs are
 * queued before the click that raises them. Several tests walk a table of rows on one running
 * program, so whatever an earlier row changed is set again or removed before the next click.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "forms/f_calendar.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "forms/f_summary.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "program/main_window_buttons.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/test_program.h"
#include "tests/ui/planning/commands_test.h"

namespace kv::test {
namespace {

// The commands as the program binds them to the main window.
using CommandsTest = test::CommandsTest<TestProgram>;
using Calls = std::vector<std::string>;

TEST_F(CommandsTest, OpeningADialogDisablesTheMainWindow) {
    for (MenuItem* item : {&Main().m1_DataRecovery, &Main().m1_Calendar}) {
        // Enabled afresh for each item: the first dialog leaves the window disabled, and the
        // second check would then pass by itself.
        Main().SetEnabled(true);
        item->onClick();
        EXPECT_FALSE(Main().Enabled()) << item->Name();
    }
}

TEST_F(CommandsTest, DeselectClearsTheMoveRange) {
    // All three values start away from 0, so that each reset shows.
    State().MoveSourceRow = 4;
    Planning().MoveRangeStart = 4;
    Planning().MoveRangeEnd = 6;
    Main().m1_Popup1Deselect.onClick();
    EXPECT_EQ(State().MoveSourceRow, 0);
    EXPECT_EQ(Planning().MoveRangeStart, 0);
    EXPECT_EQ(Planning().MoveRangeEnd, 0);
}

TEST_F(CommandsTest, SelectToMoveRefusesRowsOutsideTheSubproject) {
    struct Row {
        int16_t popupRow;
        const char* message;
    };
    // With four label rows the refused rows are 1, the first; 0, which lies before it and gets the
    // same message; and 5, the first one past the end.
    State().LabelRowCount = 4;
    for (const Row& row :
         {Row{1, "Cannot Move First Row In Project"}, Row{0, "Cannot Move First Row In Project"},
          Row{5, "Selcted row must lie within existing range."}}) {
        SCOPED_TRACE(row.popupRow);
        State().ClickedLabelRow = row.popupRow;
        // Stands for a range chosen earlier. A refusal leaves it at 2, although the source row has
        // by then taken over the refused row.
        Planning().MoveRangeStart = 2;
        Boxes().QueueAnswer(answer::kOk);
        EXPECT_EQ(CallsOf([this] { Main().m1_PopUp1Select.onClick(); }), Calls{});
        EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{row.message, 1, "Note"}));
        EXPECT_EQ(State().MoveSourceRow, row.popupRow);
        EXPECT_EQ(Planning().MoveRangeStart, 2);
    }
    // A titled row within the subproject fixes the range that starts there.
    LabelRecord titled;
    titled.level = 1;
    titled.label = FixedText("Build", 60);
    // Row 4 is the last of the four rows, so it still passes the range test that refuses 5, and
    // the range that starts there also ends there: 4 to 4.
    Work().current.labels.Write(4, titled);
    State().ClickedLabelRow = 4;
    Main().m1_PopUp1Select.onClick();
    EXPECT_EQ(Planning().MoveRangeStart, 4);
    EXPECT_EQ(Planning().MoveRangeEnd, 4);
}

TEST_F(CommandsTest, ARecentEntryWithoutFolderOpensFromTheProgramFolder) {
    // A project of one subproject, written to the program folder.
    State().SubprojectCount = 1;
    State().CurrentSubproject = 1;
    State().SubprojectSaveFlags[1] = -1;
    NameProject("plan");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)));
    // The open project gets another name after plan was written, so finding plan again below shows
    // that the recent entry was really opened.
    NameProject("other");
    // The entry sits in slot 2, the one the second history item opens, and its folder is left
    // empty on purpose.
    Files().RecentProjects[2] = FilePathParts{"", "plan", "prm", "OK   "};
    // The stored folder ends in a slash, so the expected text needs one too.
    const std::string folder = program.Folder().string() + "/";
    Main().m1_History2.onClick();
    EXPECT_EQ(State().ProjectName, "plan");
    EXPECT_EQ(State().ProjectFile.Folder, folder);
    // The opened project heads the list, its folder filled in.
    EXPECT_EQ(Files().RecentProjects[1].Name, "plan");
    // The entry was stored with an empty folder, so this text can only have been filled in while
    // opening.
    EXPECT_EQ(Files().RecentProjects[1].Folder, folder);
}

// The view key is compared with its case: "entry" opens the printer dialog, "Entry" does not. A
// key that is neither, such as "gantt", opens nothing and reports nothing.
TEST_F(CommandsTest, PrintFollowsTheViewKey) {
    const struct {
        const char* key;
        Calls calls;
        bool dialog;
    } rows[] = {
        {"entry", {}, true},
        {"timesheet-day", {}, true},
        {"Entry", {}, false},
        {"gantt", {}, false},
    };
    for (const auto& row : rows) {
        State().ViewKey = row.key;
        EXPECT_EQ(CallsOf([this] { Main().M1_PrintPrinter.onClick(); }), row.calls) << row.key;
        EXPECT_EQ(F_PrinterDialog().Visible(), row.dialog) << row.key;
        // Closes the dialog again; left open, it would make the rows that expect no dialog fail.
        F_PrinterDialog().Command1(1).click();
    }
    // None of the four keys above may reach the second dialog; that one belongs to the PERT view
    // checked next.
    EXPECT_FALSE(F_PrinterDialog2().Visible());
    // Without a printer installed the PERT view can still file its pages.
    State().ViewKey = "pert";
    Main().M1_PrintPrinter.onClick();
    EXPECT_TRUE(F_PrinterDialog2().Visible());
    EXPECT_EQ(F_PrinterDialog2().Combo2.List(0), "Graphics File .BMP Format");
    EXPECT_FALSE(Main().Enabled());
}

TEST_F(CommandsTest, TimeLineModeTakesTheScaleFromTheMarks) {
    F_MAIN1Form& f = Main();
    for (MenuItem* scale : {&f.m1_TimeSheetYear2, &f.m1_TimeSheetYear, &f.m1_TimeSheetQuarter,
                            &f.m1_TimeSheetMonth, &f.m1_TimeSheetWeek, &f.m1_TimeSheetDay}) {
        // With no scale marked the command has to choose one itself; the checks below expect the
        // month, both as view key and as mark.
        scale->SetChecked(false);
    }
    // The mode's own settings write, then the timeline window's refresh writes them.
    EXPECT_EQ(CallsOf([&f] { f.m1_TimeSheetResources.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_TRUE(F_Timeline2().Visible());
    EXPECT_EQ(State().Rows, RowMode::Resources);
    EXPECT_TRUE(f.m1_TimeSheetResources.Checked());
    EXPECT_TRUE(F_Timeline2().m3_ResourcesSummary.Checked());
    EXPECT_EQ(State().ViewKey, ViewKeys::TimeSheetMonth);
    EXPECT_TRUE(f.m1_TimeSheetMonth.Checked());

    // Now the only mark is on the second year item. The view key follows it to the year scale, and
    // the month mark stays off.
    f.m1_TimeSheetMonth.SetChecked(false);
    f.m1_TimeSheetYear2.SetChecked(true);
    f.m1_TimeSheetTasks.onClick();
    EXPECT_EQ(State().ViewKey, ViewKeys::TimeSheetYear);
    EXPECT_FALSE(f.m1_TimeSheetMonth.Checked());

    f.m1_TimeSheetWeek.SetChecked(true);
    // With this mode word the by-task item must not open the timeline window. The window is hidden
    // first because the commands above had opened it, and the check would otherwise say nothing
    // about this click.
    State().SummaryModeWord = "summary";
    F_Timeline2().Hide();
    f.m1_TimeSheetResourcesByTask.onClick();
    EXPECT_EQ(State().ViewKey, ViewKeys::TimeSheetYear);
    EXPECT_FALSE(F_Timeline2().Visible());
}

TEST_F(CommandsTest, ToolButtonsByIndex) {
    Main().SetEnabled(true);
    // Remembered so that the buttons without a command can be shown to leave the view as it was.
    const std::string view = State().ViewKey;
    for (int index : {0, 1, 7, 13}) {
        EXPECT_EQ(CallsOf([this, index] { Main().PB1(index).onClick(); }), Calls{}) << index;
        EXPECT_FALSE(F_Calendar().Visible()) << index;
        EXPECT_TRUE(Main().Enabled()) << index;
        EXPECT_EQ(State().ViewKey, view) << index;
    }
    // Opening the calendar disables the main window. The later buttons still run because their
    // handlers are called directly, not through a click on an enabled window.
    EXPECT_EQ(CallsOf([this] { Main().PB1(9).onClick(); }), Calls{});
    EXPECT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(F_Calendar().Caption(), "Project Working Calendar");
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(State().CallingFormName, "F_Main1");
    // The timeline window's refresh writes the settings.
    EXPECT_EQ(CallsOf([this] { Main().PB1(10).onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_TRUE(F_Timeline2().Visible());
    State().PdfHelpWord = "vista";
    Boxes().QueueAnswer(answer::kOk);
    Main().PB1(12).onClick();
    // One box in all: of the buttons pressed in this test, only the last one shows a message.
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
}

TEST_F(CommandsTest, TheTimelineButtonPlacesTheTimelineWindow) {
    F_Timeline2Form& timeline = F_Timeline2();
    State().Options.TimelineWindowTop = 300;
    State().Options.TimelineWindowLeft = 450;
    // Move takes left before top, so the main window stands at left 1200 and top 900, the values
    // looked for below.
    Main().Move(1200, 900, 9600, 7000);
    State().WindowsMaximized = -1;
    Main().PB1(10).onClick();
    // The click also stores the main window's place in the shared state, besides placing the
    // timeline window. When maximized, the timeline takes its top, 300, from the options and not
    // from the main window.
    EXPECT_EQ(State().MainWindowTop, 900);
    EXPECT_EQ(State().MainWindowLeft, 1200);
    EXPECT_EQ(timeline.GetWindowState(), WindowState::Maximized);
    EXPECT_EQ(timeline.Top(), 300);

    State().WindowsMaximized = 0;
    // Put above the screen so that the new place shows. Not maximized, the window takes the main
    // window's place, 900 and 1200, and not the 300 and 450 of the options.
    timeline.SetTop(-100);
    Main().PB1(10).onClick();
    EXPECT_EQ(timeline.GetWindowState(), WindowState::Normal);
    EXPECT_EQ(timeline.Top(), 900);
    EXPECT_EQ(timeline.Left(), 1200);

    // A minimized window keeps its own place, brought onto the screen.
    timeline.SetTop(-100);
    timeline.SetWindowState(WindowState::Minimized);
    Main().PB1(10).onClick();
    EXPECT_EQ(timeline.Top(), 0);
}

TEST_F(CommandsTest, IconsByIndex) {
    struct Row {
        int index;
        bool writesSettings;
        bool asksForAFileToOpen;
        bool saves;
        int costTab = -1;  // the cost panel's tab the icon chooses
    };
    // Icon 0 opens, 1 saves, 9 and 11 show the cost panel on tabs 0 and 2 and write the settings.
    // Icons 3 and 20 stand for those without such an effect; they still hide the text box.
    const Row rows[] = {
        {0, false, true, false},     {1, false, false, true},  {9, true, false, false, 0},
        {11, true, false, false, 2}, {3, false, false, false}, {20, false, false, false},
    };
    NameProject("Plan");
    QueuedFileDialogs& dialogs = program.Windows().fileDialogs;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        // A file saved by an earlier row would look like a save by this one.
        std::filesystem::remove(ProjectPath());
        // The request list grows over the rows, so each row is measured against the count before
        // its click.
        const size_t asked = dialogs.Requests().size();
        if (row.asksForAFileToOpen) {
            dialogs.QueueCancel();
        }
        // Shown again for each row, since every icon in the table is expected to hide it, even one
        // that does nothing else.
        Main().Text1.SetVisible(true);
        EXPECT_EQ(CallsOf([this, &row] { Main().Picture10(row.index).onClick(); }), Calls{});
        EXPECT_EQ(SettingsWritten(), row.writesSettings);
        EXPECT_FALSE(Main().Text1.Visible());
        ASSERT_EQ(dialogs.Requests().size(), asked + (row.asksForAFileToOpen ? 1 : 0));
        if (row.asksForAFileToOpen) {
            EXPECT_EQ(dialogs.Requests().back().kind, FileDialogKind::Open);
        }
        EXPECT_EQ(std::filesystem::exists(ProjectPath()), row.saves);
        // The value -1 marks a row without a cost tab, for which the panel is not looked at.
        if (row.costTab >= 0) {
            EXPECT_TRUE(F_Timeline2().Picture7.Visible());
            EXPECT_EQ(F_Timeline2().SSTab1.Tab(), row.costTab);
        }
    }
}

TEST_F(CommandsTest, IconsIgnoreClicksWhileBusy) {
    Main().Text1.SetVisible(true);
    SetBusy();
    EXPECT_EQ(CallsOf([this] { Main().Picture10(0).onClick(); }), Calls{});
    // Icon 0 hides this box when the program is not busy. Finding it still visible shows that the
    // handler gave up before its first effect, not just before the file dialog.
    EXPECT_TRUE(Main().Text1.Visible());
    ClearBusy();
}

TEST_F(CommandsTest, CostsButtonRefusesASubprojectWithADetailedSchedule) {
    State().ViewKey = ViewKeys::TimeSheetMonth;
    State().CallingFormName = "F_SUMMARY";
    // Seen from the summary, the current task number 2 names subproject 2, and its seven tasks are
    // what makes the schedule a detailed one.
    State().SubprojectTable[2].NTasks = 7;
    MakeTaskCurrentForTest(State(), 2);
    TaskRecord task;
    task.Duration = 12;
    Work().current.tasks.Write(2, task);
    Main().SetEnabled(true);
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(CallsOf(G_COSTS_BUTTON), Calls{});
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"This Project has a detailed schedule.\n\r\n\rPlease make all cost "
                            "edits in the detailled schedule.",
                            0, "Notice"}));
    // After the refusal the duration box shows the stored 12 with the caret at 2, behind both
    // digits. No dialog was opened, so the main window stays enabled.
    EXPECT_EQ(Main().Text5.Text(), "12");
    EXPECT_EQ(Main().Text5.SelStart(), 2);
    EXPECT_TRUE(Main().Enabled());
}

TEST_F(CommandsTest, CostsButtonOpensTheDialogOfTheCurrentTask) {
    TaskRecord task;
    // Blanks on both sides, as the caption must show the description without them.
    task.Description = "  Pour concrete   ";
    Work().current.tasks.Write(3, task);
    MakeTaskCurrentForTest(State(), 3);
    // Cleared first, so that a mark set by opening the dialog would be seen at the end.
    State().ProjectChanged = 0;
    EXPECT_EQ(CallsOf(G_COSTS_BUTTON), Calls{});
    EXPECT_TRUE(F_TaskResources().Visible());
    EXPECT_EQ(F_TaskResources().Caption(),
              "Costs : Task # " + GetOutlineNumber(3) + " - Pour concrete");
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(State().ProjectChanged, 0) << "opening is no edit";
}

// A task number below 0 names no subproject of the summary's time-line.
TEST_F(CommandsTest, CostsButtonWithoutATaskDoesNothing) {
    State().ViewKey = ViewKeys::TimeSheetMonth;
    Main().SetEnabled(true);
    // From the main window both 0 and -1 mean no task; from the summary -1 is tried.
    const std::pair<const char*, int16_t> rows[] = {
        {"F_Main1", 0}, {"F_Main1", -1}, {"F_Summary", -1}};
    for (const auto& [caller, task] : rows) {
        State().CallingFormName = caller;
        MakeTaskCurrentForTest(State(), task);
        EXPECT_EQ(CallsOf(G_COSTS_BUTTON), Calls{});
        EXPECT_TRUE(Main().Enabled());
    }
    // Checked once after the rows, since the list keeps the boxes of them all: the button gives up
    // silently.
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(CommandsTest, TaskStyleItemsSetTheNumberingStyle) {
    Main().m1_TaskStyleOutline.onClick();
    EXPECT_EQ(State().Options.TaskNumberingStyle, 2);
    Main().m1_TaskStyleOutlineIndented.onClick();
    EXPECT_EQ(State().Options.TaskNumberingStyle, 3);
}

TEST_F(CommandsTest, WithoutTheHelpFileEveryHelpCommandSaysWhereItIsLookedFor) {
    State().PdfHelpWord = "";
    // Starts as another window's name, so that the change to F_Main1 checked at the end is the
    // work of the commands.
    State().CallingFormName = "F_Summary";
    const std::vector<std::function<void()>> commands = {
        [] { F_MAIN1().m1_Contents.onClick(); },
        [] { F_MAIN1().m1_QuickStart.onClick(); },
        [] { F_MAIN1().m1_faq.onClick(); },
        [] { F_MAIN1().PB1(12).onClick(); },
        [] { F_Summary().m2_QuickStart.onClick(); },
        [] { F_Summary().m2_faq.onClick(); },
        [] { F_Timeline2().m3_KestrovanHelp.onClick(); },
        [] { F_Timeline2().m3_QuickStartInstructions.onClick(); },
        [] { F_Timeline2().m3_FrequentlyAskedQuestions.onClick(); },
        [] { F_Timeline2().PB1(12).onClick(); },
    };
    for (const std::function<void()>& command : commands) {
        Boxes().QueueAnswer(answer::kOk);
        command();
    }
    // One box for each of the ten commands. A command that stayed silent would leave the list
    // short.
    ASSERT_EQ(Boxes().Shown().size(), commands.size());
    for (const ShownMessage& shown : Boxes().Shown()) {
        EXPECT_EQ(shown, (ShownMessage{"No help file is installed: Kestrovan looks for Help.PDF "
                                       "in the folder " +
                                           State().ProgramFolder.string() + ".",
                                       0, "Note"}));
    }
    // The main window's commands ran first, and the summary's and the timeline's that followed
    // still leave its name here.
    EXPECT_EQ(State().CallingFormName, "F_Main1");
}

TEST_F(CommandsTest, WithTheHelpFileTheHelpItemsNameItsPdfFiles) {
    State().PdfHelpWord = "vista";
    for (MenuItem* item : {&Main().m1_Contents, &Main().m1_QuickStart, &Main().m1_faq}) {
        Boxes().QueueAnswer(answer::kOk);
        item->onClick();
    }
    // The three prompts are read by index next, in the order of the clicks. The quotes in the
    // searched text pin the whole file name and its case.
    ASSERT_EQ(Boxes().Shown().size(), 3u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find("'HELP.pdf'"), std::string::npos);
    EXPECT_NE(Boxes().Shown()[1].prompt.find("'QUICK_START.pdf'"), std::string::npos);
    EXPECT_NE(Boxes().Shown()[2].prompt.find("'FAQ.pdf'"), std::string::npos);
}

TEST_F(CommandsTest, ControlSAloneRunsTheSaveCommandThroughItsBusyTest) {
    NameProject("Plan");
    State().CallingFormName = "F_Summary";
    Main().Show();
    Main().SetEnabled(true);
    // The key is typed into a text box and still has to reach the window's command, so the window
    // is shown and enabled and the box has the focus.
    Main().Text4.SetFocus();
    struct Row {
        int shift;
        bool saves;
    };
    // The shift state has to be Ctrl exactly: with Shift added, with Alt instead or with no
    // modifier, nothing is saved.
    for (const Row& row :
         {Row{ShiftFlag::Ctrl, true}, Row{ShiftFlag::Ctrl | ShiftFlag::Shift, false},
          Row{ShiftFlag::Alt, false}, Row{0, false}}) {
        std::filesystem::remove(ProjectPath());
        Main().Text4.typeKey('S', row.shift);
        EXPECT_EQ(std::filesystem::exists(ProjectPath()), row.saves) << row.shift;
    }
    EXPECT_EQ(State().CallingFormName, "F_Main1");
    // The rows above may have left a file, which would hide that the busy test stopped this save.
    std::filesystem::remove(ProjectPath());
    SetBusy();
    Main().Text4.typeKey('S', ShiftFlag::Ctrl);
    EXPECT_FALSE(std::filesystem::exists(ProjectPath()));
    // The refused command must leave the busy flag set, as it belongs to whatever work is still
    // running.
    EXPECT_EQ(State().BusyFlag, -1);
}

}  // namespace
}  // namespace kv::test
