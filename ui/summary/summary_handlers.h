#pragma once
// The summary window's events, and what it gives the folders below it.

namespace kv {

// Before the window's first load: start-up loads it while it reads the settings.
void InstallSummaryHandlers();

// The summary row's title hook of the time-line view.
void InstallSummaryServices();

}  // namespace kv
