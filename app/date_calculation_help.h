#pragma once
// The date-calculation help window F_ASAP, opened by the "?" of the ASAP/ALAP panel. Its text
// is English only: the window is never translated.

namespace kv {

void InstallDateCalculationHelp();
// Shows the window without waiting, centred anew.
void ShowDateCalculationHelp();

}  // namespace kv
