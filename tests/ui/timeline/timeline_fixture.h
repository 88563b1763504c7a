#pragma once
// A fresh program for the timeline window's building blocks: the settings writes and the
// refresh of the window recorded in `calls`, the grid shaped as every showing shapes it.

#include <string>
#include <vector>

#include "base/day_number.h"
#include "forms/f_timeline2.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_timeline_run.h"
#include "ui/planning/timeline_window_hooks.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {

// The week the timeline tests plan in: Sunday 4 January 2009 on.
inline const double kSunday = DayNumberFromDate(2009, 1, 4);
inline const double kMonday = kSunday + 1;
inline const double kWednesday = kSunday + 3;
inline const double kSaturday = kSunday + 6;

class TimelineTest : public OpenProjectTest<UiTimelineRun> {
  protected:
    TimelineTest() {
        TimelineWindow().refresh = [this] { calls.push_back("RefreshTimeline"); };
        SetUpTimelineControls();
    }

    static F_Timeline2Form& Window() { return F_Timeline2(); }
    static FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }

    std::vector<std::string> calls;
};

}  // namespace kv::test
