/*
 * Sizes the chart canvas from the display size level and the screen height, and fits the scroll
 * bars around it. PlaceChartCanvas sizes the canvas first and derives the position of each bar and
 * of the corner square from it. The two scroll bar updates share SetScrollRanges, which refreshes
 * the used column and row counts before the selection is turned into a bar position. The pane
 * sizes, counts and selections all come from the shared state.
 */
#include "ui/planning/view_layouts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/quiet_changes.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/planning/scroll_overlays.h"
#include "ui/planning/view_states.h"

namespace kv {

namespace {

constexpr int kCanvasBottomMargin = 1100;

// The factor of the canvas by display size level; level 4, the largest, doubles.
std::optional<double> CanvasFactor(int16_t level) {
    // The level numbers do not follow size: in rising order of factor they run 1, 2, 5, 3, 6, 7,
    // 4.
    switch (level) {
        case 1:
            return 1.0;
        case 2:
            return 1.25;
        case 5:
            return 1.4;
        case 3:
            return 1.55;
        case 6:
            return 1.7;
        case 7:
            return 1.9;
        case 4:
            return 2.0;
        default:
            return std::nullopt;
    }
}

void SizePertCanvas(PictureBox& canvas) {
    const SharedState& shared = Shared();
    const int16_t level = shared.DisplaySizeLevel;
    const std::optional<double> factor = CanvasFactor(level);
    if (!factor) {
        return;
    }
    const int16_t baseWidth = static_cast<int16_t>(shared.OutlinePaneWidth + shared.GridPaneWidth);
    // Taken off once after scaling, so it does not grow with the factor. With a standard height of
    // 8000, PaneTop 900 and a screen scale of 1, level 2 gives 8000 * 1.25 - 2000 = 8000.
    const double fixedHeight = shared.PaneTop + kCanvasBottomMargin;
    // Level 1 leaves the screen scale out; the other levels apply it to the height but not to the
    // width.
    if (level == 1) {
        canvas.SetWidth(baseWidth);
        canvas.SetHeight(shared.StandardWindowHeight - fixedHeight);
        return;
    }
    const float scale = ComputeScreenScale(Platform().screen->Height());
    if (level == 4) {
        canvas.SetWidth(static_cast<int16_t>(2 * baseWidth));
        canvas.SetHeight(shared.StandardWindowHeight * (scale + scale) - fixedHeight);
        return;
    }
    canvas.SetWidth(baseWidth * *factor);
    canvas.SetHeight(shared.StandardWindowHeight * (scale * *factor) - fixedHeight);
}

// The columns and rows in use, then the ranges of both bars.
void SetScrollRanges(F_MAIN1Form& form, const QuietChanges& quiet) {
    SharedState& shared = Shared();
    // The counts are refreshed first because the ranges below and the callers' limits on the bar
    // positions read them.
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
    quiet.Set(form.HScroll1, &ScrollBar::SetMax, shared.UsedColumnCount);
    quiet.Set(form.VScroll1, &ScrollBar::SetMax, shared.LabelRowCount);
    quiet.Set(form.HScroll1, &ScrollBar::SetMin, 1);
    quiet.Set(form.VScroll1, &ScrollBar::SetMin, 1);
}

}  // namespace

float ComputeScreenScale(double screenHeight) {
    struct Band {
        float above;
        float below;
        float divisor;
    };
    // Both limits of a band are exclusive, so a height of exactly 8800 matches none and ends as 1.
    // A height of 12000 gives 12000 / 11520, about 1.04. A height of 4000 gives 4000 / 7200, about
    // 0.56, which is below 0.7 and so also becomes 1.
    constexpr std::array<Band, 7> kBands{{{-1, 8800, 7200},
                                          {8800, 10100, 9000},
                                          {10100, 11100, 10800},
                                          {11100, 12500, 11520},
                                          {12500, 13750, 12960},
                                          {13750, 15000, 14400},
                                          {15000, 3.4e38f, 15360}}};
    const float height = static_cast<float>(screenHeight);
    float scale = 0;
    for (const Band& band : kBands) {
        if (height > band.above && height < band.below) {
            scale = height / band.divisor;
            break;
        }
    }
    return scale >= 0.7f && scale <= 1.3f ? scale : 1.0f;
}

void LayoutPertView() {
    Shared().ViewKey = ViewKeys::Pert;
    ApplyControlStates(ViewControlStates(MainView::Pert));
    PlaceChartCanvas();
}

void PlaceChartCanvas() {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    PictureBox& canvas = form.Picture1;
    canvas.Cls();
    canvas.SetTop(shared.PaneTop + shared.PaneTopOffset);
    canvas.SetLeft(shared.PaneLeft);
    SizePertCanvas(canvas);
    DoEvents();
    canvas.SetVisible(true);

    // The vertical bar's width comes out of the canvas, so the two together fill the width
    // SizePertCanvas set. This has to precede the placing of the bars, which take their positions
    // from the narrowed canvas.
    canvas.SetWidth(canvas.Width() - form.VScroll1.Width());
    form.HScroll1.SetVisible(true);
    form.HScroll1.SetTop(canvas.Top() + canvas.Height());
    form.HScroll1.SetLeft(canvas.Left());
    form.HScroll1.SetWidth(canvas.Width());
    form.VScroll1.SetVisible(true);
    form.VScroll1.SetTop(canvas.Top());
    form.VScroll1.SetLeft(canvas.Left() + canvas.Width());
    form.VScroll1.SetHeight(canvas.Height());
    LayoutVerticalScrollOverlay();
    LayoutHorizontalScrollOverlay();

    form.HScroll2.SetVisible(false);
    form.Command7(0).SetVisible(true);
    form.Command7(1).SetVisible(false);
    form.Command7(2).SetVisible(false);
    // Fills the corner between the bars and takes its place and size from them, so both must be
    // placed before.
    form.Command7(0).Move(form.VScroll1.Left(), form.HScroll1.Top(), form.VScroll1.Width(),
                          form.HScroll1.Height());
}

void UpdatePertScrollbars() {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    const QuietChanges quiet;
    SetScrollRanges(form, quiet);
    // The selection is used as it stands, without an offset. The outer max gives 1 even when no
    // column is in use.
    quiet.Set(form.HScroll1, &ScrollBar::SetValue,
              std::max(std::min(shared.MapSelectedColumn, shared.UsedColumnCount), int16_t{1}));
    quiet.Set(form.VScroll1, &ScrollBar::SetValue,
              std::max(std::min(shared.MapSelectedRow, shared.LabelRowCount), int16_t{1}));
}

void UpdateEntryScrollbars() {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    const QuietChanges quiet;
    SetScrollRanges(form, quiet);
    // SelectedColumn counts from 0 and the bar from 1: with 10 columns in use, a selection of 4
    // gives 5 and one of 12 gives 10.
    quiet.Set(form.HScroll1, &ScrollBar::SetValue,
              std::min(std::max(shared.SelectedColumn + 1, 1), int{shared.UsedColumnCount}));
    quiet.Set(form.VScroll1, &ScrollBar::SetValue,
              std::min(std::max(shared.SelectedRow + 1, 1), int{shared.LabelRowCount}));
}

}  // namespace kv
