#pragma once
// The option groups as check marks, set together on the main, summary and timeline windows
// (the main window's marks are the ones the program reads), with the globals that go with
// them.

#include <string_view>

#include "app/row_mode.h"
#include "app/settings_file.h"

namespace kv {

// Which windows' items an option command sets: the summary window's currency commands leave
// the timeline window's items alone.
enum class MirroredOn { AllMainWindows, MainAndSummary };

// The currency items of the windows: only the chosen one checked.
void CheckCurrencyItem(CurrencyChoice choice, MirroredOn windows = MirroredOn::AllMainWindows);
// The same, with the symbol and the Select A Character captions. The captions of the
// Character items are "Character - " and the symbol for a typed symbol, else "Select A
// Character".
void SetCurrencyMarks(CurrencyChoice choice, std::string_view symbol);
void SetCurrencyPosition(bool before, MirroredOn windows = MirroredOn::AllMainWindows);
// The row mode's items checked on the three windows and the other two of each window
// unchecked.
void CheckRowModeMarks(RowMode mode);
// The same, and the mode set.
void SetRowsMode(RowMode mode);
void SetCriticalPathMarks(CriticalPathMarking marking);
void SetLevelling(bool on);
void SetFileInUseOption(bool on);
void SetHintBarMarks(bool on);
void SetTimeSheetMarkCompletion(bool on);
void SetBarTextMarks(bool description, bool startEnd, bool duration, bool notes);
// The calendar window's unit option and the unit words beside the durations.
void SetCalendarUnit(bool hours);
void SetGanttScale(bool days);
// The ASAP/ALAP panel shown with the item's check mark.
void SetAsapPanel(bool shown);
// The info-box flags with the main window's items.
void SetInfoBox(const SettingsValues& values);
// The fourth label is held in its 25-character field.
void SetReportFieldLabels(const std::array<std::string, 4>& labels);

}  // namespace kv
