/*
 * Holds the pointer to the installed Gantt state and answers the questions about rows and scale
 * that the screen and the printer share. Scopes may nest, but must end in the reverse order of
 * their start.
 */
#include "ui/gantt/gantt_state.h"

#include <cstdio>
#include <cstdlib>

#include "app/shared_state.h"
#include "model/planning/planning_state.h"

namespace kv {

namespace {
GanttState* installed = nullptr;
}

GanttState& Gantt() {
    if (installed == nullptr) {
        std::fputs("kestrovan: Gantt state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

GanttScope::GanttScope(GanttState& state) : previous_(installed) {
    installed = &state;
}

GanttScope::~GanttScope() {
    installed = previous_;
}

RowOrderEntry GanttRowEntry(int position) {
    // Positions count from 1 and index the table directly, so slot 0 is not read.
    if (position < 1 || position > kOutlineRowCapacity) {
        return {};
    }
    return Planning().OutlineRowTable[static_cast<size_t>(position)];
}

bool GanttShowsDays() {
    return Shared().Options.GanttScaleDays != 0;
}

double GanttSpanColumns() {
    const double span = Gantt().SpanDays;
    // A span of 60 days is about 8.57 week columns.
    return GanttShowsDays() ? span : span / 7;
}

}  // namespace kv
