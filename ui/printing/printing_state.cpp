/*
 * Keeps one pointer to the installed printing state, which nested scopes swap and put back in
 * reverse order; asking for the state with none installed aborts.
 */
#include "ui/printing/printing_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
PrintingState* installed = nullptr;
}

PrintingState& Printing() {
    if (installed == nullptr) {
        std::fputs("kestrovan: printing state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

PrintingScope::PrintingScope(PrintingState& state) : previous_(installed) {
    installed = &state;
}

PrintingScope::~PrintingScope() {
    installed = previous_;
}

}  // namespace kv
