#include "ui/timeline/timeline_chart.h"

#include "base/pending.h"

namespace kv {

void DrawTimelineGrid() {
    pending("DrawTimelineGrid");
}

void DrawTimelineChart(double& /*viewStartDate*/) {
    pending("DrawTimelineChart");
}

}  // namespace kv
