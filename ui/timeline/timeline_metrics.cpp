/*
 * Prepares the timeline window for a showing and later measures its grid. SetTimelineMetrics has
 * to run before SetUpTimelineControls: it sets the grid capacity that the second uses as the
 * number of grid rows. It also zeroes the update guard's flag and depth, so a guard opened earlier
 * does not outlast it. MeasureVisibleGridRows is separate and leaves its row count and fraction in
 * the shared TimelineState.
 */
#include "ui/timeline/timeline_metrics.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "platform/color.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_column_widths.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

// Counts the header too: row 0 is the header, which leaves rows 1 to 399.
constexpr int32_t kTimelineGridCapacity = 400;
// The row count the chart may read before the rows are built for a showing.
constexpr int16_t kRowCountBeforeBuild = 100;
// Below the counted rows the grid keeps room for its horizontal scroll bar.
constexpr double kGridBottomMargin = 320;

void ResetTimelineShowing(TimelineState& timeline, F_Timeline2Form& window) {
    timeline.TimelineLayoutSuspended = false;
    timeline.TimelineGridCapacity = kTimelineGridCapacity;
    // ArrangeTimelineWindow does nothing while this is 0, so each showing turns it on again with
    // -1.
    Shared().Options.TimelineLayoutEnabled = -1;
    // Flag and depth are set to zero outright, not counted down, so a guard left open by an
    // earlier showing cannot hold up this one.
    timeline.TimelineUpdateFlag = 0;
    timeline.TimelineUpdateDepth = 0;
    timeline.SavedTimelineColumn = 0;
    timeline.NewTaskBandActive = 0;
    timeline.LinkSourceTask = 0;
    window.LinkLine.SetVisible(false);
    window.Label3.SetVisible(false);
    window.Label4.SetVisible(false);
}

// The chart paints bars in these colours and the pointer tells a bar by them.
void SetBarSwatches(F_Timeline2Form& window) {
    const PictureBox& firstPattern = F_MAIN1().PicturePattern1(2);
    const PictureBox& secondPattern = F_MAIN1().PicturePattern1(4);
    // The place in this list is the index of the Picture6 box, so the order matters: box 4 takes
    // the fill colour of pattern 2, box 7 the fore colour of pattern 4.
    const Color colours[8] = {QBColor(9),
                              QBColor(10),
                              QBColor(12),
                              QBColor(14),
                              firstPattern.FillColor(),
                              firstPattern.ForeColor(),
                              secondPattern.FillColor(),
                              secondPattern.ForeColor()};
    for (int index = 0; index < 8; ++index) {
        window.Picture6(index).SetBackColor(colours[index]);
    }
}

struct ScaleMetrics {
    float columns;
    float legendBaseWidth;
};

// Keys are compared in their exact letter case; a key that matches none of the tests, the month
// key among them, gets 31 columns.
ScaleMetrics MetricsOfScale() {
    const SharedState& shared = Shared();
    const std::string& key = shared.ViewKey;
    if (key == ViewKeys::TimeSheetWeek) {
        return {7, 2.5F};
    }
    if (key == ViewKeys::TimeSheetDay) {
        // The number of columns follows the hours of the start date, so ViewStartDate must be set
        // before the metrics are.
        return {static_cast<float>(GetTimelineDayHours(shared.ViewStartDate).count), 4};
    }
    if (key == ViewKeys::TimeSheetQuarter) {
        return {12, 4};
    }
    if (key == ViewKeys::TimeSheetYear) {
        // One and two years share a view key; only YearsShown tells them apart, with 24 columns
        // for two years and 12 otherwise.
        return shared.YearsShown == 2 ? ScaleMetrics{24, 6} : ScaleMetrics{12, 3};
    }
    return {31, 10};
}

void SetScaleMetrics(TimelineState& timeline, F_Timeline2Form& window) {
    const ScaleMetrics metrics = MetricsOfScale();
    timeline.TimelineColumns = metrics.columns;
    timeline.LegendBaseWidth = metrics.legendBaseWidth;
    timeline.TimelineHeaderRows = 2;
    window.MSFlexGrid1.SetTopRow(1);
    timeline.TimelineRowCount = kRowCountBeforeBuild;
    // Whoever reads rows by that count before the build finds empty ones.
    if (timeline.TimelineRows.size() <= static_cast<size_t>(kRowCountBeforeBuild)) {
        // Rows are read by index up to and including the count, so a count of 100 needs 101
        // entries. A longer list keeps its size.
        timeline.TimelineRows.resize(kRowCountBeforeBuild + 1);
    }
}

void ShapeTimelineGrid(FlexGrid& grid) {
    grid.SetCols(7);
    grid.SetRows(Timeline().TimelineGridCapacity);
    grid.SetColAlignment(0, GridAlignment::LeftTop);
    // The header becomes twice as high as row 1, so the rows must have been set before this.
    grid.SetRowHeight(0, 2 * grid.RowHeight(1));
    for (int col = 0; col < 7; ++col) {
        grid.SetCellAlignment(0, col, GridAlignment::CenterBottom);
    }
}

// The month, week and day steps are never offered in this window.
void SetNavigationButtons(F_Timeline2Form& window) {
    // Buttons 10 and 11, the zoom pair, are left alone here; the scale functions look after them.
    for (int index = 0; index <= 3; ++index) {
        window.Command1(index).SetEnabled(true);
    }
    for (int index = 4; index <= 9; ++index) {
        window.Command1(index).SetEnabled(false);
        window.Command1(index).SetVisible(false);
    }
}

void SetOutlineButtons(F_Timeline2Form& window) {
    const bool indented = Shared().Options.TaskNumberingStyle == kIndentedOutlineStyle;
    for (int index = 0; index < 4; ++index) {
        window.Command4(index).SetEnabled(indented);
        // With the indented style all four buttons are enabled but only 0 and 1 are shown; with
        // another style none is either.
        window.Command4(index).SetVisible(indented && index < 2);
    }
}

// The window goes back to the summary through its TOP button, not the File menu.
void SetFileMenu(F_Timeline2Form& window) {
    for (MenuItem* item : {&window.m3_Exit, &window.m3_New, &window.m3_Open, &window.m3_Save,
                           &window.m3_SaveAs, &window.m3_Export, &window.m3_Print}) {
        item->SetVisible(true);
        item->SetEnabled(true);
    }
    for (MenuItem* separator : {&window.m3_SepFile1, &window.m3_SepFile2, &window.m3_SepFile3}) {
        separator->SetVisible(true);
    }
    window.m3_ReturnToSummary.SetVisible(false);
    window.m3_ReturnToSummary.SetEnabled(false);
}

}  // namespace

void SetTimelineMetrics() {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& window = F_Timeline2();
    ResetTimelineShowing(timeline, window);
    SetBarSwatches(window);
    window.PB1(5).SetPicture(window.Command3(0).GetPicture());
    SetScaleMetrics(timeline, window);
    timeline.ChartLeftOffset = 0;
    F_MAIN1().LabelTT3.SetVisible(false);
    // Only a starting value; the refresh gives the pane the width of its columns.
    timeline.GridPaneWidth = 1;
    for (std::array<int16_t, 11>& modes : timeline.ColumnShown) {
        // The value -1 means shown: every column of every mode starts out visible.
        modes.fill(-1);
    }
}

void SetUpTimelineControls() {
    // Holds the update guard while rows, columns and heights change, until the function returns.
    const TimelineUpdateScope update;
    F_Timeline2Form& window = F_Timeline2();
    ShapeTimelineGrid(window.MSFlexGrid1);
    // Takes its scale from the grid, so the grid has to be shaped first.
    ScaleTimelineChartToGrid();
    SetNavigationButtons(window);
    SetOutlineButtons(window);
    SetFileMenu(window);
}

void MeasureVisibleGridRows() {
    TimelineState& timeline = Timeline();
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    int32_t count = 0;
    double usedHeight = grid.RowHeight(0);
    for (int row = grid.TopRow(); grid.RowIsVisible(row); ++row) {
        ++count;
        usedHeight += grid.RowHeight(row);
        // The row is counted before this test, so the last row is included and the loop does not
        // go on to ask about a row past the end.
        if (row >= grid.Rows() - 1 || row >= timeline.TimelineGridCapacity) {
            break;
        }
    }
    const int rowHeight = grid.RowHeight(1);
    // With height 4000, a header of 480 and 13 visible rows of 240, 3600 is used and 80 is spare
    // after the margin. The fraction is 80 / 240, about 0.33, and the count drops to 12.
    const double spare = grid.Height() - usedHeight - kGridBottomMargin;
    // A row height of 0 gives fraction 0 instead of a division by zero. The fraction is capped at
    // 1 above, but a negative spare height stays negative and leaves the count as it is.
    const double fraction = rowHeight > 0 ? std::min(spare / rowHeight, 1.0) : 0.0;
    // A partly shown row below the whole ones takes the place of the last whole one.
    if (fraction > 0) {
        --count;
    }
    timeline.VisibleGridRows = count;
    timeline.LastRowFraction = static_cast<float>(fraction);
}

}  // namespace kv
