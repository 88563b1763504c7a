/*
 * Takes the program from its first globals to its first visible window. Main opens the current
 * work files, reads settings and history, shows the splash window, has InitializeProgram build an
 * empty untitled project, and then opens a file named on the command line. Work files that cannot
 * be opened end the start with an error; trouble with the calendar, history, language files or
 * resource list only shows a warning.
 */
#include "program/startup_sequence.h"

#include <optional>
#include <string>

#include "app/language_files.h"
#include "app/main_caption.h"
#include "app/message_box.h"
#include "app/set_up_globals.h"
#include "app/shared_state.h"
#include "app/splash_window.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "base/cp1252.h"
#include "files/backup_archives.h"
#include "files/project_paths.h"
#include "files/recent_projects.h"
#include "files/resource_list_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "forms/f_welcome.h"
#include "model/calendar/calendar_file.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "program/load_settings.h"
#include "program/window_size_class.h"
#include "ui/main/file_commands.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/new_project.h"
#include "ui/planning/command_states.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

void InitializeWorkingCalendar() {
    if (std::optional<std::string> problem =
            InitializeCalendar(CalendarFilePath(Shared().ProgramFolder))) {
        ShowMessage(*problem, 0, "Warning");
    }
}

// Only the user can keep a second program out of a folder that refuses locks.
void WarnOfUnlockedProgramFolder() {
    const SharedState& shared = Shared();
    if (shared.ProgramFolderUnlocked) {
        ShowMessage("The program folder " + PathText(shared.ProgramFolder) +
                        " is on a file system that refuses locks, so another Kestrovan started "
                        "with this folder is not kept out of it. Run only one Kestrovan at a "
                        "time with this folder.",
                    buttons::kOkOnly, "Program Folder Not Locked");
    }
}

// Runs after the history file has been read, so the history menus are refreshed from what it held.
void EnableFileCommands() {
    F_MAIN1Form& main = F_MAIN1();
    for (MenuItem* item :
         {&main.M1_Open, &main.m1_New, &main.M1_Save, &main.m1_Export, &main.M1_SaveAs}) {
        item->SetEnabled(true);
    }
    main.Picture10(0).SetEnabled(true);
    main.Picture10(1).SetEnabled(true);
    F_Timeline2Form& timeline = F_Timeline2();
    timeline.PB1(1).SetEnabled(true);
    timeline.PB1(2).SetEnabled(true);
    for (MenuItem* item : {&timeline.m3_Open, &timeline.m3_Save, &timeline.m3_SaveAs}) {
        item->SetEnabled(true);
    }
    RefreshHistoryMenus();
}

// The events are let through after each change so that the main window is really gone and the
// splash window drawn before the progress runs.
void ShowSplash() {
    F_MAIN1().Hide();
    DoEvents();
    F_Welcome().Show();
    DoEvents();
    RunSplashProgress();
}

// The two Gantt items are both hidden and disabled, and the time sheet items get the reverse.
void SetViewMenu() {
    F_MAIN1Form& main = F_MAIN1();
    main.m1_Entry.SetCaption("Planning View");
    for (MenuItem* item : {&main.m1_Gantt_norm, &main.m1_GanttChartOptions}) {
        item->SetVisible(false);
        item->SetEnabled(false);
    }
    for (MenuItem* item : {&main.m1_TimeSheet, &main.m1_TimeSheetOptions}) {
        item->SetVisible(true);
        item->SetEnabled(true);
    }
}

void ShowHintBarChoice() {
    if (F_MAIN1().m1_ShowHintBar.Checked()) {
        SetHintBar("Active Help Will be Displayed here. Use Options+Overall to hide this.", "show");
    } else {
        SetHintBar(" ", "hide");
    }
}

void ShowStartView() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // Looser than IsTimeSheetView: a start view written by hand need only hold the stem.
    if (ToLowerCp1252(shared.StartViewName).find(ViewKeys::TimeSheetStem) != std::string::npos) {
        shared.ViewKey = ViewKeys::TimeSheetMonth;
        main.m1_TimeSheetMonth.SetChecked(true);
        OpenTimelineView();
    }
    // A run never starts without a window: while the timeline window does not show, the
    // main window does.
    if (!F_Timeline2().Visible()) {
        main.Show();
        // The field bar fills its date boxes only on a shown window.
        int16_t task = shared.CurrentTask;
        // The call gets a local copy, so the shared CurrentTask cannot be changed through the
        // argument.
        ShowTaskDetails(task);
    }
}

}  // namespace

// Builds the empty project behind the splash window. It repeats the globals, caption and layout
// steps that Main has already made, so those must bear being run twice. The work files of all
// subprojects must be open before CreateNewProject; if they are not, the function returns before
// any project is made.
Status InitializeProgram() {
    SetUpGlobals();
    int16_t noTask = 0;
    UpdateCommandStates(noTask);
    SetMainCaption();
    LayoutMainWindow(-1);
    BuildLabelRowControls();
    ClearTaskPanelText();
    InitializeWorkingCalendar();
    if (Status opened = OpenAllSubprojectWorkFiles(); !opened) {
        return opened;
    }
    CreateNewProject();
    PlacePredecessorWindow();
    PlaceNotesWindow();
    // The empty project starts without the list rather than not at all.
    if (Status loaded = LoadResourceList(ProjectFilesOf(Shared().ProjectFile).resourceList, 0);
        !loaded) {
        ShowMessage(loaded.error(), 0, "Warning");
    }
    BeginUntitledProject();
    return Status::Ok();
}

// The order matters: settings are loaded once the work files are open, and warnings are shown
// before the splash window appears. On an error the caller gets the status, and no start view has
// been shown.
Status Main(std::string_view commandLineFile) {
    SetUpGlobals();
    SetMainCaption();
    int16_t noTask = 0;
    UpdateCommandStates(noTask);
    LayoutMainWindow(-1);
    if (Status opened = OpenCurrentWorkFiles(); !opened) {
        return opened;
    }
    InitializeWorkingCalendar();
    LoadSettings();
    if (Status read = ReadHistoryFile(); !read) {
        ShowMessage(read.error(), 0, "Warning");
    }
    if (Status readable = CheckLanguageFiles(); !readable) {
        ShowMessage(readable.error(), 0, "Warning");
    }
    WarnOfUnlockedProgramFolder();
    SayWhatAKilledRotationLeftToSay();
    SharedState& shared = Shared();
    shared.CommandLineFile = commandLineFile;
    EnableFileCommands();
    ShowSplash();
    F_MAIN1().SetEnabled(true);
    F_MAIN1().Hide();
    DoEvents();
    if (Status initialized = InitializeProgram(); !initialized) {
        // Without this the splash window would stay up after a failed start.
        F_Welcome().Hide();
        return initialized;
    }

    F_MAIN1().Picture3.SetFocus();
    // Set only once the empty project stands, and before a file from the command line is opened.
    shared.StartupComplete = -1;
    SetViewMenu();
    F_Welcome().Hide();
    if (!shared.CommandLineFile.empty()) {
        OpenProject();
    }
    // Cleared after OpenProject, which is called while the name is still set; a later open then no
    // longer finds it.
    shared.CommandLineFile.clear();
    ApplyWindowSizeClass();
    ShowHintBarChoice();
    // Comes last, so the opened project, the size class and the hint bar are settled before the
    // choice of window is made.
    ShowStartView();
    return Status::Ok();
}

}  // namespace kv
