#include "program/timeline_window_menus.h"

#include <functional>
#include <utility>

#include "forms/f_timeline2.h"
#include "program/main_window_menus.h"
#include "ui/main/file_commands.h"
#include "ui/report_generator/report_window.h"
#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/import_subprojects.h"
#include "ui/subprojects/interlocks.h"
#include "ui/subprojects/merge_subprojects.h"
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
    for (int16_t entry = 1; entry <= 4; ++entry) {
        Bind(*history[entry - 1], [entry] { OpenRecentProject(entry); });
    }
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
    for (int16_t subproject = 1; subproject <= 5; ++subproject) {
        Bind(*windows[subproject - 1], [subproject] { SwitchToSubproject(subproject); });
    }
    Bind(timeline.m3_SelectInterprojectLinkSource, SelectInterlockSource);
    Bind(timeline.m3_SelectInterprojectLinkDestination, ConnectInterlock);
}

}  // namespace

void InstallTimelineWindowMenus() {
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    InstallTimelineFileMenu(timeline);
    InstallTimelineProjectsMenu(timeline);
    Bind(timeline.m3_ReportGenerator, OpenReportGeneratorFromDetail);
}

}  // namespace kv
