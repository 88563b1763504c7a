/*
 * Prints the hook's name to stderr, then aborts, so control never returns.
 */
#include "app/unfilled_hook.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

void UnfilledHook(const char* name) {
    std::fprintf(stderr, "kestrovan: hook %s used but not filled\n", name);
    std::abort();
}

}  // namespace kv
