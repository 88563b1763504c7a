#include "ui/timeline/timeline_chart_mouse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_timeline2.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_drag_commands.h"
#include "ui/timeline/timeline_drag_feedback.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr double kBandInset = 0.1;
constexpr double kBandHeight = 0.8;
// A band dragged left of its start shows this wide.
constexpr double kBandWidthLeftOfStart = 0.25;
constexpr double kFeedbackLeft = 0.1;
// The first visible row, just inside its top.
constexpr double kFirstRowTop = 2.1;
// Below this the row under the band still has room for the caption.
constexpr double kLowestBandForCaptionBelow = 7;
constexpr const char* kFeedbackAtStart = "Create a New Task";

struct BandWidths {
    float start;
    float threshold;
};

BandWidths BandWidthsOfScale(const std::string& viewKey) {
    if (viewKey == ViewKeys::TimeSheetWeek || viewKey == ViewKeys::TimeSheetDay) {
        return {0.1F, 0.1F};
    }
    if (viewKey == ViewKeys::TimeSheetQuarter || viewKey == ViewKeys::TimeSheetYear) {
        return {0.1F, 0.2F};
    }
    return {0.25F, 0.25F};
}

// The timeline row under a point, as an index into the rows (out of range is a miss).
int RowIndexAt(double y) {
    return static_cast<int>(std::floor(y + F_Timeline2().MSFlexGrid1.TopRow() - 2));
}

bool RowIsShown(int row) {
    return row >= 1 && row <= Timeline().TimelineRowCount;
}

int32_t TaskOfRow(int row) {
    return Timeline().TimelineRows[static_cast<size_t>(row)].TaskNumber;
}

// A point on a drawn bar has one of the bar colours the swatches hold.
bool IsOnBar(double x, double y) {
    F_Timeline2Form& form = F_Timeline2();
    const Color colour = form.Picture4.Point(x, y);
    for (int index = 0; index < 8; ++index) {
        if (form.Picture6(index).BackColor() == colour) {
            return true;
        }
    }
    return false;
}

// Sized to the caption's widest line and its lines in the label's own font, in the chart's
// units, with room for the border.
void FitFeedbackLabel(Label& label) {
    PictureBox& chart = F_Timeline2().Picture4;
    const Font chartFont = chart.GetFont();
    chart.SetFont(label.GetFont());
    const std::string& caption = label.Caption();
    const auto lines = static_cast<double>(std::count(caption.begin(), caption.end(), '\n') + 1);
    const double width = chart.TextWidth(caption) + chart.TextWidth("  ");
    const double height = (lines + 0.5) * chart.TextHeight("Ag");
    chart.SetFont(chartFont);
    label.SetWidth(width);
    label.SetHeight(std::max(kBandHeight, height));
}

void ResetDrag(TimelineState& timeline) {
    const double today = Platform().clock->Today();
    timeline.DragStartDate = today;
    timeline.DragEndDate = today;
    timeline.DragStartUnit = 0;
    timeline.DragEndUnit = 0;
    timeline.NewTaskBandArmed = 0;
    timeline.NewTaskBandActive = 0;
    const BandWidths widths = BandWidthsOfScale(Shared().ViewKey);
    timeline.NewTaskBandStartWidth = widths.start;
    timeline.NewTaskBandThreshold = widths.threshold;
}

void StartBand(double x, double y) {
    TimelineState& timeline = Timeline();
    timeline.NewTaskBandActive = -1;
    Label& band = F_Timeline2().Label3;
    band.Move(x, std::floor(y) + kBandInset, timeline.NewTaskBandStartWidth, kBandHeight);
    band.SetVisible(true);
}

void StartLink(double x, double y, int row) {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& form = F_Timeline2();
    Line& line = form.LinkLine;
    line.SetVisible(true);
    timeline.LinkStartX = static_cast<float>(x);
    timeline.LinkStartY = static_cast<float>(y);
    line.SetX1(x);
    line.SetY1(y);
    line.SetX2(x);
    line.SetY2(y);
    form.MSFlexGrid1.SetRow(row);
    timeline.LinkSourceTask = static_cast<int16_t>(TaskOfRow(row));
    MakeTaskCurrent();
}

// The caption goes where it leaves the band free: on the first visible row when the band
// starts right of it, else in the row below a band high enough up.
void ShowFeedback(const Label& band, Label& feedback) {
    feedback.SetCaption(kFeedbackAtStart);
    feedback.SetLeft(kFeedbackLeft);
    feedback.SetHeight(kBandHeight);
    FitFeedbackLabel(feedback);
    double top = kFirstRowTop;
    if (band.Left() <= feedback.Width() && band.Top() <= kLowestBandForCaptionBelow) {
        top = std::floor(band.Top()) + 1;
    }
    feedback.SetTop(top);
    feedback.SetVisible(true);
}

void GrowBand(double x) {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& form = F_Timeline2();
    Label& band = form.Label3;
    Label& feedback = form.Label4;
    if (timeline.NewTaskBandActive == -1) {
        const double width = x - band.Left();
        band.SetWidth(width >= 0 ? width : kBandWidthLeftOfStart);
    }
    if (band.Width() > timeline.NewTaskBandThreshold && timeline.NewTaskBandActive == -1 &&
        !feedback.Visible()) {
        ShowFeedback(band, feedback);
    }
    if (timeline.NewTaskBandActive == -1 && feedback.Visible()) {
        TrackCreateTaskDrag();
        if (feedback.Visible()) {
            FitFeedbackLabel(feedback);
        }
        // Once armed the band stays armed, even narrowed again.
        if (band.Width() > timeline.NewTaskBandThreshold) {
            timeline.NewTaskBandArmed = -1;
        }
    }
}

}  // namespace

void PressTimelineChart(double x, double y) {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& form = F_Timeline2();
    form.Label3.SetVisible(false);
    form.Label4.SetVisible(false);
    ResetDrag(timeline);
    const int row = RowIndexAt(y);
    if (Shared().Rows == RowMode::Tasks && row > timeline.TimelineRowCount) {
        StartBand(x, y);
        return;
    }
    if (!IsOnBar(x, y) || !RowIsShown(row)) {
        return;
    }
    if (TaskOfRow(row) < 1) {
        form.LinkLine.SetVisible(false);
        timeline.LinkSourceTask = 0;
        return;
    }
    StartLink(x, y, row);
}

void MoveOverTimelineChart(double x, double y) {
    const TimelineState& timeline = Timeline();
    F_Timeline2Form& form = F_Timeline2();
    if (timeline.LinkSourceTask < 1) {
        form.Picture4.SetMousePointer(MousePointer::Arrow);
    } else {
        form.Picture4.SetMousePointer(MousePointer::Cross);
        Line& line = form.LinkLine;
        line.SetX1(timeline.LinkStartX);
        line.SetY1(timeline.LinkStartY);
        line.SetX2(x);
        line.SetY2(y);
    }
    GrowBand(x);
}

void ReleaseTimelineChart(double x, double y) {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& form = F_Timeline2();
    form.Label3.SetVisible(false);
    form.Label4.SetVisible(false);
    if (timeline.NewTaskBandActive == -1) {
        timeline.NewTaskBandActive = 0;
        if (timeline.NewTaskBandArmed == -1) {
            CreateTaskFromDrag();
        }
        return;
    }
    form.LinkLine.SetVisible(false);
    DoEvents();
    const int row = RowIndexAt(y);
    if (IsOnBar(x, y) && RowIsShown(row) && TaskOfRow(row) > 0) {
        AddPredecessorByDrag(timeline.LinkSourceTask, static_cast<int16_t>(TaskOfRow(row)));
    }
    form.LinkLine.SetVisible(false);
    timeline.LinkSourceTask = 0;
    FlexGrid& grid = form.MSFlexGrid1;
    grid.SetRow(std::clamp(row, 1, std::max(grid.Rows() - 1, 1)));
    // The row follows the chart, but the keyboard stays where the user pressed: no cell editor
    // is left open with a name selected for the next key to replace.
    form.Text1.SetVisible(false);
    form.Picture4.SetFocus();
    form.Picture4.SetMousePointer(MousePointer::Default);
}

}  // namespace kv
