#pragma once
// Adding a subproject: appended after the others, made current with the default content and
// named in F_Name1.

#include "records/project_records.h"

namespace kv {

// Refused with a message at the limit of subprojects; nothing while a change runs.
void AddSubproject();

// The default project's content in the current subproject's slot, which the caller has set;
// the project's name, file and resource list stay.
void StartNewSubproject();

// The field names are shared: every record takes those of subproject 1.
void CopyFieldLabelsOfFirstSubproject(SummaryRecord& record);

}  // namespace kv
