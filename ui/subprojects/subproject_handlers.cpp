/*
 * Connects the menu items of the timeline window to their commands and has the name dialogs'
 * handlers installed in the same call. InstallSubprojectHandlers fetches the form once and hands
 * it to two helpers, one for the File items and one for the subproject items. Some commands are
 * bound directly as functions; others go through Upward(), which is looked up at each click and
 * not during installation.
 */
#include "ui/subprojects/subproject_handlers.h"

#include <functional>
#include <utility>

#include "app/upward_services.h"
#include "forms/f_timeline2.h"
#include "ui/main/file_commands.h"
#include "ui/main/menu_commands.h"
#include "ui/subprojects/interlocks.h"
#include "ui/subprojects/subproject_adding.h"
#include "ui/subprojects/subproject_names.h"
#include "ui/subprojects/subproject_switching.h"

namespace kv {

namespace {

void Bind(MenuItem& item, std::function<void()> command) {
    item.onClick = std::move(command);
}

void InstallTimelineFileMenu(F_Timeline2Form& timeline) {
    Bind(timeline.m3_Open, OpenProject);
    Bind(timeline.m3_Save, SaveProject);
    Bind(timeline.m3_SaveAs, SaveProjectAs);
    MenuItem* history[] = {&timeline.m3_History1, &timeline.m3_History2, &timeline.m3_History3,
                           &timeline.m3_History4};
    // Entries count from 1 and the array from 0: entry 1 belongs to m3_History1 at index 0, entry
    // 4 to m3_History4 at index 3. The lambda copies the entry, because the loop variable is gone
    // when the click comes.
    for (int16_t entry = 1; entry <= 4; ++entry) {
        Bind(*history[entry - 1], [entry] { OpenRecentProject(entry); });
    }
}

void InstallTimelineProjectsMenu(F_Timeline2Form& timeline) {
    Bind(timeline.m3_Addproject, AddSubproject);
    Bind(timeline.m3_DeleteProject, [] { Upward().ShowDeleteSubprojectsDialog(); });
    Bind(timeline.m3_NameProjects, NameSubprojects);
    Bind(timeline.m3_ImportProject, [] { Upward().ImportProjectAsSubprojects(); });
    Bind(timeline.m3_ExportProject, [] { Upward().ShowExportSubprojectsDialog(); });
    Bind(timeline.m3_MergeAllProjects, [] { Upward().MergeAllSubprojects(); });
    MenuItem* windows[] = {&timeline.m3_Window1, &timeline.m3_Window2, &timeline.m3_Window3,
                           &timeline.m3_Window4, &timeline.m3_Window5};
    // All five items are bound whatever the number of subprojects, since SwitchToSubproject itself
    // ignores a number above the count.
    for (int16_t subproject = 1; subproject <= 5; ++subproject) {
        Bind(*windows[subproject - 1], [subproject] { SwitchToSubproject(subproject); });
    }
    Bind(timeline.m3_SelectInterprojectLinkSource, SelectInterlockSource);
    Bind(timeline.m3_SelectInterprojectLinkDestination, ConnectInterlock);
}

}  // namespace

void InstallSubprojectHandlers() {
    InstallSubprojectNameHandlers();
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    InstallTimelineFileMenu(timeline);
    InstallTimelineProjectsMenu(timeline);
}

}  // namespace kv
