/*
 * Arranges the planning view in one pass: the sizes for the current display level are looked up,
 * the splitter is placed, and the panes, headers, buttons and scroll bars are then positioned from
 * one another. The sizes go into the shared state, and the map view's visible counts are taken
 * from there at the end. The order matters, because later steps read places that earlier ones set.
 * DisplaySizeLevel must hold the wanted level before the call.
 */
#include "ui/main/main_window_layout.h"

#include <optional>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "platform/platform.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/scroll_overlays.h"

namespace kv {

namespace {

struct PlanningSizes {
    int16_t visibleColumns;
    int16_t visibleRows;
    // 350 twips times the level's factor, to the nearest twip.
    int16_t rowHeight;
    // Added to splitterCentre for the default place, and kept in the shared state; level 2 puts
    // the splitter's middle at 15 + 4000 = 4015 twips.
    int16_t splitterOffset;
    int16_t splitterCentre;
    // The grid ends at this edge plus the splitter's width.
    int16_t gridRightEdge;
};

// A higher level is not always a larger one: level 4 has 50 columns by 30 rows, level 5 only 30 by
// 15. A number outside 1 to 7 gives an empty result, which the caller must handle.
std::optional<PlanningSizes> PlanningSizesOfLevel(int16_t level) {
    switch (level) {
        case 1:
            return PlanningSizes{20, 10, 385, 10, 2500, 9100};
        case 2:
            return PlanningSizes{25, 15, 350, 15, 4000, 11600};
        case 3:
            return PlanningSizes{35, 20, 392, 15, 4000, 14900};
        case 4:
            return PlanningSizes{50, 30, 385, 20, 4000, 18600};
        case 5:
            return PlanningSizes{30, 15, 385, 15, 4000, 12000};
        case 6:
            return PlanningSizes{40, 25, 368, 20, 4000, 16600};
        case 7:
            return PlanningSizes{40, 25, 402, 20, 4000, 17600};
        default:
            return std::nullopt;
    }
}

// Leaves one of the two Exit items usable: m1_Exit2 is shown and enabled, m1_Exit hidden and
// disabled.
void ShowMenusOfMainWindow(F_MAIN1Form& form) {
    form.PB1(0).SetEnabled(false);
    form.PB1(0).SetVisible(false);
    form.Picture10(0).SetEnabled(true);
    form.Picture10(0).SetVisible(true);
    for (MenuItem* item : {&form.m1_New, &form.M1_Open, &form.M1_Save, &form.M1_SaveAs}) {
        item->SetVisible(true);
    }
    form.m1_Exit2.SetEnabled(true);
    form.m1_Exit2.SetVisible(true);
    form.m1_Exit.SetEnabled(false);
    form.m1_Exit.SetVisible(false);
    for (MenuItem* item : {&form.m1_DataRecovery, &form.m1_ExportTop}) {
        item->SetEnabled(true);
        item->SetVisible(true);
    }
    form.m1_ProjectSummary.SetVisible(false);
    form.m1_views_sep1.SetVisible(false);
    for (MenuItem* item : {&form.M1_Sep13, &form.M1_Sep14, &form.m1_sep15, &form.m1_sep17}) {
        item->SetVisible(true);
    }
    form.m1_Window.SetEnabled(true);
    form.m1_Window.SetVisible(true);
    form.m1_Print.SetVisible(true);
    form.m1_Contents.SetCaption("Kestrovan Help");
    form.m1_QuickStart.SetVisible(true);
    form.m1_QuickStart.SetEnabled(true);
    form.Picture10(0).SetEnabled(true);
    form.Picture10(1).SetEnabled(true);
}

}  // namespace

void LayoutMainWindow(int16_t firstTime) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    PictureBox& splitter = form.Picture21;
    PictureBox& grid = form.Picture3;
    PictureBox& labelPane = form.Picture4;

    const std::optional<PlanningSizes> sizes = PlanningSizesOfLevel(shared.DisplaySizeLevel);
    // An unlisted level is left with this row height, while the row and column counts stay as they
    // were.
    shared.GridRowHeight = 350;
    // An unknown level keeps the sizes, and the grid its right edge.
    double gridRightEdge = grid.Left() + grid.Width() - splitter.Width();
    if (sizes) {
        shared.SplitterOffset = sizes->splitterOffset;
        shared.VisibleColumns = sizes->visibleColumns;
        shared.VisibleRows = sizes->visibleRows;
        shared.GridRowHeight = sizes->rowHeight;
        gridRightEdge = sizes->gridRightEdge;
        // Only a listed level with firstTime -1 moves the splitter; otherwise the panes are fitted
        // around where it stands.
        if (firstTime == -1) {
            splitter.SetLeft(shared.SplitterOffset + sizes->splitterCentre -
                             splitter.Width() / 2.0);
        }
    }
    DoEvents();

    // The grid begins at the splitter's middle. Adding half its width twice makes the right edge
    // gridRightEdge plus the splitter's width: level 2 with a splitter 100 wide ends at 11600 +
    // 100 = 11700.
    grid.SetLeft(splitter.Left() + splitter.Width() / 2.0);
    grid.SetWidth(gridRightEdge - splitter.Left() + splitter.Width() / 2.0);
    // Level 2 gives 15 * 350 + 300 = 5550 twips; the tallest, level 4, gives 11850 and still fits
    // 16 bits.
    const int16_t paneHeight =
        static_cast<int16_t>(shared.VisibleRows * shared.GridRowHeight + 300);
    grid.SetHeight(paneHeight);
    DoEvents();
    const int paneTop = shared.PaneTop + shared.PaneTopOffset;
    grid.SetTop(paneTop + form.Label4.Height());
    form.Label5.Move(grid.Left(), paneTop, grid.Width(), 400);
    // Grid coordinates count cells from here on, so level 2 runs from 0,0 to 25,15.
    grid.Scale(0, 0, shared.VisibleColumns, shared.VisibleRows);
    form.Label22.SetVisible(false);
    form.Label22.Move(0, 0, 1, 1);
    int16_t markerColumn = 1;
    int16_t markerRow = 1;
    PlaceCellMarker(markerColumn, markerRow);

    form.Label4.SetHeight(400);
    labelPane.Move(0, paneTop + form.Label4.Height(), labelPane.Width(), paneHeight);
    DoEvents();
    splitter.SetHeight(labelPane.Height());
    splitter.SetTop(labelPane.Top());
    // The label pane ends where the grid begins, at the splitter's middle, so the splitter lies
    // over the seam.
    labelPane.SetWidth(splitter.Left() + splitter.Width() / 2.0);
    form.Label4.Move(labelPane.Left(), paneTop, labelPane.Width(), form.Label4.Height());

    // A header 400 high gives buttons of 320, set 40 below its top, which centres them. The first
    // starts at 64 and the second at 64 + 320 = 384.
    const double buttonSide = 0.8 * form.Label4.Height();
    for (int index = 0; index < 2; ++index) {
        CommandButton& button = form.Command12(index);
        button.SetTop(form.Label4.Top() + 0.1 * form.Label4.Height());
        button.SetWidth(buttonSide);
        button.SetHeight(buttonSide);
    }
    form.Command12(0).SetLeft(form.Label4.Left() + 0.2 * form.Command12(1).Width());
    form.Command12(1).SetLeft(form.Command12(0).Left() + form.Command12(0).Width());
    labelPane.Scale(0, 0, 100, shared.VisibleRows);

    form.VScroll1.SetVisible(true);
    form.VScroll1.Move(grid.Left() + grid.Width(), grid.Top(), form.VScroll1.Width(),
                       grid.Height());
    form.HScroll1.SetVisible(true);
    form.HScroll1.Move(grid.Left(), grid.Top() + grid.Height(), grid.Width(),
                       form.HScroll1.Height());
    LayoutVerticalScrollOverlay();
    LayoutHorizontalScrollOverlay();

    form.Command7(0).SetVisible(true);
    form.Command7(0).Move(form.VScroll1.Left(), form.HScroll1.Top(), form.VScroll1.Width(),
                          form.HScroll1.Height());
    form.Command7(1).SetVisible(false);
    form.Command7(1).Move(labelPane.Left(), labelPane.Top() + labelPane.Height(), labelPane.Width(),
                          form.HScroll1.Height());
    form.Command7(2).SetVisible(true);
    form.Command7(2).Move(form.Label5.Left() + form.Label5.Width(), form.Label5.Top(),
                          form.VScroll1.Width(), form.Label5.Height());
    // The hidden scroll bar and Label33 take the exact place of this hidden button under the label
    // pane.
    const CommandButton& underPane = form.Command7(1);
    form.HScroll2.SetVisible(false);
    form.HScroll2.Move(underPane.Left(), underPane.Top(), underPane.Width(), underPane.Height());
    form.Label33.Move(underPane.Left(), underPane.Top(), underPane.Width(), underPane.Height());

    shared.MapFirstColumn = 1;
    shared.MapFirstRow = 1;
    shared.MapSelectedColumn = 1;
    shared.MapSelectedRow = 1;
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
    shared.MapVisibleColumns = shared.VisibleColumns;
    shared.MapVisibleRows = shared.VisibleRows;

    ShowMenusOfMainWindow(form);
}

}  // namespace kv
