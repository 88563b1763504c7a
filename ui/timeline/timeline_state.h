#pragma once
// The timeline window's own state: its row model, the chart metrics of the shown scale, the
// grid pane and splitter, and the guard that keeps the grid's events quiet while code moves
// the grid. Reached through Timeline() once installed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// What a row of the task mode is; the resource modes leave Kind empty.
namespace TimelineRowKind {
inline constexpr const char* Task = "task";
inline constexpr const char* OutlineItem = "comment";
inline constexpr const char* Blank = "blank";
}  // namespace TimelineRowKind

// The Level of a task row and of a blank outline row; an outline item's is its own.
inline constexpr int16_t kTaskRowLevel = 9;
inline constexpr int16_t kBlankRowLevel = 10;

// One row of the timeline grid: a task, an outline item, a blank outline row, a resource, or
// a task under its resource (its outline number in RowText, its description in DurationText).
// PlanRow is a task's grid row, or an outline row's place among the outline rows, from 0.
struct TimelineRow {
    std::string RowText;
    std::string Name;
    std::string DurationText;
    std::string StartDateText;
    std::string StartTimeText;
    std::string EndDateText;
    std::string EndTimeText;
    int32_t TaskNumber = 0;
    int32_t PlanRow = 0;
    int32_t PlanColumn = 0;
    std::string Kind;
    int16_t Level = 0;
};

struct TimelineState {
    // Rows 1 .. TimelineRowCount (index 0 unused).
    std::vector<TimelineRow> TimelineRows;
    int16_t TimelineRowCount = 0;

    // Chart metrics of the shown scale: time columns across, header rows and task rows down.
    float TimelineColumns = 0;
    float LegendBaseWidth = 0;
    float ChartLeftOffset = 0;
    float TimelineHeaderRows = 2;
    float TimelineRowsPerScreen = 0;
    int32_t VisibleGridRows = 0;
    float LastRowFraction = 0;
    int32_t TimelineGridCapacity = 400;
    // The days of the three months the quarter scale shows; kept from its last background.
    int16_t QuarterDayCount = 0;

    // Shown flags (-1) by grid column and row mode (1 tasks, 3 resources by task).
    std::array<std::array<int16_t, 11>, 11> ColumnShown{};
    // The width the splitter last gave the grid pane; 1 until it moves.
    int32_t GridPaneWidth = 1;

    bool TimelineLayoutSuspended = false;
    // Whether the window has come into view since the run began.
    bool ShownOnce = false;
    int16_t SplitterDragging = 0;
    int32_t SplitterGrabX = 0;
    // The grid column the date and time pickers return to.
    int16_t SavedTimelineColumn = 0;
    // The chart's drags: -1 while the new-task band is dragged; the task the link drag began
    // on, 0 when none runs.
    int16_t NewTaskBandActive = 0;
    int16_t LinkSourceTask = 0;
    // -1 once the band has been wider than its threshold in this drag: the release creates
    // the task. Widths in time columns.
    int16_t NewTaskBandArmed = 0;
    float NewTaskBandStartWidth = 0;
    float NewTaskBandThreshold = 0;
    // The task the band would create; the units are working units of their dates.
    double DragStartDate = 0;
    int16_t DragStartUnit = 0;
    double DragEndDate = 0;
    int16_t DragEndUnit = 0;
    // Where the link drag was pressed, in chart units.
    float LinkStartX = 0;
    float LinkStartY = 0;

    // Whether the last build of the day or year load file failed: what such a file still holds
    // belongs to an earlier build, so no load bars are drawn from it.
    bool DayLoadBuildFailed = false;
    bool YearLoadBuildFailed = false;

    int16_t TimelineUpdateFlag = 0;
    int32_t TimelineUpdateDepth = 0;

    // The grid column a duration edit moved away from, put back when the edit ends, and
    // whether the cell editor showed before the edit hid it.
    int16_t DurationEditColumn = 0;
    bool DurationEditEditorShown = false;
    // The cell editor took the keyboard from another control, and did so by the press of the
    // click now under way: the click ends with the cell's text selected, as entering a cell
    // selects it, so that a name typed next replaces it.
    bool EditorTookKeyboard = false;
    bool EditorEnteredByClick = false;
    // The trimmed text the cell editor was placed with: another text in it is the user's, not
    // stored yet where it names a new task or a duration.
    std::string PlacedCellText;
    // The empty row a task was just typed on, which stands for the task's row for the key or
    // click that stored the task alone, and the row that key or click was settled on.
    int32_t NewTaskTypedRow = 0;
    int32_t NewTaskRow = 0;
    int32_t NewTaskLanding = 0;

    void reset() { *this = TimelineState{}; }
};

TimelineState& Timeline();

// Installs a state for as long as it lives and puts the previous one back at its end.
class TimelineScope {
  public:
    explicit TimelineScope(TimelineState& state);
    ~TimelineScope();
    TimelineScope(const TimelineScope&) = delete;
    TimelineScope& operator=(const TimelineScope&) = delete;

  private:
    TimelineState* previous_;
};

}  // namespace kv
