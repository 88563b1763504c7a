#pragma once
// The Merge command: every subproject folded into one.

namespace kv {

// The open-note step, then MergeSubprojects.
void MergeAllSubprojects();
// Merges all subprojects into subproject 1 ("merged01"), reschedules and shows the result;
// a refusal is told and changes nothing.
void MergeSubprojects();

}  // namespace kv
