#pragma once
// What ui/costs gives a run: the behaviour of the task costs and project resources dialogs
// and of the currency choice.

namespace kv {

// Once a run, before the dialogs load.
void InstallCostsHandlers();

}  // namespace kv
