#pragma once
// Marks a service whose behaviour is not built yet, so that `git grep 'pending("'` finds it.

namespace kv {

void pending(const char* name);

}  // namespace kv
