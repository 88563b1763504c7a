#pragma once
// Adding a subproject: appended after the others, made current with the default content and
// named in F_Name1.

namespace kv {

// Refused with a message at the limit of subprojects; nothing while a change runs.
void AddSubproject();

// The default project's content in the current subproject's slot, which the caller has set;
// the project's name, file and resource list stay.
void StartNewSubproject();

}  // namespace kv
