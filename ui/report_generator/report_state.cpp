/*
 * Holds the pointer to the installed state that ReportGenerator() follows, ending the program when
 * none is installed.
 */
#include "ui/report_generator/report_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
ReportGeneratorState* installed = nullptr;
}

ReportGeneratorState& ReportGenerator() {
    if (installed == nullptr) {
        std::fputs("kestrovan: report generator state used before the program installed it\n",
                   stderr);
        std::abort();
    }
    return *installed;
}

// Each scope restores the pointer it found, so nested scopes must end in reverse order.
ReportGeneratorScope::ReportGeneratorScope(ReportGeneratorState& state) : previous_(installed) {
    installed = &state;
}

ReportGeneratorScope::~ReportGeneratorScope() {
    installed = previous_;
}

}  // namespace kv
