// The timeline window's chart at every scale, pinned to the bit: its background, header and
// bars over days off, a custom day and a one-shift day, so that a change of how the chart is
// painted shows here before it shows on screen.
#include <gtest/gtest.h>

#include "chart_pin_project.h"
#include "exact_drawing.h"
#include "timeline_chart_fixture.h"
#include "ui/timeline/timeline_chart.h"

namespace kv::test {
namespace {

class TimelineDrawingPin : public TimelineChartTest {
  protected:
    TimelineDrawingPin() {
        Open(ChartPinTasks());
        MarkChartPinDays();
    }

    uint64_t Drawing(std::string_view viewKey, double start, int16_t years = 1) {
        Shared().YearsShown = years;
        Show(viewKey, start, 8);
        DrawTimelineGrid();
        DrawTimelineChart(Shared().ViewStartDate);
        return DrawingFingerprint(Chart());
    }
};

TEST_F(TimelineDrawingPin, EveryScaleDrawsAsItDid) {
    struct Row {
        const char* key;
        double start;
        int16_t years;
        uint64_t fingerprint;
    };
    const Row rows[] = {
        {"TimeSheet-Day", Date(2024, 3, 14), 1, 440977733825686891U},
        {"TimeSheet-Day", Date(2024, 3, 13), 1, 11886057040905123511U},
        {"TimeSheet-Week", Date(2024, 3, 13), 1, 4853257349528121810U},
        {"TimeSheet-Month", Date(2024, 3, 5), 1, 2725615697819926861U},
        {"TimeSheet-Quarter", Date(2024, 2, 10), 1, 18235191230968341998U},
        {"TimeSheet-Year", Date(2024, 1, 20), 1, 5704536675550819065U},
        {"TimeSheet-Year", Date(2024, 1, 20), 2, 4866149941576148572U},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Drawing(row.key, row.start, row.years), row.fingerprint)
            << row.key << " " << row.years;
    }
}

}  // namespace
}  // namespace kv::test
