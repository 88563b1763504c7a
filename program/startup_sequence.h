#pragma once
// The start of a run, in sequence before any window event is handled: defaults, the hidden
// main window, work files, calendar, settings, recent files, the splash, the empty project,
// the command-line project, and last the main window (or the timeline window) shown.

#include <string_view>

#include "base/result.h"

namespace kv {

// Fails, before any window is shown, when the work files are not open; from the empty
// project on, a step that fails is passed over. Ends with a window shown, the project file
// named on the command line (see ReadCommandLine) opened when there is one.
[[nodiscard]] Status Main(std::string_view commandLineFile);

// The second preparation of the main window after the settings are read, then the empty
// project with its resource list.
[[nodiscard]] Status InitializeProgram();

}  // namespace kv
