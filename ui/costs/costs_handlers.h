#pragma once
// What ui/costs gives a run: the behaviour of the task costs and project resources dialogs,
// of the currency choice and of the timeline window's cost panel.

namespace kv {

// Once a run, before the dialogs load.
void InstallCostsHandlers();

}  // namespace kv
