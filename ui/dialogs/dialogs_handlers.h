#pragma once
// What ui/dialogs gives a run: the behaviour of its dialogs.

namespace kv {

// Once a run, before any of the dialogs loads.
void InstallDialogsHandlers();

}  // namespace kv
