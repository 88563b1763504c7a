/*
 * Defines view, grid, project and time-line calls that do nothing but pass their own name to
 * pending. No argument is read or changed, so the reference parameters of UpdateCommandStates and
 * ShowTaskDetails come back as the caller left them. IsTimeSheetView is the only one that returns
 * a value.
 */
#include "app/startup/pending_services.h"

#include "base/pending.h"

namespace kv {

void UpdateCommandStates(int16_t&) {
    pending("UpdateCommandStates");
}

void LayoutMainWindow(int16_t) {
    pending("LayoutMainWindow");
}

void ShowEntryView() {
    pending("ShowEntryView");
}

void ShowPertView() {
    pending("ShowPertView");
}

bool IsTimeSheetView() {
    pending("IsTimeSheetView");
    // A result is needed here even after the pending call; false also makes
    // IsTimelineTaskViewActive false, whatever the window and the row mode.
    return false;
}

void SetHintBar(std::string_view, std::string_view) {
    pending("SetHintBar");
}

void BuildLabelRowControls() {
    pending("BuildLabelRowControls");
}

void DrawLabelRows() {
    pending("DrawLabelRows");
}

void RedrawPlanningGrid() {
    pending("RedrawPlanningGrid");
}

void SelectCell(int16_t, int16_t) {
    pending("SelectCell");
}

void NormalizeCellPositions() {
    pending("NormalizeCellPositions");
}

void ShowTaskDetails(int16_t&) {
    pending("ShowTaskDetails");
}

void UpdateTaskStyleMenus(int32_t) {
    pending("UpdateTaskStyleMenus");
}

void SetTaskStyle(int32_t) {
    pending("SetTaskStyle");
}

void RefreshSubprojectMenus() {
    pending("RefreshSubprojectMenus");
}

void OpenProject() {
    pending("OpenProject");
}

void SetCurrencySymbol(std::string_view) {
    pending("SetCurrencySymbol");
}

void OpenTimelineView() {
    pending("OpenTimelineView");
}

void ShowTimeSheetPanel() {
    pending("ShowTimeSheetPanel");
}

void UnhookTimelineWindow() {
    pending("UnhookTimelineWindow");
}

}  // namespace kv
