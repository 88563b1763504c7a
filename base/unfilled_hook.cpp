/*
 * Names the unfilled hook on stderr, then aborts, so control never returns.
 */
#include "base/unfilled_hook.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

void UnfilledHookCalled(const char* kind, const char* name) {
    std::fprintf(stderr, "kestrovan: %s %s used but not installed\n", kind, name);
    std::abort();
}

}  // namespace kv
