/*
 * Connects the timeline window's menu items to their commands, with one helper for each group and
 * one install function that calls them all. Items that differ only by a number, a mode or a
 * marking share one command and hand it that value from a lambda. The chart options also involve
 * the main window: each handler holds a pointer to a main window item and one to its timeline
 * counterpart, so both forms must outlive the bindings.
 */
#include "program/timeline_window_menus.h"

#include "app/help_notes.h"
#include "app/video_tutorials.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "program/main_window_menus.h"
#include "program/menu_binding.h"
#include "ui/main/export_commands.h"
#include "ui/main/file_commands.h"
#include "ui/printing/timeline_window_printing.h"
#include "ui/report_generator/report_window.h"
#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/import_subprojects.h"
#include "ui/subprojects/interlocks.h"
#include "ui/subprojects/merge_subprojects.h"
#include "ui/subprojects/subproject_adding.h"
#include "ui/subprojects/subproject_names.h"
#include "ui/subprojects/subproject_switching.h"
#include "ui/summary/summary_views.h"
#include "ui/timeline/timeline_menu_commands.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_tool_strip.h"

namespace kv {

namespace {

void InstallTimelineFileMenu(F_Timeline2Form& timeline) {
    Bind(timeline.m3_New, NewProjectFromTimeline);
    Bind(timeline.m3_Open, OpenProject);
    Bind(timeline.m3_Save, SaveTimelineProject);
    Bind(timeline.m3_SaveAs, SaveProjectAs);
    Bind(timeline.m3_ToSpreadsheetFile, [] { ExportCsv(); });
    Bind(timeline.m3_ToMSProjectFileMPX, [] { ExportMpx(); });
    Bind(timeline.m3_ToMSProjectFile, [] { ExportMsProjectCsv(); });
    Bind(timeline.m3_ToPrinterOrFile, PrintTimelineWindow);
    // The array turns four separately named items into a numbered list: entry 1 is history[0] and
    // entry 4 is history[3]. The array itself is only needed while binding, since the handlers
    // keep the number alone.
    MenuItem* history[] = {&timeline.m3_History1, &timeline.m3_History2, &timeline.m3_History3,
                           &timeline.m3_History4};
    for (int16_t entry = 1; entry <= 4; ++entry) {
        Bind(*history[entry - 1], [entry] { OpenRecentProject(entry); });
    }
    Bind(timeline.m3_Exit, ExitTimelineWindow);
    // ShowSummaryView is handed over as a function, so the command that leaves the timeline
    // receives the way to show the summary from here.
    Bind(timeline.m3_ReturnToSummary, [] { ReturnFromTimelineToSummary(ShowSummaryView); });
}

void InstallTimelineViewMenu(F_Timeline2Form& timeline) {
    // The three mode items pass a setter function to SwitchTimelineMode instead of calling it
    // themselves, which leaves the moment of the change to that one command.
    Bind(timeline.m3_TimelineTasks, [] { SwitchTimelineMode(SetTimelineModeTasks); });
    Bind(timeline.m3_ResourcesSummary, [] { SwitchTimelineMode(SetTimelineModeResources); });
    Bind(timeline.m3_ResourcesByTask, [] { SwitchTimelineMode(SetTimelineModeResourcesByTask); });
    Bind(timeline.m3_Planning, ShowPlanningFromTimeline);
    Bind(timeline.m3_PertChart, ShowPertFromTimeline);
}

void InstallTimelineOptionsMenu(F_Timeline2Form& timeline) {
    Bind(timeline.m3_SetCalendar, OpenWorkingCalendarFromTimeline);
    using enum CriticalPathMarking;
    // The enumerators, brought into scope by the using declaration, are constants, so these
    // lambdas need no capture.
    Bind(timeline.m3_NormalCriticalPath, [] { ChooseTimelineCriticalPath(Normal); });
    Bind(timeline.m3_MarkAllCritical, [] { ChooseTimelineCriticalPath(AllCritical); });
    Bind(timeline.m3_AllNonCritical, [] { ChooseTimelineCriticalPath(NonCritical); });
    Bind(timeline.m3_MarkImportant, [] { ChooseTimelineCriticalPath(Important); });
    Bind(timeline.m3_ResourceLevelingEnabled, ToggleTimelineLevelling);
    Bind(timeline.m3_IndicateFileInUse, ToggleTimelineFileInUse);
    Bind(timeline.m3_DisplaySummaryInformation, ToggleTimelineOutlineRows);
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    // Each row pairs the main window's item with the timeline item for the same option. The rows
    // must stay matched, because the click handler is given both items and a mixed row would tie a
    // timeline item to another option.
    const std::pair<MenuItem*, MenuItem*> chartOptions[] = {
        {&main.m1_TimelineShowTaskDescription, &timeline.m3_ShowTaskDescription},
        {&main.m1_TimelineShowTaskStartEnd, &timeline.m3_ShowTaskStartEnd},
        {&main.m1_TimelineShowTaskDuration, &timeline.m3_ShowTaskDuration},
        {&main.m1_TimelineShowTaskNotes, &timeline.m3_ShowTaskNotes},
        {&main.m1_TimeSheetMarkCompletion, &timeline.m3_MarkCompletion},
    };
    for (const auto& [mainItem, timelineItem] : chartOptions) {
        // The pointers are copied into the handler under new names. They point into the forms and
        // not into the local table, so they stay good after this function returns.
        Bind(*timelineItem,
             [main = mainItem, shown = timelineItem] { ToggleTimelineChartOption(*main, *shown); });
    }
}

void InstallTimelineHelpMenu(F_Timeline2Form& timeline) {
    Bind(timeline.m3_ReportGenerator, OpenReportGeneratorFromDetail);
    Bind(timeline.m3_KestrovanHelp, ShowTimelineHelpContents);
    Bind(timeline.m3_VideoTutorials, ShowVideoTutorials);
    Bind(timeline.m3_QuickStartInstructions, [] { ShowHelpTopic("QUICK_START"); });
    Bind(timeline.m3_FrequentlyAskedQuestions, [] { ShowHelpTopic("FAQ"); });
    Bind(timeline.m3_DataRecovery, OpenRecoveryFromTimeline);
    Bind(timeline.m3_About, ShowAboutFromTimeline);
}

void InstallTimelineProjectsMenu(F_Timeline2Form& timeline) {
    Bind(timeline.m3_Addproject, AddSubproject);
    Bind(timeline.m3_DeleteProject, ShowDeleteSubprojectsDialog);
    Bind(timeline.m3_NameProjects, NameSubprojects);
    Bind(timeline.m3_ImportProject, ImportProjectAsSubprojects);
    Bind(timeline.m3_ExportProject, ShowExportSubprojectsDialog);
    Bind(timeline.m3_MergeAllProjects, MergeAllSubprojects);
    MenuItem* windows[] = {&timeline.m3_Window1, &timeline.m3_Window2, &timeline.m3_Window3,
                           &timeline.m3_Window4, &timeline.m3_Window5};
    // Subprojects count from 1 and the array from 0, so subproject 5 is bound to windows[4]. A
    // further window item needs both an array entry and a higher loop limit; raising the limit
    // alone would read past the array.
    for (int16_t subproject = 1; subproject <= 5; ++subproject) {
        Bind(*windows[subproject - 1], [subproject] { SwitchToSubproject(subproject); });
    }
    Bind(timeline.m3_SelectInterprojectLinkSource, SelectInterlockSource);
    Bind(timeline.m3_SelectInterprojectLinkDestination, ConnectInterlock);
}

}  // namespace

// No menu item appears in two of these helpers, so none of them replaces a binding made by
// another.
void InstallTimelineWindowMenus() {
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    InstallTimelineFileMenu(timeline);
    InstallTimelineViewMenu(timeline);
    InstallTimelineOptionsMenu(timeline);
    InstallTimelineProjectsMenu(timeline);
    InstallTimelineHelpMenu(timeline);
}

}  // namespace kv
