#include "ui/timeline/resource_load_bars.h"

#include "base/pending.h"

namespace kv {

void PaintTimelineLoadByDays(double /*firstDay*/, int16_t /*days*/) {
    pending("PaintTimelineLoadByDays");
}

void PaintTimelineLoadYear(double /*firstDay*/, int16_t /*days*/) {
    pending("PaintTimelineLoadYear");
}

void PaintTimelineLoadQuarter(double /*firstDay*/, int16_t /*days*/) {
    pending("PaintTimelineLoadQuarter");
}

void PaintTimelineLoadDay(double /*date*/, const TimelineDayHours& /*hours*/) {
    pending("PaintTimelineLoadDay");
}

}  // namespace kv
