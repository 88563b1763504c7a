#pragma once
// The in-window time-line's own state: its row list, the cursor and scroll position, the
// metrics that only its panel reads, and the drag state of its chart. The metrics the main
// window's legend splitter also reads (time columns, legend width, header rows, rows shown,
// scroll bar sizes, the quarter's days) are the shared state's. Reached through TimeSheet()
// once installed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

struct TimeSheetState {
    // Entries 1 .. TimeSheetRowCount (index 0 unused): task and label names, or resources.
    std::vector<std::string> Rows = std::vector<std::string>(1);
    int16_t TimeSheetRowCount = 0;
    // The row-list index of the first body row; the y of the row editor's row.
    int16_t FirstShownRow = 1;
    int16_t CursorRow = 2;
    int16_t CursorColumn = 1;

    float LegendBaseWidth = 10;
    float ButtonBandHeight = 1.5F;
    // Columns of the panel; the month scale's buttons are 2 wide.
    double NavButtonWidth = 2;
    float ZoomBarWidth = 10;

    // The chart's drags: the new-task band and the link, the row dragged on and the band's
    // durations. The anchor date is the shared TimeSheetAnchorDate.
    int16_t NewTaskBandActive = 0;
    int16_t LinkDragActive = 0;
    int16_t LinkSourceTask = 0;
    int16_t DragRow = 0;
    std::array<int16_t, 3> BandDurations{};

    // Whether the last build of the day or year load file failed: what such a file still holds
    // belongs to an earlier build, so no load bars are drawn from it.
    bool DayLoadBuildFailed = false;
    bool YearLoadBuildFailed = false;

    void reset() { *this = TimeSheetState{}; }
};

TimeSheetState& TimeSheet();

// Installs a state for as long as it lives and puts the previous one back at its end.
class TimeSheetScope {
  public:
    explicit TimeSheetScope(TimeSheetState& state);
    ~TimeSheetScope();
    TimeSheetScope(const TimeSheetScope&) = delete;
    TimeSheetScope& operator=(const TimeSheetScope&) = delete;

  private:
    TimeSheetState* previous_;
};

}  // namespace kv
