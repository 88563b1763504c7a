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
        SetChartPinDaysAndLabels();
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
        {"TimeSheet-Day", Date(2024, 3, 14), 1, 18061855602114943340U},
        {"TimeSheet-Day", Date(2024, 3, 13), 1, 13197377857060876496U},
        {"TimeSheet-Week", Date(2024, 3, 13), 1, 15272295086229375298U},
        {"TimeSheet-Month", Date(2024, 3, 5), 1, 18236006853452530091U},
        {"TimeSheet-Quarter", Date(2024, 2, 10), 1, 16357977057166460073U},
        {"TimeSheet-Year", Date(2024, 1, 20), 1, 14255945510569719247U},
        {"TimeSheet-Year", Date(2024, 1, 20), 2, 2275501324635933845U},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Drawing(row.key, row.start, row.years), row.fingerprint)
            << row.key << " " << row.years;
    }
}

}  // namespace
}  // namespace kv::test
