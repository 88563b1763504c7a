#pragma once
// What the rows of both time-lines list: the current subproject's outline, the project's
// resources, or each resource followed by the tasks that use it.

namespace kv {

enum class RowMode { Tasks, Resources, ResourcesByTask };

}  // namespace kv
