#pragma once
// The Options menu of the main window: each command sets its option's check marks on the
// main window and their copies on the summary and timeline windows, writes the settings file
// and reschedules or redraws as the option needs.

#include <string>

#include "app/settings_file.h"
#include "ui/planning/option_marks.h"

namespace kv {

class Form;

void InstallOptionCommands();

// The currency pieces that the other windows' currency items share with the main window's.
void RefreshTaskFieldBar();
std::string EuroNotice();
// A blank for None, and for Character, which has no fixed symbol.
std::string CurrencySymbolOf(CurrencyChoice choice);
// A currency choice: its marks, the symbol, the euro notice, the settings and the field bar.
void ChooseCurrency(CurrencyChoice choice, MirroredOn windows = MirroredOn::AllMainWindows);
void ChooseCurrencyPosition(bool before, MirroredOn windows = MirroredOn::AllMainWindows);
// Disables the opening window and shows the currency dialog, preset with a typed symbol in
// force; callerName is the dialog's caller ("F_Main1", "F_Summary").
void SelectCurrencyCharacter(Form& opener, const std::string& callerName);
void SelectCurrencyCharacter();

// The note that refuses levelling while a task is as late as possible.
std::string LevellingAlapNote();
// The hint bar's marks on the main and summary windows flipped, the bar shown or hidden.
void ToggleHintBar();
// The in-use option flipped on the three main windows.
void ToggleFileInUse();

}  // namespace kv
