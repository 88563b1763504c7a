#pragma once
// The scheduling operations other subsystems call, over the all-subproject work files. Each
// reads the records it needs, runs the computation and writes back what it changed.

#include <cstdint>

#include "model/schedule/pass_settings.h"

namespace kv {

// The options of a run as the program stands: the levelling flag, the checked critical-path
// item of the main window and today's late reference day.
PassSettings CurrentPassSettings();

// Computes and writes the dates of one task (all-subproject record number): flag -1 from
// its own start, 0 from its predecessors.
void ComputeTaskDates(int16_t record, int16_t flag);

// Sets the critical flag of every task by the critical-path option.
void MarkCriticalPath();

// -1 when the links of all subprojects (slots 1 to 5) hold no cycle, else 0; rewrites every
// mark word.
int16_t HasNoDependencyCycle();

// -1 when any task of any subproject is to be scheduled as late as possible, else 0.
int16_t AnyTaskIsAlap();

}  // namespace kv
