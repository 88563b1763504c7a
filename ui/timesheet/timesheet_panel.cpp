/*
 * Shows the time-line panel and lays out its controls from the stored metrics. ShowTimeSheetPanel
 * sets the metrics, arranges the panel, lets pending events run and then refreshes the drawing, in
 * that order, because each step uses what the one before has set. ArrangeTimeSheetPanel sizes the
 * panel first and gives it a scale in columns and rows; the scroll bar, buttons and grid are then
 * placed in those units. SetRowScrollRange is separate because the row count can change without a
 * new layout.
 */
#include "ui/timesheet/timesheet_panel.h"

#include <array>
#include <optional>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// Twips kept below the panel for the status bar and the window's frame.
constexpr double kBottomMargin = 800;
constexpr double kEditorHeight = 1.05;

// Growth of the panel relative to display size level 1, whose factors are both 1.
struct SizeFactors {
    double width;
    double height;
};

// The levels are grouped as in RowsPerScreenOfLevel, so a level that shows more rows also gets a
// taller panel. The two tables have to be changed together.
std::optional<SizeFactors> SizeFactorsOfLevel(int16_t level) {
    switch (level) {
        case 1:
            return SizeFactors{1, 1};
        case 2:
        case 5:
            return SizeFactors{1.25, 19.0 / 15};
        case 3:
        case 6:
        case 7:
            return SizeFactors{1.6, 27.0 / 15};
        case 4:
            return SizeFactors{1.9, 35.0 / 15};
        default:
            return std::nullopt;
    }
}

void PlacePanel(F_MAIN1Form& main, const SharedState& shared) {
    PictureBox& panel = main.PictureHolder2;
    panel.SetLeft(main.Picture2.Left());
    panel.SetTop(main.Picture2.Top() + main.Picture2.Height());
    // The height left under the panes, before any enlarging. With 7000 for the window and 1200 for
    // the pane top it is 5000, and level 3 makes that 9000.
    const double height = shared.StandardWindowHeight - kBottomMargin - shared.PaneTop;
    panel.SetHeight(height);
    // For a level outside the table the width stays as it was and the height keeps its unscaled
    // value.
    if (const std::optional<SizeFactors> factors = SizeFactorsOfLevel(shared.DisplaySizeLevel)) {
        panel.SetWidth((shared.OutlinePaneWidth + shared.GridPaneWidth) * factors->width);
        panel.SetHeight(height * factors->height);
    }
}

// From both ends inwards: "<<" and ">>" at the edges, then "<" and ">", the hidden steps, and
// the zoom buttons over the places of the month steps.
void PlaceButtons(F_MAIN1Form& main, const TimeSheetState& sheet, double scaleWidth) {
    static constexpr std::array<const char*, 10> kCaptions = {"<<", ">>", "<",  ">",  "-M",
                                                              "+M", "-W", "+W", "-D", "+D"};
    auto& buttons = main.CommandT2;
    // All widths are set before any button is placed, because the positions below are worked out
    // from the widths of the buttons and their neighbours.
    for (int b = 0; b < 12; ++b) {
        CommandButton& button = buttons(b);
        if (b < 10) {
            button.SetCaption(kCaptions[static_cast<size_t>(b)]);
        }
        const double width = b < 10 ? sheet.NavButtonWidth : 2 * sheet.NavButtonWidth;
        button.Move(button.Left(), 0, width, sheet.ButtonBandHeight);
    }
    auto rightOf = [&](int b, int of) {
        buttons(b).SetLeft(buttons(of).Left() + buttons(of).Width());
    };
    auto leftOf = [&](int b, int of) {
        buttons(b).SetLeft(buttons(of).Left() - buttons(b).Width());
    };
    buttons(0).SetLeft(0);
    buttons(1).SetLeft(scaleWidth - buttons(1).Width());
    // Each pair leans on the pair before it. At the month scale, with a total width of 42 and
    // buttons 2 wide, "<<" sits at 0 and ">>" at 40, "<" at 2 and ">" at 38, and the next pair at
    // 4 and 36.
    for (int b = 2; b <= 9; b += 2) {
        rightOf(b, b - 2);
        leftOf(b + 1, b - 1);
    }
    // In the same example the zoom buttons are 4 wide and land at 4 and 34.
    rightOf(kZoomIn, 2);
    leftOf(kZoomOut, 3);
    // Hidden but still placed, since the label below takes its edges from buttons 4 and 5.
    for (int b = 4; b <= 9; ++b) {
        buttons(b).SetVisible(false);
    }
    const double labelLeft = buttons(4).Left() + buttons(4).Width();
    main.LabelT1.Move(labelLeft, 0, buttons(5).Left() - labelLeft, sheet.ButtonBandHeight);
}

// Buttons 0 to 9 the scale can use; the zoom buttons are the scale setters'.
void EnableStepButtons(F_MAIN1Form& main, const std::string& scaleWord) {
    // The highest usable button: 9 includes the day steps, 7 stops after the week steps and 5
    // after the month steps. An unknown scale word leaves every button as it was.
    int enabledUpTo = 0;
    if (scaleWord == ViewKeys::TimeSheetDay || scaleWord == ViewKeys::TimeSheetMonth) {
        enabledUpTo = 9;
    } else if (scaleWord == ViewKeys::TimeSheetWeek) {
        enabledUpTo = 7;
    } else if (scaleWord == ViewKeys::TimeSheetQuarter || scaleWord == ViewKeys::TimeSheetYear) {
        enabledUpTo = 5;
    } else {
        return;
    }
    for (int b = 0; b <= 9; ++b) {
        main.CommandT2(b).SetEnabled(b <= enabledUpTo);
    }
}

// Centred on the legend's right edge, from the first body row down.
void PlaceLegendSplitter(F_MAIN1Form& main, const SharedState& shared) {
    const PictureBox& panel = main.PictureHolder2;
    PictureBox& splitter = main.Picture22;
    const double rows = shared.TimeSheetRowsPerScreen;
    const double header = shared.TimeSheetHeaderRows;
    const double legend = shared.TimeSheetLegendWidth;
    // With 15 rows, 2 header rows and a panel height of 6800, the share is 16/17, so the height is
    // 6400 - 160 = 6240. The top is 800 - 135 = 665 below the panel's own top.
    splitter.SetHeight((rows + 1) / (rows + header) * panel.Height() - 160);
    splitter.SetTop(header / (header + rows) * panel.Height() + panel.Top() - 135);
    splitter.SetLeft(legend * panel.Width() /
                         (legend + shared.TimeSheetColumns + shared.TimeSheetVScrollWidth) -
                     splitter.Width() / 2);
}

}  // namespace

void ShowTimeSheetPanel() {
    PictureBox& panel = F_MAIN1().PictureHolder2;
    panel.SetEnabled(true);
    panel.SetVisible(true);
    SetTimeSheetMetrics();
    ArrangeTimeSheetPanel();
    DoEvents();
    RefreshTimeSheet();
}

void ArrangeTimeSheetPanel() {
    const SharedState& shared = Shared();
    const TimeSheetState& sheet = TimeSheet();
    F_MAIN1Form& main = F_MAIN1();
    PlacePanel(main, shared);
    const double columns = shared.TimeSheetColumns;
    const double legend = shared.TimeSheetLegendWidth;
    const double header = shared.TimeSheetHeaderRows;
    const double rows = shared.TimeSheetRowsPerScreen;
    const double bottomBand = shared.TimeSheetHScrollHeight;
    PictureBox& panel = main.PictureHolder2;
    // From here on one unit across is a column and one unit down is a row. Controls placed in the
    // panel before this call would be measured in the old scale.
    panel.Scale(0, 0, columns + legend + shared.TimeSheetVScrollWidth, rows + header + bottomBand);
    const double width = panel.ScaleWidth();
    const double height = panel.ScaleHeight();

    VScrollBar& scroll = main.VScrollT1;
    scroll.Move(width - shared.TimeSheetVScrollWidth, sheet.ButtonBandHeight,
                shared.TimeSheetVScrollWidth, height - sheet.ButtonBandHeight - bottomBand);

    PlaceButtons(main, sheet, width);

    PictureBox& grid = main.PictureGrid1;
    grid.Move(0, sheet.ButtonBandHeight, width - scroll.Width(),
              height - sheet.ButtonBandHeight - bottomBand);
    // The grid gets a scale of its own, so its rows are a little lower than the panel's units:
    // with 15 rows, 2 header rows and a button band of 1.5, a height of 15.5 panel units carries
    // 17 grid rows.
    grid.Scale(0, 0, columns + legend, rows + header);
    // Starts at the top with the legend's width; PlaceRowEditor moves it to the cursor row later.
    main.TextT1.Move(0, 0, legend, kEditorHeight);

    const double stripTop = grid.Top() + grid.Height();
    main.HScrollT5.Move(0, stripTop, sheet.ZoomBarWidth, bottomBand);

    EnableStepButtons(main, shared.ViewKey);
    PlaceLegendSplitter(main, shared);
}

void SetRowScrollRange() {
    VScrollBar& scroll = F_MAIN1().VScrollT1;
    scroll.SetMin(1);
    // The range runs to the last row, not to the last useful top row; ScrollTimeSheetRows cuts the
    // value back.
    scroll.SetMax(TimeSheet().TimeSheetRowCount);
}

}  // namespace kv
