#pragma once
// The Options menu of the main window: each command sets its option's check marks on the
// main window and their copies on the summary and timeline windows, writes the settings file
// and reschedules or redraws as the option needs.

#include <string>

#include "app/settings_file.h"

namespace kv {

void InstallOptionCommands();

// The currency pieces that the other windows' currency items share with the main window's.
void RefreshTaskFieldBar();
std::string EuroNotice();
// A blank for None, and for Character, which has no fixed symbol.
std::string CurrencySymbolOf(CurrencyChoice choice);
void ChooseCurrencyPosition(bool before);
// Disables the main window and shows the currency dialog, preset with a typed symbol in force.
void SelectCurrencyCharacter();

}  // namespace kv
