#pragma once
// Services of other subsystems that start-up, settings and shut-down call and that are not
// built yet. Each marks its place and gives the neutral answer; the real ones replace them.

#include <cstdint>
#include <string_view>

namespace kv {

// Main window
void UpdateCommandStates(int16_t& enabled);
void LayoutMainWindow(int16_t firstTime);
void ShowEntryView();
void ShowPertView();
// Neutral answer: not a time-line view.
bool IsTimeSheetView();
void SetHintBar(std::string_view text, std::string_view mode);

// Planning view
void BuildLabelRowControls();
void DrawLabelRows();
void RedrawPlanningGrid();
void SelectCell(int16_t column, int16_t row);
void NormalizeCellPositions();
void ShowTaskDetails(int16_t& task);
void UpdateTaskStyleMenus(int32_t style);
void SetTaskStyle(int32_t style);

// Project files and subprojects
void RefreshSubprojectMenus();
void OpenProject();

// Costs
void SetCurrencySymbol(std::string_view kind);

// Time-lines
void OpenTimelineView();
void ShowTimeSheetPanel();
void UnhookTimelineWindow();

}  // namespace kv
