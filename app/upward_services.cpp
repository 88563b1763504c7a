#include "app/upward_services.h"

#include "base/unfilled_hook.h"

namespace kv {

namespace {

UpwardServices* installedServices = nullptr;

template <typename Service>
void FailLoudly(Service& service, const char* name) {
    FailUntilFilled(service, "upward service", name);
}

}  // namespace

UpwardServices::UpwardServices() {
    FailLoudly(ShowTaskDetails, "ShowTaskDetails");
    FailLoudly(UpdateCommandStates, "UpdateCommandStates");
    FailLoudly(RefreshSubprojectMenus, "RefreshSubprojectMenus");
    FailLoudly(DrawLabelRows, "DrawLabelRows");
    FailLoudly(SetNotesButtonState, "SetNotesButtonState");
    FailLoudly(DeleteLink, "DeleteLink");
    FailLoudly(AddSuccessorLink, "AddSuccessorLink");
    FailLoudly(AddPredecessorLink, "AddPredecessorLink");
    FailLoudly(ShowCalendarPicker, "ShowCalendarPicker");
    FailLoudly(ShowTimePicker, "ShowTimePicker");
    FailLoudly(IsTimelineTaskViewActive, "IsTimelineTaskViewActive");
    FailLoudly(OpenTimelineView, "OpenTimelineView");
    FailLoudly(RefreshTimeline, "RefreshTimeline");
    FailLoudly(RefreshTimelineInPlace, "RefreshTimelineInPlace");
    FailLoudly(ArrangeTimelineWindow, "ArrangeTimelineWindow");
    FailLoudly(RestoreSavedTimelineColumn, "RestoreSavedTimelineColumn");
    FailLoudly(SetTimelineTaskCell, "SetTimelineTaskCell");
    FailLoudly(BeginTimelineDurationEdit, "BeginTimelineDurationEdit");
    FailLoudly(ShowTimelineDuration, "ShowTimelineDuration");
    FailLoudly(EndTimelineDurationEdit, "EndTimelineDurationEdit");
    FailLoudly(RepositionTasks, "RepositionTasks");
    FailLoudly(RefreshSummaryView, "RefreshSummaryView");
}

UpwardServices& Upward() {
    if (installedServices == nullptr) {
        std::fputs("kestrovan: upward services used before the program installed them\n", stderr);
        std::abort();
    }
    return *installedServices;
}

UpwardServicesScope::UpwardServicesScope(UpwardServices& services) : previous_(installedServices) {
    installedServices = &services;
}

UpwardServicesScope::~UpwardServicesScope() {
    installedServices = previous_;
}

}  // namespace kv
