#include "ui/timeline/timeline_layout.h"

#include <algorithm>

#include "app/option_state.h"
#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/color.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_column_widths.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

// What the window's outer size holds besides the controls: frame, caption and menu bar.
constexpr double kWidthAllowance = 200;
constexpr double kHeightAllowance = 700;
constexpr double kLeastRoomRightOfPane = 500;
constexpr double kLeastChartAreaWidth = 500;
// The grid reaches under the splitter's edge and keeps clear of the pane's button strip.
constexpr double kGridOverhang = 30;
constexpr double kBottomBarHeight = 300;
constexpr double kChartGap = 40;
constexpr double kZoomButtonSpan = 4;
constexpr Color kEditingBackColor = Rgb(255, 255, 128);
// Besides the summary box's widest line, the cost panel needs its margins; in height its
// button bar, tabs with a few grid rows and the summary box.
constexpr double kCostPanelMargin = 240;
constexpr double kCostPanelLeastHeight = 5000;

using Setter = void (Control::*)(double);

// A size or place that would be 0 or less is not assigned: a very small window keeps the last
// usable one.
void AssignWhenPositive(Control& control, Setter set, double value) {
    if (value > 0) {
        (control.*set)(value);
    }
}

// The height left for the panes below the tool strip and above the status bar.
double PaneHeight(const F_Timeline2Form& form) {
    return form.Height() - form.Picture8.Height() - form.StatusBar1.Height() - kHeightAllowance;
}

// What the window leaves right of the splitter, but never less than the least width, even if
// the chart area then reaches past the window's edge.
double ChartAreaWidth(const F_Timeline2Form& form) {
    return std::max(form.Width() - form.Picture1.Left() - form.Picture1.Width() - kWidthAllowance,
                    kLeastChartAreaWidth);
}

// The layout's own Resize returns at once while the window grows to fit its grid pane.
void WidenToFitGridPane(F_Timeline2Form& form) {
    const double least = form.Picture5.Width() + kLeastRoomRightOfPane;
    if (least <= form.Width()) {
        return;
    }
    const TimelineLayoutHold hold(Shared().Options);
    if (form.GetWindowState() == WindowState::Normal) {
        form.SetWidth(ToInt32Clamped(least));
    }
}

void PlaceGridPane(F_Timeline2Form& form) {
    form.Picture8.SetLeft(0);
    form.Picture8.SetTop(0);
    PictureBox& pane = form.Picture5;
    pane.SetLeft(form.Picture8.Left());
    pane.SetTop(form.Picture8.Height() + form.Picture8.Top());
    FlexGrid& grid = form.MSFlexGrid1;
    grid.SetLeft(pane.Left());
    grid.SetWidth(pane.Width() + kGridOverhang);
    grid.SetTop(pane.Height() + form.Picture8.Height() + kGridOverhang);
    AssignWhenPositive(grid, &Control::SetHeight, PaneHeight(form) - pane.Height());
}

// The header cell is written through the cursor, which goes back where it was; the editor
// follows its cell again.
void WriteDurationHeader(F_Timeline2Form& form) {
    FlexGrid& grid = form.MSFlexGrid1;
    const int row = grid.Row();
    const int col = grid.Col();
    const bool editing = form.Text1.Visible();
    grid.SetRow(0);
    grid.SetCol(2);
    grid.SetText(DurationHeader());
    DoEvents();
    grid.SetRow(row);
    grid.SetCol(col);
    if (editing) {
        ShowCurrentTask();
    }
    DoEvents();
}

void PlaceSplitterAndChartArea(F_Timeline2Form& form) {
    PictureBox& splitter = form.Picture1;
    splitter.SetLeft(form.Picture5.Width());
    splitter.SetTop(form.Picture5.Top());
    AssignWhenPositive(splitter, &Control::SetHeight, PaneHeight(form));
    PictureBox& area = form.Picture2;
    area.SetLeft(splitter.Width() + splitter.Left());
    area.SetTop(splitter.Top());
    AssignWhenPositive(area, &Control::SetHeight, PaneHeight(form));
    area.SetWidth(ChartAreaWidth(form));
}

void PlaceChartAreaParts(F_Timeline2Form& form) {
    const double width = form.Picture2.Width();
    const double height = form.Picture2.Height();
    PictureBox& bar = form.Picture3;
    bar.Move(0, 0, width, form.Picture5.Height());
    CommandButton& bottom = form.Command2;
    bottom.SetWidth(width);
    bottom.SetHeight(kBottomBarHeight);
    AssignWhenPositive(bottom, &Control::SetTop, height - bottom.Height() - kChartGap);
    bottom.SetLeft(0);
    PictureBox& chart = form.Picture4;
    chart.SetLeft(0);
    chart.SetTop(bar.Height() + kChartGap);
    AssignWhenPositive(chart, &Control::SetHeight,
                       height - bottom.Height() - bar.Height() - kChartGap);
    chart.SetWidth(width);
}

double RightEdge(const Control& control) {
    return control.Left() + control.Width();
}

// The buttons from the right end of the bar inwards, the zoom-out button in the places of the
// hidden month, week and day buttons, and the period caption between the two zoom buttons.
void AlignNavigationBarRight(F_Timeline2Form& form) {
    ControlArray<CommandButton>& buttons = form.Command1;
    buttons(1).SetLeft(form.Picture2.Width() - buttons(1).Width());
    for (int index : {3, 5, 7, 9}) {
        buttons(index).SetLeft(buttons(index - 2).Left() - buttons(index).Width());
    }
    buttons(11).SetWidth(kZoomButtonSpan * buttons(3).Width());
    buttons(11).SetLeft(buttons(3).Left() - buttons(11).Width());
    Label& period = form.Label1;
    period.SetLeft(RightEdge(buttons(10)));
    AssignWhenPositive(period, &Control::SetWidth, buttons(11).Left() - period.Left());
}

void PlaceNavigationBar(F_Timeline2Form& form) {
    ControlArray<CommandButton>& buttons = form.Command1;
    const double height = form.Picture3.Height();
    for (int index = 0; index <= 11; ++index) {
        buttons(index).SetTop(0);
        buttons(index).SetHeight(height);
    }
    buttons(0).SetLeft(0);
    for (int index : {2, 4, 6, 8}) {
        buttons(index).SetLeft(RightEdge(buttons(index - 2)));
    }
    buttons(10).SetLeft(RightEdge(buttons(2)));
    buttons(10).SetWidth(kZoomButtonSpan * buttons(2).Width());
    form.Label1.SetTop(0);
    form.Label1.SetHeight(height);
    AlignNavigationBarRight(form);
}

// False while the layout is held off.
bool LayOutGridAndChart() {
    SharedState& shared = Shared();
    if (shared.Options.TimelineLayoutEnabled == 0) {
        return false;
    }
    F_Timeline2Form& form = F_Timeline2();
    WidenToFitGridPane(form);
    const TimelineUpdateScope update;
    PlaceGridPane(form);
    if (shared.Rows == RowMode::Tasks) {
        WriteDurationHeader(form);
    }
    PlaceSplitterAndChartArea(form);
    PlaceChartAreaParts(form);
    PlaceNavigationBar(form);
    ScaleTimelineChartToGrid();
    DrawTimelineGrid();
    form.MSFlexGrid6.SetVisible(false);
    form.Text1.SetBackColor(kEditingBackColor);
    form.MSFlexGrid1.SetBackColor(kEditingBackColor);
    DrawTimelineChart(shared.ViewStartDate);
    return true;
}

}  // namespace

void ArrangeTimelineWindow() {
    if (LayOutGridAndChart()) {
        ArrangeCostPanel();
    }
}

double CostPanelRoomRightOfSplitter() {
    F_Timeline2Form& form = F_Timeline2();
    const Label& widest = form.Label11(5);
    return form.Picture1.Width() + widest.Left() + widest.Width() + kCostPanelMargin +
           kWidthAllowance;
}

void SizeForFirstShowing() {
    F_Timeline2Form& form = F_Timeline2();
    const double chartHeight = kCostPanelLeastHeight + form.Picture5.Height();
    const int wholeWidth = ToInt32Clamped(form.Picture5.Width() + CostPanelRoomRightOfSplitter());
    const int wholeHeight = ToInt32Clamped(form.Picture8.Height() + form.StatusBar1.Height() +
                                           chartHeight + kHeightAllowance);
    if (form.NormalWidth() >= wholeWidth && form.NormalHeight() >= wholeHeight) {
        return;
    }
    const F_MAIN1Form& main = F_MAIN1();
    form.Move(form.Left(), form.Top(), std::max(main.Width(), wholeWidth),
              std::max(main.Height(), wholeHeight));
    KeepInWorkArea(form);
}

void FitPanesToSplitter() {
    F_Timeline2Form& form = F_Timeline2();
    const double splitterLeft = form.Picture1.Left();
    form.Picture5.SetWidth(splitterLeft);
    Timeline().GridPaneWidth = ToInt32Clamped(form.Picture5.Width());
    form.MSFlexGrid1.SetWidth(splitterLeft + kGridOverhang);
    PictureBox& area = form.Picture2;
    area.SetLeft(form.Picture1.Width() + splitterLeft);
    area.SetWidth(ChartAreaWidth(form));
    form.Picture3.SetWidth(area.Width());
    form.Picture4.SetWidth(area.Width());
    ArrangeCostPanel();
    form.Command2.SetWidth(area.Width());
    AlignNavigationBarRight(form);
}

}  // namespace kv
